// Screen areas that open an instrument's popup windows: a left click toggles the first panel
// window, a right click the second (-1: none). Shared by the SN3308 and the GNS530. The choice
// and the tooltip text are portable; PopupToggleMouse asks the host to toggle the window.
#pragma once

#include <cstddef>
#include <cstdint>

struct PopupIdents {
  int32_t first;   // left click; -1 none
  int32_t second;  // right click; -1 none
};

// The panel window a click toggles, or -1 for none.
int32_t PopupToggleChoice(const PopupIdents& idents, uint32_t mouseFlags);
// The screen area's tooltip: "", "Right Click to toggle other popup", "Left Click to toggle
// popup" and, when the second differs, " - Right Click to toggle other popup".
const char* PopupToggleTooltipText(const PopupIdents& idents, char* out, size_t size);

// The mouse handler's work (gauge libraries only): toggles the chosen window through the host's
// panel_window_toggle. 1 when a window was toggled.
int PopupToggleMouse(const PopupIdents& idents, uint32_t mouseFlags);

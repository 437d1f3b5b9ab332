// What the state files share: the machine helpers (through the machine being dispatched) and the
// texts that several pages draw.
#pragma once

#include <cstdint>

#include "clock.h"
#include "display_states.h"
#include "draw_kit.h"
#include "layers.h"
#include "map_lists.h"
#include "sn3308_display.h"
#include "strike_buffer.h"

// Buttons: the code of an event word, and whether it is the press of one button.
inline uint32_t ButtonOf(DisplayEventWord word) { return word & 0xFFFFu; }
inline bool IsButton(DisplayEventWord word) { return (word & 0xFFFF0000u) == SM_BUTTON; }

void SetPageCode(int32_t code);
void PassToTop(DisplayEventWord word);
void RestartStateTimer(uint32_t ms);
void StopStateTimer();
uint32_t PageStartMs();
void SetPageStartNow();
// RebuildMapLists at the frame's position.
void RebuildMapListsNow(int32_t full);

// Sub pages time out to the normal page after this long without a button.
constexpr uint32_t kSubPageTimeoutMs = 20000;

// ---- Page texts ------------------------------------------------------------------------------
// A title in white on a box, centred at the top.
void PageTitle(const char* text);
// y of the bottom line and of the top line for the current style.
float BottomLineY();
float TopLineY();
// Yellow "ESC", blinking, size 16 bold on a box, aligned at (x, y).
void EscText(int32_t align, float x, float y);
// The strike count text of the stormscope ("C" or "S" and three digits).
void StrikeText();
// The range field: "RNG" and the range, "MAP OFF", or "MAP" crossed out while the GPS is off.
void RangeField();
bool MessageShowing();
// A red line through a text of n characters at (x, y), left-aligned in the current style.
void StrikeThrough(float x, float y, int n);

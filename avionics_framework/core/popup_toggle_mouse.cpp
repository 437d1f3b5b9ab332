/*
 * Passes the popup chosen for a click to the host, which is not called for -1.
 */
#include "gauge_host/panel_services.h"
#include "popup_toggle.h"

int PopupToggleMouse(const PopupIdents& idents, uint32_t mouseFlags) {
  const int32_t ident = PopupToggleChoice(idents, mouseFlags);
  if (ident == -1) return 0;
  QVX_PANEL_DO(panel_window_toggle, static_cast<UINT32>(ident));
  return 1;
}

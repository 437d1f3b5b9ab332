/*
 * Maps mouse flags to a popup ident and builds the matching tooltip from the same pair, with -1
 * meaning no window.
 */
#include "popup_toggle.h"

#include <cstdio>

namespace {
const uint32_t kLeftClick = 0x20000000u;
const uint32_t kRightClick = 0x80000000u;
}  // namespace

int32_t PopupToggleChoice(const PopupIdents& idents, uint32_t mouseFlags) {
  // Left is tested first, so it wins when both flags are set; without a first window the right
  // click is still tried.
  if ((mouseFlags & kLeftClick) && idents.first != -1) return idents.first;
  if ((mouseFlags & kRightClick) && idents.second != -1) return idents.second;
  return -1;
}

const char* PopupToggleTooltipText(const PopupIdents& idents, char* out, size_t size) {
  if (!out || size == 0) return "";
  const char* text = "";
  if (idents.first == -1) {
    if (idents.second != -1) text = "Right Click to toggle other popup";
  } else if (idents.second != -1 && idents.second != idents.first) {
    text = "Left Click to toggle popup - Right Click to toggle other popup";
  } else {
    text = "Left Click to toggle popup";
  }
  std::snprintf(out, size, "%s", text);
  return out;
}

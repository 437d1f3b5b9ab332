/*
 * Two tables drive the click-spots: one maps a gauge name to a window toggle or a key event, the
 * other maps a panel gauge to the windows closed when it opens. The functions only return what is
 * to be done. PanelOpenTidy raises pending flags in TidyState, which TakeStackOpen and
 * TakeConfigOpen later use up.
 */
#include "portable/click_spots.h"

#include <cstring>

namespace click_spots {

namespace {
const UINT32 kSelectMainView = 0x1008A;  // the host's forward view; value 0
}

// The size is repeated in the header, so a new row means changing both. A size larger than the
// list would leave null gauge names, which FindClickSpot would hand to strcmp.
const ClickSpotRow kClickSpotTable[21] = {
    {"CS_FLT", "Select Forward Left View", SpotAction::kToggleWindow, 36},
    {"CS_LT", "Select Left View", SpotAction::kToggleWindow, 30},
    {"CS_RLT", "Select Rear Left View", SpotAction::kToggleWindow, 31},
    {"CS_REAR", "Select Rear View", SpotAction::kToggleWindow, 32},
    {"CS_RRT", "Select Rear Right View", SpotAction::kToggleWindow, 33},
    {"CS_RT", "Select Right View", SpotAction::kToggleWindow, 34},
    {"CS_FRT", "Select Forward Right View", SpotAction::kToggleWindow, 35},
    {"CS_MAIN", "Select Main View", SpotAction::kSendEvent, kSelectMainView},
    {"CS_MAINL", "Select Left Main Panel", SpotAction::kSendEvent, kSelectMainView},
    {"CS_MAINL2", "Select Left Main Panel", SpotAction::kToggleWindow, 0},
    {"CS_MAINLL", "Select Left Landing Panel", SpotAction::kToggleWindow, 37},
    {"CS_MAINR", "Select Right Main Panel", SpotAction::kToggleWindow, 38},
    // The system's own text, though the spot sits on the right.
    {"CS_MAINR2", "Select Left Main Panel", SpotAction::kSendEvent, kSelectMainView},
    {"CS_MAINRL", "Select Right Landing Panel", SpotAction::kToggleWindow, 39},
    {"CS_FUEL", "Toggle Fuel Selector Window", SpotAction::kToggleWindow, 24},
    {"CS_THROT", "Toggle Throttle Window", SpotAction::kToggleWindow, 22},
    {"CS_SWITCH", "Toggle Switch Window", SpotAction::kToggleWindow, 23},
    {"CS_CLOCK", "Toggle Clock Window", SpotAction::kToggleWindow, 28},
    {"CS_GPS", "Toggle GPS500 Window", SpotAction::kToggleWindow, 225},
    {"CS_STACK", "Toggle Stack Window", SpotAction::kToggleWindow, 15000},
    {"CS_CONFIG", "Toggle Configuration Control", SpotAction::kToggleWindow, 17000},
};

const ClickSpotRow* FindClickSpot(const char* gauge) {
  if (!gauge) return nullptr;
  for (const ClickSpotRow& row : kClickSpotTable)
    if (std::strcmp(row.gauge, gauge) == 0) return &row;
  return nullptr;
}

TidyState g_tidy = kTidyAtLoad;

// Each row closes three of the windows 0, 37, 38 and 39 and leaves out a different one, so opening
// one panel puts the others away.
const PanelTidyRow kPanelTidyTable[4] = {
    {"CS_PL", {37, 38, 39}, TidyFirstOpen::kNone},
    {"CS_PLL", {0, 38, 39}, TidyFirstOpen::kNone},
    {"CS_PR", {0, 37, 39}, TidyFirstOpen::kRight},
    {"CS_PRL", {0, 37, 38}, TidyFirstOpen::kRightLanding},
};

// The closes are returned every time, the rest only once per flag. The first CS_PR call closes 0,
// 37 and 39, asks for window 0 again and leaves the stack pending; the second call only closes.
TidyCalls PanelOpenTidy(const PanelTidyRow& row, TidyState& s) {
  TidyCalls calls = {{row.closes[0], row.closes[1], row.closes[2]}, false};
  if (row.firstOpen == TidyFirstOpen::kRight && s.firstOpenRight == 1) {
    s.firstOpenRight = 0;
    s.openStackPending = 1;
    calls.openMainPanel = true;
  } else if (row.firstOpen == TidyFirstOpen::kRightLanding && s.firstOpenRightLanding == 1) {
    s.firstOpenRightLanding = 0;
    s.openConfigPending = 1;
    calls.openMainPanel = true;
  }
  return calls;
}

bool TakeStackOpen(TidyState& s) {
  if (!s.openStackPending) return false;
  s.openStackPending = 0;
  return true;
}

bool TakeConfigOpen(TidyState& s, bool noShowConfig) {
  if (!s.openConfigPending) return false;
  // Used up even when noShowConfig holds the window back, so clearing that option later does not
  // open it belatedly.
  s.openConfigPending = 0;
  return !noShowConfig;
}

}  // namespace click_spots

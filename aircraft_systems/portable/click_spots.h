// The cockpit's invisible click-spots: what each one's click does, and the tidying of the side
// panels that four of them do when their panel window opens.
#pragma once

#include "gauge_host/host_abi.h"

namespace click_spots {

enum class SpotAction { kToggleWindow, kSendEvent };

struct ClickSpotRow {
  const char* gauge;
  const char* tooltip;
  SpotAction action;
  UINT32 target;  // the window ident toggled, or the key event sent (value 0)
};
extern const ClickSpotRow kClickSpotTable[21];
const ClickSpotRow* FindClickSpot(const char* gauge);  // null for a name not in the table

// What the four panel-open tidiers share with CS_STACK and CS_CONFIG; module storage.
struct TidyState {
  SINT32 firstOpenRight;         // starts 1
  SINT32 firstOpenRightLanding;  // starts 1
  SINT32 openStackPending;
  SINT32 openConfigPending;
};
extern TidyState g_tidy;
const TidyState kTidyAtLoad = {1, 1, 0, 0};

enum class TidyFirstOpen { kNone, kRight, kRightLanding };
struct PanelTidyRow {
  const char* gauge;
  UINT32 closes[3];
  TidyFirstOpen firstOpen;
};
extern const PanelTidyRow kPanelTidyTable[4];

// The host calls the tidiers make, in order.
struct TidyCalls {
  UINT32 closes[3];
  bool openMainPanel;  // window 0, after the closes
};
TidyCalls PanelOpenTidy(const PanelTidyRow& row, TidyState& state);

// CS_STACK / CS_CONFIG pre-update: true when the window is to be opened now.
bool TakeStackOpen(TidyState& state);
bool TakeConfigOpen(TidyState& state, bool noShowConfig);

}  // namespace click_spots

// The host's radio stack as the aircraft's radio gauges use it. The real host tunes its radios
// from these events; ours keeps the same tokens so a test or scenario sees a tuned stack. Only
// the events the gauges send are modelled; the whole/fraction knob events are logged only.
#include "sim_host.h"

namespace simhost {

void Host::ModelRadioStack() {
  struct Row {
    uint32_t event;
    KeyEffect::Kind kind;
    int token, other;
  };
  static const Row kRows[] = {
      {0x100AB, KeyEffect::kBcd, 23, 0},      // COM_RADIO_SET: COM1 active
      {0x1038A, KeyEffect::kBcd, 870, 0},     // COM2_RADIO_SET
      {0x100AC, KeyEffect::kBcd, 24, 0},      // NAV1_RADIO_SET
      {0x100AD, KeyEffect::kBcd, 27, 0},      // NAV2_RADIO_SET
      {0x100B2, KeyEffect::kBcd, 16, 0},      // ADF_SET: whole kHz
      {0x100B3, KeyEffect::kBcd, 38, 0},      // XPNDR_SET
      {0x10396, KeyEffect::kTenths, 18, 0},   // ADF1_RADIO_TENTHS_INC
      {0x10344, KeyEffect::kSwap, 23, 617},   // COM_STBY_RADIO_SWAP
      {0x1038C, KeyEffect::kSwap, 870, 871},  // COM2_RADIO_SWAP
      {0x10390, KeyEffect::kSwap, 24, 872},   // NAV1_RADIO_SWAP
      {0x10394, KeyEffect::kSwap, 27, 873},   // NAV2_RADIO_SWAP
      {0x10132, KeyEffect::kToggle, 877, 0},  // RADIO_VOR1_IDENT_TOGGLE
      {0x10133, KeyEffect::kToggle, 878, 0},  // RADIO_VOR2_IDENT_TOGGLE
      {0x10134, KeyEffect::kToggle, 879, 0},  // RADIO_DME1_IDENT_TOGGLE
      {0x10136, KeyEffect::kToggle, 880, 0},  // RADIO_ADF_IDENT_TOGGLE
      {0x103AD, KeyEffect::kToggle, 881, 0},  // MARKER_SOUND_TOGGLE
      {0x10347, KeyEffect::kToggle, 848, 0},  // TOGGLE_GPS_DRIVES_NAV1
  };
  for (const Row& r : kRows) {
    KeyEffect fx;
    fx.kind = r.kind;
    fx.token = r.token;
    fx.other = r.other;
    OnKey(r.event, fx);
  }
  // The COM transmit selections: one COM at a time, "both" on its own.
  auto select = [this](uint32_t event, double com1, double com2) {
    OnKey(event, {KeyEffect::kSet, 874, com1, 0});
    OnKey(event, {KeyEffect::kSet, 875, com2, 0});
  };
  select(0x1039F, 1.0, 0.0);                        // COM1_TRANSMIT_SELECT
  select(0x103A0, 0.0, 1.0);                        // COM2_TRANSMIT_SELECT
  OnKey(0x103A1, {KeyEffect::kToggle, 876, 0, 0});  // COM_RECEIVE_ALL_TOGGLE
}

}  // namespace simhost

// The KMA26 audio panel: the buttons the host lacks (AUX, MON, beacon test), the NAV buttons
// coupled with the KX155 ident switches, the lamps, the marker lights and the cockpit volume.
#pragma once

#include "radios/kx155_model.h"
#include "radios/radio_events.h"

struct Kma26State {
  double audioVolume;  // attenuation, hundredths of a dB: -4000 .. 0 in steps of 40
  int auxSelect, monSelect, beaconTest;
  int navAudio[2];     // the NAV1 / NAV2 buttons
  double snapshot[4];  // tokens 877, 878, 879, 880 as last clicked for
};
extern Kma26State g_kma26;

// The volume in percent: 100 - abs(trunc(volume / 40)).
int Kma26VolumePercent(const Kma26State& s);
// Left: quieter by one step; right (and the knob's second area): louder.
void Kma26VolumeDown(Kma26State* s);
void Kma26VolumeUp(Kma26State* s);

// The NAV button of `unit` clicked. Returns 1 when it played the click (no event was sent).
int Kma26NavButton(Kma26State* s, Kx155Unit unit, double identToken, RadioEventList* out);

// Host flags read at pre-install: the NAV buttons follow the host's ident flags.
struct Kma26HostAudio {
  double nav1Ident, nav2Ident, dme, adf;  // tokens 877, 878, 879, 880
};
void Kma26Install(Kma26State* s, const Kma26HostAudio& audio);

struct Kma26Inputs {
  Kma26HostAudio audio;
  double avionicsMaster, electrical;   // 740, 769
  double com1, com2, comBoth, marker;  // 874, 875, 876, 881
  double markerBeacon;                 // 354
  int avionicsLight;
};

// Lamp order of the element list (elements 7 to 16).
enum Kma26Lamp {
  kLampCom1,
  kLampCom2,
  kLampComBoth,
  kLampNav1,
  kLampNav2,
  kLampMarker,
  kLampDme,
  kLampAdf,
  kLampAux,
  kLampMon,
  kKma26LampCount
};
enum Kma26Marker { kMarkerInner, kMarkerMiddle, kMarkerOuter, kKma26MarkerCount };

struct Kma26Outputs {
  int clicks;     // radio clicks to play (one per changed audio flag)
  int micOnCom1;  // element 5 shown (else 6)
  int lamp[kKma26LampCount];
  int marker[kKma26MarkerCount];
  int backlight;
};
// The pre-update; it also couples the ident switches of both KX155s to the host's flags.
Kma26Outputs Kma26Step(Kma26State* s, Kx155State radios[2], const Kma26Inputs& in);

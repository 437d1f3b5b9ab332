/*
 * Keeps the audio panel's buttons, lamps and volume in step with the host's audio flags.
 * Kma26Install must run first: it records the flags as they stand, so that the first Kma26Step
 * does not count them as changes. A NAV click changes the button and may queue a toggle event;
 * each step then counts changed flags, works out the lights and finally couples the buttons with
 * the radios' ident switches.
 */
#include "radios/kma26_model.h"

#include <cmath>

Kma26State g_kma26 = {0.0, 0, 0, 0, {0, 0}, {0.0, 0.0, 0.0, 0.0}};

namespace {

constexpr double kVolumeStep = 40.0;
constexpr double kVolumeFloor = -4000.0;

int Index(Kx155Unit unit) { return unit == Kx155Unit::kRadio1 ? 0 : 1; }

}  // namespace

// An attenuation of -1000 is 25 steps down, so 75 percent; the floor of -4000 gives 0.
int Kma26VolumePercent(const Kma26State& s) {
  return 100 - std::abs(static_cast<int>(std::trunc(s.audioVolume / kVolumeStep)));
}

void Kma26VolumeDown(Kma26State* s) {
  s->audioVolume = std::fmax(s->audioVolume - kVolumeStep, kVolumeFloor);
}

void Kma26VolumeUp(Kma26State* s) { s->audioVolume = std::fmin(s->audioVolume + kVolumeStep, 0.0); }

// The host event is a toggle, so it is queued only when the host's flag is on the wrong side.
// Switching on also needs the radio's own ident switch. When an event goes out, the flag it
// changes is counted as a click in Kma26Step, so the caller must not play a second one.
int Kma26NavButton(Kma26State* s, Kx155Unit unit, double identToken, RadioEventList* out) {
  int& button = s->navAudio[Index(unit)];
  const int hostIdent = static_cast<int>(identToken);
  const int before = out->count;
  if (button) {
    button = 0;
    if (hostIdent == 1) out->Add(Kx155EventsOf(unit).identToggle);
  } else {
    button = 1;
    if (Kx155(unit).identSwitch && hostIdent == 0) out->Add(Kx155EventsOf(unit).identToggle);
  }
  return out->count == before;
}

void Kma26Install(Kma26State* s, const Kma26HostAudio& audio) {
  if (audio.nav1Ident == 1.0) s->navAudio[0] = 1;
  if (audio.nav2Ident == 1.0) s->navAudio[1] = 1;
  s->snapshot[0] = audio.nav1Ident;
  s->snapshot[1] = audio.nav2Ident;
  s->snapshot[2] = audio.dme;
  s->snapshot[3] = audio.adf;
}

Kma26Outputs Kma26Step(Kma26State* s, Kx155State radios[2], const Kma26Inputs& in) {
  Kma26Outputs out{};
  const double flags[4] = {in.audio.nav1Ident, in.audio.nav2Ident, in.audio.dme, in.audio.adf};
  for (int i = 0; i < 4; ++i) {
    if (flags[i] != s->snapshot[i]) {
      ++out.clicks;
      s->snapshot[i] = flags[i];
    }
  }
  out.micOnCom1 = in.com1 == 1.0;

  const bool powered = in.avionicsMaster == 1.0 && in.electrical == 1.0;
  // The entries must keep the order of Kma26Lamp. The NAV buttons are read before the coupling
  // below, so a change made there lights its lamp one update later.
  const int lit[kKma26LampCount] = {
      in.com1 == 1.0 && radios[0].power != kKx155Off,
      in.com2 == 1.0 && radios[1].power != kKx155Off,
      in.comBoth == 1.0,
      s->navAudio[0],
      s->navAudio[1],
      in.marker == 1.0,
      in.audio.dme == 1.0,
      in.audio.adf == 1.0,
      s->auxSelect == 1,
      s->monSelect == 1,
  };
  for (int i = 0; i < kKma26LampCount; ++i) out.lamp[i] = powered && lit[i];

  if (s->beaconTest) {
    out.marker[kMarkerInner] = out.marker[kMarkerMiddle] = out.marker[kMarkerOuter] = 1;
  } else if (in.markerBeacon == 0.0) {
  } else if (in.markerBeacon == 1.0) {
    out.marker[kMarkerOuter] = 1;
  } else if (in.markerBeacon == 2.0) {
    out.marker[kMarkerMiddle] = 1;
  } else {
    out.marker[kMarkerInner] = 1;
  }

  out.backlight = in.avionicsLight == 1 && powered;

  // A change made from the keyboard shows on both controls.
  const double ident[2] = {in.audio.nav1Ident, in.audio.nav2Ident};
  for (int i = 0; i < 2; ++i) {
    if (static_cast<int>(ident[i]) == 1) {
      radios[i].identSwitch = 1;
      s->navAudio[i] = 1;
    } else if (radios[i].identSwitch && s->navAudio[i]) {
      // Both controls were on but the host's ident is off, so both are released. With only one on,
      // silence is expected and it stays as set.
      radios[i].identSwitch = 0;
      s->navAudio[i] = 0;
    }
  }
  return out;
}

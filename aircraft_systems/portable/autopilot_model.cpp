/*
 * Works out the mode controller's window, legends, lamps and tones from one set of host inputs per
 * update. Kfc225Install takes the first snapshots; Kfc225Step then compares each update with the
 * stored one, so the disconnect tone follows a change, while the altitude tones follow latches.
 * The VS and knob handlers alter the same Kfc225State between updates. The text and legend
 * functions keep no state.
 */
#include "portable/autopilot_model.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr FLOAT64 kFeetPerMetre = 3.28083989501312;

bool On(FLOAT64 token) { return token == 1.0; }

// The value as "%.0f" rounds it, held within the 5-character field; a rounded -0 is 0.
FLOAT64 RoundedForField(FLOAT64 v) {
  if (!(v == v)) return 0.0;  // NaN
  if (v < -9999.0) v = -9999.0;
  if (v > 99999.0) v = 99999.0;
  char text[32];
  // Rounding goes through the same format as the final print, so the width chosen from the result
  // fits the digits: 9.6 becomes 10 and needs two columns, not one.
  std::snprintf(text, sizeof text, "%.0f", v);
  const FLOAT64 r = std::strtod(text, nullptr);
  return r == 0.0 ? 0.0 : r;
}

}  // namespace

Kfc225State Kfc225Initial() {
  Kfc225State s{};
  s.altDisplay = 1.0;
  return s;
}

void Kfc225Install(Kfc225State* s, FLOAT64 master, FLOAT64 altHold) {
  s->masterSeen = master;
  s->altHoldSeen = altHold;
}

bool Kfc225AltitudeArmed(FLOAT64 altHold, FLOAT64 selected, FLOAT64 indicated) {
  const FLOAT64 x = selected - indicated;
  return On(altHold) && (x > 200.0 || x < -200.0);
}

Kfc225Picture Kfc225Step(Kfc225State* s, const Kfc225Inputs& in) {
  Kfc225Picture p{};
  // altArmed still holds the previous update's flag here. When the aircraft comes within 200 ft,
  // the window therefore returns to the selected altitude one update later.
  if (s->altArmed != s->altArmedSeen) {
    if (s->altArmed == 0.0) s->altDisplay = 1.0;
    s->altArmedSeen = s->altArmed;
  }
  if (in.master != s->masterSeen) {
    s->masterSeen = in.master;
    if (in.master == 0.0 && in.audioAdvisory == 1.0) p.sounds |= kKfc225Disconnect;
  }
  if (in.altHold != s->altHoldSeen) {
    s->altHoldSeen = in.altHold;
    if (in.altHold == 1.0) s->altDisplay = 1.0;
  }
  s->heightAgl = (in.altitudeMeters - in.groundElevation / 256.0) * kFeetPerMetre;
  s->deviation = in.indicatedAltitude - in.selectedAltitude;
  // The legends' armed flag, for the next update and the armed lamp below from the next on.
  const FLOAT64 armed =
      Kfc225AltitudeArmed(in.altHold, in.selectedAltitude, in.indicatedAltitude) ? 1.0 : 0.0;
  // Without power the snapshots, height and armed flag still follow the host, but the alerter's
  // latches and lamp stay as they were.
  if (!On(in.avionicsMaster) || !On(in.electricalPower)) {
    s->altArmed = armed;
    return p;  // every element hidden
  }
  for (int e = 1; e <= 11; ++e) p.shown[e] = true;
  const FLOAT64 d = s->deviation;
  if (On(in.altHold) && s->heightAgl > 200.0) {
    // Sounds once on the way in: at 1200 ft off the latch is set, at 990 ft the tone is raised and
    // the latch cleared. The latch clears even with the advisory switch off, so the tone is not
    // saved for later.
    if (s->alertArmed != 0.0 && d > -1000.0 && d < 1000.0) {
      if (in.audioAdvisory == 1.0) p.sounds |= kKfc225AltitudeAlert;
      s->alertArmed = 0.0;
    }
    if (s->alertArmed == 0.0 && (d < -1000.0 || d > 1000.0)) s->alertArmed = 1.0;
    // Tested before the latch is set below. After leaving, the lamp stays lit until the aircraft
    // is back within 200 ft, and goes out one update after the latch is set again.
    if (s->leaveArmed != 0.0) {
      if (d < -200.0 || d > 200.0) {
        if (in.audioAdvisory == 1.0) p.sounds |= kKfc225LeavingAltitude;
        s->leaveArmed = 0.0;
        s->alertLamp = 1.0;
      } else {
        s->alertLamp = 0.0;
      }
    }
    if (s->leaveArmed == 0.0 && d > -200.0 && d < 200.0) s->leaveArmed = 1.0;
  }
  p.shown[1] = in.avionicsLight == 1;
  p.shown[2] = On(in.master);
  p.shown[6] = On(in.backCourse);
  p.shown[3] = s->altArmed == 1.0 && On(in.master);
  p.shown[4] = s->alertLamp == 1.0;
  s->altArmed = armed;
  return p;
}

void Kfc225WindowText(FLOAT64 altDisplay, FLOAT64 selectedAltitude, FLOAT64 verticalSpeed,
                      char out[6]) {
  const bool altitude = altDisplay == 1.0;
  const FLOAT64 v = RoundedForField(altitude ? selectedAltitude : verticalSpeed);
  const char* fill = altitude ? "0000" : "    ";
  int width;  // digits of the value; the rest of the field is filled
  if (v < 0.0 || v > 9999.0)
    width = 5;
  else if (v >= 1000.0)
    width = 4;
  else if (v >= 100.0)
    width = 3;
  else if (v >= 10.0)
    width = 2;
  else
    width = 1;
  // The precision takes 5 - width characters of the fill: altitude 850 has width 3, so two zeros
  // and 850 give "00850". At width 5 no fill is used, and a negative value is padded with blanks.
  std::snprintf(out, 6, "%.*s%*.0f", 5 - width, fill, width, v);
}

const char* Kfc225LateralActive(FLOAT64 heading, FLOAT64 nav, FLOAT64 approach) {
  if (On(heading)) return "HDG";
  if (On(nav)) return "NAV";
  if (On(approach)) return "APR";
  return "";
}

const char* Kfc225LateralArmed(FLOAT64 heading, FLOAT64 nav, FLOAT64 approach) {
  if (On(nav) && On(heading)) return "NAV";
  if (On(approach) && On(heading)) return "APR";
  return "";
}

const char* Kfc225VerticalActive(FLOAT64 altHold, FLOAT64 selected, FLOAT64 indicated) {
  const FLOAT64 x = selected - indicated;
  // At exactly 200 ft off, both this test and the armed one are false, so neither legend shows.
  return On(altHold) && x > -200.0 && x < 200.0 ? "ALT" : "";
}

const char* Kfc225VerticalArmed(FLOAT64 altHold, FLOAT64 selected, FLOAT64 indicated) {
  return Kfc225AltitudeArmed(altHold, selected, indicated) ? "ALT" : "";
}

bool Kfc225VsPressed(Kfc225State* s) {
  if (s->altDisplay != 0.0) {
    s->altDisplay = 0.0;
    return false;
  }
  return true;
}

bool Kfc225AltitudeKnobTurned(Kfc225State* s) {
  if (s->altDisplay == 1.0) {
    s->alertLamp = 0.0;
    // Keeps a new selection far from the aircraft from counting as leaving the old one; Kfc225Step
    // sets the latch again within 200 ft of the selection.
    s->leaveArmed = 0.0;
    return true;
  }
  s->altDisplay = 1.0;
  return false;
}

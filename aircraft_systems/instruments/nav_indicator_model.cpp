/*
 * Turns host readings into needle angles, flag frames, tooltip text and the ELT's state. Nothing
 * is kept here between calls: the knob's image frame and the EltState belong to the caller.
 * EltSwitchClick and EltStep work on the same switch value, and EltStep then refreshes the audible
 * flag from it.
 */
#include "instruments/nav_indicator_model.h"

#include <cmath>
#include <cstdio>

double AdfNeedle(double relativeBearing, bool receiverPowered) {
  if (!receiverPowered) return 90.0;
  if (!std::isfinite(relativeBearing)) return 90.0;
  const double r = std::fmod(relativeBearing, 360.0);  // the dial's one turn: -45 is 315
  return r < 0.0 ? r + 360.0 : r;
}

double CdiNeedle(double deviation, double receiverPower) {
  return receiverPower == 0.0 ? 0.0 : Clamp(deviation, -127.0, 127.0);
}

int ToFromFrame(double toFromFlag, double receiverPower) {
  if (receiverPower == 0.0) return 0;
  return toFromFlag == 1.0 ? 1 : toFromFlag == 2.0 ? 2 : 0;
}

double DecisionHeightIndex(double dhFeet) { return Clamp(dhFeet, 0.0, 2500.0); }

void RadioAltimeterTooltip(double radioAltMetres, double dhFeet, char* out, size_t size) {
  if (!out || size == 0) return;
  const double feet = Clamp(radioAltMetres * 3.28, 20.0, 2500.0);
  const double dh = std::isfinite(dhFeet) ? Clamp(dhFeet, -99999.0, 99999.0) : 0.0;
  std::snprintf(out, size, "Radio Altimeter: %4.0f ft  Decision Height: %4.0f ft", feet, dh);
}

// Adding 7 modulo 8 turns the image back by one without a negative remainder: frame 0 goes to 7.
bool DecisionHeightKnob(double dhFeet, int direction, int* frame) {
  *frame = (*frame + (direction > 0 ? 1 : 7)) % 8;
  return direction > 0 ? dhFeet < 2500.0 : dhFeet > 0.0;
}

void EltSwitchClick(EltState* s) { s->on = s->on == 1.0 ? 0.0 : 1.0; }

EltFrame EltStep(EltState* s, double engineDamage, const EltInputs& in) {
  // Tested before the switch, so while the damage reads 100 a click to off is undone at the next
  // update.
  if (engineDamage == 100.0) s->on = 1.0;
  if (s->on != 1.0) {
    s->audible = 0;
    return {false, RadioSound::kStop};
  }
  s->audible = EltHeard(in);
  return {true, s->audible ? RadioSound::kLoop : RadioSound::kStop};
}

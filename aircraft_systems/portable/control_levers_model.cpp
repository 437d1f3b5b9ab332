/*
 * Turns host control values into picture positions by straight-line scaling, with a zero lever
 * giving the highest value. The trim wheel alone keeps state, held by the caller in TrimWheel.
 */
#include "portable/control_levers_model.h"

FLOAT64 ThrottleLeverValue(FLOAT64 lever) { return 25.0 - lever / 655.0; }

FLOAT64 PropellerLeverValue(FLOAT64 lever) {
  const FLOAT64 v = 25.0 - lever / 655.0;
  return v > 29.0 ? 29.0 : v;
}

FLOAT64 MixtureLeverValue(FLOAT64 lever) { return 19.0 - lever / 862.0; }

FLOAT64 AileronTrimNeedleValue(FLOAT64 trim) { return trim / 2.0; }

FLOAT64 CowlFlapLeverValue(FLOAT64 cowlFlap) { return cowlFlap * 150.0; }

const char* PitchWheelText(FLOAT64 autopilot) {
  return autopilot != 0.0 ? "Autopilot active and controlling pitch" : "Pilot controls pitchwheel";
}

// Moves one frame whatever the size of the change and stores lastTrim only then, so frame 0 with
// rising trim becomes 8.
void TrimWheelStep(TrimWheel* wheel, FLOAT64 trim) {
  if (trim > wheel->lastTrim) {
    wheel->frame -= 1.0;
    if (wheel->frame < 0.0) wheel->frame = 8.0;
  } else if (trim < wheel->lastTrim) {
    wheel->frame += 1.0;
    if (wheel->frame > 8.0) wheel->frame = 0.0;
  } else {
    return;
  }
  wheel->lastTrim = trim;
}

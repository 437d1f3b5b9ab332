/*
 * Turns raw inputs into what the indicator shows: attitude, the slewed stowing of the bars,
 * command errors and a timed decision-height lamp. Ki256Init must run before the first step, since
 * it stows the bars and sets the altitude history; each step then compares its inputs with the
 * state the previous one left behind.
 */
#include "ki256_model.h"

#include <cmath>

#include "clock.h"

Ki256State g_ki256;

namespace {

const double kRadToDeg = 57.29577951308232;
const double kDegToRad = 0.017453292519943295;

void BarsAt(AngleSlew* slew, double degrees) {
  slew->current = slew->target = static_cast<float>(degrees * kDegToRad);
  slew->rate = kKi256BarSlewRate;
  slew->lastMs = 0;
}

}  // namespace

double Ki256Clamp(double v, double lo, double hi) {
  // Written as a negated test so that NaN, which fails the comparison, ends up at lo.
  if (!(v >= lo)) return lo;
  return v > hi ? hi : v;
}

double Ki256Wrap180(double degrees) {
  if (!std::isfinite(degrees)) return 0.0;
  double w = std::fmod(degrees, 360.0);
  // fmod keeps the sign of its input, so -190 is still -190 here and becomes 170; 340 comes out as
  // -20 below.
  if (w < 0.0) w += 360.0;
  return w > 180.0 ? w - 360.0 : w;
}

void Ki256Init(Ki256State* s) {
  *s = Ki256State{};
  BarsAt(&s->bars, kKi256StowedBars);
  s->barAngle = kKi256StowedBars;
  TimedValueInit(&s->dhLamp, -1.0, kKi256DhLampMs);
  s->cover = -1.0;
  // No descent before the first altitude: a start at or below the decision height stays dark.
  s->previousAltitudeFeet = s->altitudeFeet = -HUGE_VAL;
}

void Ki256Step(Ki256State* s, const Ki256Inputs& in) {
  s->powered = (in.blockPresent && in.avionicsPower == 1) ? 1.0 : 0.0;
  s->lights = in.blockPresent && std::isfinite(in.lights) ? static_cast<int>(in.lights) : 0;
  s->bank = std::isfinite(in.bank) ? in.bank : 0.0;
  s->pitch = std::isfinite(in.pitch) ? in.pitch : 0.0;

  const bool fd = in.fdOn != 0.0;
  const float target = static_cast<float>((fd ? 0.0 : kKi256StowedBars) * kDegToRad);
  if (target != s->bars.target) {
    s->bars.target = target;
    s->bars.lastMs = NowMs();  // the slew restarts from here
  }
  // Without a usable command the bars take the current bank, which makes the roll difference
  // computed for drawing zero.
  s->rollCommand = fd && std::isfinite(in.fdBank) ? in.fdBank : s->bank;
  s->barAngle = AngleSlewStep(&s->bars) * kRadToDeg;

  const double fdPitch = std::isfinite(in.fdPitch) ? in.fdPitch : 0.0;
  s->pitchError = Ki256Clamp(fdPitch - s->pitch, -kKi256PitchLimit, kKi256PitchLimit);

  s->altitudeFeet = in.altitudeMetres * kFeetPerMetre;
  // Only a downward crossing starts the lamp: with a decision height of 200, going from 205 to 198
  // does, and from 198 to 190 does not. A NaN altitude fails the test.
  if (s->previousAltitudeFeet > in.decisionHeight && s->altitudeFeet <= in.decisionHeight) {
    s->dhLamp.value = 0.0;
    s->dhLamp.running = 1;
    TickTimerStart(&s->dhLamp.timer, kKi256DhLampMs);
  }
  s->previousAltitudeFeet = s->altitudeFeet;
}

double Ki256LampValue(Ki256State* s) {
  TimedValue& lamp = s->dhLamp;
  if (lamp.running && TickTimerPoll(&lamp.timer)) {
    lamp.value = lamp.base;
    lamp.running = 0;
    TickTimerStop(&lamp.timer);
  }
  return lamp.value;
}

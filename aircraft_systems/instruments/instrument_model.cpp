/*
 * Works out needle, drum, flag and lamp values from raw simulator readings, and the stepping of
 * the knobs that set them. Most functions are pure; the knob, altitude alert and decision height
 * functions keep their progress between calls in state the caller owns, so they must be called
 * once per step or update with the same object.
 */
#include "instruments/instrument_model.h"

#include <cmath>

#include "portable/radix.h"

// Wraps to above 0 and up to the period itself: 2000 with period 1000 gives 1000, not 0. Negative
// values pass through unreduced.
double ReduceNotAbove(double value, double period) {
  if (!std::isfinite(value)) return 0.0;
  if (value <= period) return value;
  const double r = std::fmod(value, period);
  return r == 0.0 ? period : r;
}

AltimeterDrums AltimeterReadings(double x) {
  if (!std::isfinite(x)) x = 0.0;
  AltimeterDrums d;
  d.hundredsNeedle = ReduceNotAbove(x, 1000.0);
  // The added 10 feet turns this drum early: 9990 already gives 1.
  d.tenThousands = std::fabs(std::trunc((ReduceNotAbove(x, 100000.0) + 10.0) / 10000.0));
  d.thousands = std::fabs(std::trunc(ReduceNotAbove(x + 10.0, 10000.0) / 1000.0));
  d.hundreds = ReduceNotAbove(x, 1000.0) / 100.0;
  d.tens = ReduceNotAbove(std::fabs(x), 100.0);
  return d;
}

namespace {
constexpr int kBaroLow = 2800;
constexpr int kBaroHigh = 3201;
}  // namespace

void StandbyBaroDown(StandbyAltimeter* s) {
  if (s->baroHundredths > kBaroLow) --s->baroHundredths;
}

void StandbyBaroUp(StandbyAltimeter* s) {
  if (s->baroHundredths < kBaroHigh) ++s->baroHundredths;
}

// Each hundredth above the start setting adds 10 feet, so 9 above it adds 90.
double StandbyAltitude(const StandbyAltimeter& s, double altitudeFeet) {
  // (29.92 - baro) x 1000 feet, in hundredths: 10 feet per hundredth.
  return altitudeFeet - (kStandbyBaroStart - s.baroHundredths) * 10.0;
}

// Each pointer turns ten times slower than the one before: 12500 feet gives 500, 250 and 125.
StandbyPointers StandbyAltimeterPointers(double a) {
  return {ReduceNotAbove(a, 1000.0), ReduceNotAbove(a / 10.0, 1000.0),
          ReduceNotAbove(a / 100.0, 1000.0)};
}

const AccelKnob kBaroKnob = {1, 20, 28, 40, 10};
const AccelKnob kDegreeKnob = {1, 30, 38, 60, 10};

// The step grows on every second repeat from firstRepeat to lastEarly, holds until late, then
// grows on each repeat up to max.
void KnobStepped(const AccelKnob& k, KnobMotion* m, int direction) {
  const int r = ++m->repeats;
  if ((r >= k.firstRepeat && r <= k.lastEarly && (r - k.firstRepeat) % 2 == 0) || r > k.late)
    ++m->step;
  if (m->step > k.max) m->step = k.max;
  // Adding 7 modulo 8 goes back one frame without going negative: 0 becomes 7.
  m->frame = (m->frame + (direction > 0 ? 1 : 7)) % 8;
}

void KnobReleased(const AccelKnob& k, KnobMotion* m) {
  m->repeats = 0;
  m->step = k.start;
}

// 29.92 inches stepped up by 1 is 29.93 x 541.82, cut to 16216. The clamp keeps the cast within
// int range.
int BaroEventValue(double inchesHg, int stepHundredths, int direction) {
  constexpr double kSixteenthsMbPerInch = 541.82210528;
  const double v = (inchesHg + direction * stepHundredths / 100.0) * kSixteenthsMbPerInch;
  return std::isfinite(v) ? static_cast<int>(Clamp(std::trunc(v), -1e9, 1e9)) : 0;
}

// Both 0 and 360 can be returned. One correction of 360 is enough only while the card and step
// stay within a turn: 355 + 10 gives 5.
double CardStep(double degrees, int step, int direction) {
  double v = std::trunc(degrees) + direction * step;
  if (v < 0.0) v += 360.0;
  if (v > 360.0) v -= 360.0;
  return v;
}

// Alerts between 100 and 1000 feet off, until coming within 100 sets the latch. After that 500 off
// stays silent, until 1000 off clears it. Disarming leaves the latch alone.
int AltitudeAlert(double* latched, bool armed, double d) {
  if (!armed) return 0;
  if (d <= -1000.0 || d >= 1000.0) {
    *latched = 0.0;
    return 0;
  }
  if ((d >= -100.0 && d <= 100.0) || *latched != 0.0) {
    *latched = 1.0;
    return 0;
  }
  return 1;
}

// Moves 2 per call, to 0 unpowered and 18 powered. The flag must be even, or it would miss the
// exact test for 18.
double AltOffFlagStep(double flag, double electrical) {
  if (electrical == 0.0 && flag > 0.0) return flag - 2.0;
  if (electrical == 1.0 && flag != 18.0) return flag + 2.0;
  return flag;
}

namespace {
constexpr double kFeetPerMetreRa = 3.28;
constexpr double kDhWindowFeet = 50.0;
}  // namespace

void DecisionHeightInstall(DecisionHeight* d, double radioAltMetres, double dhFeet) {
  if (dhFeet < radioAltMetres * kFeetPerMetreRa) d->armed = 1.0;
}

// Being above the height arms it; dropping less than 50 feet below lights the lamp and returns the
// tone once. With 200 set, 60 metres is 196.8 feet, 3.2 below. Climbing back above allows another
// tone. Lost power hides the lamp, but the state still advances.
int DecisionHeightStep(DecisionHeight* d, double radioAltMetres, double dhFeet, double electrical,
                       int* lampShown) {
  int tone = 0;
  *lampShown = 1;
  d->lamp = 0.0;
  const double below = dhFeet - radioAltMetres * kFeetPerMetreRa;
  if (below > 0.0 && below < kDhWindowFeet && d->armed == 1.0) {
    d->lamp = 1.0;
    if (d->toneDone == 0.0) {
      tone = 1;
      d->toneDone = 1.0;
    }
  } else if (below >= 0.0) {
    *lampShown = 0;
    d->armed = 0.0;
  } else {
    d->armed = 1.0;
    d->toneDone = 0.0;
    *lampShown = 0;
  }
  if (electrical == 0.0) *lampShown = 0;
  return tone;
}

int EltHeard(const EltInputs& in) {
  constexpr unsigned kGuard = 2150;  // 121.50 MHz
  const bool c1 = ConvertRadix(in.com1Bcd, 16, 10) == kGuard;
  const bool c2 = ConvertRadix(in.com2Bcd, 16, 10) == kGuard;
  // With both radios on the guard frequency, comBoth is not consulted; with one, either its own
  // switch or comBoth will do.
  if (c1 && c2) return in.com1 == 1.0 || in.com2 == 1.0;
  if (c2) return in.com2 == 1.0 || in.comBoth == 1.0;
  if (c1) return in.com1 == 1.0 || in.comBoth == 1.0;
  return 0;
}

double Clamp(double v, double lo, double hi) {
  if (!(v >= lo)) return lo;  // NaN rests at the low stop too
  return v > hi ? hi : v;
}

double AirspeedNeedle(double knots) { return Clamp(knots, 0.0, 265.0); }

double TrueAirspeed(double knots, double altitudeFeet) {
  return knots * (1.0 + 0.02 * altitudeFeet / 1000.0);
}

// A token value of 256 gives 60 x 3.28084, about 197 feet per minute.
double VerticalSpeedFpm(double token65) {
  return Clamp(token65 * 60.0 * 3.28084 / 256.0, -4000.0, 4000.0);
}

// Unpowered, the needle goes to 0, below the 25 it rests at when powered.
double RadioAltimeterNeedle(double radioAltMetres, double electrical) {
  if (electrical == 0.0) return 0.0;
  return Clamp(radioAltMetres * kFeetPerMetreRa, 25.0, 2500.0);
}

// fmod keeps the sign, so -90 needs the added turn to become 270; 360 gives 0.
double CompassCardHeading(double degrees) {
  if (!std::isfinite(degrees)) return 0.0;
  const double d = std::fmod(degrees, 360.0);
  return d < 0.0 ? d + 360.0 : d;
}

/*
 * Models the compass card as an error added to the aircraft's heading: drift makes the error grow,
 * slaving pulls it back to zero, and free mode leaves it to the manual slew. GyroSlavingStep runs
 * the glideslope pointer, then power and flag, then the card, all on one model that
 * GyroSlavingInit must have prepared. Two timed periods, one for the fast slave rate and one for
 * the heading flag, shape the behaviour after a start.
 */
#include "gyro_slaving.h"

#include <cmath>

#include "clock.h"

GyroSlavingModel g_gyroSlaving;

namespace {

const double kDegToRad = 3.14159265358979323846 / 180.0;

double Clamp(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }

void StartPeriod(TimedValue* tv, double value) {
  tv->running = 1;
  tv->value = value;
  TickTimerStart(&tv->timer, static_cast<uint32_t>(tv->periodMs));
}

// Falls back to the base value: the slow rate for slaveRate, 0 for flagPeriod.
void EndPeriod(TimedValue* tv) {
  TickTimerStop(&tv->timer);
  tv->running = 0;
  tv->value = tv->base;
}

void PollPeriod(TimedValue* tv) {
  if (TickTimerPoll(&tv->timer)) EndPeriod(tv);
}

// Glideslope pointer angle: in view around 90 degrees while a glideslope is received, else
// stowed; a changed target starts a new slew.
void StepGlideslope(GyroSlavingModel* m, const GyroHostInputs& in) {
  const double targetDeg =
      in.gsAvailable != 0.0 ? Clamp(in.glideslope, -1.0, 1.0) * 45.0 + 90.0 : kGyroStowedGlideslope;
  // Narrowed to float before the comparison, so an unchanged input matches the stored target
  // exactly and does not restart the slew. A deviation of 0.5 gives 112.5 degrees.
  const float target = static_cast<float>(targetDeg * kDegToRad);
  if (target != m->gsSlew.target) {
    m->gsSlew.target = target;
    m->gsSlew.lastMs = NowMs();
  }
  const double g = AngleSlewStep(&m->gsSlew) / kDegToRad;
  SmootherSet(&m->latSmoother, Clamp(in.lateral, -1.0, 1.0));
  // Turns the pointer angle back into a deflection: 112.5 degrees gives 0.5, and the stowed 150
  // gives 1.333, outside the normal range.
  SmootherSet(&m->gsSmoother, (g - 90.0) / 45.0);
  m->latDev = SmootherValue(&m->latSmoother);
  m->gsDev = SmootherValue(&m->gsSmoother);
}

void StepPowerAndFlag(GyroSlavingModel* m, const GyroHostInputs& in, bool running) {
  // A change away from a non-zero value starts fast slaving and the flag period again.
  if (in.token364 != m->previous364 && m->previous364 != 0.0) {
    StartPeriod(&m->slaveRate, kGyroFastSlaveRate);
    StartPeriod(&m->flagPeriod, 1.0);
  }
  m->previous364 = in.token364;

  PollPeriod(&m->slaveRate);
  m->slaveRateNow = m->slaveRate.value;

  // The flag period is polled only with the gyro running and fast slaving over, so the flag stays
  // in view until both periods are done. If slaving ends after 10 s, the flag still waits for its
  // own 20 s.
  if (running && !m->slaveRate.running) {
    PollPeriod(&m->flagPeriod);
    m->hdgFlag = m->flagPeriod.value == 0.0 ? -1.0 : 0.0;
  } else {
    m->hdgFlag = 0.0;
  }
}

void StepCard(GyroSlavingModel* m, const GyroHostInputs& in, bool running) {
  const uint32_t now = NowMs();
  if (!running) {
    // The card stays where it is while the aircraft turns.
    m->lastStepMs = now;
    // With the card held at 90 and the aircraft turned to 100, the error becomes 350; the first
    // running step wraps it to -10.
    m->cardError = GyroWrap360(m->cardHeading - in.heading);
    return;
  }
  // Simulated seconds: 20 ms at rate 2 gives 0.04.
  const double dt = (now - m->lastStepMs) * 0.001 * in.simRate;
  m->lastStepMs = now;
  // Drift grows with the size of token 70 but never falls below the plain rate: raw 1024 is 5.625
  // degrees and multiplies it by 5.625, raw 0 by 1.
  const double f = std::fmax(std::fabs(Angle16ToDegrees(in.raw70)), 1.0);
  m->cardError = GyroWrap180(m->cardError + m->driftRate * f * dt);
  if (!GyroIsFreeMode(m)) {
    // Correction stops at zero instead of overshooting: at 3 degrees per second a 20 ms step is
    // 0.06, so an error of 0.04 becomes 0.
    const double s = dt * m->slaveRateNow;
    if (m->cardError > 0.0)
      m->cardError = std::fmax(m->cardError - s, 0.0);
    else if (m->cardError < 0.0)
      m->cardError = std::fmin(m->cardError + s, 0.0);
  }
  m->cardHeading = GyroWrap360(in.heading + m->cardError);
  // Fast slaving ends early once the card is within half a degree; the slow rate applies from the
  // next step.
  if (m->slaveRate.running && std::fabs(m->cardError) < 0.5) EndPeriod(&m->slaveRate);
}

}  // namespace

double GyroWrap360(double degrees) {
  // Adding twenty full turns keeps ordinary negative angles positive for fmod: -10 becomes 7190,
  // which leaves 350.
  double r = std::fmod(degrees + 7200.0, 360.0);
  if (r < 0.0) r += 360.0;  // far below -7200 (fmod keeps the sign)
  // A tiny negative r plus 360 can round to exactly 360, which has to read as 0.
  return r >= 360.0 ? r - 360.0 : r;
}

double GyroWrap180(double degrees) {
  const double r = GyroWrap360(degrees);
  return r > 180.0 ? r - 360.0 : r;
}

double Angle16ToDegrees(double raw) { return raw * (360.0 / 65536.0); }

bool GyroIsRunning(double token282, double token364) { return token282 == 0.0 && token364 != 0.0; }

void GyroSlavingInit(GyroSlavingModel* m, double heading, int randomValue) {
  const int r = randomValue < 0 ? 0 : (randomValue > 32767 ? 32767 : randomValue);
  m->lastStepMs = NowMs();
  // Whole tenths of a degree: 16384 gives 165, so 16.5 degrees, and 32767 gives 33.
  m->cardError = std::floor(r * 330.0 / 32767.0) * 0.1;
  m->cardHeading = GyroWrap360(heading + m->cardError);
  SmootherInit(&m->latSmoother, kGyroDeviationSmoothMs);
  SmootherInit(&m->gsSmoother, kGyroDeviationSmoothMs);
  m->latDev = 0.0;
  m->gsDev = 0.0;
  const float stowed = static_cast<float>(kGyroStowedGlideslope * kDegToRad);
  m->gsSlew = AngleSlew{stowed, stowed, kGyroGlideslopeSlewRate, 0};
  TimedValueInit(&m->slaveRate, kGyroSlowSlaveRate, kGyroFastSlavePeriodMs);
  StartPeriod(&m->slaveRate, kGyroFastSlaveRate);
  m->slaveRateNow = m->slaveRate.value;
  TimedValueInit(&m->flagPeriod, 0.0, kGyroFlagPeriodMs);
  StartPeriod(&m->flagPeriod, 1.0);
  m->hdgFlag = 0.0;
  m->freeMode = 0.0;
}

GyroStepResult GyroSlavingStep(GyroSlavingModel* m, const GyroHostInputs& in) {
  m->driftRate = in.driftRate;
  const bool running = GyroIsRunning(in.token282, in.token364);
  StepGlideslope(m, in);
  // Must precede StepCard, which uses the slaveRateNow set here.
  StepPowerAndFlag(m, in, running);
  StepCard(m, in, running);

  GyroStepResult out = {0, 0};
  const double host85 = Angle16ToDegrees(in.raw85);
  // Wrapped, so that 359.5 and 0.2 count as 0.7 apart and send nothing.
  if (std::fabs(GyroWrap180(host85 - m->cardError)) > 1.0) {
    out.sendKeyEvent = 1;
    out.keyValue = static_cast<int>(m->cardError - host85);
  }
  return out;
}

void GyroSlewCompassCard(GyroSlavingModel* m, double step, bool gyroRunning) {
  if (!GyroIsFreeMode(m) || !gyroRunning) return;
  // With an error of 1.5, a step of 2 moves the card by 1.
  const double s = std::fabs(step) > std::fabs(m->cardError) ? step * 0.5 : step;
  m->cardError = GyroWrap180(m->cardError + s);
}

double GyroSlavingMeter(const GyroSlavingModel* m, double raw70) {
  // Full deflection takes about 273 raw units (1.5 degrees) or an error of 5 degrees; opposite
  // signs cancel.
  return Clamp(raw70 * 15.0 / 4096.0 + 0.2 * m->cardError, -1.0, 1.0);
}

/*
 * Keeps timers and animation records that advance by comparing NowMs() with a stored time; nothing
 * runs in the background, so each record moves on only when its function is called. A timer goes
 * from running to expired in TickTimerPoll and back to running in TickTimerRearm. Elapsed times
 * are unsigned differences, which stay right across one clock wrap.
 */
#include "timed_values.h"

#include <cmath>

#include "clock.h"

namespace {
const double kPi = 3.14159265358979323846;

// a before b on the 32-bit millisecond clock, also across its wrap (every 49.7 days).
bool Before(uint32_t a, uint32_t b) { return static_cast<int32_t>(a - b) < 0; }
}  // namespace

void TickTimerStart(TickTimer* t, uint32_t periodMs) {
  const uint32_t now = NowMs();
  t->state = kTimerRunning;
  t->startMs = now;
  t->periodMs = periodMs;
  t->deadlineMs = now + periodMs;
}

void TickTimerStop(TickTimer* t) { t->state = kTimerStopped; }

bool TickTimerPoll(TickTimer* t) {
  const uint32_t now = NowMs();
  // The deadline must be strictly past: started at 1000 with period 100, the timer expires at
  // 1101, not at 1100.
  if (t->state != kTimerRunning || !Before(t->deadlineMs, now)) return false;
  t->state = kTimerExpired;
  // Polled at 1150, the deadline stays 1100 and a rearm gives 1200; polled at 1250, it moves to
  // 1250 and a rearm gives 1350.
  if (Before(t->deadlineMs + t->periodMs, now)) t->deadlineMs = now;
  return true;
}

TickTimer* TickTimerRearm(TickTimer* t) {
  if (t->state == kTimerExpired) {
    t->startMs = t->deadlineMs;
    t->deadlineMs += t->periodMs;
    t->state = kTimerRunning;
  }
  return t;
}

void SmootherInit(Smoother* s, double periodMs) {
  s->lastMs = NowMs();
  s->output = 0.0;
  s->lastInput = 0.0;
  s->k = periodMs > 0.0 ? 1.0 / periodMs : 500.0;
}

void SmootherSet(Smoother* s, double input) {
  if (input == s->lastInput) return;
  const uint32_t now = NowMs();
  const uint32_t gap = now - s->lastMs;
  if (gap == 0) {
    // A second change within the same millisecond has no interval to spread over: it shows at
    // once instead of dividing by zero (which made every later value NaN).
    s->output = input;
    s->lastInput = input;
    s->k = 500.0;
    return;
  }
  const double a = gap * s->k;
  // Freezes the value shown now as the new starting point, so the output does not jump. If 10
  // replaces 0 after 200 ms, the next 200 ms run from 0 to 10, showing 5 halfway.
  s->output = a > 1.0 ? s->lastInput : a * s->lastInput + (1.0 - a) * s->output;
  s->lastInput = input;
  s->k = gap < 500 ? 1.0 / gap : 500.0;  // after a pause the next change shows at once
  s->lastMs = now;
}

double SmootherValue(const Smoother* s) {
  const double a = (NowMs() - s->lastMs) * s->k;
  return a > 1.0 ? s->lastInput : a * s->lastInput + (1.0 - a) * s->output;
}

TimedValue* TimedValueInit(TimedValue* tv, double value, int32_t periodMs) {
  tv->base = value;
  tv->value = value;
  tv->running = 0;
  tv->timer = TickTimer{};
  tv->periodMs = periodMs;
  return tv;
}

float AngleSlewStep(AngleSlew* slew) {
  const uint32_t now = NowMs();
  if (slew->lastMs != 0) {
    const float step = static_cast<float>(now - slew->lastMs) * slew->rate;
    // Signed shortest way from target to current; the added turns keep fmod's argument positive.
    // For current 0.1 and target 6.2, d is about 0.18, so the angle falls through zero.
    double d = std::fmod(double(slew->current) - slew->target + 20.0 * kPi, 2.0 * kPi);
    if (d > kPi) d -= 2.0 * kPi;
    if (-step > d) {
      slew->current += step;
      slew->lastMs = now;
    } else if (d > step) {
      slew->current -= step;
      slew->lastMs = now;
    } else {
      slew->current = slew->target;
      slew->lastMs = 0;
    }
  }
  slew->current = static_cast<float>(std::fmod(double(slew->current) + 20.0 * kPi, 2.0 * kPi));
  return slew->current;
}

// Each call restarts the window: with windowMs 200, a call after 150 ms gets fastFactor and one
// after 200 ms gets 1.
float KnobAccelFactor(KnobAccel* knob) {
  const uint32_t now = NowMs();
  const uint32_t elapsed = now - knob->lastMs;
  knob->lastMs = now;
  return (knob->windowMs > 0 && elapsed < static_cast<uint32_t>(knob->windowMs)) ? knob->fastFactor
                                                                                 : 1.0f;
}

void ChangeHoldUpdate(ChangeHold* hold, float value) {
  const uint32_t now = NowMs();
  // Expiry is noticed only here, so updates must continue while the value is steady; a change
  // below then restarts the hold.
  if (hold->changedMs != 0 && static_cast<int64_t>(now - hold->changedMs) > hold->holdMs)
    hold->changedMs = 0;
  if (value != hold->lastValue) {
    hold->changedMs = now;
    hold->lastValue = value;
  }
}

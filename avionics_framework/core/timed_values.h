// Millisecond tick timers and the animation records of the avionics instruments. All times are
// NowMs() milliseconds (unsigned 32-bit, wrapping); angles are radians.
#pragma once

#include <cstdint>

enum : int32_t { kTimerStopped = 0, kTimerRunning = 1, kTimerExpired = 2 };

struct TickTimer {
  int32_t state;
  uint32_t startMs;
  uint32_t periodMs;
  uint32_t deadlineMs;
};

// Interpolates a host value that changes in steps slower than the frame rate.
struct Smoother {
  uint32_t lastMs;
  double output;
  double lastInput;
  double k;  // 1 / interval in ms
};

// A value that holds `value` for a period and then returns to `base`.
struct TimedValue {
  double base;
  double value;
  int32_t running;
  TickTimer timer;
  int32_t periodMs;
};

struct AngleSlew {
  float current;    // radians
  float target;     // radians
  float rate;       // radians per ms
  uint32_t lastMs;  // 0 = idle
};

struct KnobAccel {
  float fastFactor;
  int32_t windowMs;
  uint32_t lastMs;
};

struct ChangeHold {
  float lastValue;
  int32_t holdMs;
  uint32_t changedMs;  // 0 = not held
};

void TickTimerStart(TickTimer* timer, uint32_t periodMs);
void TickTimerStop(TickTimer* timer);
// True once when the running timer's deadline has passed (state becomes expired). A poll more
// than a period late moves the deadline to now, so missed periods do not pile up.
bool TickTimerPoll(TickTimer* timer);
// After an expiry: the next period starts at the old deadline (no drift).
TickTimer* TickTimerRearm(TickTimer* timer);

void SmootherInit(Smoother* s, double periodMs);
void SmootherSet(Smoother* s, double input);
double SmootherValue(const Smoother* s);

TimedValue* TimedValueInit(TimedValue* tv, double value, int32_t periodMs);

float AngleSlewStep(AngleSlew* slew);
float KnobAccelFactor(KnobAccel* knob);
void ChangeHoldUpdate(ChangeHold* hold, float value);
inline bool ChangeHoldActive(const ChangeHold* hold) { return hold->changedMs != 0; }

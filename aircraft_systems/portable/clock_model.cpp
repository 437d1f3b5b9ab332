/*
 * Runs two elapsed timers beside the time of day and formats whichever the mode selects. ClockTick
 * advances both timers, shown or not, while the start and reset buttons act only on the selected
 * one and do nothing in time-of-day mode.
 */
#include "portable/clock_model.h"

#include <cstdio>

namespace clock_face {

ClockState g_clock = {};

namespace {

ElapsedTimer* Selected(ClockState& s) {
  return s.mode == kElapsed1 ? &s.et1 : (s.mode == kElapsed2 ? &s.et2 : nullptr);
}

// A carry moves up only when the lower unit wraps: 0:59:59 becomes 1:00:00, and 59:59:59 returns
// to 0:00:00.
void Advance(ElapsedTimer& t) {
  if (!t.running) return;
  if (++t.seconds <= 59) return;
  t.seconds = 0;
  if (++t.minutes <= 59) return;
  t.minutes = 0;
  if (++t.hours > 59) t.hours = 0;
}

// Keeps each field at two digits so the text fits its 9 bytes.
int TwoDigits(int v) { return v < 0 ? 0 : v % 100; }

}  // namespace

void ClockButton(ClockState& s, ClockAction action) {
  ElapsedTimer* t = Selected(s);
  switch (action) {
    case ClockAction::kMode:
      s.mode = s.mode == kTimeOfDay ? kElapsed1 : (s.mode == kElapsed1 ? kElapsed2 : kTimeOfDay);
      break;
    case ClockAction::kStartStop:
      if (t) t->running = t->running ? 0 : 1;
      break;
    case ClockAction::kReset:
      // running is left alone, so a timer reset while counting goes on from zero.
      if (t) t->hours = t->minutes = t->seconds = 0;
      break;
  }
}

void ClockTick(ClockState& s, int clockSecond) {
  if (clockSecond == s.lastSecond) return;
  s.lastSecond = clockSecond;
  Advance(s.et1);
  Advance(s.et2);
}

void ClockMainText(const ClockState& s, int hours, int minutes, int seconds, char out[9]) {
  const ElapsedTimer* t = s.mode == kElapsed1 ? &s.et1 : (s.mode == kElapsed2 ? &s.et2 : nullptr);
  if (t) hours = t->hours, minutes = t->minutes, seconds = t->seconds;
  std::snprintf(out, 9, "%02d:%02d:%02d", TwoDigits(hours), TwoDigits(minutes), TwoDigits(seconds));
}

const char* ClockLegend(const ClockState& s) {
  return s.mode == kElapsed1 ? "ET1" : (s.mode == kElapsed2 ? "ET2" : "");
}

}  // namespace clock_face

// The panel clock (CLOCK and VC_CLOCK share it): time of day or one of two elapsed timers, the
// three buttons, and the timers' count of one per change of the clock second.
#pragma once

namespace clock_face {

enum ClockMode : int { kTimeOfDay = 0, kElapsed1 = 1, kElapsed2 = 2 };

struct ElapsedTimer {
  int running;                  // 1 while counting
  int hours, minutes, seconds;  // each 0-59
};

struct ClockState {
  int mode;  // ClockMode
  ElapsedTimer et1, et2;
  int lastSecond;
};

// The one state of both clock gauges, so each second counts once with both loaded.
extern ClockState g_clock;

enum class ClockAction { kMode, kStartStop, kReset };
void ClockButton(ClockState& s, ClockAction action);

// Pre-update: every running timer advances one second when the clock second changed.
void ClockTick(ClockState& s, int clockSecond);

// "HH:MM:SS" (9 bytes with the terminator) of the time of day or the selected timer.
void ClockMainText(const ClockState& s, int hours, int minutes, int seconds, char out[9]);
const char* ClockLegend(const ClockState& s);  // "", "ET1", "ET2"

}  // namespace clock_face

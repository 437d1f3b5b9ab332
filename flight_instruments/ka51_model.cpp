/*
 * Keeps the calibration switch as a timed value: a press or release sets a position and starts the
 * spring timer, and a later update returns it to centre once the timer has run out. Card movement
 * is only reported to the caller as a step, while the mode is toggled directly in the gyro model
 * passed in.
 */
#include "ka51_model.h"

Ka51State g_ka51;

namespace {

// Writes the shown position as well, so the icon value changes at once instead of waiting for the
// next update to copy it.
void StartSwitch(Ka51State* s, double position) {
  s->calSwitch.value = position;
  s->calSwitch.running = 1;
  TickTimerStart(&s->calSwitch.timer, static_cast<uint32_t>(s->calSwitch.periodMs));
  s->switchPosition = position;
}

}  // namespace

void Ka51Init(Ka51State* s, GyroSlavingModel* gyro) {
  TimedValueInit(&s->calSwitch, kKa51Centre, kKa51SwitchPeriodMs);
  if (!s->modeInitialised) gyro->freeMode = 0.0;
  s->modeInitialised = true;
  s->switchPosition = kKa51Centre;
  s->meter = 0.0;
}

void Ka51Update(Ka51State* s, double slavingMeter) {
  TimedValue& sw = s->calSwitch;
  if (sw.running && TickTimerPoll(&sw.timer)) {
    sw.value = sw.base;
    sw.running = 0;
    TickTimerStop(&sw.timer);
  }
  s->switchPosition = sw.value;
  s->meter = slavingMeter;
}

double Ka51SwitchAction(Ka51State* s, GyroSlavingModel* gyro, Ka51Action action, FLAGS32 flags) {
  switch (action) {
    case Ka51Action::kModeSwitch:  // any click
      gyro->freeMode = 1.0 - gyro->freeMode;
      return 0.0;
    case Ka51Action::kCalibrationSwitch:
      if (flags == MOUSE_LEFTSINGLE) {
        StartSwitch(s, kKa51CounterClockwise);
        return +1.0;
      }
      if (flags == MOUSE_RIGHTSINGLE) {
        StartSwitch(s, kKa51Clockwise);
        return -1.0;
      }
      // A release centres the switch without waiting out the 1000 ms; the restarted timer then
      // merely sets centre again.
      if (flags & (MOUSE_LEFTRELEASE | MOUSE_RIGHTRELEASE)) StartSwitch(s, kKa51Centre);
      return 0.0;
  }
  return 0.0;
}

double Ka51ModeValue(const GyroSlavingModel& gyro) { return gyro.freeMode; }
double Ka51SwitchValue(const Ka51State& s) { return s.switchPosition; }
double Ka51MeterX(const Ka51State& s, bool vertical) { return vertical ? -s.meter : 0.0; }
double Ka51MeterY(const Ka51State& s, bool vertical) { return vertical ? 0.0 : s.meter; }

const char* Ka51ModeTooltip(const GyroSlavingModel& gyro) {
  return GyroIsFreeMode(&gyro) ? "Free Mode" : "Slave Mode";
}

const char* Ka51CalTooltip(const Ka51State& s, const GyroSlavingModel& gyro) {
  // Tested first, so a switch held over in slave mode still reads as inoperative.
  if (gyro.freeMode != 1.0) return "INOP in Slave Mode";
  if (s.calSwitch.value == kKa51CounterClockwise) return "Calibrating Counter Clockwise";
  if (s.calSwitch.value == kKa51Clockwise) return "Calibrating Clockwise";
  return "Calibrate Compass Card";
}

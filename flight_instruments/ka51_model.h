// The KA51 slaving accessory's switches and meter: the slave/free mode switch, the spring-loaded
// calibration switch and the slaving meter. The free-mode value and the card live in the shared
// GyroSlavingModel (gyro_slaving.h).
//
// Portable: the gauge reads the host (the meter's angle through SlavingMeter) and turns the card
// by the step an action asks for; time is NowMs() (clock.h).
#pragma once

#include <cstdint>

#include "gauge_host/host_abi.h"
#include "gyro_slaving.h"
#include "timed_values.h"

enum : uint32_t { kKa51SwitchPeriodMs = 1000 };

// The switch a mouse action comes from.
enum class Ka51Action { kModeSwitch = 1, kCalibrationSwitch = 2 };

// Calibration switch positions (icon images).
const double kKa51CounterClockwise = 0.0;
const double kKa51Centre = 1.0;
const double kKa51Clockwise = 2.0;

struct Ka51State {
  TimedValue calSwitch;   // the switch's position; springs back to its base, the centre
  double switchPosition;  // what the switch icon shows
  double meter;           // slaving meter deflection, [-1, 1]
  bool modeInitialised;   // the free-mode value was set once since the library loaded
};

extern Ka51State g_ka51;

// Connect: switch centred (1000 ms spring), meter 0. The first connect since loading puts the
// gyro in slave mode; later ones (a second copy, another panel window) keep mode and card.
void Ka51Init(Ka51State* s, GyroSlavingModel* gyro);
// Pre-update: a switch whose spring time ran out is back at centre; the meter is `slavingMeter`.
void Ka51Update(Ka51State* s, double slavingMeter);
// A mouse action; returns the compass-card step it asks for (+1 or -1 degree, 0 for none). The
// gauge turns the card (which acts only in free mode with the gyro running).
double Ka51SwitchAction(Ka51State* s, GyroSlavingModel* gyro, Ka51Action action, FLAGS32 flags);

// Element values: the mode switch (0 slave, 1 free), the calibration switch, the meter slider
// (x in the vertical layout with its sign inverted, y in the normal one).
double Ka51ModeValue(const GyroSlavingModel& gyro);
double Ka51SwitchValue(const Ka51State& s);
double Ka51MeterX(const Ka51State& s, bool vertical);
double Ka51MeterY(const Ka51State& s, bool vertical);

const char* Ka51ModeTooltip(const GyroSlavingModel& gyro);
const char* Ka51CalTooltip(const Ka51State& s, const GyroSlavingModel& gyro);

// The KI525 compass card's directional gyro and its slaving to the aircraft's heading (driven by
// the KA51): fast slaving after power-up, slow slaving afterwards, drift and manual correction in
// free mode, a frozen card without power. One model per library, stepped once per frame by the
// active KI525 instance and changed by the KA51.
//
// Portable: the host's token values come in as GyroHostInputs, the key event that keeps the
// host's angle in line goes out as GyroStepResult; time is NowMs() (clock.h).
#pragma once

#include <cstdint>

#include "timed_values.h"

enum : uint32_t {
  kGyroFastSlavePeriodMs = 60000,
  kGyroFlagPeriodMs = 20000,
  kGyroDeviationSmoothMs = 300,
};

const double kGyroSlowSlaveRate = 0.05;  // degrees per second
const double kGyroFastSlaveRate = 3.0;
const double kGyroStowedGlideslope = 150.0;           // pointer angle, degrees
const float kGyroGlideslopeSlewRate = 0.0026179938f;  // rad/ms = 150 degrees per second

struct GyroSlavingModel {
  double cardError;    // degrees; the card shows heading + cardError
  double cardHeading;  // degrees, [0, 360)
  uint32_t lastStepMs;
  double slaveRateNow;    // degrees per second
  TimedValue slaveRate;   // 3.0 while a fast-slave period runs, else 0.05
  TimedValue flagPeriod;  // 1.0 for 20 s after a (re)start
  double hdgFlag;         // 0.0 flag in view, -1.0 hidden
  double previous364;
  double freeMode;  // 0.0 slave, 1.0 free
  Smoother latSmoother;
  Smoother gsSmoother;
  double latDev;  // smoothed, [-1, 1]
  double gsDev;   // smoothed; 1.333 when stowed
  AngleSlew gsSlew;
  double driftRate;  // degrees per second
};

// What the step reads from the host, converted by the gauge.
struct GyroHostInputs {
  double heading;   // SharedSystemsBlock getHeading, else token 81 (degrees)
  double simRate;   // token 336
  double token282;  // the gyro runs while 282 is 0 and 364 is not 0
  double token364;
  double raw70;        // token 70, 16-bit angle units (65536 = 360 degrees)
  double raw85;        // token 85, the same units
  double lateral;      // token 849
  double glideslope;   // token 850
  double gsAvailable;  // token 852 (not 0 = available)
  double driftRate;    // FlightInstrumentOptions::driftRate, degrees per second
};

struct GyroStepResult {
  int sendKeyEvent;  // 1: send the host's KEY_GYRO_DRIFT_SET with keyValue (token 85 follows)
  int keyValue;
};

extern GyroSlavingModel g_gyroSlaving;  // the library's model

double GyroWrap180(double degrees);  // (-180, 180]
double GyroWrap360(double degrees);  // [0, 360)
double Angle16ToDegrees(double raw);
bool GyroIsRunning(double token282, double token364);

// KI525 connect. heading: token 81. randomValue in 0..32767 gives a start error of 0 to 33 degrees.
void GyroSlavingInit(GyroSlavingModel* m, double heading, int randomValue);
// One frame of the active KI525 instance.
GyroStepResult GyroSlavingStep(GyroSlavingModel* m, const GyroHostInputs& in);
// The KA51's calibration switch: turns the card only in free mode with the gyro running; a step
// larger than the error moves half as far.
void GyroSlewCompassCard(GyroSlavingModel* m, double step, bool gyroRunning);
// The KA51 meter deflection in [-1, 1].
double GyroSlavingMeter(const GyroSlavingModel* m, double raw70);
inline bool GyroIsFreeMode(const GyroSlavingModel* m) { return m->freeMode != 0.0; }

// The KI256 flight command indicator's per-frame state: attitude, the flight-director V-bars
// (slewed in and out of view), the pitch command error and the decision-height lamp.
//
// Portable: the gauge reads the host into Ki256Inputs; time is NowMs() (clock.h).
#pragma once

#include <cstdint>

#include "timed_values.h"

enum : uint32_t { kKi256DhLampMs = 5000 };

const double kKi256StowedBars = 150.0;          // V-bar angle below the window, degrees
const float kKi256BarSlewRate = 0.0020943952f;  // rad/ms = 120 degrees per second
const double kKi256PitchLimit = 25.0;           // ladder and command error, degrees
const double kFeetPerMetre = 3.2808398950131235;

struct Ki256State {
  double powered;  // 1.0 / 0.0
  int lights;
  double bank, pitch;  // degrees
  AngleSlew bars;
  double barAngle;     // degrees: 0 in view, 150 stowed
  double rollCommand;  // degrees
  double pitchError;   // degrees, [-25, 25]
  TimedValue dhLamp;   // 0.0 while lit, else -1.0
  double altitudeFeet, previousAltitudeFeet;
  double cover;  // -1.0 face shown, 0.0 covered
};

struct Ki256Inputs {
  int blockPresent;
  int avionicsPower;      // the block's word 0
  double lights;          // token 10 PANEL_LIGHTS
  double bank, pitch;     // the block's getters, else tokens 80 and 78
  double fdOn;            // token 792
  double fdPitch;         // token 793
  double fdBank;          // token 794
  double altitudeMetres;  // token 614 RADIO_HEIGHT
  // Token 615 DECISION_HEIGHT as the host gives it (in metres by the host); it is compared
  // with the altitude in feet, as the instrument has always done.
  double decisionHeight;
};

extern Ki256State g_ki256;

// Connect: bars stowed, lamp out, face shown. The first altitude arms nothing.
void Ki256Init(Ki256State* s);
void Ki256Step(Ki256State* s, const Ki256Inputs& in);
// Element 3's value: 0.0 while the lamp's 5 s run, else -1.0 (the timer stops at expiry).
double Ki256LampValue(Ki256State* s);
// Clamp to [lo, hi]; NaN gives lo so a bad host value never reaches the drawing.
double Ki256Clamp(double v, double lo, double hi);
double Ki256Wrap180(double degrees);  // (-180, 180]

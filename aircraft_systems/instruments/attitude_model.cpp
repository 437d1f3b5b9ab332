/*
 * Converts attitude angles to card positions. Non-finite inputs become 0 first; pitch is then
 * clamped in degrees, while turns are wrapped to the nearest way round and returned in radians.
 */
#include "instruments/attitude_model.h"

#include <cmath>

#include "instruments/instrument_model.h"

namespace {
constexpr double kDegToRad = 0.017453292519943295;
double Finite(double v) { return std::isfinite(v) ? v : 0.0; }
}  // namespace

double AttitudePitch(double pitchDegrees) {
  return Clamp(Finite(pitchDegrees), -kAttitudePitchLimit, kAttitudePitchLimit);
}

// The remainder lies within 180 degrees either way: 270 becomes -90, about -1.571 radians.
double CardTurn(double degrees) { return std::remainder(Finite(degrees), 360.0) * kDegToRad; }

double CommandBarsPitch(double pitchDegrees, double commandPitch) {
  return AttitudePitch(Finite(pitchDegrees) - Finite(commandPitch));
}

double CommandBarsTurn(double bankDegrees, double commandBank) {
  return CardTurn(Finite(bankDegrees) - Finite(commandBank));
}

double AircraftSymbolStep(double symbol, int direction) {
  const double next = symbol + (direction > 0 ? 1.0 : -1.0);
  // A step past either end is dropped, not clamped: 27 stepped up stays 27.
  return next > 27.0 || next < 0.0 ? symbol : next;
}

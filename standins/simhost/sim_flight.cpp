// Two things the host's documents leave to the host, which scenarios that fly need from ours:
// - the multimedia clock the avionics gauges read (winmm's timeGetTime): DriveClock points every
//   gauge library's import of it at the host's own clock, which moves on a fixed step at each
//   frame, so a scenario runs minutes of flight in moments;
// - the aircraft's motion: Fly moves the aircraft every frame along its true heading (token 86)
//   at its ground speed (token 832, m/s) and keeps the track tokens with it; while the
//   autopilot's heading hold (token 106) is 1 it turns the heading towards the bug that
//   KEY_HEADING_BUG_SET last set, at the standard rate of 3 degrees a second.
// This is the simplest model that lets a GPS steer an autopilot; it knows no wind and no bank.
#include <windows.h>

#include <cmath>
#include <cstring>

#include "host_impl.h"

namespace simhost {
namespace {

const double kPi = 3.141592653589793;
const double kLatitudeUnitsPerDeg = 40007000.0 / 360.0;          // token 71
const double kLongitudeUnitsPerDeg = 281474976710656.0 / 360.0;  // token 72: 2^48 a turn
const double kEarthRadius = 6378137.0;
const double kTurnRateDegPerS = 3.0;

uint32_t g_clockMs = 1000;
DWORD WINAPI DrivenTimeGetTime() { return g_clockMs; }

double Wrap360(double d) {
  d = std::fmod(d, 360.0);
  return d < 0 ? d + 360.0 : d;
}

}  // namespace

void Host::Impl::DriveClockOf(void* module) {
  HMODULE winmm = GetModuleHandleA("winmm.dll");
  if (clock_step_ms && winmm)
    RedirectImports(module, reinterpret_cast<void*>(GetProcAddress(winmm, "timeGetTime")),
                    reinterpret_cast<void*>(&DrivenTimeGetTime));
}

void Host::DriveClock(uint32_t msPerFrame) {
  impl_->clock_step_ms = msPerFrame;
  for (auto& m : impl_->modules) impl_->DriveClockOf(m->handle);
}

uint32_t Host::ClockMs() const { return g_clockMs; }

void Host::Fly(bool on) {
  impl_->flying = on;
  impl_->key_seen = KeyLog().size();
}

void Host::Impl::StepClockAndFlight() {
  if (clock_step_ms) g_clockMs += clock_step_ms;
  if (!flying || !clock_step_ms) return;
  const double dt = clock_step_ms / 1000.0;
  for (; key_seen < key_log.size(); ++key_seen)
    if (key_log[key_seen].id == 0x101FA) heading_bug = Wrap360(key_log[key_seen].value);
  auto value = [&](int id) { return tokens[id].value.n; };
  auto set = [&](int id, double v) { tokens[id].value.n = v; };
  // The variation is east positive: magnetic = true - variation. The bug is magnetic.
  double heading = value(86);
  const double variation = value(82);
  if (value(106) == 1.0) {
    double turn = Wrap360(heading_bug - Wrap360(heading - variation));
    if (turn > 180.0) turn -= 360.0;
    const double step = kTurnRateDegPerS * dt;
    heading = Wrap360(heading + (turn > step ? step : (turn < -step ? -step : turn)));
  }
  const double d = value(832) * dt;
  double lat = value(71) / kLatitudeUnitsPerDeg, lon = value(72) / kLongitudeUnitsPerDeg;
  lat += d * std::cos(heading * kPi / 180) / kEarthRadius * 180 / kPi;
  lon += d * std::sin(heading * kPi / 180) / (kEarthRadius * std::cos(lat * kPi / 180)) * 180 / kPi;
  set(71, lat * kLatitudeUnitsPerDeg);
  set(72, lon * kLongitudeUnitsPerDeg);
  set(86, heading);
  const double magnetic = Wrap360(heading - variation);
  set(81, magnetic);
  set(834, magnetic * kPi / 180);  // the GPS ground track: magnetic, radians
}

}  // namespace simhost

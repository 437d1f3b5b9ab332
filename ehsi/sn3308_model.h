// The SN3308's host data: the host values one update reads (Sn3308HostInputs, filled by the
// gauge from tokens, the shared systems block, the service module and the GPS record), and the
// portable conversions that turn them into the DisplayDataFrame the display state machine gets.
// No Win32: host values in, frame out.
#pragma once

#include <cstdint>

#include "display_data_frame.h"
#include "timed_values.h"

// Raw values of one NAV receiver's tokens (the gauge reads them by name, sn3308_host.cpp).
struct Sn3308ReceiverInputs {
  double needle, gsNeedle, backCourse, gsFlag, code, dme, dmeSpeed, signal, radial;
};

struct Sn3308HostInputs {
  int32_t displayGpsNames;
  char navSourceName[kFrameNavSourceNameSize];  // the module's active device code, or "GPS"
  double displayPower;
  // Position from the shared systems block's getters when it is there, else from the tokens.
  int32_t blockPresent;
  double blockLatitude, blockLongitude;  // getLatitude(), getLongitude()
  double latitude71, longitude72;        // host units
  double heading81, trueHeading86, headingBug107, nav1Obs854, nav2Obs54;
  double groundSpeed832;  // metres per second
  double variation82;     // degrees
  Sn3308ReceiverInputs nav[2];
  double adfSignal20, adfNeedle39;
  double fsGpsValid851, fsGpsToFrom853, gpsDrivesNav848, hsiNeedle849, marker354;
  const void* gpsRecord;  // what host variable 0x101F4 points to; null when nothing answers
  uint32_t gpsFlags;      // host variable 0x103E9
  float selectedCourse;   // the display's own course, degrees (VOR deviation)
  const StrikeBuffer* strikes;
};

// The five smoothed host values, 300 ms each.
enum Sn3308Smoothed {
  kSmoothFsGps,
  kSmoothNav1Lateral,
  kSmoothNav1Vertical,
  kSmoothNav2Lateral,
  kSmoothNav2Vertical,
  kSn3308SmootherCount
};
struct Sn3308Smoothers {
  Smoother s[kSn3308SmootherCount];
};
void Sn3308SmoothersInit(Sn3308Smoothers* smoothers);

// Fills the frame from the inputs of one update and steps the smoothers (on NowMs()).
void BuildDisplayDataFrame(const Sn3308HostInputs& in, Sn3308Smoothers* smoothers,
                           DisplayDataFrame* frame);

// Receiver flags, TO/FROM index and (for a VOR) the lateral deviation from the selected course.
// *lateral comes in as the smoothed needle and is replaced for a VOR.
uint32_t Sn3308ReceiverFlags(const Sn3308ReceiverInputs& rx, float radialDeg, float course,
                             float* lateral, int32_t* toFrom);

// --- conversions -----------------------------------------------------------------------------
double Sn3308RadialDegrees(double units);           // 65536 units a circle, in [0, 360)
double Sn3308HostLatitudeDegrees(double units);     // token 71: 40007000 units a circle
double Sn3308HostLongitudeDegrees(double units);    // token 72: 2^48 units a circle
double Sn3308BlockLatitudeDegrees(double getter);   // getLatitude()
double Sn3308BlockLongitudeDegrees(double getter);  // getLongitude()
// Longitude into [-180, 180): through 2^32 units a circle in unsigned 32-bit arithmetic, so a
// value at or past +-180 wraps instead of overflowing. Non-finite values give 0.
double Sn3308WrapLongitudeDegrees(double degrees);
// Wrapped to (-180, 180]: fmod(d + 7200, 360), less 360 above 180.
double Sn3308WrapDegrees(double d);

// --- the gauge's other per-update values ------------------------------------------------------
// The lighting overlay: hidden (-1) when GLOBAL.DLL's byte is present and 1, else shown (0)
// while the display is lit and powered.
double Sn3308LightOverlayValue(const uint8_t* globalByte, int32_t displayLight,
                               double displayPower);
// FsMaster: the host's value against the one last seen (which it replaces); true when they
// differ after wrapping, i.e. the display should take the host's value.
bool Sn3308HostValueChanged(float* lastSeen, double hostValue);

/*
 * Turns the raw host values of one update into the frame the display works from.
 * BuildDisplayDataFrame clears the frame, picks the position source, converts units and steps the
 * smoothers, while Sn3308ReceiverFlags classifies each receiver and replaces the needle for a VOR.
 * The smoothers carry state from one frame to the next, so Sn3308SmoothersInit must run before the
 * first one. The remaining functions are unit conversions and small decisions that work on their
 * arguments alone.
 */
#include "sn3308_model.h"

#include <cmath>
#include <cstring>

#include "gps_nav_record.h"

namespace {

const double kPi = 3.14159265358979323846;
const double kRadPerDeg = kPi / 180.0;
const double kKnotsPerMs = 1.943844;

double Clamp1(double v) { return v < -1.0 ? -1.0 : v > 1.0 ? 1.0 : v; }

// Host values are doubles from outside; an integer field takes only what an int32 can hold (the
// kit's TruncateToInt32 lives beside the host's services, which a portable model has not).
int32_t ToInt(double v) {
  // Written as a negated range test so that NaN also gives 0. Both bounds are exclusive, so
  // -2147483648 itself gives 0 as well.
  if (!(v > -2147483648.0 && v < 2147483648.0)) return 0;
  return static_cast<int32_t>(v);
}

float Smoothed(Smoother* s, double target) {
  SmootherSet(s, target);
  return static_cast<float>(SmootherValue(s));
}

// Cross-track full scale by the GPS phase: 1 nm terminal, 0.3 nm approach, else 5 nm.
double CrossTrackScale(uint32_t gpsFlags) {
  // The factor is the negated reciprocal of full scale, so the sign turns over: 0.15 nm gives -0.5
  // in the approach phase but -0.03 in the default case.
  switch (gpsFlags & 0x80000300u) {
    case 0x80000200u:
      return -1.0;
    case 0x80000300u:
      return -3.3333333333333335;
    default:
      return -0.2;
  }
}

}  // namespace

void Sn3308SmoothersInit(Sn3308Smoothers* smoothers) {
  for (Smoother& s : smoothers->s) SmootherInit(&s, 300.0);
}

double Sn3308WrapDegrees(double d) {
  // The twenty added turns keep the fmod argument from going negative for d down to -7200. For
  // example, -190 becomes 7010, which leaves 170, while 190 leaves 190 and is returned as -170.
  d = std::fmod(d + 7200.0, 360.0);
  return d > 180.0 ? d - 360.0 : d;
}

double Sn3308RadialDegrees(double units) {
  // The factor is 360 / 65536: 16384 gives 90, and -16384 gives 270 because of the added turns.
  return std::fmod(units * 0.0054931640625 + 7200.0, 360.0);
}

// The factor is 360 / 40007000, so 10001750 units give 90 degrees.
double Sn3308HostLatitudeDegrees(double units) { return units * 8.998425275576774e-06; }

double Sn3308HostLongitudeDegrees(double units) {
  return Sn3308WrapLongitudeDegrees(units * 1.2789769243681803e-12);
}

// Same scale as the host token, applied in two steps: 1 / 40007000 for the fraction of a circle,
// then 360.
double Sn3308BlockLatitudeDegrees(double getter) { return getter * 2.4995625765491038e-08 * 360.0; }

double Sn3308BlockLongitudeDegrees(double getter) {
  return Sn3308WrapLongitudeDegrees(getter * 1.2789769243681803e-12);
}

double Sn3308WrapLongitudeDegrees(double degrees) {
  const double kUnitsPerDegree = 4294967296.0 / 360.0;
  if (!std::isfinite(degrees)) return 0.0;
  // Whole turns first, so the int64 below never overflows whatever the host reports.
  const double turns = std::floor(degrees / 360.0);
  const double inTurn = degrees - turns * 360.0;  // [0, 360)
  // An angle that rounds up to 2^32 becomes 0 in the cast. 190 degrees gives a word above
  // 0x80000000 and so comes back as -170.
  const uint32_t units =
      static_cast<uint32_t>(static_cast<uint64_t>(std::llround(inTurn * kUnitsPerDegree)));
  // Two's-complement reading of the wrapped word, written without a signed overflow.
  const int64_t signedUnits = units >= 0x80000000u ? int64_t(units) - 4294967296LL : int64_t(units);
  return double(signedUnits) / kUnitsPerDegree;
}

uint32_t Sn3308ReceiverFlags(const Sn3308ReceiverInputs& rx, float radialDeg, float course,
                             float* lateral, int32_t* toFrom) {
  *toFrom = kToFromLocalizer;
  // Without a signal, or with NaN, the valid bit stays off too, and *lateral keeps the smoothed
  // needle.
  if (!(rx.signal > 0.0)) return 0;
  const int32_t code = ToInt(rx.code);
  uint32_t flags = 0;
  // Code bit 0x08 skips the localizer and VOR decision, leaving the valid bit and possibly 0x20.
  if (!(code & 0x08)) {
    if (code & 0x80) {  // localizer: the needle stays the deviation
      // Both bits of the mask must be set; one alone does not count as a back course.
      if ((ToInt(rx.backCourse) & 5) == 5) flags |= 0x08;
      if (code & 0x40) {
        if (ToInt(rx.gsFlag) != 0) flags |= 0x200;
        flags |= 0x10;
      }
      flags |= 0x04;
    } else {  // VOR: the deviation from the selected course
      // Ten degrees off course is full scale. More than 90 degrees between course and radial means
      // TO, and the deviation is then taken from the opposite direction. Course 90 on radial 85
      // gives FROM and 0.5; on radial 265 it gives TO and -0.5.
      double dev = 0.1 * Sn3308WrapDegrees(double(course) - radialDeg);
      if (std::fabs(dev) > 9.0) {
        *toFrom = kToFromTo;
        dev = -0.1 * Sn3308WrapDegrees(double(course) - radialDeg + 180.0);
      } else {
        *toFrom = kToFromFrom;
      }
      *lateral = static_cast<float>(Clamp1(dev));
      flags |= 0x02;
    }
    flags |= 0x100;
  }
  if (code & 0x01) flags |= 0x20;
  return flags | kReceiverFlagsValid;
}

void BuildDisplayDataFrame(const Sn3308HostInputs& in, Sn3308Smoothers* smoothers,
                           DisplayDataFrame* f) {
  // Fields that are skipped below therefore read as 0, such as gpsLateralDev when the GPS record
  // cannot be read.
  std::memset(f, 0, sizeof *f);
  f->displayGpsNames = in.displayGpsNames;
  std::memcpy(f->navSourceName, in.navSourceName, sizeof f->navSourceName);
  f->navSourceName[sizeof f->navSourceName - 1] = '\0';
  f->powered = in.displayPower != 0.0;
  f->gpsSwitch = in.gpsDrivesNav848 != 0.0;

  const double latDeg = in.blockPresent ? Sn3308BlockLatitudeDegrees(in.blockLatitude)
                                        : Sn3308HostLatitudeDegrees(in.latitude71);
  const double lonDeg = in.blockPresent ? Sn3308BlockLongitudeDegrees(in.blockLongitude)
                                        : Sn3308HostLongitudeDegrees(in.longitude72);
  f->latitude = latDeg * kRadPerDeg;
  f->longitude = lonDeg * kRadPerDeg;
  f->heading = in.heading81;
  f->trueHeading = in.trueHeading86;
  f->groundSpeed = static_cast<float>(in.groundSpeed832 * kKnotsPerMs);
  f->hostHeadingBug = static_cast<float>(in.headingBug107);
  f->nav1Obs = static_cast<float>(in.nav1Obs854);
  f->nav2Obs = static_cast<float>(std::trunc(in.nav2Obs54));
  f->variationWest = static_cast<float>(-in.variation82);

  f->gpsRecord = in.gpsRecord;
  f->gpsFlags = in.gpsFlags;
  GpsNavFields gps;
  if (GpsNavRecordRead(in.gpsRecord, &gps))
    f->gpsLateralDev = static_cast<float>(Clamp1(gps.crossTrack * CrossTrackScale(in.gpsFlags)));

  Smoother* s = smoothers->s;
  f->fsGpsDeviation = Smoothed(&s[kSmoothFsGps], Clamp1(in.hsiNeedle849));
  struct Receiver {
    uint32_t* flags;
    int32_t* toFrom;
    float *radial, *lateral, *vertical, *dme, *dmeSpeed;
    Smoother *lateralSmoother, *verticalSmoother;
  } rx[2] = {
      {&f->nav1Flags, &f->nav1ToFrom, &f->nav1Radial, &f->nav1LateralDev, &f->nav1VerticalDev,
       &f->nav1Dme, &f->nav1DmeSpeed, &s[kSmoothNav1Lateral], &s[kSmoothNav1Vertical]},
      {&f->nav2Flags, &f->nav2ToFrom, &f->nav2Radial, &f->nav2LateralDev, &f->nav2VerticalDev,
       &f->nav2Dme, &f->nav2DmeSpeed, &s[kSmoothNav2Lateral], &s[kSmoothNav2Vertical]},
  };
  for (int i = 0; i < 2; ++i) {
    // The order matters: the flags need the radial of this pass, and the smoothed needle has to be
    // written before a VOR deviation overwrites it. The smoother is stepped in either case, and a
    // raw needle of 127 is full deflection.
    const Sn3308ReceiverInputs& r = in.nav[i];
    Receiver& o = rx[i];
    *o.radial = static_cast<float>(Sn3308RadialDegrees(r.radial));
    *o.lateral = Smoothed(o.lateralSmoother, Clamp1(r.needle / 127.0));
    *o.vertical = Smoothed(o.verticalSmoother, Clamp1(r.gsNeedle / 127.0));
    *o.dme = static_cast<float>(r.dme);
    *o.dmeSpeed = static_cast<float>(r.dmeSpeed);
    *o.flags = Sn3308ReceiverFlags(r, *o.radial, in.selectedCourse, o.lateral, o.toFrom);
  }

  f->adfValid = in.adfSignal20 > 0.0 ? 0x80000000u : 0u;
  // Needle plus heading, brought back into one turn: 30 on heading 350 gives 20.
  f->adfBearing = static_cast<float>(std::fmod(in.adfNeedle39 + in.heading81 + 7200.0, 360.0));
  f->fsGpsValid = static_cast<float>(in.fsGpsValid851);
  f->fsGpsToFrom = static_cast<float>(in.fsGpsToFrom853);
  f->markerBeacon = ToInt(in.marker354);
  f->strikes = in.strikes;
}

double Sn3308LightOverlayValue(const uint8_t* globalByte, int32_t displayLight,
                               double displayPower) {
  if (globalByte && *globalByte == 1) return -1.0;
  return (displayLight && displayPower != 0.0) ? 0.0 : -1.0;
}

bool Sn3308HostValueChanged(float* lastSeen, double hostValue) {
  // Wrapping makes 0 and 360 the same value: a difference of 360 becomes 0 and reports no change.
  const double d = Sn3308WrapDegrees(hostValue - *lastSeen);
  *lastSeen = static_cast<float>(hostValue);
  return d != 0.0;
}

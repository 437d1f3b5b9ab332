/*
 * Stateless calculations that turn engine and host values into steering courses and headings,
 * approach decisions and the navigation-output record. Course guidance runs in two steps:
 * GpssCourse picks the course to follow, then GpssHeading turns it into a heading.
 * NormalizeRadians does the wrapping for radian sums and differences, so callers need not wrap
 * them first. The record filler clamps the deflections once and derives its scaled copies from the
 * clamped values.
 */
#include "gns530_steering.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "flight_plan_text.h"
#include "gns530_feed.h"

namespace {

const double kTwoPi = 6.283185307179586;
const double kCrossTrackLimit = 2700.0;
const double kCrossTrackGain = 0.0003199770295740741;  // rad per metre

double Clamp1(double v) { return v < -1.0 ? -1.0 : (v > 1.0 ? 1.0 : v); }

double Degrees360(double rad) {
  double d = NormalizeRadians(rad) * kRadToDeg;
  // An angle just below 2 pi can round up to 360.0 in the conversion, and that must read as 0.
  return d >= 360.0 ? d - 360.0 : d;
}

}  // namespace

double NormalizeRadians(double a) {
  if (!std::isfinite(a)) return 0.0;
  if (a < 0.0) a += kTwoPi;
  a = std::fmod(a, kTwoPi);
  // fmod keeps the sign, so -7 is -0.717 after the first addition and ends as 5.566 here.
  return a < 0.0 ? a + kTwoPi : a;
}

double GpssCourse(int mode, double steeringTrack, double crossTrack, double desiredTrack) {
  if (mode == kGpssGarmin) return steeringTrack;
  double x = crossTrack;
  if (x < -kCrossTrackLimit) x = -kCrossTrackLimit;
  if (x > kCrossTrackLimit) x = kCrossTrackLimit;
  return NormalizeRadians(x * kCrossTrackGain + desiredTrack);
}

double GpssHeading(double course, double magHeading, double magTrack, double magVariation) {
  // Heading minus track is the drift correction: course 90, heading 100 and track 95 degrees give
  // 95, and a variation of 5 brings the result to 90.
  const double h = NormalizeRadians(course + magHeading - magTrack);
  return NormalizeRadians(h - magVariation);
}

int AutoCourseDegrees(double desiredTrack, double magVariation) {
  double c = (desiredTrack - magVariation) * kRadToDeg;
  // Tested before the cast, because converting a NaN or an infinity to int is undefined.
  if (!std::isfinite(c)) return 0;
  if (c < 0.0) c += 360.0;
  c = std::fmod(c, 360.0);
  if (c < 0.0) c += 360.0;
  return static_cast<int>(c);
}

ApproachStep ApproachDecide(int32_t a, double g, int32_t n, int autoGpsSwitch, int autoApr) {
  ApproachStep s{false, false, 0};
  const bool both = (a == 0 && g == 0.0), armed = (a != 0 && g != 0.0);
  // A mixed pair asks for nothing, so once the GPS toggle has flipped g the following periods do
  // not toggle it back.
  if (!both && !armed) return s;
  s.toggleGpsDrivesNav = autoGpsSwitch != 0;
  s.toggleNavHold = n == 1;
  if (armed) s.arm = autoApr ? 1 : -1;
  return s;
}

bool ApproachArmingAllowed(double token49, int32_t token46) {
  return token49 > 0.0 && (token46 & 0x80) && !(token46 & 0x08);
}

void FillNavOutputRecord(NavOutputRecord* r, const NavEngineValues& v, double token848,
                         double magVariation, double groundSpeed, char* identBuffer,
                         size_t identSize) {
  r->unitOn = v.unitOn ? 1 : 0;
  if (!v.unitOn) return;
  r->token848 = static_cast<int32_t>(token848);
  const double lat = Clamp1(v.lateral), vert = Clamp1(v.vertical);
  r->lateral127 = lat * 127.0;
  r->vertical127 = vert * 127.0;
  r->verticalValid = v.verticalValid ? 1.0 : 0.0;
  const int32_t toFrom = v.toFrom;
  r->toFromCode = toFrom == 0 ? 1 : (toFrom == 1 ? 0 : 2);
  r->flags = (v.lateralFlag ? 0x26 : 0) | (toFrom == 3 ? 8 : 0);
  r->distanceM = v.distance;
  r->magBearing = NormalizeRadians(v.bearing - magVariation);
  // In mode 1 the distance comes from the clamped deflection, with full scale at 9260 m (5
  // nautical miles): 0.5 gives 4630 m.
  r->crossTrack = v.mode == 1 ? lat * 9260.0 : v.crossTrack;
  r->magDesiredTrack = NormalizeRadians(v.desiredTrack - magVariation);
  if (v.plan)
    CopyBoundedIdent(identBuffer, identSize, v.plan->activeIdent, sizeof v.plan->activeIdent);
  else
    CopyBoundedIdent(identBuffer, identSize, "-----", 6);
  // The record keeps the pointer, not the text, so identBuffer must outlive every reader of the
  // record.
  r->ident = identBuffer;
  r->trueBearingDeg = Degrees360(v.bearing);
  r->trueDesiredTrackDeg = Degrees360(v.desiredTrack);
  r->lateral = lat;
  r->vertical = vert;
  r->flagged = r->flags != 0;
  r->verticalValidFlag = v.verticalValid ? 1 : 0;
  r->toFrom = toFrom == 0 ? 1.0 : (toFrom == 1 ? 0.0 : -1.0);
  r->magBearingDeg = r->magBearing * kRadToDeg;
  r->flagged2 = r->flags != 0;
  r->groundSpeedKt = groundSpeed * 1.943844;
  r->distanceNm = v.distance * 0.0005399568;
  r->ident2 = identBuffer;
}

void StampSecondRadioSetMark(uint8_t* screen) {
  static const uint32_t kGlyph[7] = {0xCCCEEEEC, 0xCCEECCEE, 0xCCEECCCC, 0xCCCEECCC,
                                     0xCCCCEECC, 0xCCCCCEEC, 0xCCEEEEEE};
  for (uint32_t start : {0x4D6u, 0x29B8u})
    for (int row = 0; row < 7; ++row) {
      // Little-endian whatever the build's byte order.
      uint8_t* p = screen + start + row * kEngScreenRowBytes;
      for (int b = 0; b < 4; ++b) p[b] = static_cast<uint8_t>(kGlyph[row] >> (8 * b));
    }
}

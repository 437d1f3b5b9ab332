// The course-deviation values, the automatic course slew, the desired track of SYNC (DTK) and the
// write-back of heading bug and course to the host.
#include <cmath>

#include "sn3308_display.h"

namespace {

// Fills the deviation fields of g_sn3308 from the host frame in the same record, and derives the
// autoslew flag, the DTK course and the key events that carry bug and course to the host.
// CdiSelect picks the source and either writes the fields itself or passes one receiver's values
// to CdiFromReceiver; the compass layers draw from those fields. Frame and course must be current
// before these calls, since nothing here refreshes them.
constexpr double kPi = 3.14159265358979323846;
constexpr uint32_t kKeyHeadingBugSet = 66042;
constexpr uint32_t kKeyNav1ObsSet = 65716;
constexpr uint32_t kKeyNav2ObsSet = 65717;

void NoVertical() {
  g_sn3308.cdiVertical = 0.0f;
  g_sn3308.cdiVerticalFlags = 0;
  g_sn3308.cdiSense = 1.0f;
}

// The receiver's bearing, 180 degrees from its radial, when it receives a VOR bearing.
bool ReceiverDtk(int32_t flags, float radial, float* out) {
  // Bit 31 and bit 1 must both be set; otherwise out stays unwritten, so callers go by the result.
  // A radial of 270 gives 450, which wraps to 90.
  const uint32_t valid = 0x80000002u;
  if ((uint32_t(flags) & valid) != valid) return false;
  *out = Wrap360(double(radial) + 180.0);
  return true;
}

}  // namespace

void CdiFromReceiver(int32_t flags, int32_t toFromIndex, float lateral, float vertical) {
  Sn3308Display& d = g_sn3308;
  if (!(uint32_t(flags) & 0x80000000u)) {
    d.cdiLateral = 0.0f;
    d.cdiLateralFlags = 5;
    d.cdiVertical = 0.0f;
    d.cdiVerticalFlags = 0;
    d.cdiSense = 1.0f;
    return;  // to/from keeps its value
  }
  // Both bits are needed. With course 10 and heading 200 the difference wraps to 170, above 90, so
  // the sense becomes -1; cdiLateral itself is stored as received.
  const bool backCourse = (flags & 0x0C) == 0x0C;
  const float c = Wrap180(double(d.course) - DisplayedHeading());
  uint8_t lat = 1;
  d.cdiSense = 1.0f;
  if (backCourse && std::fabs(c) > 90.0f) {
    d.cdiSense = -1.0f;
    lat = 9;
  }
  if (flags & 0x06) {
    // A value of 3 shows scale dots and bar, 7 hides both. Bit 8, added on a back course, makes
    // 11: the lateral bar stays, but CdiRose leaves out the vertical one.
    lat |= (flags & 0x100) ? 2 : 6;
    if (backCourse) lat |= 8;
  }
  d.cdiLateralFlags = lat;
  d.cdiVerticalFlags = !(flags & 0x10) ? 0 : (flags & 0x200) ? 3 : 7;
  static const float kToFrom[3] = {0.0f, 1.0f, -1.0f};
  d.cdiToFrom = toFromIndex >= 0 && toFromIndex < 3 ? kToFrom[toFromIndex] : 0.0f;
  d.cdiLateral = lateral;
  d.cdiVertical = vertical;
}

void CdiSelect() {
  Sn3308Display& d = g_sn3308;
  const DisplayDataFrame& f = d.frame;
  const int32_t kind = SourceKind(CurrentSource());
  if (f.gpsSwitch == 1) {
    if (f.fsGpsValid != 0.0f) {
      d.cdiLateral = f.fsGpsDeviation;
      d.cdiLateralFlags = 3;
    } else {
      d.cdiLateral = 0.0f;
      d.cdiLateralFlags = 7;
    }
    d.cdiToFrom = f.fsGpsToFrom;
    NoVertical();
  } else if (kind == kKindNav1) {
    CdiFromReceiver(f.nav1Flags, f.nav1ToFrom, f.nav1LateralDev, f.nav1VerticalDev);
  } else if (kind == kKindNav2) {
    CdiFromReceiver(f.nav2Flags, f.nav2ToFrom, f.nav2LateralDev, f.nav2VerticalDev);
  } else {
    if (!GpsRecordValid()) {
      d.cdiLateral = 0.0f;
      d.cdiLateralFlags = 5;
      d.cdiToFrom = 0.0f;
    } else {
      double a = (double(GpsBearing()) - d.course) * kPi / 180.0;
      // fmod keeps the sign of its dividend, so ten whole turns are added first. Course 350 and
      // bearing 10 give -340 degrees, then 20, which lies in the forward half: TO.
      a = std::fmod(a + 20.0 * kPi, 2.0 * kPi);
      if (a > kPi) a -= 2.0 * kPi;
      d.cdiToFrom = (a > -kPi / 2 && a < kPi / 2) ? 1.0f : -1.0f;
      d.cdiLateral = f.gpsLateralDev;
      d.cdiLateralFlags = 3;
    }
    NoVertical();
  }
}

void AutoslewUpdate() {
  Sn3308Display& d = g_sn3308;
  if (sndlPrefs.nav_autoslew != 1 || !CdiFollowsGps() || !GpsRecordValid()) {
    d.autoslewActive = 0;
    return;
  }
  const uint32_t flags = uint32_t(d.frame.gpsFlags);
  if (FsGpsSourceActive() || ((flags & 0x80000000u) && (flags & 0x80000060u) != 0x80000000u))
    d.autoslewActive = 1;
  // Otherwise it keeps its value.
}

float DtkCourse() {
  const DisplayDataFrame& f = g_sn3308.frame;
  // The GPS track is taken only with autoslew off; after it come the selected receiver's bearing
  // and, failing that, the heading.
  if (CdiFollowsGps() && GpsRecordValid() && sndlPrefs.nav_autoslew == 0) return GpsDesiredTrack();
  const int32_t kind = SourceKind(CurrentSource());
  float dtk;
  if (kind == kKindNav1 && ReceiverDtk(f.nav1Flags, f.nav1Radial, &dtk)) return dtk;
  if (kind == kKindNav2 && ReceiverDtk(f.nav2Flags, f.nav2Radial, &dtk)) return dtk;
  return DisplayedHeading();
}

void HostWriteBack() {
  Sn3308Display& d = g_sn3308;
  const DisplayDataFrame& f = d.frame;
  d.hostBugSeen = d.headingBug;
  d.hostCourseSeen = d.course;
  d.weatherPollOn = d.stormMode != kStormOff;
  // The cast cuts the fraction, so 359.7 goes out as 359.
  const uint32_t bug = uint32_t(int32_t(d.headingBug));
  const uint32_t course = uint32_t(int32_t(d.course));
  if (d.headingBug != f.hostHeadingBug) SendHostKeyEvent(kKeyHeadingBugSet, bug);
  const bool fsMaster = d.start.fsMaster != 0;
  if (f.gpsSwitch != 1 && SourceKind(CurrentSource()) == kKindNav2) {
    // An event goes out only while the host's value differs; fsMaster makes the other receiver's
    // OBS follow too.
    if (d.course != f.nav2Obs) SendHostKeyEvent(kKeyNav2ObsSet, course);
    if (fsMaster && d.course != f.nav1Obs) SendHostKeyEvent(kKeyNav1ObsSet, course);
  } else {
    if (d.course != f.nav1Obs) SendHostKeyEvent(kKeyNav1ObsSet, course);
    if (fsMaster && d.course != f.nav2Obs) SendHostKeyEvent(kKeyNav2ObsSet, course);
  }
}

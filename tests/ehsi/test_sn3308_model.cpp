// The SN3308's host data: the frame built from a table of host states (VOR TO and FROM,
// localizer, ILS, back course, no signal, GPS record present and absent, NAV 2), the position
// conversions near +-180 degrees, the smoothers on a driven clock, and the overlay rule.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "clock.h"
#include "gps_nav_record.h"
#include "sn3308_model.h"

namespace {

// The tests fill a host input record, run it through BuildDisplayDataFrame and compare the
// resulting frame with hand-worked values. A fixture supplies a millisecond clock that moves only
// when a test moves it, plus one set of smoothers that keeps its state from one build to the next.
// A smoothed deviation is therefore read from a later build, after the first has set the target
// and the clock has advanced. The tests outside the fixture call the pure conversion helpers
// directly.
uint32_t g_now = 1000;
uint32_t DrivenClock() { return g_now; }

const double kRad = 3.14159265358979323846 / 180.0;

// A GpsNavRecord in a byte buffer at an odd offset: every double and float is unaligned.
struct GpsRecordFixture {
  // The struct is aligned for its pointer member, so the array starts at an even address and the
  // extra leading byte makes record odd.
  unsigned char bytes[1 + 76 + 2 * 40] = {};
  // Points into this same object, so a copied fixture would still write to the original's bytes.
  unsigned char* record = bytes + 1;
  template <typename T>
  void Put(uint32_t offset, T v) {
    // A store through a cast pointer would be undefined at this alignment, so the bytes are
    // copied. There is no bounds check: offset plus the value's size must stay inside the buffer.
    std::memcpy(record + offset, &v, sizeof v);
  }
};

// Everything not set here is zero: no receiver signal, no shared block, no GPS record. A test
// switches on only what it examines.
Sn3308HostInputs BaseInputs() {
  Sn3308HostInputs in{};
  std::strcpy(in.navSourceName, "GPS");
  in.displayPower = 1.0;
  in.heading81 = 90.0;
  in.trueHeading86 = 95.0;
  return in;
}

class Sn3308Frame : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock is installed and back at 1000 before the smoothers are initialised, so each test
    // starts from the same time.
    SetClockSource(DrivenClock);
    g_now = 1000;
    Sn3308SmoothersInit(&smoothers);
  }
  void TearDown() override { SetClockSource(nullptr); }
  // Passes the fixture's smoothers, so the result depends on earlier calls and on g_now as well as
  // on the inputs.
  DisplayDataFrame Build(const Sn3308HostInputs& in) {
    DisplayDataFrame f;
    BuildDisplayDataFrame(in, &smoothers, &f);
    return f;
  }
  Sn3308Smoothers smoothers;
};

struct ReceiverCase {
  const char* name;
  int receiver;  // 0 NAV 1, 1 NAV 2
  double signal, code, backCourse, gsFlag, needle;
  // In degrees; the test converts it to host units before the build and expects degrees back.
  double radialDeg;
  float course;
  uint32_t flags;
  int32_t toFrom;
  // The VOR rows fit a tenth of full scale per degree, limited to 1: radial 355 is 5 degrees from
  // course 0 and gives 0.5, radial 10 gives -1. The needle rows fit needle / 127, so 63.5 gives
  // 0.5. The row without a signal still expects a deviation, though its flags are 0.
  float lateral;  // after the smoother has settled
};

const ReceiverCase kReceiverCases[] = {
    // A VOR radial 100 degrees off the course: TO, the reciprocal's deviation, clamped.
    {"VOR TO", 0, 1, 0, 0, 0, 0, 260.0, 0.0f, 0x80000102u, kToFromTo, 1.0f},
    {"VOR FROM", 0, 1, 0, 0, 0, 0, 355.0, 0.0f, 0x80000102u, kToFromFrom, 0.5f},
    {"VOR FROM other side", 1, 1, 0x01, 0, 0, 0, 10.0, 0.0f, 0x80000122u, kToFromFrom, -1.0f},
    {"localizer", 0, 1, 0x80, 0, 0, 63.5, 0.0, 0.0f, 0x80000104u, kToFromLocalizer, 0.5f},
    {"ILS with glideslope", 0, 1, 0xC0, 0, 1, -127.0, 0.0, 0.0f, 0x80000314u, kToFromLocalizer,
     -1.0f},
    {"ILS back course, no glideslope flag", 1, 1, 0xC0, 5, 0, 127.0, 0.0, 0.0f, 0x8000011Cu,
     kToFromLocalizer, 1.0f},
    {"code 0x08: only the valid bit", 0, 1, 0x09, 0, 0, 0, 0.0, 0.0f, 0x80000020u, kToFromLocalizer,
     0.0f},
    {"no signal", 1, 0, 0x80, 5, 1, 127.0, 0.0, 0.0f, 0u, kToFromLocalizer, 1.0f},
};

TEST_F(Sn3308Frame, ReceiverFlagsAndDeviationFromTheHostState) {
  for (const ReceiverCase& c : kReceiverCases) {
    // Set-up runs once per test, not once per row. Without this, a row would start from the
    // previous row's deviation.
    Sn3308SmoothersInit(&smoothers);
    Sn3308HostInputs in = BaseInputs();
    Sn3308ReceiverInputs& rx = in.nav[c.receiver];
    rx.signal = c.signal;
    rx.code = c.code;
    rx.backCourse = c.backCourse;
    rx.gsFlag = c.gsFlag;
    rx.needle = c.needle;
    // The factor is 360 / 65536, so a full turn is 65536 units and 260 degrees is about 47331.56.
    rx.radial = c.radialDeg / 0.0054931640625;
    in.selectedCourse = c.course;
    // The frame is dropped; this call only gives the smoother its new target.
    Build(in);
    g_now += 400;  // past the smoother's interval
    const DisplayDataFrame f = Build(in);
    const uint32_t flags = c.receiver ? f.nav2Flags : f.nav1Flags;
    EXPECT_EQ(c.flags, flags) << c.name;
    EXPECT_EQ(c.toFrom, c.receiver ? f.nav2ToFrom : f.nav1ToFrom) << c.name;
    EXPECT_NEAR(c.lateral, c.receiver ? f.nav2LateralDev : f.nav1LateralDev, 1e-6) << c.name;
    // One host unit is about 0.0055 degrees, so this tolerance fails if the radial is cut or
    // rounded to whole units on the way.
    EXPECT_NEAR(c.radialDeg, c.receiver ? f.nav2Radial : f.nav1Radial, 1e-3) << c.name;
    // The other receiver has no signal.
    EXPECT_EQ(0u, c.receiver ? f.nav1Flags : f.nav2Flags) << c.name;
  }
}

TEST_F(Sn3308Frame, FieldsConvertedFromTheirHostUnits) {
  Sn3308HostInputs in = BaseInputs();
  // 90 degrees of latitude is 10001750 units, so 45 degrees is 5000875.
  in.latitude71 = 45.0 / 8.998425275576774e-06;
  // A full turn of longitude is 2^48 units.
  in.longitude72 = -122.5 / 1.2789769243681803e-12;
  // Metres per second in, knots out: 100 becomes 194.3844.
  in.groundSpeed832 = 100.0;
  in.headingBug107 = 123.0;
  in.nav1Obs854 = 45.5;
  // The second receiver's course loses its fraction, 271.8 to 271, while the first keeps its 45.5.
  in.nav2Obs54 = 271.8;
  // The sign flips on the way to variationWest, so 17 is expected as -17.
  in.variation82 = 17.0;
  in.adfSignal20 = 5.0;
  // The frame holds the bearing itself: 300 + 90 = 390, which wraps to 30.
  in.adfNeedle39 = 300.0;  // relative; heading 90
  in.hsiNeedle849 = 3.0;
  in.fsGpsValid851 = 1.0;
  in.fsGpsToFrom853 = 2.0;
  in.gpsDrivesNav848 = 1.0;
  in.marker354 = 2.0;
  in.nav[0].dme = 12.5;
  in.nav[1].dmeSpeed = 140.0;
  in.displayGpsNames = 1;
  std::strcpy(in.navSourceName, "530");
  Build(in);
  g_now += 400;
  const DisplayDataFrame f = Build(in);
  EXPECT_EQ(1, f.displayGpsNames);
  EXPECT_STREQ("530", f.navSourceName);
  EXPECT_EQ(1, f.powered);
  EXPECT_EQ(1, f.gpsSwitch);
  EXPECT_NEAR(45.0 * kRad, f.latitude, 1e-9);
  EXPECT_NEAR(-122.5 * kRad, f.longitude, 1e-7);
  EXPECT_DOUBLE_EQ(90.0, f.heading);
  EXPECT_DOUBLE_EQ(95.0, f.trueHeading);
  EXPECT_NEAR(194.3844f, f.groundSpeed, 1e-3);
  EXPECT_FLOAT_EQ(123.0f, f.hostHeadingBug);
  EXPECT_FLOAT_EQ(45.5f, f.nav1Obs);
  EXPECT_FLOAT_EQ(271.0f, f.nav2Obs);
  EXPECT_FLOAT_EQ(-17.0f, f.variationWest);
  EXPECT_EQ(0x80000000u, f.adfValid);
  EXPECT_FLOAT_EQ(30.0f, f.adfBearing);
  EXPECT_FLOAT_EQ(1.0f, f.fsGpsDeviation);  // clamped, then smoothed to its target
  EXPECT_FLOAT_EQ(1.0f, f.fsGpsValid);
  EXPECT_FLOAT_EQ(2.0f, f.fsGpsToFrom);
  EXPECT_EQ(2, f.markerBeacon);
  EXPECT_FLOAT_EQ(12.5f, f.nav1Dme);
  EXPECT_FLOAT_EQ(140.0f, f.nav2DmeSpeed);
  EXPECT_EQ(nullptr, f.gpsRecord);
  EXPECT_FLOAT_EQ(0.0f, f.gpsLateralDev);
}

TEST_F(Sn3308Frame, PositionFromTheSharedBlockWhenItIsThere) {
  Sn3308HostInputs in = BaseInputs();
  // A different latitude in the ordinary input, so the test fails if the block does not take
  // precedence.
  in.latitude71 = 10.0 / 8.998425275576774e-06;
  in.blockPresent = 1;
  // The block's latitude factor is per turn, not per degree: 40007000 units make 360 degrees, so
  // -33 degrees is about -3667308.
  in.blockLatitude = -33.0 / 360.0 / 2.4995625765491038e-08;
  in.blockLongitude = 151.0 / 1.2789769243681803e-12;
  const DisplayDataFrame f = Build(in);
  EXPECT_NEAR(-33.0 * kRad, f.latitude, 1e-9);
  EXPECT_NEAR(151.0 * kRad, f.longitude, 1e-7);
}

TEST(Sn3308Longitude, WrapsAtTheDateLineWithoutOverflow) {
  // The result range includes -180 but not +180. An input of 540.5 loses two turns and gives
  // -179.5.
  const struct {
    double in, out;
  } cases[] = {{179.9999, 179.9999},  {180.0, -180.0}, {180.0001, -179.9999}, {-180.0, -180.0},
               {-180.0001, 179.9999}, {540.5, -179.5}, {-0.25, -0.25},        {1e300, 0.0}};
  for (const auto& c : cases) {
    const double got = Sn3308WrapLongitudeDegrees(c.in);
    // The 0.0 in this row is not an expected result: doubles of this size lie far more than 360
    // apart, so no particular angle is meaningful.
    if (c.in == 1e300) {
      EXPECT_TRUE(std::isfinite(got));  // far outside: some finite longitude, no trap
      continue;
    }
    EXPECT_NEAR(c.out, got, 1e-6) << c.in;
  }
  EXPECT_EQ(0.0, Sn3308WrapLongitudeDegrees(NAN));
  EXPECT_EQ(0.0, Sn3308WrapLongitudeDegrees(INFINITY));
  // The host's raw longitude just past +180 (2^47 units and more).
  EXPECT_NEAR(-179.99, Sn3308HostLongitudeDegrees((180.01) / 1.2789769243681803e-12), 1e-6);
}

TEST_F(Sn3308Frame, GpsRecordPresentAndAbsent) {
  GpsRecordFixture gps;
  gps.Put<float>(kGpsRecordCrossTrack, 0.5f);
  gps.Put<float>(kGpsRecordBearing, 42.0f);
  gps.Put<int32_t>(kGpsRecordWaypointCount, 1);
  gps.Put<double>(kGpsRecordWaypoints + kGpsWaypointLatitude, 47.25);
  std::memcpy(gps.record + kGpsRecordIdent, "KSEA\0\0\0\0", 8);
  // The deviation has the opposite sign to the cross track of 0.5. Full scale depends on the
  // flags: 1 gives -0.5, 5 gives -0.1, and the clamped row needs a scale of 0.5 or less.
  const struct {
    uint32_t flags;
    float lateral;
  } phases[] = {{0x80000200u, -0.5f}, {0x80000300u, -1.0f}, {0x80000100u, -0.1f}, {0u, -0.1f}};
  for (const auto& p : phases) {
    Sn3308HostInputs in = BaseInputs();
    in.gpsRecord = gps.record;
    in.gpsFlags = p.flags;
    const DisplayDataFrame f = Build(in);
    // The frame carries the caller's pointer, not a copy, so the record must outlive the frame.
    EXPECT_EQ(gps.record, f.gpsRecord);
    EXPECT_EQ(p.flags, f.gpsFlags);
    EXPECT_NEAR(p.lateral, f.gpsLateralDev, 1e-6) << std::hex << p.flags;
  }
  GpsNavFields fields;
  ASSERT_TRUE(GpsNavRecordRead(gps.record, &fields));
  EXPECT_FLOAT_EQ(42.0f, fields.bearing);
  EXPECT_STREQ("KSEA", fields.ident);
  EXPECT_TRUE(GpsNavRecordValid(gps.record));
  GpsWaypoint wp;
  ASSERT_TRUE(GpsNavWaypointRead(gps.record, 0, &wp));
  EXPECT_DOUBLE_EQ(47.25, wp.latitude);
  // The count was set to 1, so index 0 is the last one readable.
  EXPECT_FALSE(GpsNavWaypointRead(gps.record, 1, &wp));
  gps.Put<int32_t>(kGpsRecordInvalid, 1);
  EXPECT_FALSE(GpsNavRecordValid(gps.record));
  EXPECT_FALSE(GpsNavRecordRead(nullptr, &fields));
  EXPECT_FALSE(GpsNavRecordValid(nullptr));
}

TEST_F(Sn3308Frame, SmootherRampsAndNeverDividesByZero) {
  Sn3308HostInputs in = BaseInputs();
  // With signal and code both 0 the deviation still follows the needle, so the needle alone steers
  // the target here.
  in.nav[0].needle = 127.0;
  DisplayDataFrame f = Build(in);  // a change in the millisecond of the set-up: at once
  EXPECT_FLOAT_EQ(1.0f, f.nav1LateralDev);
  g_now += 100;
  in.nav[0].needle = -127.0;
  // This change comes 100 ms after the previous one, and that gap becomes the length of the ramp.
  f = Build(in);
  EXPECT_FLOAT_EQ(1.0f, f.nav1LateralDev);  // the ramp starts from where it was
  g_now += 50;
  f = Build(in);
  EXPECT_NEAR(0.0f, f.nav1LateralDev, 1e-6);  // half way over the 100 ms interval
  // Two target changes in the same millisecond: the second jumps, nothing becomes NaN.
  in.nav[0].needle = 63.5;
  Build(in);
  in.nav[0].needle = 127.0;
  f = Build(in);
  EXPECT_FALSE(std::isnan(f.nav1LateralDev));
  g_now += 1;
  f = Build(in);
  EXPECT_FALSE(std::isnan(f.nav1LateralDev));
  EXPECT_FLOAT_EQ(1.0f, f.nav1LateralDev);
  // After a pause of 500 ms or more the next change shows at once (the framework's rule).
  g_now += 600;
  in.nav[0].needle = 0.0;
  Build(in);
  // A ramp over the 600 ms gap would still show about 0.998 after this one millisecond.
  g_now += 1;
  f = Build(in);
  EXPECT_FLOAT_EQ(0.0f, f.nav1LateralDev);
}

TEST(Sn3308HostValues, LightOverlayAndFsMasterChanges) {
  const uint8_t one = 1, zero = 0;
  // With the other arguments equal, the byte decides between -1 and 0. Without a byte, a zero in
  // either of the other two is enough for -1.
  EXPECT_EQ(-1.0, Sn3308LightOverlayValue(&one, 1, 1.0));
  EXPECT_EQ(0.0, Sn3308LightOverlayValue(&zero, 1, 1.0));
  EXPECT_EQ(0.0, Sn3308LightOverlayValue(nullptr, 1, 1.0));
  EXPECT_EQ(-1.0, Sn3308LightOverlayValue(nullptr, 0, 1.0));
  EXPECT_EQ(-1.0, Sn3308LightOverlayValue(nullptr, 1, 0.0));

  // Serves as input and output: a detected change overwrites it with the new value.
  float seen = 10.0f;
  EXPECT_FALSE(Sn3308HostValueChanged(&seen, 10.0));
  EXPECT_TRUE(Sn3308HostValueChanged(&seen, 11.0));
  EXPECT_FLOAT_EQ(11.0f, seen);
  seen = 0.0f;
  EXPECT_FALSE(Sn3308HostValueChanged(&seen, 360.0));  // the same direction
}

}  // namespace

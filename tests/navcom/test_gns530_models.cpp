// The GNS530's portable models: what it feeds the engine, its bezel, its steering and outputs,
// and the texts of the exported flight plan.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>

#include "flight_plan_text.h"
#include "gns530_bezel_model.h"
#include "gns530_feed.h"
#include "gns530_steering.h"
#include "gauge_host/host_abi.h"
#include "navcom_settings.h"

namespace {

// Checks the unit's plain calculations by calling them with fixed inputs and comparing the results
// with worked values. The feed tests cover what goes to the engine: date, radios, tracks, rate and
// option bits. The steering tests follow engine values to a course, a heading and an output
// record, and the text tests turn a flight plan into export lines. The bezel tests take a mouse
// event through its area to a key code or an action, then to the knob, power and sound effects.
// The tests build their own inputs, so they can run in any order.
const double kPi = 3.141592653589793;

TEST(Gns530Feed, DateFromDayOfYearAcrossLeapYears) {
  // Day 60 tells the leap years apart: it is 29 February in 2004 and 2000, but 1 March in 2005 and
  // in 2100, which divides by 100 and not by 400. Days outside the year are held to its ends: day
  // 366 of 2005 gives 31 December and day 0 gives 1 January.
  const struct {
    int year, dayOfYear, month, day;
  } cases[] = {{2004, 60, 2, 29}, {2005, 60, 3, 1},    {2100, 60, 3, 1},    {2000, 60, 2, 29},
               {2004, 1, 1, 1},   {2004, 366, 12, 31}, {2005, 365, 12, 31}, {2005, 366, 12, 31},
               {2005, 0, 1, 1},   {2005, 32, 2, 1}};
  for (const auto& c : cases) {
    // The fractions show that time parts are cut, not rounded: 59.99 seconds must stay 59, as
    // rounding would give a second of 60.
    const UtcDateBlock d = BuildUtcDate(c.year, c.dayOfYear, 13.9, 5.5, 59.99);
    EXPECT_EQ(c.month, d.month) << c.year << " day " << c.dayOfYear;
    EXPECT_EQ(c.day, d.day) << c.year << " day " << c.dayOfYear;
    EXPECT_EQ(c.year, d.year);
    EXPECT_EQ(13, d.hour);
    EXPECT_EQ(5, d.minute);
    EXPECT_EQ(59, d.second);
    EXPECT_EQ(0x7FFFFFFF, d.end);
  }
}

TEST(Gns530Feed, BcdFrequenciesBothWays) {
  // The four BCD digits leave out the leading 1 and the final 5 kHz. 0x1802 reads as 118.02 MHz,
  // and the last digit 2 or 7 brings the missing 5 back, giving 118025 kHz; 0x2345 ends in 5 and
  // gives 123450 as it stands.
  const struct {
    uint32_t bcd;
    int32_t khz;
  } cases[] = {{0x1802, 118025}, {0x2345, 123450}, {0x1807, 118075},
               {0x1090, 110900}, {0x3697, 136975}, {0x0800, 108000}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.khz, RadioBcdToKhz(c.bcd)) << std::hex << c.bcd;
    // The way back drops the 5 kHz again, so 118025 returns to 0x1802 and the pair stays
    // reversible for these channels.
    EXPECT_EQ(c.bcd, RadioKhzToBcd(c.khz)) << c.khz;
  }
  // Not valid BCD: still digit by digit, no range check.
  EXPECT_EQ(100000 + 15 * 10000 + 10 * 1000 + 11 * 100 + 120, RadioBcdToKhz(0xFABC));
  const RadioBlock b = RadioBlockFromTokens(0x1802, 0x2345, 0x1090, 0x0800);
  EXPECT_EQ(118025, b.comActive);
  EXPECT_EQ(110900, b.navActive);
  EXPECT_EQ(1, b.valid);
}

TEST(Gns530Feed, TracksFromHeadingsStandingAndFromTheHostMoving) {
  // Standing (2.57 m/s or less): the headings.
  Gns530Tracks t = ComputeTracks(2.57, 1.0, 90.0, 80.0);
  // The 1.0 passed as the host's track must have no influence here. Headings come in as degrees
  // and tracks go out as radians.
  EXPECT_DOUBLE_EQ(80.0 * kPi / 180.0, t.magnetic);
  EXPECT_DOUBLE_EQ(90.0 * kPi / 180.0, t.trueTrack);
  // Moving: token 834, turned true.
  t = ComputeTracks(2.58, 1.0, 90.0, 80.0);
  // 2.58 is just over the limit, so the host's magnetic track passes unchanged. The true track
  // adds the difference between the two headings, 90 - 80 = 10 degrees.
  EXPECT_DOUBLE_EQ(1.0, t.magnetic);
  EXPECT_NEAR(1.0 + 10.0 * kPi / 180.0, t.trueTrack, 1e-12);
  // Magnetic 0.1 rad, true minus magnetic heading -0.2 rad: 2 pi - 0.1.
  const double deg = 0.2 * 180.0 / kPi;
  // The sum is 0.1 - 0.2 = -0.1 rad, and a negative track has to gain a full turn.
  t = ComputeTracks(50.0, 0.1, 100.0 - deg, 100.0);
  EXPECT_NEAR(2 * kPi - 0.1, t.trueTrack, 1e-9);
  // Past a full turn it wraps.
  t = ComputeTracks(50.0, 6.2, 110.0, 100.0);
  // 6.2 rad plus 10 degrees (0.1745) is 6.3745, which is over 6.2832, so one turn comes off and
  // about 0.0913 is left.
  EXPECT_NEAR(6.2 + 10.0 * kPi / 180.0 - 2 * kPi, t.trueTrack, 1e-9);
}

TEST(Gns530Feed, HostRateFallsBackToToken61WhenTheCounterIsFarOff) {
  // Starts as true so that the first check proves the flag is written even when there is no
  // counter to read.
  bool sub = true;
  EXPECT_DOUBLE_EQ(2.0, HostRateValue(nullptr, 2.0, &sub));
  EXPECT_FALSE(sub);
  // The counter runs in 1/128 steps, so 256 means 2.0. That is twice token 61 and still close
  // enough to be believed.
  uint32_t counter = 256;  // 2.0
  EXPECT_DOUBLE_EQ(2.0, HostRateValue(&counter, 1.0, &sub));
  EXPECT_FALSE(sub);
  counter = 128 * 6;  // 6 x token 61
  EXPECT_DOUBLE_EQ(1.0, HostRateValue(&counter, 1.0, &sub));
  EXPECT_TRUE(sub);
}

TEST(Gns530Feed, InitBlockFromSettings) {
  Gns530Settings s;
  Gns530SettingsDefaults(&s);
  // Defaults: Efis and Boost on, no odometer, no memory size, no trainer.
  EXPECT_EQ(0x24017000u | 0x100000u | 0x8000000u, InitBlockOptionFlags(s));
  // With Efis and Boost off, their two bits must leave the word while the fixed part 0x24017000
  // stays. The four settings below then bring in four other bits.
  s.Efis = s.Boost = 0;
  s.Obi = 1;
  // Zero is a running odometer that stands at nothing. Having no odometer is a negative value, so
  // a test for non-zero would lose this case.
  s.Odometer = 0.0;
  s.MemorySize = 4;
  std::strcpy(s.Trainer, "T");
  EXPECT_EQ(0x24017000u | 0x80000u | 0x8000u | 0x2000000u | 0x10000000u, InitBlockOptionFlags(s));

  GpsEngineInitBlock b;
  // Filling the block with 0xAB first exposes a field that is left unwritten: word48 and
  // reserved84 pass only if they are really set to zero.
  std::memset(&b, 0xAB, sizeof b);
  const UtcDateBlock date = BuildUtcDate(2004, 60, 1, 2, 3);
  // The last member, valid, goes in as 0 and must come out as 1, because filling the block marks
  // the radios valid itself.
  const RadioBlock radios{118025, 123450, 110900, 108000, 0};
  char ident[20] = "id";
  int window = 0;
  s.Odometer = 185200.0;
  FillInitBlock(&b, s, date, radios, 100.0, 40.0, ident, &window);
  EXPECT_EQ(29, b.date.day);
  EXPECT_EQ(1, b.radios.valid);
  EXPECT_EQ(123450, b.radios.comStandby);
  EXPECT_DOUBLE_EQ(100.0, b.fuelAll);
  EXPECT_DOUBLE_EQ(40.0, b.fuelFirst);
  EXPECT_EQ(0, b.word48);
  for (int w : b.words50) {
    EXPECT_EQ(-1, w);
  }
  EXPECT_DOUBLE_EQ(185200.0, b.odometerMetres);
  // This and the ident check compare addresses, not text. The block points into the settings and
  // the caller's buffer, so both must outlive its use.
  EXPECT_EQ(s.Trainer, b.trainer);
  EXPECT_EQ(-1, b.gnsBase);
  EXPECT_EQ(4, b.memorySize);
  EXPECT_EQ(ident, b.ident);
  EXPECT_EQ(&window, b.mainWindow);
  EXPECT_EQ(0, b.reserved84[0]);
}

TEST(Gns530Feed, AnnunciatorWordAndIdleBits) {
  GpsAnnunciatorInputs in{};
  EXPECT_EQ(0xC0000000u, GpsAnnunciatorWord(in));
  in.unitOn = 1;
  in.mode = 2;
  // Bit 1 stands for the unit being on and mode 2 adds bit 2. The 0x40000000 seen with all inputs
  // at zero is gone once the unit is on, while 0x80000000 stays.
  EXPECT_EQ(0x80000003u, GpsAnnunciatorWord(in));
  in.mode = 0;
  in.v49 = in.v4D = 1;
  in.v2E = 7;  // any non-zero value is one bit
  EXPECT_EQ(0x80000000u | 1u | 4u | 0x10u | 0x100u, GpsAnnunciatorWord(in));

  // The bits add up from separate conditions: a low third argument gives 1 (0.5144 counts, 0.6
  // does not), a zero second argument gives 2 and a set first argument gives 4.
  EXPECT_EQ(0u, Gns530IdleBits(0, 1, 0.6));
  EXPECT_EQ(1u, Gns530IdleBits(0, 1, 0.5144));
  EXPECT_EQ(2u, Gns530IdleBits(0, 0, 3.0));
  EXPECT_EQ(4u | 2u | 1u, Gns530IdleBits(1, 0, 0.0));
}

TEST(Gns530Steering, CourseAndHeadingByMode) {
  // NAV steering: 5000 m right of course with desired track 0 is clamped to 2700 m.
  EXPECT_NEAR(0.86394, GpssCourse(kGpssNav, 9.0, 5000.0, 0.0), 1e-5);
  // HDG uses the same gain as NAV, 2700 x 0.00031998 = 0.86394 rad. The 9.0 is the engine's
  // steering track, which must be ignored in both modes.
  EXPECT_NEAR(2700 * 0.0003199770295740741, GpssCourse(kGpssHdg, 9.0, 2700.0, 0.0), 1e-12);
  // Left of course below north wraps to just under 2 pi.
  EXPECT_NEAR(2 * kPi - 0.1, GpssCourse(kGpssNav, 0.0, -0.1 / 0.0003199770295740741, 0.0), 1e-9);
  // Garmin: the engine's steering track as it stands.
  EXPECT_DOUBLE_EQ(1.25, GpssCourse(kGpssGarmin, 1.25, 5000.0, 0.0));
  // Heading = course + wind correction (magnetic heading - magnetic track) - variation.
  EXPECT_NEAR(1.0 + 0.1 - 0.05, GpssHeading(1.0, 0.6, 0.5, 0.05), 1e-12);
  // 0 + (0 - 0.1) - 0.1 = -0.2, so a turn is added. The next case passes 2 pi by 0.1, so a turn is
  // taken off.
  EXPECT_NEAR(2 * kPi - 0.2, GpssHeading(0.0, 0.0, 0.1, 0.1), 1e-12);
  EXPECT_NEAR(0.1, GpssHeading(2 * kPi - 0.1, 0.0, 0.0, -0.2), 1e-12);
}

TEST(Gns530Steering, AutoCourseAndApproach) {
  // The extra 1e-9 lifts the angle just over 90 degrees, so the expected whole number does not
  // hang on floating-point rounding. The second argument is the variation, taken off before
  // wrapping: 0 - 10 gives 350. A full turn reads 0, not 360.
  EXPECT_EQ(90, AutoCourseDegrees(kPi / 2 + 1e-9, 0.0));
  EXPECT_EQ(350, AutoCourseDegrees(0.0, 10.0 * kPi / 180.0));
  EXPECT_EQ(0, AutoCourseDegrees(2 * kPi, 0.0));

  // The two toggles are requests to flip a state, so they must stay false when nothing has to
  // change; a needless one would undo the right setting. The arm result is signed: 1 and -1 ask
  // for opposite changes and 0 asks for none.
  ApproachStep s = ApproachDecide(0, 0.0, 1, 1, 1);
  EXPECT_TRUE(s.toggleGpsDrivesNav);
  EXPECT_TRUE(s.toggleNavHold);
  EXPECT_EQ(0, s.arm);
  s = ApproachDecide(1, 1.0, 0, 0, 1);
  EXPECT_FALSE(s.toggleGpsDrivesNav);
  EXPECT_FALSE(s.toggleNavHold);
  EXPECT_EQ(1, s.arm);
  EXPECT_EQ(-1, ApproachDecide(1, 1.0, 0, 1, 0).arm);
  s = ApproachDecide(1, 0.0, 1, 1, 1);  // approach active, NAV driving: nothing
  EXPECT_FALSE(s.toggleGpsDrivesNav || s.toggleNavHold || s.arm);
  // 0x80 and 0x88 differ in bit 0x08, which blocks arming. A zero first value blocks it as well,
  // whatever the bits.
  EXPECT_TRUE(ApproachArmingAllowed(1.0, 0x80));
  EXPECT_FALSE(ApproachArmingAllowed(1.0, 0x88));
  EXPECT_FALSE(ApproachArmingAllowed(0.0, 0x80));
}

TEST(Gns530Steering, NavOutputRecord) {
  NavOutputRecord r;
  // The 0x5A pattern lets the check below tell fields that were left alone from fields that were
  // written.
  std::memset(&r, 0x5A, sizeof r);
  char ident[16];
  NavEngineValues v{};
  FillNavOutputRecord(&r, v, 1.0, 0.0, 0.0, ident, sizeof ident);
  EXPECT_EQ(0, r.unitOn);
  EXPECT_EQ(0x5A5A5A5A, r.token848) << "nothing else is written while the unit is off";

  EngineFlightPlan plan{};
  std::memcpy(plan.activeIdent, "KSEAKSEAKSEA", 12);  // no terminator inside the field
  v.unitOn = 1;
  v.mode = 1;
  v.lateral = 1.5;
  v.vertical = -0.5;
  v.toFrom = 3;
  v.lateralFlag = 1;
  v.verticalValid = 1;
  v.bearing = 0.05;
  v.distance = 1852.0;
  v.crossTrack = 123.0;
  v.desiredTrack = 0.0;
  v.plan = &plan;
  // The arguments after the values include the magnetic variation, 0.1 rad, and the ground speed,
  // 100 m/s, which comes out as 194.3844 knots.
  FillNavOutputRecord(&r, v, 1.7, 0.1, 100.0, ident, sizeof ident);
  EXPECT_EQ(1, r.token848);
  // Full scale is 127 and the input is limited to 1, so the lateral value gives 127 and not 190.5.
  // The vertical one is within range: -0.5 x 127 = -63.5.
  EXPECT_DOUBLE_EQ(127.0, r.lateral127);
  EXPECT_DOUBLE_EQ(-63.5, r.vertical127);
  // The same input goes out in two codings: toFrom 3 gives code 2 and -1.0, and 0 in the second
  // fill gives code 1 and 1.0.
  EXPECT_EQ(2, r.toFromCode);
  EXPECT_EQ(0x26 | 8, r.flags);
  EXPECT_DOUBLE_EQ(9260.0, r.crossTrack) << "mode 1: clamped deviation x 9260";
  // 0.05 - 0.1 = -0.05 rad, wrapped to just under a full turn. The true bearing further down keeps
  // the plain 0.05, in degrees.
  EXPECT_NEAR(2 * kPi - 0.05, r.magBearing, 1e-12);
  EXPECT_NEAR(2 * kPi - 0.1, r.magDesiredTrack, 1e-12);
  EXPECT_STREQ("KSEAKSEAKSEA", r.ident);
  // Both members hold the same address, so a change to one text shows in the other.
  EXPECT_EQ(r.ident, r.ident2);
  EXPECT_NEAR(0.05 * 180 / kPi, r.trueBearingDeg, 1e-9);
  EXPECT_DOUBLE_EQ(0.0, r.trueDesiredTrackDeg);
  EXPECT_DOUBLE_EQ(-1.0, r.toFrom);
  EXPECT_EQ(1, r.flagged);
  EXPECT_NEAR(194.3844, r.groundSpeedKt, 1e-9);
  EXPECT_NEAR(1852.0 * 0.0005399568, r.distanceNm, 1e-12);

  // The second fill reuses the record, so results from the first must be overwritten.
  // verticalValid is still 1, yet flags must come out as 0. In mode 0 the cross track passes in
  // metres, and without a plan the ident becomes dashes.
  v.mode = 0;
  v.toFrom = 0;
  v.lateralFlag = 0;
  v.plan = nullptr;
  FillNavOutputRecord(&r, v, 0.0, 0.0, 0.0, ident, sizeof ident);
  EXPECT_DOUBLE_EQ(123.0, r.crossTrack);
  EXPECT_EQ(1, r.toFromCode);
  EXPECT_DOUBLE_EQ(1.0, r.toFrom);
  EXPECT_EQ(0, r.flags);
  EXPECT_STREQ("-----", r.ident);
}

TEST(Gns530Steering, SecondRadioSetMark) {
  uint8_t screen[kEngScreenRowBytes * kEngScreenHeight] = {};
  StampSecondRadioSetMark(screen);
  // The mark is stamped in two places, starting at 0x4D6 and 0x29B8. Each stamp is 4 bytes wide
  // and 7 rows of 160 bytes high, so + 3 is the end of a row and + 6 * 160 is the last row.
  EXPECT_EQ(0xEC, screen[0x4D6]);
  EXPECT_EQ(0xCC, screen[0x4D6 + 3]);
  EXPECT_EQ(0xEE, screen[0x29B8 + 6 * 160]);
  // Counting the changed bytes, 2 x 7 x 4 = 56, catches a stamp that spills outside its two
  // places.
  int touched = 0;
  for (uint8_t b : screen) touched += b != 0;
  EXPECT_EQ(2 * 7 * 4, touched);
}

TEST(FlightPlanText, EndpointsAndWaypoints) {
  char out[96];
  // Positive longitude is west here, so 122.31 prints as W and -151.25 as E. Minutes are the
  // fraction times 60: 0.44 gives 26.40. An ident with a leading space is printed as USER. In row
  // C, 59.99994 minutes round to 60.00 and must become a whole degree, while 59.994 in row D stays
  // 59.99.
  const struct {
    const char* ident;
    double lat, lon;
    const char* expected;
  } cases[] = {
      {"WPT01", 47.44, 122.31, "WPT01, N47* 26.40', W122* 18.60', +000000.00"},
      {" 0001", 47.44, 122.31, "USER , N47* 26.40', W122* 18.60', +000000.00"},
      {"S", -33.5, -151.25, "S, S33* 30.00', E151* 15.00', +000000.00"},
      {"Z", 0.0, 0.0, "Z, N0* 0.00', W0* 0.00', +000000.00"},
      // One rounding of the minutes, carried into the degrees.
      {"C", 47.999999, -0.9999999, "C, N48* 0.00', E1* 0.00', +000000.00"},
      {"D", 47.9999, 10.0, "D, N47* 59.99', W10* 0.00', +000000.00"},
  };
  for (const auto& c : cases) {
    FormatPlanEndpoint(out, sizeof out, c.ident, c.lat, c.lon, 0.0);
    EXPECT_STREQ(c.expected, out);
  }
  // A waypoint line differs from an endpoint in two ways: the type follows the ident, and the line
  // ends with a comma.
  FormatPlanWaypoint(out, sizeof out, "WPT01", "A", 47.44, 122.31, 0.0);
  EXPECT_STREQ("WPT01, A, N47* 26.40', W122* 18.60', +000000.00,", out);
  FormatPlanEndpoint(out, sizeof out, "A", 1.0, 1.0, 1234.5);
  EXPECT_STREQ("A, N1* 0.00', W1* 0.00', +001234.50", out);
}

TEST(FlightPlanText, EngineCountsAndIdentsAreBounded) {
  EXPECT_EQ(0, ClampWaypointCount(-5));
  EXPECT_EQ(7, ClampWaypointCount(7));
  EXPECT_EQ(32, ClampWaypointCount(33));
  EXPECT_EQ(32, ClampWaypointCount(0x7FFFFFFF));
  // The count is limited before it becomes a size, so a count of 1000 copies the 1352 bytes of a
  // 32-waypoint plan and no more.
  EXPECT_EQ(1352u, FlightPlanCopyBytes(ClampWaypointCount(1000)));

  EngineFlightPlan plan;
  std::memset(&plan, 'X', sizeof plan);  // idents without terminators everywhere
  plan.invalid = 0;
  plan.count = 1000;
  // The fill would leave meaningless coordinates, so these are set to print as N1 and W1. The
  // departure line shows the same values because its position comes from a waypoint.
  for (auto& w : plan.waypoints) w.latitude = w.longitude = 1.0;
  PlanFileLine lines[kPlanMaxLines];
  // Six fixed lines come before one line per waypoint, 38 in all, so the last waypoint is at index
  // 37 with the key waypoint.31. The assert stops the test before it reads lines that were not
  // built.
  ASSERT_EQ(6 + 32, BuildFlightPlanLines(plan, lines, kPlanMaxLines));
  EXPECT_STREQ("XXXXXXXX, N1* 0.00', W1* 0.00', +000000.00", lines[4].value);
  EXPECT_STREQ("waypoint.31", lines[37].key);

  // An empty plan and one marked invalid both give zero lines, without even the fixed ones.
  plan.count = 0;
  EXPECT_EQ(0, BuildFlightPlanLines(plan, lines, kPlanMaxLines));
  plan.count = 2;
  plan.invalid = 1;
  EXPECT_EQ(0, BuildFlightPlanLines(plan, lines, kPlanMaxLines));
  plan.invalid = 0;
  ASSERT_EQ(8, BuildFlightPlanLines(plan, lines, kPlanMaxLines));
  const char* keys[] = {"description",  "type",           "routetype",  "cruising_altitude",
                        "departure_id", "destination_id", "waypoint.0", "waypoint.1"};
  for (int i = 0; i < 8; ++i) {
    EXPECT_STREQ(keys[i], lines[i].key);
  }
  EXPECT_STREQ("Quorvex Garmin Gps Exported Route", lines[0].value);
  EXPECT_STREQ("VFR", lines[1].value);

  char small[4];
  // The terminator takes one of the four bytes, so three characters remain.
  CopyBoundedIdent(small, sizeof small, "ABCDEFGH", 8);
  EXPECT_STREQ("ABC", small);
}

TEST(Gns530Bezel, AreasResolveToTheirCodes) {
  // A row expects either a key code with kActNone or code 0 with an action. Wheel direction
  // matters more than the key under the pointer: wheel down gives 12 on both range keys. A held
  // button repeats the code of one direction, 29 for contrast and 12 for range down.
  const uint32_t L = MOUSE_LEFTSINGLE, R = MOUSE_RIGHTSINGLE, M = MOUSE_MIDDLESINGLE,
                 LR = MOUSE_LEFTRELEASE, WU = MOUSE_WHEEL_UP, WD = MOUSE_WHEEL_DOWN,
                 REP = MOUSE_DOWN_REPEAT;
  const struct {
    int area;
    uint32_t flags;
    int code, action;
  } cases[] = {
      {kAreaPower, L, 3, kActNone},
      {kAreaPower, R, 3, kActNone},
      {kAreaContrast, M, 31, kActNone},
      {kAreaContrast, WD, 29, kActNone},
      {kAreaContrast, WU, 30, kActNone},
      {kAreaContrast, REP, 29, kActNone},
      {kAreaCom, L, 1, kActNone},
      {kAreaCom, LR, 28, kActNone},
      {kAreaCom, R, 0, kActRadioSwap},
      {kAreaNav, L, 2, kActNone},
      {kAreaNav, R, 0, kActRadioSwap},
      {kAreaCdi, L, 5, kActNone},
      {kAreaObs, L, 6, kActNone},
      {kAreaObs, R, 0, kActObsRight},
      {kAreaMsg, L, 7, kActNone},
      {kAreaFpl, L, 8, kActNone},
      {kAreaFpl, R, 0, kActExportPlan},
      {kAreaVnav, L, 9, kActNone},
      {kAreaProc, L, 10, kActNone},
      {kAreaDirectTo, L, 13, kActNone},
      {kAreaDirectTo, R, 0, kActGpssCycle},
      {kAreaMenu, L, 14, kActNone},
      {kAreaClr, L, 15, kActNone},
      {kAreaClr, LR, 27, kActNone},
      {kAreaEnt, L, 16, kActNone},
      {kAreaRangeInc, L, 11, kActNone},
      {kAreaRangeInc, WD, 12, kActNone},
      {kAreaRangeDec, L, 12, kActNone},
      {kAreaRangeDec, WU, 11, kActNone},
      {kAreaRangeDec, REP, 12, kActNone},
      {kAreaLeftOuter, M, 21, kActNone},
      {kAreaLeftOuter, L, 17, kActNone},
      {kAreaLeftOuter, WU, 18, kActNone},
      {kAreaLeftInner, WD, 19, kActNone},
      {kAreaLeftInner, R, 20, kActNone},
      {kAreaComNavToggle, R, 21, kActNone},
      {kAreaRightOuter, M, 26, kActNone},
      {kAreaRightOuter, L, 22, kActNone},
      {kAreaRightOuter, R, 23, kActNone},
      {kAreaRightInner, L, 24, kActNone},
      {kAreaRightInner, WU, 25, kActNone},
      {kAreaCursor, M, 26, kActNone},
      {kAreaScreen, L, 0, kActPopupToggle},
      {kAreaTopStrip, R, 0, kActResizeAuto},
      {kAreaTopStrip, M, 0, kActResizeRatio},
      {kAreaDatabase, R, 0, kActDatabase},
      {kAreaNavDevice, R, 0, kActCycleDevice},
  };
  for (const auto& c : cases) {
    const Gns530Input in = Gns530Resolve(c.area, c.flags);
    EXPECT_EQ(c.code, in.code) << "area " << c.area << " flags " << std::hex << c.flags;
    EXPECT_EQ(c.action, in.action) << "area " << c.area << " flags " << std::hex << c.flags;
    // The area number is the index into kGns530Areas, so the table must keep the order of the area
    // constants.
    EXPECT_NE(0u, kGns530Areas[c.area].flags & c.flags) << "the area takes the event";
  }
  // SimpleMouse: knob areas by where the click lands, whatever the button; no push.
  EXPECT_EQ(R, Gns530SimpleMouseFlags(kAreaLeftInner, 41, 500, M));
  EXPECT_EQ(L, Gns530SimpleMouseFlags(kAreaLeftInner, 40, 500, R));
  // The position is scaled to a width of 500 before it is compared with 41: 82 of 1000 is 41 and
  // counts as right, 81 is 40.5 and counts as left. A width of 0 must not be divided by, and there
  // the position is taken as it is.
  EXPECT_EQ(R, Gns530SimpleMouseFlags(kAreaRightOuter, 82, 1000, L));
  EXPECT_EQ(L, Gns530SimpleMouseFlags(kAreaRightOuter, 81, 1000, L));
  EXPECT_EQ(R, Gns530SimpleMouseFlags(kAreaRightOuter, 41, 0, L));
  EXPECT_EQ(M, Gns530SimpleMouseFlags(kAreaCursor, 0, 500, M));
}

TEST(Gns530Bezel, KnobsPowerAndSounds) {
  Gns530Bezel b;
  Gns530BezelInit(&b, 2);
  EXPECT_EQ(1, b.powerKnobOn);
  EXPECT_EQ(2, b.gpssMode);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(kSoundRestartedClick, Gns530LocalEffect(&b, 24));
  }
  EXPECT_DOUBLE_EQ(36.0, b.rightKnob);
  // One unit of knob position is 9 degrees, so 36 gives 324. Forty units make a full turn, which
  // is why 40 below gives 0.
  EXPECT_DOUBLE_EQ(324.0, Gns530KnobDegrees(b.rightKnob));
  for (int i = 0; i < 20; ++i) Gns530LocalEffect(&b, 20);
  EXPECT_DOUBLE_EQ(40.0, b.leftKnob);
  EXPECT_DOUBLE_EQ(0.0, Gns530KnobDegrees(b.leftKnob));
  // Three presses take 6 off the position, 40 to 34.
  Gns530LocalEffect(&b, 19);
  Gns530LocalEffect(&b, 19);
  Gns530LocalEffect(&b, 19);
  EXPECT_DOUBLE_EQ(34.0, b.leftKnob);
  b.leftKnob = -2.0;
  EXPECT_DOUBLE_EQ(-18.0, Gns530KnobDegrees(b.leftKnob)) << "the sign is kept";
  // Code 3 flips the power knob, which was on after the init, so one press turns it off.
  EXPECT_EQ(kSoundClick, Gns530LocalEffect(&b, 3));
  EXPECT_EQ(0, b.powerKnobOn);
  // 27 and 28 are the codes that releasing CLR and the COM flip key resolve to. Codes 1 and 2 come
  // from pressing the COM and NAV flip keys, and they make no sound here either.
  for (int code : {1, 2, 27, 28}) {
    EXPECT_EQ(kSoundNone, Gns530LocalEffect(&b, code));
  }
  for (int code : {17, 18, 22, 23}) {
    EXPECT_EQ(kSoundKnob, Gns530LocalEffect(&b, code));
  }
  for (int code : {5, 6, 16, 21, 26, 29, 31}) {
    EXPECT_EQ(kSoundClick, Gns530LocalEffect(&b, code));
  }
}

TEST(Gns530Bezel, KeyCommandsAndTooltips) {
  // A set drops repeated names, so its size of 35 fails if two commands share a name, in which
  // case a lookup by name could reach just one of them.
  std::set<std::string> names;
  for (const auto& c : kGns530KeyCommands) {
    EXPECT_EQ(0, std::strncmp(c.name, "530_", 4)) << c.name;
    names.insert(c.name);
  }
  EXPECT_EQ(35u, names.size());
  const Gns530KeyCommand* flip = Gns530FindKeyCommand("530_COMFLIP");
  ASSERT_NE(nullptr, flip);
  // One command stands for a press and a release: flags resolves to code 1 and thenFlags to 28, so
  // a caller has to send both in that order.
  EXPECT_EQ(1, Gns530Resolve(flip->area, flip->flags).code);
  EXPECT_EQ(28, Gns530Resolve(flip->area, flip->thenFlags).code);
  EXPECT_EQ(nullptr, Gns530FindKeyCommand("530_pow"));

  char t[128];
  Gns530NavDeviceTooltip(t, sizeof t, nullptr);
  EXPECT_STREQ("Active Nav Device: Unkown device", t);
  Gns530NavDeviceTooltip(t, sizeof t, "531");
  EXPECT_STREQ("Active Nav Device: 531", t);
  // The file's extension is cut off before the name is shown.
  Gns530DatabaseTooltip(t, sizeof t, "NAVDATA.BIN");
  EXPECT_STREQ("Current Database: NAVDATA. Right Click To Change", t);
  // The first number must be set for the right-click part to appear at all; the other two then
  // choose between the offer and the off text.
  Gns530ObsTooltip(t, sizeof t, 0, 1, 1);
  EXPECT_STREQ("OBS mode", t);
  Gns530ObsTooltip(t, sizeof t, 1, 0, 1);
  EXPECT_STREQ("OBS mode. Right Click for Auto Course", t);
  Gns530ObsTooltip(t, sizeof t, 1, 1, 0);
  EXPECT_STREQ("OBS mode. Auto Course off", t);
  // One decimal is shown, and 0.55 is stored slightly above its written value, so it rounds up to
  // 0.6.
  Gns530ContrastTooltip(t, sizeof t, 0.55);
  EXPECT_STREQ("Screen Contrast: 0.6", t);
  Gns530GpssTooltip(t, sizeof t, 1);
  EXPECT_STREQ("GPSS:NAV  - Right click to cycle", t);
  EXPECT_STREQ("Flip/Flop. Right Click to swap Radios Set", Gns530FlipFlopTooltip(1));
}

}  // namespace

// The flight instruments' model: altimeter pointers and drums (by modulo, finite), the standby
// pressure setting in hundredths, accelerating knobs, decision height, altitude alert and ELT.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "instruments/instrument_model.h"

// An exact multiple reduces to the period itself, not to zero: 2000 by 1000 gives 1000. Values
// below the period, negative ones included, pass unchanged, and infinity or NaN gives 0. At 1e300
// repeated subtraction of 1000 would not change the double at all, so the result must come from a
// modulo.
TEST(Altimeter, ReducesByModuloAndSurvivesBadTokens) {
  struct Case {
    double v, period, expected;
  } cases[] = {
      {2000.0, 1000.0, 1000.0},
      {2500.0, 1000.0, 500.0},
      {999.0, 1000.0, 999.0},
      {-300.0, 1000.0, -300.0},
      {1e300, 1000.0, std::fmod(1e300, 1000.0)},
      {std::numeric_limits<double>::infinity(), 1000.0, 0.0},
      {NAN, 1000.0, 0.0},
  };
  for (const Case& c : cases) EXPECT_EQ(ReduceNotAbove(c.v, c.period), c.expected) << c.v;

  // 12340 ft splits into whole steps for the two upper drums (1 and 2), while the hundreds drum
  // keeps its fraction: 340 / 100 = 3.4.
  const AltimeterDrums d = AltimeterReadings(12340.0);
  EXPECT_EQ(d.tenThousands, 1.0);
  EXPECT_EQ(d.thousands, 2.0);
  EXPECT_NEAR(d.hundreds, 3.4, 1e-9);
  EXPECT_NEAR(d.hundredsNeedle, 340.0, 1e-9);
  EXPECT_NEAR(d.tens, 40.0, 1e-9);
  const AltimeterDrums bad = AltimeterReadings(std::numeric_limits<double>::infinity());
  EXPECT_EQ(bad.thousands, 0.0);
}

TEST(StandbyAltimeter, PressureStepsAreExactAtBothLimits) {
  StandbyAltimeter s{3200};
  StandbyBaroUp(&s);
  EXPECT_EQ(s.baroHundredths, 3201);  // 32.00 -> 32.01, then stops
  StandbyBaroUp(&s);
  EXPECT_EQ(s.baroHundredths, 3201);
  s.baroHundredths = kStandbyBaroStart;
  // More presses than the range has steps, so the setting must come to rest on its lower limit of
  // 2800.
  for (int i = 0; i < 500; ++i) StandbyBaroDown(&s);
  EXPECT_EQ(s.baroHundredths, 2800);
  // At the lower limit 1920 ft come off the altitude; at the start setting, checked next, nothing
  // does.
  EXPECT_EQ(StandbyAltitude(s, 5000.0), 5000.0 - 1920.0);
  s.baroHundredths = kStandbyBaroStart;
  EXPECT_EQ(StandbyAltitude(s, 5000.0), 5000.0);
}

// Each pointer within its own turn of the dial: above 10000 ft the thousands pointer turns on.
TEST(StandbyAltimeter, PointersStayWithinTheirTurn) {
  // The columns are the height, a tenth and a hundredth of it, each reduced by 1000. For 14000 ft
  // that is 1000 (a multiple keeps the full period), 1400 - 1000 = 400, and 140.
  struct Case {
    double feet, hundreds, thousands, tenThousands;
  } cases[] = {
      {6090.0, 90.0, 609.0, 60.9},
      {14000.0, 1000.0, 400.0, 140.0},
      {25250.0, 250.0, 525.0, 252.5},
      {-200.0, -200.0, -20.0, -2.0},  // below the dial's zero: the host rests them there
      {NAN, 0.0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    const StandbyPointers p = StandbyAltimeterPointers(c.feet);
    EXPECT_NEAR(p.hundreds, c.hundreds, 1e-9) << c.feet;
    EXPECT_NEAR(p.thousands, c.thousands, 1e-9) << c.feet;
    EXPECT_NEAR(p.tenThousands, c.tenThousands, 1e-9) << c.feet;
  }
}

TEST(AccelKnob, BaroKnobHeld45RepeatsEndsAtATenthAndReleaseResets) {
  KnobMotion m{kBaroKnob.start, 0, 0};
  for (int i = 0; i < 45; ++i) KnobStepped(kBaroKnob, &m, -1);
  EXPECT_EQ(m.step, 10);
  // Downward steps run the frame backwards through a cycle of eight: 45 % 8 = 5, and 8 - 5 = 3.
  EXPECT_EQ(m.frame, (8 - 45 % 8) % 8);
  KnobReleased(kBaroKnob, &m);
  EXPECT_EQ(m.step, 1);
  EXPECT_EQ(m.repeats, 0);
  KnobMotion early{1, 0, 0};
  // The step size is still 1 after 19 repeats, so a short hold stays fine-grained.
  for (int i = 0; i < 19; ++i) KnobStepped(kBaroKnob, &early, 1);
  EXPECT_EQ(early.step, 1);
  KnobMotion deg{1, 0, 0};
  for (int i = 0; i < 38; ++i) KnobStepped(kDegreeKnob, &deg, 1);
  EXPECT_EQ(deg.step, 6);
  // One step adds 0.01 to the setting, and the scaled product is truncated: about 16216.7 becomes
  // 16216.
  EXPECT_EQ(BaroEventValue(29.92, 1, 1), static_cast<int>(29.93 * 541.82210528));
}

// Going up, 359 leads to 360 rather than 0, and 360 leads on to 1. Going down from 0 gives 359.
TEST(AccelKnob, CourseCardStaysWithinOneTurn) {
  EXPECT_EQ(CardStep(359.0, 1, 1), 360.0);
  EXPECT_EQ(CardStep(360.0, 1, 1), 1.0);
  EXPECT_EQ(CardStep(0.0, 1, -1), 359.0);
}

TEST(DecisionHeight, LampBetweenDhAndFiftyBelowToneOncePerDescent) {
  DecisionHeight d{};
  const double dh = 200.0;
  DecisionHeightInstall(&d, 1000.0 / 3.28, dh);
  EXPECT_EQ(d.armed, 1.0);
  int tones = 0, lamp = 0;
  std::string seen;
  // Heights are listed in feet and divided by 3.28 for the call. The lamp lights from 199 to 151,
  // goes dark at 149, more than 50 below the setting, and lights again at 190. The climb to 250 is
  // what allows the second tone.
  for (double ft : {300.0, 199.0, 180.0, 151.0, 149.0, 120.0, 250.0, 190.0}) {
    tones += DecisionHeightStep(&d, ft / 3.28, dh, 1.0, &lamp);
    seen += lamp ? '#' : '.';
  }
  EXPECT_EQ(seen,
            ".###..."
            "#");
  EXPECT_EQ(tones, 2);  // once on each descent through 200 ft
  // The same 190 ft that lit the lamp now leaves it dark, as only the fourth argument has changed.
  DecisionHeightStep(&d, 190.0 / 3.28, dh, 0.0, &lamp);
  EXPECT_EQ(lamp, 0);
}

TEST(AltitudeAlert, LightsInsideTheBandUntilCapturedThenAfterLeavingIt) {
  double latched = 0.0;
  std::string seen;
  // The order matters, since latched carries over between calls. -800 lights the alert and -50
  // captures it, so -500 stays dark although it is nearer than -800. Leaving to 1200 ends the
  // capture, and 700 lights it again.
  for (double d : {-2000.0, -800.0, -50.0, -500.0, 1200.0, 700.0})
    seen += AltitudeAlert(&latched, true, d) ? '#' : '.';
  EXPECT_EQ(seen, ".#...#");
  EXPECT_EQ(AltitudeAlert(&latched, false, 700.0), 0);
}

TEST(Elt, HeardOnAListenedComOnTheGuard) {
  struct Case {
    unsigned c1, c2;
    double s1, s2, both;
    int heard;
  } cases[] = {
      {0x2150, 0x2150, 1, 0, 0, 1}, {0x2150, 0x2150, 0, 0, 1, 0}, {0x2150, 0x2345, 0, 0, 1, 1},
      {0x2345, 0x2150, 0, 1, 0, 1}, {0x2345, 0x2150, 1, 0, 0, 0}, {0x2345, 0x2345, 1, 1, 1, 0},
  };
  // Rows four and five differ only in the selection: with 0x2150 on the second com, s2 set is
  // heard and s1 set is not.
  for (const Case& c : cases) {
    EXPECT_EQ(EltHeard({c.c1, c.c2, c.s1, c.s2, c.both}), c.heard);
  }
}

TEST(Needles, ClampToTheirDials) {
  EXPECT_EQ(AirspeedNeedle(300.0), 265.0);
  EXPECT_EQ(AirspeedNeedle(NAN), 0.0);
  EXPECT_EQ(VerticalSpeedFpm(1e6), 4000.0);
  EXPECT_EQ(RadioAltimeterNeedle(1.0, 1.0), 25.0);
  // A second argument of 0.0 rests the needle at 0 whatever the height of 100 would show.
  EXPECT_EQ(RadioAltimeterNeedle(100.0, 0.0), 0.0);
  EXPECT_NEAR(TrueAirspeed(100.0, 5000.0), 110.0, 1e-9);
  // Headings wrap instead of clamping: 370 - 360 = 10, and -90 + 360 = 270.
  EXPECT_EQ(CompassCardHeading(370.0), 10.0);
  EXPECT_EQ(CompassCardHeading(-90.0), 270.0);
  EXPECT_EQ(CompassCardHeading(NAN), 0.0);
}

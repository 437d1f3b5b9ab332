// The encoding altimeter (ALT) and the standby altimeter (SALT) of the built cvt64sys.gau in the
// stand-in host: drums, stripes and flags, the power flag's travel, the accelerating baro knob
// and its events, the altitude alert lamp on the KFC225's deviation, and the standby
// altimeter's own pressure setting with its exact limits.
#include <cmath>
#include <string>
#include <vector>

#include "cockpit_host_fixture.h"

namespace {

const uint32_t L = MOUSE_LEFTSINGLE, R = MOUSE_RIGHTSINGLE;
constexpr int kKnobX = 253, kKnobY = 247;       // ALT's baro knob
constexpr int kStandbyX = 40, kStandbyY = 266;  // SALT's knob
constexpr uint32_t kKohlsmanSet = 66040, kKohlsmanInc = 65883, kKohlsmanDec = 65884;

TEST_F(CockpitInHost, AltimeterDrumsAndFlagsFollowTheAltitude) {
  simhost::Instance* alt = Gauge("ALT");
  host.SetToken(769, 1.0);
  host.SetToken(75, 1013.25);
  struct Case {
    double feet;
    double tenThousands, thousands, hundreds;  // drums (vertical positions)
    bool stripes, negative;
  } cases[] = {
      {2350, 0, 2, 3.5, true, false},
      {9995, 1, 0, 9.95, false, false},  // the drums round up 10 ft early
      {12500, 1, 2, 5, false, false},
      {-300, 0, 0, -3, false, true},  // the picture rests at its zero
      {0, 0, 0, 0, false, false},
      {std::nan(""), 0, 0, 0, false, false},  // a bad token shows zero
  };
  for (const Case& c : cases) {
    host.SetToken(74, c.feet);
    host.Frame();
    EXPECT_DOUBLE_EQ(Element(alt, 4).value_y, c.tenThousands) << c.feet;
    EXPECT_DOUBLE_EQ(Element(alt, 5).value_y, c.thousands) << c.feet;
    EXPECT_NEAR(Element(alt, 6).value_y, c.hundreds, 1e-9) << c.feet;
    EXPECT_EQ(Element(alt, 4).value, 0.0);
    EXPECT_EQ(!Hidden(alt, 8), c.stripes) << c.feet;
    EXPECT_EQ(!Hidden(alt, 9), c.negative) << c.feet;
    EXPECT_TRUE(Hidden(alt, 7));  // the tens drum is never in view
  }
  // The power flag leaves its window two pixels a frame and comes back the same way.
  std::vector<double> travel;
  for (double power : {1.0, 1.0, 0.0, 0.0}) {
    host.SetToken(769, power);
    host.Frames(5);
    travel.push_back(Element(alt, 10).value_y);
  }
  EXPECT_EQ(travel, (std::vector<double>{18, 18, 8, 0}));
  EXPECT_EQ(Element(alt, 2).text, "1013");
}

TEST_F(CockpitInHost, BaroKnobAcceleratesWhileHeldAndSendsSixteenthsOfAMillibar) {
  simhost::Instance* alt = Gauge("ALT");
  host.SetToken(76, 29.92);
  host.SetToken(75, 1013.2);
  host.Frame();
  auto lastValue = [&] { return host.KeyLog().back().value; };
  auto sent = [](double inches) { return uint32_t(std::trunc(inches * 541.82210528)); };
  // Held down: the step is 0.01 up to 19 repeats, grows at 20-28 and after 40, at most 0.10.
  host.ClearKeyLog();
  struct Step {
    int clicks;  // held so far
    double step;
  } steps[] = {{1, 0.01},  {20, 0.01}, {21, 0.02}, {29, 0.06},
               {41, 0.06}, {42, 0.07}, {45, 0.10}, {60, 0.10}};
  int held = 0;
  for (const Step& s : steps) {
    for (; held < s.clicks; ++held)
      EXPECT_TRUE(host.Mouse(alt, kKnobX, kKnobY, held == 0 ? L : L | MOUSE_DOWN_REPEAT));
    ASSERT_FALSE(host.KeyLog().empty());
    EXPECT_EQ(host.KeyLog().back().id, kKohlsmanSet);
    EXPECT_EQ(lastValue(), sent(29.92 - s.step)) << "after " << s.clicks;
  }
  EXPECT_EQ(host.KeyLog().size(), 60u);
  // Released: back to 0.01, and up with the right button.
  EXPECT_TRUE(host.Mouse(alt, kKnobX, kKnobY, MOUSE_LEFTRELEASE));
  EXPECT_TRUE(host.Mouse(alt, kKnobX, kKnobY, R));
  EXPECT_EQ(lastValue(), sent(29.93));
  // The wheel sends the host's own steps.
  host.ClearKeyLog();
  EXPECT_TRUE(host.Mouse(alt, kKnobX, kKnobY, MOUSE_WHEEL_DOWN));
  EXPECT_TRUE(host.Mouse(alt, kKnobX, kKnobY, MOUSE_WHEEL_UP));
  ASSERT_EQ(host.KeyLog().size(), 2u);
  EXPECT_EQ(host.KeyLog()[0].id, kKohlsmanDec);
  EXPECT_EQ(host.KeyLog()[1].id, kKohlsmanInc);
  EXPECT_EQ(host.KeyLog()[1].value, 0u);
  // The knob's picture: 60 steps down, one up: frame (0 - 60 + 1) mod 8.
  host.Frame();
  EXPECT_EQ(Element(alt, 15).value, 5.0);
}

// The lamp lights inside 1000 ft of the selected altitude until the aircraft first comes within
// 100 ft, and again only after leaving the 1000-ft band; it needs avionics, power and the hold.
TEST_F(CockpitInHost, AltitudeAlertLampFollowsTheAutopilotsDeviation) {
  simhost::Instance* ap = Gauge("KFC225");
  simhost::Instance* alt = Gauge("ALT");
  ASSERT_NE(ap, nullptr);
  host.SetToken(109, 6500.0);
  struct Case {
    double feet, hold;
    bool lit;
  } cases[] = {
      {5000, 1, false},                    // 1500 below
      {5600, 1, true},                     // inside 1000
      {5600, 0, false},                    // no hold, no lamp
      {5600, 1, true},  {6450, 1, false},  // within 100: captured
      {6000, 1, false},                    // still captured
      {7600, 1, false},                    // out of the band
      {7300, 1, true},  {7300.5, 1, true},
  };
  host.SetToken(740, 1.0);
  host.SetToken(769, 1.0);
  for (const Case& c : cases) {
    host.SetToken(74, c.feet);
    host.SetToken(108, c.hold);
    host.Frame();
    EXPECT_EQ(!Hidden(alt, 13), c.lit) << c.feet << " hold " << c.hold;
  }
  // The lamp shows over the cover too.
  EXPECT_TRUE(host.Mouse(alt, 155, 100, R));
  host.Frame();
  EXPECT_FALSE(Hidden(alt, 12));
  EXPECT_FALSE(Hidden(alt, 13));
  host.SetToken(740, 0.0);
  host.Frame();
  EXPECT_TRUE(Hidden(alt, 13));
}

TEST_F(CockpitInHost, StandbyAltimeterKeepsItsOwnPressureSetting) {
  host.SetUnits("feet", 3);
  host.SetAircraftVar("INDICATED ALTITUDE", 57, 4000.0);
  simhost::Instance* salt = Gauge("SALT");
  host.Frame();
  EXPECT_EQ(Element(salt, 2).text, "2992");
  EXPECT_EQ(Element(salt, 3).text, "1013");
  struct Case {
    int clicks;
    uint32_t button;
    const char* inches;
    const char* millibars;
    double feet;  // variable 57 less (29.92 - setting) x 1000
  } cases[] = {
      {1, R, "2993", "1014", 4010},
      {8, L, "2985", "1011", 3930},
      {500, L, "2800", " 948", 2080},  // held at 28.00
      {450, R, "3201", "1084", 6090},  // 32.00 goes to 32.01, then stops
  };
  for (const Case& c : cases) {
    for (int i = 0; i < c.clicks; ++i) host.Mouse(salt, kStandbyX, kStandbyY, c.button);
    host.Frame();
    EXPECT_EQ(Element(salt, 2).text, c.inches);
    EXPECT_EQ(Element(salt, 3).text, c.millibars);
    EXPECT_EQ(host.Tooltip(salt, 156, 153),
              "Standby Altitude (baro " + std::to_string(int(c.feet)) + " feet)");
  }
  // 6090 ft: the pointers of 90 ft, 6090 / 10 and 6090 / 100 on their one dial.
  EXPECT_DOUBLE_EQ(Element(salt, 4).value, 90.0);
  EXPECT_DOUBLE_EQ(Element(salt, 5).value, 609.0);
  EXPECT_DOUBLE_EQ(Element(salt, 6).value, 60.9);
  // Above 10000 ft the thousands pointer keeps turning.
  host.SetAircraftVar("INDICATED ALTITUDE", 57, 14000.0 - 2090.0);
  host.Frame();
  EXPECT_DOUBLE_EQ(Element(salt, 5).value, 400.0);
}

}  // namespace

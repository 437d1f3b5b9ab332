// The ADF indicator, radio altimeter, ELT, course deviation indicator and the two attitude
// indicators in the built cvt64sys.gau: covers, the accelerating card and course knobs, the
// decision-height knob, lamp and its repeat on the ADI, the ELT switch and trigger, needles
// and flags with the receivers off, the attitude cards as drawn, tooltips and panel windows.
#include <cmath>
#include <string>
#include <vector>

#include "cockpit_host_fixture.h"

namespace {

const uint32_t L = MOUSE_LEFTSINGLE, R = MOUSE_RIGHTSINGLE;
constexpr double kRad = 0.017453292519943295;

std::vector<simhost::KeyEvent> TakeKeys(simhost::Host& host) {
  std::vector<simhost::KeyEvent> keys = host.KeyLog();
  host.ClearKeyLog();
  return keys;
}

void ExpectKeys(const std::vector<simhost::KeyEvent>& got,
                const std::vector<simhost::KeyEvent>& want, const std::string& what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].id, want[i].id) << what << " " << i;
    EXPECT_EQ(got[i].value, want[i].value) << what << " " << i;
  }
}

TEST_F(CockpitInHost, CoversHideTheInstrumentAndShowThePlate) {
  host.SetToken(792, 1.0);  // the flight director on: its bars are the ADI's element 3
  struct Case {
    const char* gauge;
    int x, y;
    uint32_t flags;
    int cover, first, last;
  } cases[] = {
      {"ADFIND", 70, 70, L, 6, 1, 3}, {"ADFIND", 70, 70, R, 6, 1, 3},
      {"VOR2", 100, 60, L, 10, 1, 7}, {"VOR2", 100, 60, R, 10, 1, 7},
      {"ADI", 135, 125, R, 5, 1, 4},
  };
  for (const Case& c : cases) {
    simhost::Instance* g = host.Find(c.gauge) ? host.Find(c.gauge) : Gauge(c.gauge);
    ASSERT_NE(g, nullptr);
    for (bool covered : {true, false}) {
      EXPECT_TRUE(host.Mouse(g, c.x, c.y, c.flags)) << c.gauge;
      host.Frame();
      EXPECT_EQ(Hidden(g, c.cover), !covered) << c.gauge << " cover";
      for (int e = c.first; e <= c.last; ++e)
        EXPECT_EQ(Hidden(g, e), covered) << c.gauge << " element " << e;
    }
  }
  // The ADI's left click opens its panel window instead.
  host.ClearWindowLog();
  EXPECT_TRUE(host.Mouse(host.Find("ADI"), 135, 125, L));
  ASSERT_EQ(host.WindowLog().size(), 1u);
  EXPECT_EQ(host.WindowLog()[0].ident, 12000u);
  EXPECT_FALSE(Hidden(host.Find("ADI"), 1));
}

TEST_F(CockpitInHost, CardAndCourseKnobsStepAccelerateAndWrap) {
  simhost::Instance* adf = Gauge("ADFIND");
  simhost::Instance* vor = Gauge("VOR2");
  ASSERT_TRUE(adf && vor);
  host.SetToken(22, 10.0);
  host.SetToken(54, 359.0);
  host.Frame();
  host.ClearKeyLog();
  struct Case {
    simhost::Instance* gauge;
    int x, y;
    uint32_t flags;
    std::vector<simhost::KeyEvent> keys;
  } cases[] = {
      {adf, 27, 218, MOUSE_WHEEL_DOWN, {{65882, 0}}},
      {adf, 27, 218, MOUSE_WHEEL_UP, {{65881, 0}}},
      {adf, 27, 218, L, {{66039, 9}}},
      {adf, 27, 218, MOUSE_LEFTRELEASE, {}},
      {adf, 27, 218, R, {{66039, 11}}},
      {adf, 27, 218, MOUSE_RIGHTRELEASE, {}},
      {vor, 30, 210, MOUSE_WHEEL_DOWN, {{65664, 0}}},
      {vor, 30, 210, MOUSE_WHEEL_UP, {{65665, 0}}},
      {vor, 30, 210, R, {{65717, 360}}},  // 359 + 1 stays on the card as 360
      {vor, 30, 210, MOUSE_RIGHTRELEASE, {}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(host.Mouse(c.gauge, c.x, c.y, c.flags)) << host.Name(c.gauge) << " " << c.flags;
    ExpectKeys(TakeKeys(host), c.keys, host.Name(c.gauge) + " " + std::to_string(c.flags));
  }
  host.SetToken(54, 360.0);
  EXPECT_TRUE(host.Mouse(vor, 30, 210, R));
  ExpectKeys(TakeKeys(host), {{65717, 1}}, "360 + 1");
  EXPECT_TRUE(host.Mouse(vor, 30, 210, MOUSE_RIGHTRELEASE));

  // Held: the 30th, 32nd and 34th repeats each add a degree, so the 36th step is 4; a release
  // goes back to 1.
  host.SetToken(54, 100.0);
  host.ClearKeyLog();
  for (int i = 0; i < 36; ++i) host.Mouse(vor, 30, 210, R);
  ASSERT_EQ(host.KeyLog().size(), 36u);
  EXPECT_EQ(host.KeyLog()[28].value, 101u);
  EXPECT_EQ(host.KeyLog()[30].value, 102u);
  EXPECT_EQ(host.KeyLog()[35].value, 104u);
  EXPECT_TRUE(host.Mouse(vor, 30, 210, MOUSE_RIGHTRELEASE));
  host.ClearKeyLog();
  EXPECT_TRUE(host.Mouse(vor, 30, 210, R));
  ExpectKeys(TakeKeys(host), {{65717, 101}}, "after the release");

  // Covered, the ADF card stays where it is though its knob still turns.
  EXPECT_TRUE(host.Mouse(adf, 70, 70, L));
  host.Frame();
  const double frame = Element(adf, 5).value;
  EXPECT_TRUE(host.Mouse(adf, 27, 218, R));
  EXPECT_TRUE(host.Mouse(adf, 27, 218, MOUSE_RIGHTRELEASE));
  host.Frame();
  EXPECT_TRUE(TakeKeys(host).empty());
  EXPECT_EQ(Element(adf, 5).value, frame == 7 ? 0 : frame + 1);
  EXPECT_EQ(host.Tooltip(adf, 27, 218), "ADF Indicator");
  EXPECT_EQ(host.Tooltip(vor, 30, 210), "Omni Bearing Selector Knob NAV1");
  EXPECT_EQ(host.Tooltip(vor, 100, 60), "VOR2 Indicator (OBI: 100\xB0)");
}

TEST_F(CockpitInHost, DecisionHeightLampOnDescentRepeatedOnTheAdiAndItsKnob) {
  host.SetToken(769, 1.0);
  host.SetToken(615, 200.0);
  host.SetToken(614, 150.0);  // 492 ft: above the decision height, armed at install
  simhost::Instance* ra = Gauge("RA");
  simhost::Instance* adi = Gauge("ADI");
  ASSERT_TRUE(ra && adi);
  struct Step {
    double metres, electrical;
    bool lamp;
  } descent[] = {
      {100, 1, false},  // 328 ft
      {60, 1, true},    // 197 ft: just below 200
      {50, 1, true},    // 164 ft
      {45, 1, false},   // 148 ft: more than 50 ft below, disarmed
      {55, 1, false},   // 180 ft: still disarmed until above 200 again
      {70, 1, false},   // 230 ft: armed again
      {55, 1, true},    // 180 ft
      {55, 0, false},   // no power: dark
  };
  for (const Step& s : descent) {
    host.SetToken(614, s.metres);
    host.SetToken(769, s.electrical);
    host.Frame();
    EXPECT_EQ(!Hidden(ra, 2), s.lamp) << s.metres;
    EXPECT_EQ(!Hidden(adi, 6), s.lamp) << s.metres;
  }
  host.SetToken(769, 1.0);
  host.SetToken(614, 1.0);
  host.Frame();
  EXPECT_EQ(Element(ra, 3).value, 25.0);  // the needle rests at 25 ft while powered
  EXPECT_EQ(Element(ra, 4).value, 200.0);
  host.SetToken(769, 0.0);
  host.Frame();
  EXPECT_EQ(Element(ra, 3).value, 0.0);
  host.SetToken(614, 100.0);
  EXPECT_EQ(host.Tooltip(ra, 100, 100), "Radio Altimeter:  328 ft  Decision Height:  200 ft");

  struct Knob {
    double dh;
    uint32_t flags;
    std::vector<simhost::KeyEvent> keys;
  } knobs[] = {
      {200, L, {{66322, 10}}},
      {0, L, {}},
      {200, R, {{66321, 10}}},
      {2500, R, {}},
  };
  host.ClearKeyLog();
  for (const Knob& k : knobs) {
    host.SetToken(615, k.dh);
    const double frame = Element(ra, 6).value;
    EXPECT_TRUE(host.Mouse(ra, 27, 218, k.flags));
    host.Frame();
    ExpectKeys(TakeKeys(host), k.keys, std::to_string(k.dh));
    EXPECT_EQ(Element(ra, 6).value, std::fmod(frame + (k.flags == R ? 1 : 7), 8.0)) << k.dh;
  }
  host.ClearWindowLog();
  EXPECT_TRUE(host.Mouse(ra, 100, 100, L));
  ASSERT_EQ(host.WindowLog().size(), 1u);
  EXPECT_EQ(host.WindowLog()[0].ident, 10000u);
}

TEST_F(CockpitInHost, EltSwitchedOnByACrashStaysOnUntilClicked) {
  simhost::Instance* elt = Gauge("ELT");
  ASSERT_NE(elt, nullptr);
  struct Step {
    double damage;
    bool click, on;
  } steps[] = {
      {0, false, false}, {100, false, true}, {20, false, true},
      {20, true, false}, {20, true, true},   {20, true, false},
  };
  for (const Step& s : steps) {
    host.SetToken(428, s.damage);
    if (s.click) {
      EXPECT_TRUE(host.Mouse(elt, 60, 70, L));
    }
    host.Frame();
    EXPECT_EQ(!Hidden(elt, 1), s.on) << s.damage << " " << s.click;
    EXPECT_EQ(!Hidden(elt, 2), s.on) << s.damage << " " << s.click;
  }
  EXPECT_EQ(host.Tooltip(elt, 60, 70), "Emergency Locator Transmitter");
}

TEST_F(CockpitInHost, NeedlesAndFlagsFollowTheHostAndRestWithTheReceiversOff) {
  simhost::Instance* adf = Gauge("ADFIND");
  simhost::Instance* vor = Gauge("VOR2");
  simhost::Instance* kr87 = Gauge("KR87");
  simhost::Instance* kx155 = Gauge("KX155_1");
  ASSERT_TRUE(adf && vor && kr87 && kx155);
  host.SetToken(740, 1.0);
  host.SetToken(769, 1.0);
  host.SetToken(39, 135.0);
  host.SetToken(50, 40.0);     // course deviation (VOR2_NEEDLE)
  host.SetToken(882, -300.0);  // glide slope (VOR2_GS_NEEDLE), held at the scale's end
  host.SetToken(52, 2.0);
  host.SetToken(53, 1.0);
  host.Frame();
  EXPECT_EQ(Element(adf, 3).value, 135.0);
  EXPECT_EQ(Element(vor, 5).value, 40.0);
  EXPECT_EQ(Element(vor, 6).value, -127.0);
  EXPECT_EQ(Element(vor, 4).value, 2.0);  // FROM
  EXPECT_TRUE(Hidden(vor, 3));            // a signal: no NAV flag
  host.SetToken(53, 0.0);
  host.Frame();
  EXPECT_FALSE(Hidden(vor, 3));

  EXPECT_TRUE(host.Mouse(kr87, 380, 70, L));   // the ADF receiver's power off
  EXPECT_TRUE(host.Mouse(kx155, 50, 130, L));  // NAV 1 off
  host.Frame();
  EXPECT_EQ(Element(adf, 3).value, 90.0);
  EXPECT_EQ(Element(vor, 5).value, 0.0);
  EXPECT_EQ(Element(vor, 6).value, 0.0);
  EXPECT_EQ(Element(vor, 4).value, 0.0);
}

// What the pilot sees: colour of the rendered ADI and SADI at points around the centre.
TEST_F(CockpitInHost, AttitudeCardsShowTheHorizonWhereThePilotSeesIt) {
  simhost::Instance* adi = Gauge("ADI");
  simhost::Instance* sadi = Gauge("SADI");
  ASSERT_TRUE(adi && sadi);
  auto sky = [&](simhost::Instance* g, int x, int y) {
    std::vector<uint8_t> rgb;
    int w = 0, h = 0;
    EXPECT_TRUE(host.RenderInstancePixels(g, &rgb, &w, &h));
    const size_t at = (size_t(y) * w + x) * 3;
    EXPECT_LT(at + 2, rgb.size());
    return rgb[at + 2] > rgb[at] + 40;  // blue; the ground is brown
  };
  struct Case {
    double pitch, bank;
    int dx, dy;  // from the centre, pixels
    bool sky;
  } cases[] = {
      {0, 0, 0, -20, true},     {0, 0, 0, 30, false},    {10, 0, 50, 12, true},    // nose up
      {-10, 0, 50, -12, false}, {0, 30, 60, -20, false}, {0, 30, -60, -20, true},  // right
      {0, -30, 60, -20, true},
  };
  for (const Case& c : cases) {
    host.SetToken(78, c.pitch);
    host.SetToken(80, c.bank);
    host.SetToken(77, c.pitch);
    host.SetToken(79, c.bank);
    host.Frame();
    EXPECT_EQ(sky(adi, 135 + c.dx, 125 + c.dy), c.sky) << "ADI " << c.pitch << " " << c.bank;
    EXPECT_EQ(sky(sadi, 142 + c.dx, 120 + c.dy), c.sky) << "SADI " << c.pitch << " " << c.bank;
  }
  EXPECT_NEAR(Element(adi, 1).value, -30 * kRad, 1e-9);  // the card's turn, radians
  // The flight director's bars show only while it is on, at the command's offset.
  host.SetToken(80, 0);
  host.SetToken(78, 5);
  host.SetToken(793, 8);
  host.SetToken(792, 0);
  host.Frame();
  EXPECT_TRUE(Hidden(adi, 3));
  host.SetToken(792, 1);
  host.Frame();
  EXPECT_FALSE(Hidden(adi, 3));
  EXPECT_EQ(Element(adi, 3).value_y, -3.0);
  EXPECT_EQ(host.Tooltip(adi, 135, 125), "Attitude Indicator");
}

TEST_F(CockpitInHost, StandbyAircraftSymbolKnobAndPowerFlag) {
  simhost::Instance* sadi = Gauge("SADI");
  ASSERT_NE(sadi, nullptr);
  host.SetToken(769, 0.0);
  host.Frame();
  EXPECT_EQ(Element(sadi, 4).value_y, 20.0);
  EXPECT_FALSE(Hidden(sadi, 6));
  for (int i = 0; i < 10; ++i) {
    EXPECT_TRUE(host.Mouse(sadi, 145, 260, L));
  }
  host.Frame();
  EXPECT_EQ(Element(sadi, 4).value_y, 27.0);
  for (int i = 0; i < 30; ++i) {
    EXPECT_TRUE(host.Mouse(sadi, 145, 260, R));
  }
  host.SetToken(769, 1.0);
  host.Frame();
  EXPECT_EQ(Element(sadi, 4).value_y, 0.0);
  EXPECT_TRUE(Hidden(sadi, 6));
  EXPECT_EQ(host.Tooltip(sadi, 145, 260), "Aircraft Indicator Adjust Knob");
  EXPECT_EQ(host.Tooltip(sadi, 40, 40), "Attitude Indicator");
}

}  // namespace

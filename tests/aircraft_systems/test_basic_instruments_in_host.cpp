// The flight instruments of the built cvt64sys.gau in the stand-in host: ASI, VSI, TURN, OAT,
// OATVC and COMPASS, with ALT and SALT where a family takes in every instrument (covers, panel
// windows, tooltips): needles clamped and converted, flags, covers, the clicks' panel windows.
#include <string>
#include <vector>

#include "cockpit_host_fixture.h"

namespace {

const uint32_t L = MOUSE_LEFTSINGLE, R = MOUSE_RIGHTSINGLE;

class InstrumentsInHost : public CockpitInHost {
 protected:
  void PlaceAll() {
    for (const char* g : {"ASI", "VSI", "TURN", "OAT", "OATVC", "COMPASS", "ALT", "SALT"})
      ASSERT_NE(Gauge(g), nullptr);
    host.Frame();
  }
};

TEST_F(InstrumentsInHost, NeedlesFollowTheirTokensWithinTheirDials) {
  PlaceAll();
  struct Case {
    const char* gauge;
    int element;
    int token;
    double value, shown;
    bool sideways;  // a slider: its x
  } cases[] = {
      {"ASI", 2, 61, 110.0, 110.0, false},
      {"ASI", 2, 61, -4.0, 0.0, false},  // resting on its stop
      {"ASI", 2, 61, 300.0, 265.0, false},
      {"VSI", 2, 65, 1560.0, 1560 * 60 * 3.28084 / 256, false},  // 1/256 m/s to fpm
      {"VSI", 2, 65, 9999.0, 4000.0, false},
      {"VSI", 2, 65, -9999.0, -4000.0, false},
      {"TURN", 5, 70, 546.0, 546.0, false},
      {"TURN", 5, 70, -2000.0, -900.0, false},
      {"TURN", 2, 69, 10.0, 12.0, true},   // x 1.2 pixels
      {"TURN", 2, 69, 127.0, 62.0, true},  // against the tube's end
      {"OAT", 3, 341, -12.5, -12.5, false},
      {"OAT", 3, 341, -70.0, -50.0, false},
      {"OATVC", 2, 341, 75.0, 60.0, false},
      {"COMPASS", 1, 83, 272.0, 272.0, true},
      {"COMPASS", 1, 83, -90.0, 270.0, true},  // kept within one turn of the card
      {"ALT", 11, 74, 12345.0, 345.0, false},  // one turn of the needle per 1000 ft
  };
  for (const Case& c : cases) {
    host.SetToken(c.token, c.value);
    host.Frame();
    EXPECT_NEAR(Element(host.Find(c.gauge), c.element).value, c.shown, 1e-6)
        << c.gauge << " token " << c.token << " = " << c.value;
  }
}

TEST_F(InstrumentsInHost, TurnAndThermometerFlags) {
  simhost::Instance* turn = Gauge("TURN");
  simhost::Instance* oat = Gauge("OAT");
  simhost::Instance* vc = Gauge("OATVC");
  host.SetToken(341, 20.0);
  struct Case {
    double power;
    bool clickOat;
    bool turnFlag, oatShown;
  } cases[] = {
      {0.0, false, true, false},  // the thermometer waits for a click
      {1.0, true, false, true},
      {1.0, false, false, true},
      {0.0, true, true, false},
  };
  for (const Case& c : cases) {
    host.SetToken(769, c.power);
    if (c.clickOat) {
      EXPECT_TRUE(host.Mouse(oat, 80, 120, L));
    }
    host.Frame();
    EXPECT_EQ(!Hidden(turn, 4), c.turnFlag) << c.power;
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(!Hidden(oat, n), c.oatShown) << n;
    EXPECT_FALSE(Hidden(vc, 1));
    EXPECT_FALSE(Hidden(vc, 2));
  }
  EXPECT_EQ(host.Tooltip(vc, 80, 120), "Outside Air Temperature (20.0 C / 68.0 F)");
}

// A cover toggle: right on the ASI, VSI, TURN and ALT, any click on the SALT's centre.
TEST_F(InstrumentsInHost, CoversHideTheInstrumentAndGiveItBack) {
  PlaceAll();
  host.SetToken(769, 1.0);
  struct Case {
    const char* gauge;
    int x, y;
    uint32_t button;
    int cover;
    std::vector<int> instrument;  // hidden under the cover
  } cases[] = {
      {"ASI", 76, 76, R, 3, {1, 2}},
      {"VSI", 121, 121, R, 3, {1, 2}},
      {"TURN", 121, 121, R, 6, {1, 2, 3, 4, 5}},
      {"ALT", 155, 100, R, 12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {"SALT", 156, 153, L, 7, {1, 2, 3, 4, 5, 6}},
  };
  for (const Case& c : cases) {
    simhost::Instance* inst = host.Find(c.gauge);
    EXPECT_TRUE(Hidden(inst, c.cover)) << c.gauge;
    EXPECT_TRUE(host.Mouse(inst, c.x, c.y, c.button)) << c.gauge;
    host.Frame();
    EXPECT_FALSE(Hidden(inst, c.cover)) << c.gauge;
    for (int n : c.instrument) EXPECT_TRUE(Hidden(inst, n)) << c.gauge << " " << n;
    EXPECT_TRUE(host.Mouse(inst, c.x, c.y, R)) << c.gauge;
    host.Frame();
    EXPECT_TRUE(Hidden(inst, c.cover)) << c.gauge;
    EXPECT_FALSE(Hidden(inst, 1)) << c.gauge;
  }
  EXPECT_TRUE(host.WindowLog().empty());  // no window came with a cover
}

TEST_F(InstrumentsInHost, LeftClicksToggleTheirPanelWindows) {
  PlaceAll();
  struct Case {
    const char* gauge;
    int x, y;
    uint32_t window;
  } cases[] = {
      {"ASI", 10, 140, 11000},
      {"VSI", 30, 190, 16000},
      {"TURN", 200, 200, 14000},
      {"ALT", 40, 40, 13000},
  };
  for (const Case& c : cases) {
    host.ClearWindowLog();
    EXPECT_TRUE(host.Mouse(host.Find(c.gauge), c.x, c.y, L)) << c.gauge;
    ASSERT_EQ(host.WindowLog().size(), 1u) << c.gauge;
    EXPECT_EQ(host.WindowLog()[0].kind, simhost::WindowChange::kToggle) << c.gauge;
    EXPECT_EQ(host.WindowLog()[0].ident, c.window) << c.gauge;
  }
  // The VSI's area leaves its rim, the turn coordinator's its corners.
  host.ClearWindowLog();
  host.Mouse(host.Find("VSI"), 10, 10, L);
  host.Mouse(host.Find("TURN"), 5, 230, L);
  EXPECT_TRUE(host.WindowLog().empty());
}

TEST_F(InstrumentsInHost, TooltipsCarryTheirReadings) {
  PlaceAll();
  host.SetToken(61, 150.0);
  host.SetToken(74, 8000.0);
  host.SetToken(75, 1013.0);
  host.SetToken(76, 29.91);
  host.SetToken(65, -1951.0);
  host.SetToken(341, -5.0);
  host.Frame();
  struct Case {
    const char* gauge;
    int x, y;
    std::string text;
  } cases[] = {
      {"ASI", 76, 76, "Airspeed Indicator (IAS:150kts TAS:174 kts)"},  // 150 x 1.16
      {"VSI", 121, 121, "Vertical Speed Indicator (-1500 fpm)"},
      {"ALT", 100, 100, "Altitude (8000 feet 1013MB 29.91HG)"},
      {"ALT", 253, 247, "Altimeter Barometric Calibration Knob"},
      {"SALT", 40, 266, "Altimeter Barometric Calibration Knob"},
      {"OAT", 80, 120, "Outside Air Temperature (-5.0 C / 23.0 F)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(host.Tooltip(host.Find(c.gauge), c.x, c.y), c.text) << c.gauge;
}

}  // namespace

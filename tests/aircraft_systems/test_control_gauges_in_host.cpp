// The throttle quadrant, trims and cowl flaps in the built cvt64sys.gau: each area's left,
// right and second-row events, the lever pictures from the host's values, tooltips with their
// arguments, and the trim wheels with the autopilot's hold on the pitch wheel.
#include <string>
#include <vector>

#include "cockpit_host_fixture.h"

namespace {

const uint32_t L = MOUSE_LEFTSINGLE, R = MOUSE_RIGHTSINGLE, REPEAT = MOUSE_DOWN_REPEAT;

// The second row of each area has size 0: the host hands it a press held down.
std::vector<uint32_t> ClickAll(simhost::Host& host, simhost::Instance* inst, int x, int y) {
  host.ClearKeyLog();
  EXPECT_TRUE(host.Mouse(inst, x, y, L));
  EXPECT_TRUE(host.Mouse(inst, x, y, R));
  std::vector<uint32_t> keys;
  for (const simhost::KeyEvent& k : host.KeyLog()) {
    keys.push_back(k.id);
    EXPECT_EQ(k.value, 0u);
  }
  return keys;
}

struct AreaCase {
  const char* gauge;
  int x, y;
  uint32_t left, right;
  const char* tooltip;  // with the host values set in the test
};
const AreaCase kAreas[] = {
    {"THROT", 30, 400, 0x10047, 0x1004F, "Elevator Trim (-2.870\xB0)\nPilot controls pitchwheel"},
    {"THROT", 40, 80, 0x101AE, 0x101AC, "Throttle Lever 1 (100% )"},
    {"THROT", 160, 80, 0x101B3, 0x101B1, "Throttle Lever 2 ( 50% )"},
    {"THROT", 300, 190, 0x101D6, 0x101D4, "Propeller Lever 1 ( 25% )"},
    {"THROT", 380, 190, 0x101DB, 0x101D9, "Propeller Lever 2 ( 75% )"},
    {"THROT", 455, 160, 0x101C2, 0x101C0, "Mixture Lever 1 (  0% )"},
    {"THROT", 540, 160, 0x101C7, 0x101C5, "Mixture Lever 2 (    10% )"},
    {"THROT", 100, 200, 0x10042, 0x1003E, "Throttle Lever (100% /  50% )"},
    {"THROT", 340, 300, 0x100EB, 0x100E9, "Propeller Lever ( 25% /  75% )"},
    {"THROT", 480, 280, 0x100F1, 0x100EF, ""},
    {"AILTRM", 80, 80, 0x102E5, 0x102E4, "Aileron Trim (5.882\xB0)"},
    {"ELEVTRM", 90, 150, 0x10047, 0x1004F, "Elevator Trim (-2.870\xB0)\nPilot controls pitchwheel"},
    {"RUDTRM", 110, 50, 0x102E6, 0x102E7, "Rudder Trim (-1.176\xB0)"},
    {"COWLF1", 25, 80, 0x10319, 0x1031A, "Cowl Flaps Engine 1  40 %"},
    {"COWLF2", 25, 80, 0x1031B, 0x1031C, "Cowl Flaps Engine 2 100 %"},
};

// The size-0 row that follows the area holding (x, y): parents offset their children.
int SecondRowAt(const MOUSERECT* table, int x, int y) {
  std::vector<PIXPOINT> origins{{0, 0}};
  for (int i = 0; table[i].rect_type != MOUSE_RECT_EOL; ++i) {
    const MOUSERECT& row = table[i];
    const PIXPOINT o = origins.back();
    if (row.rect_type == MOUSE_RECT_PARENT) {
      origins.push_back({o.x + row.relative_box.x, o.y + row.relative_box.y});
    } else if (row.rect_type == MOUSE_RECT_END_PARENT) {
      origins.pop_back();
    } else if (row.rect_type == MOUSE_RECT_CHILD) {
      const PIXBOX& b = row.relative_box;
      if (x >= o.x + b.x && y >= o.y + b.y && x < o.x + b.x + b.size_x && y < o.y + b.y + b.size_y)
        return table[i + 1].relative_box.size_x == 0 ? i + 1 : -1;
    }
  }
  return -1;
}

void SetControls(simhost::Host& host) {
  host.SetToken(128, 16260.1626);  // 100 %
  host.SetToken(163, 8130.0813);   // 50 %
  host.SetToken(129, 4065.0407);   // 25 %
  host.SetToken(164, 12195.122);   // 75 %
  host.SetToken(130, 0.0);
  host.SetToken(165, 1626.0163);  // 10 %
  host.SetToken(783, -0.05);      // elevator trim, radians
  host.SetToken(785, 0.1);
  host.SetToken(787, -0.02);
  host.SetToken(395, 0.4);
  host.SetToken(434, 1.0);
}

TEST_F(CockpitInHost, EveryControlAreaSendsItsEventsAndNamesItsValue) {
  SetControls(host);
  for (const AreaCase& c : kAreas) {
    SCOPED_TRACE(std::string(c.gauge) + " " + c.tooltip);
    simhost::Instance* g = host.Find(c.gauge);
    if (!g) g = Gauge(c.gauge);
    ASSERT_NE(g, nullptr);
    host.Frame();
    EXPECT_EQ(ClickAll(host, g, c.x, c.y), (std::vector<uint32_t>{c.left, c.right}));
    // A held press reaches only the size-0 second row of the area: the right event again.
    host.ClearKeyLog();
    const PMOUSERECT table = host.Header(g)->mouse_rect;
    const int second = SecondRowAt(table, c.x, c.y);
    ASSERT_GE(second, 0);
    table[second].mouse_function(nullptr, REPEAT);
    ASSERT_EQ(host.KeyLog().size(), 1u);
    EXPECT_EQ(host.KeyLog()[0].id, c.right);
    EXPECT_EQ(host.Tooltip(g, c.x, c.y), c.tooltip);
  }
}

TEST_F(CockpitInHost, LeverPicturesFollowTheHostsLevers) {
  simhost::Instance* q = Gauge("THROT");
  ASSERT_NE(q, nullptr);
  struct Case {
    int element, token;
    double value, picture;
  } cases[] = {
      {1, 128, 0.0, 25.0},     {1, 128, 16375.0, 0.0}, {2, 163, 6550.0, 15.0},
      {4, 129, -5000.0, 29.0}, {3, 164, 3275.0, 20.0}, {6, 130, 16378.0, 0.0},
      {5, 165, 8620.0, 9.0},
  };
  for (const Case& c : cases) {
    host.SetToken(c.token, c.value);
    host.Frame();
    const simhost::ElementReading r = Element(q, c.element);
    EXPECT_NEAR(r.value_y, c.picture, 1e-9) << c.token << " " << c.value;
  }
  host.SetToken(783, 0.1);
  host.Frame();
  EXPECT_NEAR(Element(q, 9).value_y, 5.744, 1e-9);
}

TEST_F(CockpitInHost, TrimWheelsTurnWithTheTrimUnlessTheAutopilotHoldsPitch) {
  simhost::Instance* q = Gauge("THROT");
  simhost::Instance* rudder = Gauge("RUDTRM");
  simhost::Instance* vcRudder = Gauge("VCRUDTRM");
  simhost::Instance* vcElevator = Gauge("VC_ELEVTRM");
  ASSERT_TRUE(q && rudder && vcRudder && vcElevator);
  const PMOUSERECT pitchArea = &host.Header(q)->mouse_rect[3];
  // Rising trim: 0, 8, 7, ... one frame per update with a change.
  const double frames[] = {8, 7, 6, 5, 4, 3, 2, 1, 0, 8};
  double trim = 0.0;
  for (double f : frames) {
    trim += 0.01;
    host.SetToken(783, trim);
    host.SetToken(787, -trim);  // the rudder wheel turns the other way
    host.Frame();
    EXPECT_EQ(Element(q, 7).value, f) << trim;
    EXPECT_EQ(pitchArea->cursor, CURSOR_UPARROW);
  }
  EXPECT_EQ(Element(rudder, 2).value, 1.0);  // 0 up to 8, 9 steps: wraps to 0, then 1
  host.Frame();                              // unchanged: nothing
  EXPECT_EQ(Element(q, 7).value, 8.0);
  // The autopilot flies the pitch: no cursor, the wheel stands, the tooltip says so.
  host.SetToken(103, 1.0);
  host.SetToken(783, trim + 0.05);
  host.Frame();
  EXPECT_EQ(pitchArea->cursor, CURSOR_NONE);
  EXPECT_EQ(Element(q, 7).value, 8.0);
  EXPECT_NE(host.Tooltip(q, 30, 400).find("\nAutopilot active and controlling pitch"),
            std::string::npos);
  // The virtual-cockpit gauges show only their indicators.
  EXPECT_TRUE(Hidden(vcRudder, 2));
  EXPECT_TRUE(Hidden(vcElevator, 1));
  EXPECT_TRUE(Hidden(vcElevator, 2));
  EXPECT_FALSE(Hidden(vcElevator, 3));
  EXPECT_EQ(host.Tooltip(vcElevator, 50, 50), "Elevator Trim (8.610000\xB0)");
}

}  // namespace

// The autopilot gauges in the built cvt64sys.gau: the KFC225's window and legends as the host
// draws them, its buttons and knob, the armed lamp with its legend elements shown or hidden,
// and the KFC285 texts and KFC285B lamps.
#include <string>
#include <vector>

#include "cockpit_host_fixture.h"

namespace {

const uint32_t L = MOUSE_LEFTSINGLE, R = MOUSE_RIGHTSINGLE;

void Power(simhost::Host& host, double on) {
  host.SetToken(740, on);
  host.SetToken(769, on);
}

TEST_F(CockpitInHost, Kfc225WindowLegendsAndControls) {
  Power(host, 1);
  host.SetToken(103, 1);
  host.SetToken(106, 1);
  host.SetToken(105, 1);
  host.SetToken(108, 1);
  host.SetToken(109, 999.6);
  host.SetToken(120, -500);
  host.SetToken(74, 3000);
  host.SetToken(73, 3000 / 3.28083989501312);
  simhost::Instance* ap = Gauge("KFC225");
  ASSERT_NE(ap, nullptr);
  host.Frame();
  EXPECT_EQ(Element(ap, 7).text, "01000");
  EXPECT_EQ(Element(ap, 9).text, "HDG");
  EXPECT_EQ(Element(ap, 8).text, "NAV");
  EXPECT_EQ(Element(ap, 11).text, "");
  EXPECT_EQ(Element(ap, 10).text, "ALT");
  EXPECT_FALSE(Hidden(ap, 2));
  host.Frame();
  EXPECT_FALSE(Hidden(ap, 3));  // armed, from the update before
  // VS down: the first press shows the vertical speed, the second sends the event.
  host.ClearKeyLog();
  EXPECT_TRUE(host.Mouse(ap, 400, 100, L));
  EXPECT_TRUE(host.KeyLog().empty());
  host.Frame();
  EXPECT_EQ(Element(ap, 7).text, " -500");
  EXPECT_TRUE(host.Mouse(ap, 400, 100, L));
  ASSERT_EQ(host.KeyLog().size(), 1u);
  EXPECT_EQ(host.KeyLog()[0].id, 0x10167u);
  // The knob: first turn back to the altitude, then the events.
  host.ClearKeyLog();
  EXPECT_TRUE(host.Mouse(ap, 470, 80, R));
  EXPECT_TRUE(host.KeyLog().empty());
  EXPECT_TRUE(host.Mouse(ap, 470, 80, R));
  EXPECT_TRUE(host.Mouse(ap, 470, 80, L));
  ASSERT_EQ(host.KeyLog().size(), 2u);
  EXPECT_EQ(host.KeyLog()[0].id, 0x10164u);
  EXPECT_EQ(host.KeyLog()[1].id, 0x10165u);
  struct Button {
    int x, y;
    uint32_t event;
    const char* tooltip;
  } buttons[] = {
      {30, 110, 0x1002C, "Autopilot Master Switch"}, {80, 110, 0x102F0, "Autopilot FD Switch"},
      {129, 110, 0x10106, "Autopilot HDG Switch"},   {184, 110, 0x100C1, "Autopilot NAV Switch"},
      {253, 110, 0x100BC, "Autopilot APR Switch"},   {304, 110, 0x100C0, "Autopilot REV Switch"},
      {357, 110, 0x10107, "Autopilot ALT Switch"}};
  for (const Button& b : buttons) {
    host.ClearKeyLog();
    EXPECT_TRUE(host.Mouse(ap, b.x, b.y, L));
    ASSERT_EQ(host.KeyLog().size(), 1u) << b.tooltip;
    EXPECT_EQ(host.KeyLog()[0].id, b.event) << b.tooltip;
    EXPECT_EQ(host.Tooltip(ap, b.x, b.y), b.tooltip);
  }
  host.ClearWindowLog();
  EXPECT_TRUE(host.Mouse(ap, 200, 40, L));
  ASSERT_EQ(host.WindowLog().size(), 1u);
  EXPECT_EQ(host.WindowLog()[0].ident, 20u);
  EXPECT_EQ(host.Tooltip(ap, 200, 40), "Toggle Avionics Panel");
  // No avionics power: all eleven elements hidden.
  Power(host, 0);
  host.Frame();
  for (int e = 1; e <= 11; ++e) EXPECT_TRUE(Hidden(ap, e)) << e;
}

// The armed lamp follows the hold whether the legend elements were hidden (no power) or shown
// while the aircraft reached the selected altitude.
TEST_F(CockpitInHost, Kfc225ArmedLampDoesNotDependOnHiddenLegends) {
  for (double poweredWhileCapturing : {1.0, 0.0}) {
    SCOPED_TRACE(poweredWhileCapturing);
    simhost::Instance* ap = host.Find("KFC225");
    if (!ap) ap = Gauge("KFC225");
    ASSERT_NE(ap, nullptr);
    Power(host, 1);
    host.SetToken(103, 1);
    host.SetToken(108, 1);
    host.SetToken(109, 5000);
    host.SetToken(74, 3000);
    host.Frames(2);
    EXPECT_FALSE(Hidden(ap, 3));
    Power(host, poweredWhileCapturing);
    host.SetToken(74, 5000);  // captured
    host.Frames(2);
    Power(host, 1);
    host.Frame();
    EXPECT_TRUE(Hidden(ap, 3));
    EXPECT_EQ(Element(ap, 11).text, "ALT");
  }
}

TEST_F(CockpitInHost, Kfc285TextsAndKfc285bLampsShowTheHostsModes) {
  simhost::Instance* text = Gauge("KFC285");
  simhost::Instance* lamps = Gauge("KFC285B");
  ASSERT_TRUE(text && lamps);
  struct Mode {
    int token;
    int textElement;
    const char* legend;
    int lamp;
  } modes[] = {{112, 1, "APR", 7}, {106, 2, "HDG", 6}, {108, 3, "ALT", 4},
               {113, 4, "REV", 3}, {105, 5, "NAV", 2}, {103, 6, "AP", 1}};
  Power(host, 1);
  for (const Mode& m : modes) {
    for (const Mode& o : modes) host.SetToken(o.token, o.token == m.token ? 1.0 : 0.0);
    host.Frame();
    for (const Mode& o : modes) {
      EXPECT_EQ(Element(text, o.textElement).text, o.token == m.token ? o.legend : "") << m.legend;
      EXPECT_EQ(!Hidden(lamps, o.lamp), o.token == m.token) << m.legend << " " << o.lamp;
    }
    for (int never : {5, 8, 9, 10, 11, 12, 13, 14}) {
      EXPECT_TRUE(Hidden(lamps, never));
    }
  }
  Power(host, 0);
  host.Frame();
  EXPECT_EQ(Element(text, 6).text, "");
  EXPECT_TRUE(Hidden(lamps, 1));
  EXPECT_EQ(host.Tooltip(text, 100, 50), "KFC285");
  EXPECT_EQ(host.Tooltip(lamps, 100, 50), "KFC285 Annunciator");
}

}  // namespace

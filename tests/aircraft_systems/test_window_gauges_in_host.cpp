// cvt64sys's click-spots and window gauges in the stand-in host: what each spot's click does,
// the side panels tidied at panel-open with the radio stack and configuration window brought
// up once, the clocks' modes and shared timers, and the tail-number plates through the
// calculator.
#include <gtest/gtest.h>

#include <string>

#include "sim_host.h"

namespace {

class WindowGaugesInHost : public ::testing::Test {
 protected:
  void SetUp() override {
    module = host.LoadModule("cvt64sys.gau");
    ASSERT_NE(module, nullptr) << host.LastError();
  }
  void TearDown() override { EXPECT_TRUE(host.Faults().empty()); }
  simhost::Instance* Place(const char* gauge, uint32_t window = 0) {
    simhost::Instance* inst = host.Place(module, gauge, window, 0, 0, 0, 0);
    EXPECT_NE(inst, nullptr) << gauge;
    return inst;
  }
  std::string Text(simhost::Instance* inst, int index) {
    simhost::ElementReading r;
    EXPECT_TRUE(host.ReadElement(inst, index, &r));
    return r.text;
  }

  simhost::Host host;
  simhost::Module* module = nullptr;
};

TEST_F(WindowGaugesInHost, ClickSpotsToggleTheirWindowOrSelectTheView) {
  struct Case {
    const char* gauge;
    const char* tooltip;
    int window;  // -1: sends the view event instead
  } cases[] = {
      {"CS_FLT", "Select Forward Left View", 36},
      {"CS_REAR", "Select Rear View", 32},
      {"CS_MAIN", "Select Main View", -1},
      {"CS_MAINL", "Select Left Main Panel", -1},
      {"CS_MAINL2", "Select Left Main Panel", 0},
      {"CS_MAINR", "Select Right Main Panel", 38},
      {"CS_MAINR2", "Select Left Main Panel", -1},  // the system's own text
      {"CS_FUEL", "Toggle Fuel Selector Window", 24},
      {"CS_GPS", "Toggle GPS500 Window", 225},
      {"CS_STACK", "Toggle Stack Window", 15000},
      {"CS_CONFIG", "Toggle Configuration Control", 17000},
  };
  for (const Case& c : cases) Place(c.gauge);
  host.StartAll();
  for (const Case& c : cases) {
    simhost::Instance* spot = host.Find(c.gauge);
    EXPECT_EQ(host.Tooltip(spot, 50, 50), c.tooltip);
    host.ClearKeyLog();
    const bool before = c.window >= 0 && host.WindowVisible(uint32_t(c.window));
    EXPECT_TRUE(host.Mouse(spot, 50, 50, MOUSE_LEFTSINGLE)) << c.gauge;
    if (c.window < 0) {
      ASSERT_EQ(host.KeyLog().size(), 1u) << c.gauge;
      EXPECT_EQ(host.KeyLog()[0].id, 65674u);
      EXPECT_EQ(host.KeyLog()[0].value, 0u);
    } else {
      EXPECT_NE(host.WindowVisible(uint32_t(c.window)), before) << c.gauge;
      EXPECT_TRUE(host.KeyLog().empty()) << c.gauge;
    }
  }
}

TEST_F(WindowGaugesInHost, RightPanelsBringUpTheStackAndConfigurationOnce) {
  Place("CS_PR", 38);
  Place("CS_PRL", 39);
  Place("CS_PL", 37);
  Place("CS_STACK", 0);
  Place("CS_CONFIG", 0);
  host.StartAll();
  host.Panels()->panel_window_open_ident(38);
  EXPECT_TRUE(host.WindowVisible(0));
  host.Frame();
  EXPECT_TRUE(host.WindowVisible(15000));

  host.Panels()->panel_window_close_ident(15000);
  host.Panels()->panel_window_close_ident(38);
  host.Panels()->panel_window_open_ident(38);  // the second open: no stack
  host.Frame();
  EXPECT_FALSE(host.WindowVisible(15000));

  host.Panels()->panel_window_open_ident(39);  // closes 0, 37, 38, then brings back 0
  EXPECT_FALSE(host.WindowVisible(38));
  EXPECT_TRUE(host.WindowVisible(0));
  host.Frame();
  EXPECT_TRUE(host.WindowVisible(17000));

  host.Panels()->panel_window_open_ident(37);  // CS_PL closes the other three
  EXPECT_FALSE(host.WindowVisible(39));
}

TEST_F(WindowGaugesInHost, BothClocksShareOneSetOfTimers) {
  simhost::Instance* clock = Place("CLOCK");
  simhost::Instance* vc = Place("VC_CLOCK");
  host.SetToken(3, 7);
  host.SetToken(4, 5);
  host.SetToken(5, 9);
  host.StartAll();
  host.Frame();
  EXPECT_EQ(Text(clock, 1), "07:05:09");
  EXPECT_EQ(Text(clock, 2), "");

  const int kMode = 100, kStartStop = 150, kReset = 190;  // x of the buttons' centres
  EXPECT_TRUE(host.Mouse(clock, kMode, 185, MOUSE_LEFTSINGLE));
  EXPECT_TRUE(host.Mouse(vc, kStartStop, 197, MOUSE_LEFTSINGLE));  // the VC clock starts ET1
  for (int s = 10; s <= 12; ++s) {
    host.SetToken(5, s);
    host.Frame();
  }
  EXPECT_EQ(Text(clock, 1), "00:00:03");  // once a second with two clocks loaded
  EXPECT_EQ(Text(vc, 1), "00:00:03");
  EXPECT_EQ(Text(clock, 2), "ET1");

  EXPECT_TRUE(host.Mouse(clock, kMode, 185, MOUSE_LEFTSINGLE));  // ET2: stopped, zero
  host.Frame();
  EXPECT_EQ(Text(clock, 1), "00:00:00");
  EXPECT_EQ(Text(vc, 2), "ET2");
  EXPECT_TRUE(host.Mouse(clock, kMode, 185, MOUSE_LEFTSINGLE));   // time of day
  EXPECT_TRUE(host.Mouse(clock, kReset, 185, MOUSE_LEFTSINGLE));  // nothing in mode 0
  host.SetToken(5, 13);
  host.Frame();
  EXPECT_EQ(Text(clock, 1), "07:05:13");
  EXPECT_TRUE(host.Mouse(clock, kMode, 185, MOUSE_LEFTSINGLE));  // ET1 kept running
  host.Frame();
  EXPECT_EQ(Text(clock, 1), "00:00:04");

  EXPECT_TRUE(host.Mouse(clock, 150, 80, MOUSE_LEFTSINGLE));  // the face: clock window
  EXPECT_TRUE(host.WindowVisible(28));
  EXPECT_FALSE(host.Mouse(vc, 150, 80, MOUSE_LEFTSINGLE));  // the VC clock has no face area
}

TEST_F(WindowGaugesInHost, PlatesCompileTheTailNumberOnce) {
  simhost::Instance* plate = Place("ATCID");
  simhost::Instance* vc = Place("VC_ATCID");
  host.SetCalculator(true, "N64CT");
  host.StartAll();
  host.Frames(5);
  EXPECT_EQ(Text(plate, 1), "N64CT");
  EXPECT_EQ(Text(vc, 1), "N64CT");
  int precompiles = 0;
  for (const std::string& line : host.CalculatorLog())
    precompiles += line.rfind("precompile", 0) == 0 ? 1 : 0;
  EXPECT_EQ(precompiles, 2);  // one per plate, not one per update
}

}  // namespace

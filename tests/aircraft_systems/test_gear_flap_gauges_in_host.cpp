// The gear, flap, ignition, annunciator, fuel selector and CO gauges in the built cvt64sys.gau:
// lamps for the host's gear, flaps, alternators and starters, the lamp test through ANNTEST and
// ANNUN, tooltips, the events of the levers, keys and handles, the clear call before the
// starter, and the CO self-test's pictures.
#include <string>
#include <vector>

#include "cockpit_host_fixture.h"

namespace {

const uint32_t L = MOUSE_LEFTSINGLE, R = MOUSE_RIGHTSINGLE;

// The ids come back in the order of sending, and the log grows until it is cleared. Tests call
// ClearKeyLog first so that they compare only their own clicks.
std::vector<uint32_t> Keys(simhost::Host& host) {
  std::vector<uint32_t> keys;
  for (const simhost::KeyEvent& k : host.KeyLog()) keys.push_back(k.id);
  return keys;
}

// All three legs get the same extension, from 0 when up to 16383 when down and locked.
void Legs(simhost::Host& host, double v) {
  for (int t : {332, 333, 334}) host.SetToken(t, v);
}

TEST_F(CockpitInHost, GearLampsTooltipAndLeverEvent) {
  host.SetToken(769, 1.0);
  // Both levers stay high to keep the gear warning out of this test; at 9000 with the gear not
  // down, it would be raised.
  host.SetToken(152, 16383);
  host.SetToken(187, 16383);
  simhost::Instance* gear = Gauge("GEAR");
  ASSERT_NE(gear, nullptr);
  struct Step {
    double handle, leg;
    bool transit, legLamps, handleUp;
    const char* tooltip;
  } steps[] = {
      {0, 0, false, false, true, "Gear Up"},
      {1, 4000, true, false, false, "Gear going Down"},
      {1, 16383, false, true, false, "Gear Down and Locked"},
      {0, 9000, true, false, true, "Gear going Up"},
  };
  // Element 1 is the transit lamp, 2 to 4 the leg lamps, 5 the lowered handle and 6 the raised
  // one. Between the end stops the handle decides the text: a leg at 4000 with the handle at 1 is
  // going down, and at 9000 with the handle at 0 going up.
  for (const Step& s : steps) {
    host.SetToken(331, s.handle);
    Legs(host, s.leg);
    host.Frame();
    EXPECT_EQ(!Hidden(gear, 1), s.transit) << s.tooltip;
    for (int e : {2, 3, 4}) EXPECT_EQ(!Hidden(gear, e), s.legLamps) << s.tooltip << e;
    EXPECT_EQ(!Hidden(gear, 6), s.handleUp) << s.tooltip;
    EXPECT_EQ(!Hidden(gear, 5), !s.handleUp) << s.tooltip;
    EXPECT_EQ(host.Tooltip(gear, 70, 100), s.tooltip);
  }
  host.ClearKeyLog();
  EXPECT_TRUE(host.Mouse(gear, 70, 100, L));
  EXPECT_EQ(Keys(host), std::vector<uint32_t>{0x10022});
  // No power: the lamps go dark, the 2D lever stays.
  host.SetToken(769, 0.0);
  host.Frame();
  for (int e : {1, 2, 3, 4}) EXPECT_TRUE(Hidden(gear, e)) << e;
  EXPECT_FALSE(Hidden(gear, 6));
}

TEST_F(CockpitInHost, LampTestLightsGearFlapsAndAnnunciatorWhilePowered) {
  host.SetToken(769, 1.0);
  // Working alternators, high levers and locked legs leave the annunciator dark, so the lamps that
  // light later are due to the test switch alone.
  host.SetToken(762, 20.0);  // both alternators giving current
  host.SetToken(764, 20.0);
  host.SetToken(152, 16383);
  host.SetToken(187, 16383);
  Legs(host, 16383);
  simhost::Instance* test = Gauge("ANNTEST");
  simhost::Instance* annun = Gauge("ANNUN");
  simhost::Instance* gear = Gauge("GEAR");
  simhost::Instance* flaps = Gauge("FLAPS");
  ASSERT_TRUE(test && annun && gear && flaps);
  host.Frame();
  for (int e = 1; e <= 6; ++e) EXPECT_TRUE(Hidden(annun, e)) << e;
  EXPECT_TRUE(Hidden(gear, 1));
  for (int e = 1; e <= 3; ++e) EXPECT_TRUE(Hidden(flaps, e)) << e;

  // The switch works only while held: the press starts the test and the separate release event
  // ends it.
  EXPECT_TRUE(host.Mouse(test, 26, 26, L));
  host.Frame();
  for (int e = 1; e <= 6; ++e) EXPECT_FALSE(Hidden(annun, e)) << e;
  // The transit lamp and the leg lamps are lit together here, which no gear position gives by
  // itself.
  for (int e = 1; e <= 4; ++e) EXPECT_FALSE(Hidden(gear, e)) << e;
  for (int e = 1; e <= 3; ++e) EXPECT_FALSE(Hidden(flaps, e)) << e;
  host.SetToken(769, 0.0);  // no power: no test
  host.Frame();
  for (int e = 1; e <= 6; ++e) EXPECT_TRUE(Hidden(annun, e)) << e;
  EXPECT_TRUE(Hidden(gear, 1));
  // Power returns before the button is released, so the dark lamp afterwards is due to the release
  // and not to missing power.
  host.SetToken(769, 1.0);
  EXPECT_TRUE(host.Mouse(test, 26, 26, MOUSE_LEFTRELEASE));
  host.Frame();
  EXPECT_TRUE(Hidden(annun, 1));

  // ANNUN's own area is a test switch too (it writes no position variable).
  EXPECT_TRUE(host.Mouse(annun, 300, 25, R));
  host.Frame();
  EXPECT_FALSE(Hidden(annun, 1));
  // The variable must stay 0 because a click on ANNUN lights the lamps without moving the separate
  // switch.
  EXPECT_EQ(host.Named("CVR22annuntest_pos"), 0.0);
  EXPECT_TRUE(host.Mouse(annun, 300, 25, MOUSE_RIGHTRELEASE));
  host.Frame();
  EXPECT_TRUE(Hidden(annun, 1));
  EXPECT_EQ(host.Tooltip(annun, 300, 25), "Annunciator Test Switch");
}

TEST_F(CockpitInHost, AnnunciatorLampsFollowAlternatorsStartersAndTheGearWarning) {
  host.SetToken(769, 1.0);
  host.SetToken(762, 0.0);
  host.SetToken(764, 15.0);
  host.SetIntToken(132, 4);  // engine 1 starting
  host.SetIntToken(167, 3);
  // One retarded lever is enough for the warning while the gear is up, even with the other lever
  // at full.
  host.SetToken(152, 9000);  // engine 1 retarded with the gear up
  host.SetToken(187, 16383);
  host.SetUnits("feet", 55);
  host.SetAircraftVarValue(0xAC, 12.0, 1);
  simhost::Instance* gear = Gauge("GEAR");
  simhost::Instance* annun = Gauge("ANNUN");
  ASSERT_TRUE(gear && annun);
  host.SetToken(1, 200);
  host.Frame();
  EXPECT_FALSE(Hidden(annun, 5));  // alternator 1 gives nothing
  EXPECT_TRUE(Hidden(annun, 4));
  EXPECT_FALSE(Hidden(annun, 3));  // a starter engaged
  EXPECT_FALSE(Hidden(annun, 2));  // the aircraft variable above 0
  EXPECT_TRUE(Hidden(annun, 1));
  // The gear warning blinks three ticks lit, three dark, on the host's tick counter.
  std::vector<bool> lit;
  // The loop begins at the tick already shown by the frame above, and repeating a tick must not
  // advance the blink. Ticks 200 to 202 are lit, 203 to 205 dark, and the pattern then repeats up
  // to 211.
  for (int tick = 200; tick < 212; ++tick) {
    host.SetToken(1, tick);
    host.Frame();
    lit.push_back(!Hidden(annun, 6));
  }
  const std::vector<bool> expected = {true, true, true, false, false, false,
                                      true, true, true, false, false, false};
  EXPECT_EQ(lit, expected);
  // Gear down and locked: no warning.
  Legs(host, 16383);
  // The warning rests on gear state that is worked out from the legs. Two frames let ANNUN see the
  // new state in whichever order the gauges update.
  host.Frame();
  host.Frame();
  EXPECT_TRUE(Hidden(annun, 6));
}

TEST_F(CockpitInHost, FlapLeverLampsTooltipAndEvents) {
  host.SetToken(769, 1.0);
  simhost::Instance* flaps = Gauge("FLAPS");
  ASSERT_NE(flaps, nullptr);
  struct Step {
    double position, handle;
    int lamp;
    double handleImage;
    const char* tooltip;
  } steps[] = {{0, 0, 0, 0, "Flaps Up"},
               {8500, 8500, 2, 1, "Flaps Approach"},
               {12000, 16383, 3, 2, "Flaps in transit to Down"},
               {16384, 16383, 1, 2, "Flaps Down"}};
  // Element 1 is the down lamp, 2 approach and 3 transit. A lamp of 0 matches no element, so flaps
  // up expects all three dark. The handle picture follows the lever alone: at position 12000 with
  // the lever at 16383 it is already 2 while the transit lamp is lit.
  for (const Step& s : steps) {
    host.SetToken(329, s.position);
    host.SetToken(328, s.handle);
    host.Frame();
    for (int e = 1; e <= 3; ++e) EXPECT_EQ(!Hidden(flaps, e), e == s.lamp) << s.tooltip << e;
    EXPECT_EQ(Element(flaps, 4).value, s.handleImage) << s.tooltip;
    EXPECT_EQ(host.Tooltip(flaps, 100, 70), s.tooltip);
  }
  host.ClearKeyLog();
  EXPECT_TRUE(host.Mouse(flaps, 100, 70, L));
  EXPECT_TRUE(host.Mouse(flaps, 100, 70, R));
  EXPECT_EQ(Keys(host), (std::vector<uint32_t>{65758, 65759}));
}

TEST_F(CockpitInHost, IgnitionKeyCallsClearBeforeTheStarter) {
  // The clear call needs the battery on, both engines stopped and the key at BOTH, so all of these
  // are set up before the first click.
  host.SetToken(364, 1.0);
  host.SetToken(135, 0.0);
  host.SetToken(170, 0.0);
  host.SetIntToken(132, 3);  // BOTH
  // The call made at second 30 sets a deadline two seconds later. Clicks at 30 and 31 send
  // nothing, and only the frame at 32 arms the starter for the third click.
  host.SetToken(5, 30);
  simhost::Instance* key = Gauge("IGN1");
  ASSERT_NE(key, nullptr);
  host.Frame();
  EXPECT_EQ(Element(key, 1).value, 3.0);
  host.ClearKeyLog();
  EXPECT_TRUE(host.Mouse(key, 40, 40, R));
  EXPECT_TRUE(Keys(host).empty());  // only the clear call; the key stays
  host.SetToken(5, 31);
  // The frame is what compares the clock with the deadline; a changed token without a frame would
  // leave the key waiting.
  host.Frame();
  EXPECT_TRUE(host.Mouse(key, 40, 40, R));
  EXPECT_TRUE(Keys(host).empty());  // still waiting
  host.SetToken(5, 32);
  host.Frame();
  EXPECT_TRUE(host.Mouse(key, 40, 40, R));
  EXPECT_EQ(Keys(host), std::vector<uint32_t>{0x1024F});
  host.ClearKeyLog();
  EXPECT_TRUE(host.Mouse(key, 40, 40, L));
  EXPECT_EQ(Keys(host), std::vector<uint32_t>{0x1024E});
  struct Image {
    int position;
    double image;
  } images[] = {{0, 0}, {1, 2}, {2, 1}, {3, 3}, {4, 4}, {7, 3}};
  // Positions 1 and 2 use pictures 2 and 1, in swapped order. Position 7 has no picture of its own
  // and falls back to 3, the one for BOTH.
  for (const Image& i : images) {
    host.SetIntToken(132, i.position);
    host.Frame();
    EXPECT_EQ(Element(key, 1).value, i.image) << i.position;
  }
  // IGN2 is its twin on engine 2.
  simhost::Instance* key2 = Gauge("IGN2");
  ASSERT_NE(key2, nullptr);
  // The key is at 1 and not at BOTH, so the right click sends its event at once, with no clear
  // call in between.
  host.SetIntToken(167, 1);
  host.Frame();
  host.ClearKeyLog();
  EXPECT_TRUE(host.Mouse(key2, 40, 40, L));
  EXPECT_TRUE(host.Mouse(key2, 40, 40, R));
  EXPECT_EQ(Keys(host), (std::vector<uint32_t>{0x10250, 0x10251}));
  EXPECT_EQ(host.Header(key2)->mouse_rect[0].help_id, 43845);
}

TEST_F(CockpitInHost, FuelSelectorHandlesSendTheirPositionsEvents) {
  host.SetIntToken(422, 1);
  host.SetIntToken(461, 1);
  simhost::Instance* fuel = Gauge("FUELSLCT");
  ASSERT_NE(fuel, nullptr);
  host.Frame();
  // Element 2 is the left handle, fed by token 422, and element 1 the right handle, fed by token
  // 461.
  EXPECT_EQ(Element(fuel, 2).value, 1.0);
  EXPECT_EQ(Element(fuel, 1).value, 1.0);
  host.ClearKeyLog();
  const int lx = 130, ly = 240, rx = 400, ry = 240;
  EXPECT_TRUE(host.Mouse(fuel, lx, ly, R));  // left handle to 2
  EXPECT_TRUE(host.Mouse(fuel, lx, ly, R));  // at its stop: sent again
  EXPECT_TRUE(host.Mouse(fuel, rx, ry, L));  // right handle to 0
  EXPECT_TRUE(host.Mouse(fuel, rx, ry, R));
  // The left handle goes from 1 to 2 and repeats that position's event at the stop. The right
  // handle goes from 1 to 0 and back to 1, which gives two different events.
  EXPECT_EQ(Keys(host), (std::vector<uint32_t>{0x101A6, 0x101A6, 0x103D6, 0x103D5}));
  // A frame lets the selector tokens override what the clicks did: the left handle stood at 2 and
  // drops to 0. The right handle was clicked back to 1 and keeps it, since 3 is no position for
  // that side.
  host.SetIntToken(422, 0);
  host.SetIntToken(461, 3);  // no position: the right handle keeps its own
  host.Frame();
  EXPECT_EQ(Element(fuel, 2).value, 0.0);
  EXPECT_EQ(Element(fuel, 1).value, 1.0);
  EXPECT_EQ(host.Tooltip(fuel, lx, ly), "Left Fuel Selector");
  EXPECT_EQ(host.Tooltip(fuel, rx, ry), "");
}

TEST_F(CockpitInHost, CoSelfTestRunsThroughItsPicturesAndStops) {
  host.SetToken(5, 10);
  host.SetToken(1, 100);
  simhost::Instance* co = Gauge("CO");
  ASSERT_NE(co, nullptr);
  host.Frame();
  for (int e : {2, 3, 4}) EXPECT_TRUE(Hidden(co, e)) << e;
  EXPECT_EQ(host.Tooltip(co, 220, 190), "CO Test Switch");
  EXPECT_TRUE(host.Mouse(co, 220, 190, L));
  host.Frame();
  EXPECT_FALSE(Hidden(co, 2));
  // The ticks advance by two because a blink changes only once its deadline is passed, not when it
  // is reached. Seven changes, at 102 to 114, take the lit alarm to dark, and the last one also
  // brings up element 4 in the same frame.
  for (int tick = 102; tick <= 114; tick += 2) {
    host.SetToken(1, tick);
    host.Frame();
  }
  EXPECT_TRUE(Hidden(co, 2));
  EXPECT_FALSE(Hidden(co, 4));
  host.SetToken(5, 11);
  host.Frame();
  EXPECT_TRUE(Hidden(co, 4));
  EXPECT_FALSE(Hidden(co, 3));
  // Element 4 gave way to element 3 at second 11. That picture stays through second 16 and goes at
  // 17, which ends the test.
  host.SetToken(5, 17);
  host.Frame();
  EXPECT_TRUE(Hidden(co, 3));
}

TEST_F(CockpitInHost, VirtualCockpitGearWarnsWhenLoadedBeforeThePanel) {
  simhost::Instance* vc = host.Place(module, "VC_GEAR", 1, 0, 0, 0, 0);
  ASSERT_NE(vc, nullptr);
  // Starting the virtual cockpit gauge first is what raises the message box, so the order of the
  // two Start calls is the subject of this test.
  host.Start(vc);  // before KEYBOARD's install
  // This has to be an ASSERT, because the next lines read the first box and would reach past an
  // empty list.
  ASSERT_EQ(host.Boxes().size(), 1u);
  EXPECT_EQ(host.Boxes()[0].caption, "Corvale Tarvik 64");
  EXPECT_EQ(host.Boxes()[0].type, 0x30u);
  EXPECT_EQ(host.Boxes()[0].text.substr(0, 49),
            "You are loading the aircraft with a view other th");
  host.Start(keyboard);
  // The count is still one, so KEYBOARD's later start adds no second box.
  EXPECT_EQ(host.Boxes().size(), 1u);
  host.SetToken(769, 0.0);
  host.Frame();
  // Without power this gauge hides both handle pictures, whereas the 2D GEAR keeps its lever
  // visible.
  EXPECT_TRUE(Hidden(vc, 5));
  EXPECT_TRUE(Hidden(vc, 6));
  // The text names the lever and not the gear's position, unlike the tooltip of GEAR.
  EXPECT_EQ(host.Tooltip(vc, 60, 100), "Gear Lever");
}

}  // namespace

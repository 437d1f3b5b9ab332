// The SN3308 bezel's rules on a live state machine with a recording top and current state:
// buttons through the repeat table (press, held, past the delay, repeat, release), the NAV
// right click, knobs (clicks, wheel, SimpleMouse halves), key commands (each press followed by
// its release), the dimmer and the navigation-source tooltip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "button_repeat.h"
#include "clock.h"
#include "display_state_machine.h"
#include "sn3308_bezel.h"

namespace {

uint32_t g_now = 5000;
// Time moves only when a test changes g_now, so hold times are exact and no test has to wait.
uint32_t DrivenClock() { return g_now; }

std::vector<DisplayEventWord> g_current;  // words the current state received
int32_t RecordCurrent(DisplayEventWord w, DisplayArg, DisplayArg) {
  // Words with another upper half are dropped, so entry and tick traffic of the state machine does
  // not disturb the comparisons.
  if ((w & 0xFFFF0000u) == SM_BUTTON) g_current.push_back(w);
  return 0;
}
int32_t TopEntry(DisplayEventWord, DisplayArg, DisplayArg) { return 0; }

class Sn3308BezelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock is replaced before the machine and the repeat table are set up, so that a time
    // they may read already comes from g_now.
    SetClockSource(DrivenClock);
    g_now = 5000;
    g_current.clear();
    top = DisplayState{TopEntry, {}};
    page = DisplayState{RecordCurrent, {}};
    DisplayStateMachineInit(&machine, &top);
    DisplayStateMachineStart(&machine);
    // Moves on from top, whose handler records nothing, to page, whose handler fills g_current.
    DisplayGoto(&machine, &page);
    // Sets the hold delay to 1500 ms, which the times in the tests are chosen around: 400 lies
    // within it and 1600 past it.
    ButtonRepeatReset(1500);
    Sn3308BezelInit(&bezel);
  }
  void TearDown() override {
    DisplayStateMachineStop(&machine);
    // Null takes DrivenClock out again, so later tests do not run on the frozen time.
    SetClockSource(nullptr);
  }
  // Returns what one tick delivers from the queue. Clearing comes first, so words that were
  // dispatched without a tick are lost here; tests for those read g_current directly.
  std::vector<DisplayEventWord> Drain() {
    g_current.clear();
    DisplayStateMachineTick(&machine);
    return g_current;
  }
  void RunKey(const char* name) {
    const Sn3308KeyCommandRow* c = Sn3308FindKeyCommand(name);
    // A failed ASSERT leaves this helper but not the calling test, which goes on to its next line.
    ASSERT_NE(nullptr, c) << name;
    bool knobClick = false;
    Sn3308KeyCommandRun(*c, &bezel, &machine, &knobClick);
  }
  DisplayState top{}, page{};
  DisplayStateMachine machine{};
  Sn3308Bezel bezel{};
};

DisplayEventWord Button(uint32_t code) { return SM_BUTTON | code; }

// The low byte of the word is the button and the next one the phase: for MAP, 0x002 is the press,
// 0x202 held, 0x302 past the delay and 0x102 the release. After 0x302 at 1600 ms the reports at
// 1700 and 1800 ms give 0x202 again.
TEST_F(Sn3308BezelTest, ButtonPressHoldRepeatReleaseByTheRepeatTable) {
  struct Step {
    uint32_t atMs;
    uint32_t flags;
    int expected;  // queued word's code, -1 nothing
    bool click;
  } steps[] = {
      {0, MOUSE_LEFTSINGLE, 0x002, true},       // press
      {200, MOUSE_DOWN_REPEAT, 0x202, false},   // held
      {400, MOUSE_DOWN_REPEAT, -1, false},      // held within the delay: nothing
      {1600, MOUSE_DOWN_REPEAT, 0x302, false},  // past the delay, once
      {1700, MOUSE_DOWN_REPEAT, 0x202, false},  // the repeat
      {1800, MOUSE_DOWN_REPEAT, 0x202, false}, {1900, MOUSE_LEFTRELEASE, 0x102, false},  // release
      {2000, MOUSE_LEFTRELEASE, -1, false},  // a second release reports nothing
  };
  for (const Step& s : steps) {
    // Step times count from the start value 5000, so the step at 1600 runs at 6600.
    g_now = 5000 + s.atMs;
    const Sn3308ButtonEffects fx = Sn3308Button(&bezel, &machine, kSndlMap, s.flags);
    EXPECT_EQ(s.click, fx.buttonClick) << s.atMs;
    EXPECT_FALSE(fx.cycleDevice);
    // Draining after each step ties a word to the mouse report that caused it.
    const std::vector<DisplayEventWord> got = Drain();
    if (s.expected < 0) {
      EXPECT_TRUE(got.empty()) << s.atMs;
    } else {
      ASSERT_EQ(1u, got.size()) << s.atMs;
      EXPECT_EQ(Button(uint32_t(s.expected)), got[0]) << s.atMs;
    }
  }
}

TEST_F(Sn3308BezelTest, NavRightClickCyclesTheDeviceAndQueuesNothing) {
  Sn3308ButtonEffects fx = Sn3308Button(&bezel, &machine, kSndlNav, MOUSE_RIGHTSINGLE);
  EXPECT_TRUE(fx.cycleDevice);
  fx = Sn3308Button(&bezel, &machine, kSndlNav, MOUSE_RIGHTRELEASE);
  EXPECT_FALSE(fx.cycleDevice);
  // Covers the release as well as the click: a lone release word would reach the display without a
  // press before it.
  EXPECT_TRUE(Drain().empty());
  // The left click still presses NAV.
  Sn3308Button(&bezel, &machine, kSndlNav, MOUSE_LEFTSINGLE);
  EXPECT_EQ(std::vector<DisplayEventWord>{Button(kSndlNav)}, Drain());
}

TEST_F(Sn3308BezelTest, KnobsStepTheirCountersAndDispatchAtOnce) {
  // With simpleMouse 0 the mouse button decides: left steps down and right steps up, wherever x
  // lies. With 1 the position decides, so a middle click at 20 of 500 steps the course down and a
  // left click at 40 steps it up.
  struct Case {
    bool heading;
    int32_t simpleMouse;
    bool hasPoint;
    int x, width;
    uint32_t flags;
    uint32_t code;
    bool click;
  } cases[] = {
      {false, 0, true, 60, 500, MOUSE_LEFTSINGLE, kSndlCourseDown, true},
      {false, 0, true, 10, 500, MOUSE_RIGHTSINGLE, kSndlCourseUp, true},
      {false, 0, false, 0, 0, MOUSE_WHEEL_DOWN, kSndlCourseDown, true},
      {true, 0, false, 0, 0, MOUSE_WHEEL_UP, kSndlHeadingUp, true},
      {true, 0, true, 10, 500, MOUSE_MIDDLESINGLE, 0, false},
      // SimpleMouse: the half decides, before the middle-click test; x scaled by the width.
      {false, 1, true, 20, 500, MOUSE_MIDDLESINGLE, kSndlCourseDown, true},
      {false, 1, true, 40, 500, MOUSE_LEFTSINGLE, kSndlCourseUp, true},
      {true, 1, true, 20, 250, MOUSE_LEFTSINGLE, kSndlHeadingUp, true},      // 20 of 250 = 40
      {true, 1, false, 400, 500, MOUSE_LEFTSINGLE, kSndlHeadingDown, true},  // no point
  };
  for (const Case& c : cases) {
    const Sn3308KnobAction a =
        Sn3308KnobMouse(c.heading, c.simpleMouse, c.hasPoint, c.x, c.width, c.flags);
    EXPECT_EQ(c.code, a.code);
    EXPECT_EQ(c.click, a.knobClick);
  }
  // Dispatch: the current state gets the word at once, and the counter moves by 2.
  Sn3308Button(&bezel, &machine, kSndlCourseUp, MOUSE_RIGHTSINGLE);
  // Read without Drain, because a knob word does not wait for the tick and Drain would clear it.
  EXPECT_EQ(std::vector<DisplayEventWord>{Button(kSndlCourseUp)}, g_current);
  EXPECT_DOUBLE_EQ(10.0, bezel.courseKnob);
  // One step is 9 degrees. The counter went from 8 to 10, so the image turned from 72 to 90
  // degrees, which is 18.
  EXPECT_DOUBLE_EQ(18.0, Sn3308KnobRotation(bezel.courseKnob) - Sn3308KnobRotation(8.0));
  g_current.clear();
  Sn3308Button(&bezel, &machine, kSndlHeadingDown, MOUSE_LEFTSINGLE);
  EXPECT_EQ(std::vector<DisplayEventWord>{Button(kSndlHeadingDown)}, g_current);
  EXPECT_DOUBLE_EQ(12.0, bezel.headingKnob);
  EXPECT_DOUBLE_EQ(0.0, Sn3308KnobRotation(40.0));  // 40 steps make a turn
}

TEST_F(Sn3308BezelTest, QuickKeyCommandPressesAreSeparatePresses) {
  // Three quick QVXSNDL_MAP presses must not read as MAP held (which turns the map off).
  for (int i = 0; i < 3; ++i) {
    // The presses are 100 ms apart, far inside the 1500 ms delay, so they would merge into a hold
    // if the release were not sent with each press.
    g_now += 100;
    RunKey("QVXSNDL_MAP");
  }
  // Now the gap is longer than the delay. A press that was still open would be reported as 0x302
  // here instead of a new 0x002.
  g_now += 1600;
  RunKey("QVXSNDL_MAP");
  // Four pairs of press and release, handed over in order by a single tick, so the queue must hold
  // at least eight words.
  const std::vector<DisplayEventWord> expected = {Button(0x002), Button(0x102), Button(0x002),
                                                  Button(0x102), Button(0x002), Button(0x102),
                                                  Button(0x002), Button(0x102)};
  EXPECT_EQ(expected, Drain());
}

TEST_F(Sn3308BezelTest, KeyCommandsByKind) {
  RunKey("QVXSNDL_CRS_INC");
  RunKey("QVXSNDL_HDG_DEC");
  // Knob commands reach the current state at once, so they are checked before a tick.
  EXPECT_EQ((std::vector<DisplayEventWord>{Button(kSndlCourseUp), Button(kSndlHeadingDown)}),
            g_current);
  RunKey("QVXSNDL_BRT_DEC");
  RunKey("QVXSNDL_BRT_INC");
  // Brightness commands wait in the queue until the tick, and unlike the MAP command they leave no
  // release word.
  EXPECT_EQ((std::vector<DisplayEventWord>{Button(14), Button(15)}), Drain());
  EXPECT_EQ(nullptr, Sn3308FindKeyCommand("qvxsndl_map"));  // case-sensitive
  EXPECT_EQ(nullptr, Sn3308FindKeyCommand("QVXSNDL_UNKNOWN"));
  EXPECT_EQ(kKeyPopup, Sn3308FindKeyCommand("QVXSNDL_POPUP_RIGHT")->kind);
  // For a popup command the argument is the mouse flag of the matching click.
  EXPECT_EQ(MOUSE_RIGHTSINGLE, Sn3308FindKeyCommand("QVXSNDL_POPUP_RIGHT")->arg);
  EXPECT_EQ(kKeyToggleGpsNames, Sn3308FindKeyCommand("QVXSNDL_TOGGLE_GPSNAMES")->kind);
  // The binding order of the settings file's commands.
  EXPECT_STREQ("QVXSNDL_NAV", kSn3308KeyCommands[0].name);
  EXPECT_STREQ("QVXSNDL_AB", kSn3308KeyCommands[5].name);
  EXPECT_STREQ("QVXSNDL_VUE", kSn3308KeyCommands[6].name);
  EXPECT_STREQ("QVXSNDL_TOGGLE_GPSNAMES", kSn3308KeyCommands[17].name);
}

// The first argument is the SimpleMouse setting. With 0 the mouse button wins over the position: a
// left click at 40 of 45 still dims.
TEST_F(Sn3308BezelTest, DimmerHalvesAndClicks) {
  EXPECT_EQ(-1, Sn3308DimmerMouse(0, true, 40, 45, MOUSE_LEFTSINGLE));
  EXPECT_EQ(1, Sn3308DimmerMouse(0, true, 0, 45, MOUSE_RIGHTSINGLE));
  EXPECT_EQ(-1, Sn3308DimmerMouse(0, false, 0, 0, MOUSE_WHEEL_DOWN));
  EXPECT_EQ(1, Sn3308DimmerMouse(0, false, 0, 0, MOUSE_WHEEL_UP));
  EXPECT_EQ(0, Sn3308DimmerMouse(0, false, 0, 0, MOUSE_MIDDLESINGLE));
  // With 1 the half wins over the button, and the border lies between 21 and 22 of 45.
  EXPECT_EQ(-1, Sn3308DimmerMouse(1, true, 21, 45, MOUSE_RIGHTSINGLE));
  EXPECT_EQ(1, Sn3308DimmerMouse(1, true, 22, 45, MOUSE_LEFTSINGLE));
  EXPECT_EQ(1, Sn3308DimmerMouse(1, true, 11, 0 + 22, MOUSE_LEFTSINGLE));  // 11 of 22 = 22.5
}

TEST(Sn3308Tooltips, NavSourceText) {
  char buf[64];
  EXPECT_STREQ("Nav Source: NAV1", Sn3308NavSourceTooltipText(0, "GPS", buf, sizeof buf));
  // A source of -1 with no device name reads as NAV1; in the first case the name GPS is ignored
  // because the source is 0.
  EXPECT_STREQ("Nav Source: NAV1", Sn3308NavSourceTooltipText(-1, nullptr, buf, sizeof buf));
  EXPECT_STREQ("Nav Source: NAV2", Sn3308NavSourceTooltipText(1, nullptr, buf, sizeof buf));
  EXPECT_STREQ("Nav Source: 530", Sn3308NavSourceTooltipText(2, "530", buf, sizeof buf));
  // A null name must give the bare prefix and not be read as a string.
  EXPECT_STREQ("Nav Source: ", Sn3308NavSourceTooltipText(2, nullptr, buf, sizeof buf));
}

// Areas are addressed by index, and the Area enum of the host tests follows the same order, so
// moving a row would send those clicks to another control.
TEST(Sn3308MouseAreas, TheTwelveAreasInTableOrder) {
  EXPECT_STREQ("course knob", kSn3308MouseAreas[0].name);
  EXPECT_EQ(0xe0206000u, kSn3308MouseAreas[1].flags);
  EXPECT_EQ(kSndlNav, kSn3308MouseAreas[2].code);
  // The NAV area holds an insert instead of fixed words, since its tooltip changes with the
  // navigation source.
  EXPECT_STREQ("%1!s!", kSn3308MouseAreas[2].tooltip);
  EXPECT_EQ(0xa02a0000u, kSn3308MouseAreas[10].flags);
  EXPECT_EQ(kAreaScreen, kSn3308MouseAreas[11].handler);
  EXPECT_EQ(340, kSn3308MouseAreas[11].w);
}

}  // namespace

// The SN3308 display's states on a driven clock: the life cycle, the buttons of each page, the
// sub pages' timeouts, the advisory messages and the knobs.
#include <gtest/gtest.h>

#include <cstdlib>

#include "button_repeat.h"
#include "display_scenes.h"
#include "raster_state.h"
#include "display_states.h"
#include "sn3308_display.h"
#include "strike_buffer.h"

using namespace ehsitest;

namespace {

// Drives the display state machine through a simulated clock: a scene supplies the inputs, button
// events go in, time is stepped, and the results are read from the page code, g_sn3308 and
// sndlPrefs. These are globals shared by the tests, so a test begins by preparing or running a
// scene or by resetting the part it uses. Fixture tests start on a running display and stop the
// machine in TearDown; the life cycle tests start it themselves and must stop it at their end. A
// posted button takes effect in the next StepDisplay, while a dispatched one can be checked at
// once.
int32_t Page() { return g_sndlMachine.pageCode; }

class DisplayStates : public ::testing::Test {
 protected:
  void SetUp() override { RunToScene(BasicScene()); }
  void TearDown() override { DisplayStateMachineStop(&g_sndlMachine); }
  // Time passes in 50 ms slices rather than one jump, so timers expire in their normal order. A
  // duration that is no multiple of 50 is rounded up.
  static void Run(uint32_t ms) {
    for (uint32_t t = 0; t < ms; t += 50) StepDisplay(50);
  }
};

TEST(DisplayLifeCycle, OffSplashSelfTestNormalByTime) {
  PrepareScene(BasicScene());
  SceneFrame().powered = 0;
  StepDisplay(10);
  EXPECT_EQ(0x10000, Page()) << "off at start";
  SceneFrame().powered = 1;
  StepDisplay(10);
  ASSERT_EQ(0x20000, Page()) << "power on: splash";
  // Stage times count from here, after the 10 ms step that brought up the splash, so they are
  // offsets from power-on and not absolute clock values.
  const uint32_t on = ClockNow();
  struct Stage {
    uint32_t atMs;
    int32_t page;
  };
  // The splash's one-second timer first sees more than 5 s at its fifth expiry; the self-test
  // ends at the first of its 250 ms expiries that sees more than 8 s.
  const Stage stages[] = {{4900, 0x20000}, {5200, 0x30000}, {12900, 0x30000}, {13500, 1}};
  // The stages must stay in ascending time order, because the clock is never set back. Each wait
  // can overshoot by less than 50 ms, which the gaps around the page changes absorb: 4900 and 5200
  // enclose the end of the splash, 12900 and 13500 that of the self-test.
  for (const Stage& s : stages) {
    while (ClockNow() - on < s.atMs) StepDisplay(50);
    EXPECT_EQ(s.page, Page()) << "at " << s.atMs << " ms";
  }
  EXPECT_EQ(0.0f, g_sn3308.cardOffset) << "the self-test's card offset is gone";
  DisplayStateMachineStop(&g_sndlMachine);
}

TEST(DisplayLifeCycle, PowerCycledDuringTheSelfTestRestartsAtTheSplash) {
  PrepareScene(BasicScene());
  StepDisplay(10);
  while (Page() != 0x30000) StepDisplay(100);
  // Power is cut while the self-test page is up. A single step must reach the off page, and the
  // next power-on must begin at the splash instead of resuming the self-test.
  SceneFrame().powered = 0;
  StepDisplay(10);
  EXPECT_EQ(0x10000, Page());
  SceneFrame().powered = 1;
  StepDisplay(10);
  EXPECT_EQ(0x20000, Page());
  DisplayStateMachineStop(&g_sndlMachine);
}

TEST(DisplayLifeCycle, SelfTestCardWandersWithinItsBandInFloatingPoint) {
  // rand() scaled in floating point: -10 to -7 degrees whatever RAND_MAX is.
  PrepareScene(BasicScene());
  StepDisplay(10);
  while (Page() != 0x30000) StepDisplay(100);
  const uint32_t entered = ClockNow();
  for (unsigned start : {1u, 7u, 12345u}) {
    std::srand(start);
    while (ClockNow() - entered < 1500 + start % 7 * 300) StepDisplay(250);
    // The slew target is in radians, and 57.29578 is 180 / pi: a target of -0.1745 gives about -10
    // degrees. The limits are 0.001 wider than the band to allow for float rounding.
    const float deg = g_sn3308.selfTestSlew.target * 57.29578f;
    EXPECT_GE(deg, -10.001f);
    EXPECT_LE(deg, -6.999f);
  }
  DisplayStateMachineStop(&g_sndlMachine);
}

// One path of button presses and the page it must end on. A zero in second skips that press.
struct PageRow {
  const char* what;
  uint32_t first;   // button pressed on the normal page (0: none)
  uint32_t second;  // then on the page it led to (0: none)
  int32_t page;     // the page shown after
};

TEST_F(DisplayStates, ButtonsLeadToTheirPages) {
  const PageRow rows[] = {
      {"SHIFT: sub-function", 4, 0, 2},
      {"sub NAV: nav options", 4, 1, 4},
      {"sub MAP: map set-up", 4, 2, 0x80},
      {"sub BRG: bearing set-up", 4, 3, 16},
      {"sub SHIFT (ESC): normal", 4, 4, 1},
      {"sub SYNC (DTK): normal", 4, 5, 1},
      {"sub A-B (A=B): normal", 4, 6, 1},
      {"sub INC (WX): stormscope", 4, 7, 0x80},
      {"sub VUE: unhandled", 4, 9, 2},
      {"NAV: stays normal", 1, 0, 1},
      {"MAP, BRG, INC, DEC, VUE: normal", 9, 0, 1},
  };
  for (const PageRow& r : rows) {
    // A fresh scene for each row returns to the normal page and undoes what the previous row's
    // buttons changed.
    RunToScene(BasicScene());
    PressButton(r.first);
    if (r.second) PressButton(r.second);
    EXPECT_EQ(r.page, Page()) << r.what;
  }
}

TEST_F(DisplayStates, SetUpPagesLeaveByTheirEscapeButton) {
  const PageRow rows[] = {{"nav options: NAV", 1, 1, 1},
                          {"bearing set-up: BRG", 3, 3, 1},
                          {"stormscope: INC", 7, 7, 1},
                          {"map set-up: NAV", 2, 1, 1}};
  // Here both buttons of a row come after a SHIFT press: first picks the set-up page from the
  // sub-function page and second is that page's own way out. The check between them shows that the
  // page was really entered, since otherwise an ignored press would pass as an escape.
  for (const PageRow& r : rows) {
    RunToScene(BasicScene());
    PressButton(4);
    PressButton(r.first);
    ASSERT_NE(1, Page()) << r.what;
    PressButton(r.second);
    EXPECT_EQ(r.page, Page()) << r.what;
  }
}

TEST_F(DisplayStates, SubPagesTimeOutAfter20sWithoutAButton) {
  PressButton(4);
  PressButton(1);  // nav options
  Run(15000);
  PressButton(4);  // a flip restarts the timer
  // By now the page has been open for 30 s, but the last button was 15 s ago, so the 20 s limit
  // has not been reached.
  Run(15000);
  EXPECT_EQ(4, Page());
  // This makes 20.5 s since the flip, half a second past the limit.
  Run(5500);
  EXPECT_EQ(1, Page());
  // Map set-up in copy mode stays.
  PressButtons({4, 2, 9});
  // 45 s is more than twice the timeout, so a timer still running in copy mode would have closed
  // the page.
  Run(45000);
  EXPECT_EQ(0x80, Page());
  EXPECT_EQ(1, g_sn3308.mapSetupCopy);
}

TEST_F(DisplayStates, NormalPageButtonEffects) {
  // Bound to the first mode set for the whole test. It does not follow sndlAB, so after the A-B
  // press below it no longer names the selected set.
  SndlModeSet& set = sndlPrefs.sndlModesAB[0];
  set.sndlMapMemIdx = 2;
  set.sndlMapRangeIdx = 10;
  PressButton(9);
  EXPECT_EQ(1, set.modeArc) << "VUE: arc";
  PressButton(7);
  EXPECT_EQ(11, set.sndlMapRangeIdx) << "INC: range up";
  PressButtons({8, 8});
  EXPECT_EQ(9, set.sndlMapRangeIdx) << "DEC: range down";
  PressButton(2);
  EXPECT_EQ(3, set.sndlMapMemIdx) << "MAP: next memory with a filter";
  // The memory goes from 3 to 4, then skips the empty 5 and comes round to 0.
  PressButtons({2, 2});
  EXPECT_EQ(0, set.sndlMapMemIdx) << "past memory 4 (memory 5 is empty): map off";
  PressButton(7);
  EXPECT_EQ(9, set.sndlMapRangeIdx) << "the range stays while the map is off";
  PressButton(6);
  EXPECT_EQ(1, sndlPrefs.sndlAB) << "A-B";
  PressButton(1);
  EXPECT_EQ(1, g_sn3308.navSource) << "NAV: NAV1 -> NAV2";
  PressButton(1);
  EXPECT_EQ(2, g_sn3308.navSource) << "-> GPS1";
  PressButton(1);
  EXPECT_EQ(0, g_sn3308.navSource) << "-> NAV1";
}

TEST_F(DisplayStates, HoldingMapTurnsMapAndStormscopeOffHoldingBrgHidesThePointers) {
  SndlModeSet& set = sndlPrefs.sndlModesAB[0];
  set.sndlMapMemIdx = 2;
  g_sn3308.stormMode = 2;
  Strike s{1, 2, 3, 4, ClockNow()};
  StrikePush(s);
  // A held button carries its phase in the bits above the button number: 0x302 is 0x300 | 2, the
  // held form of MAP. The recorded strike must go too, not just the stormscope mode.
  PressButton(0x302);
  EXPECT_EQ(0, set.sndlMapMemIdx);
  EXPECT_EQ(0, g_sn3308.stormMode);
  EXPECT_EQ(0, StrikeCount());
  set.brgPointers = 3;
  PressButton(0x303);
  EXPECT_EQ(0, set.brgPointers);
}

TEST_F(DisplayStates, NavOptionsAndBearingSetUpFlipTheirSettings) {
  PressButtons({4, 1});
  // The settings are read before the flips and compared with their negation, so the test does not
  // depend on the defaults. This needs them to hold 0 or 1, as !x yields nothing else.
  const int32_t slew = sndlPrefs.nav_autoslew, ptr = sndlPrefs.nav_crsptr,
                bar = sndlPrefs.nav_devbar;
  PressButtons({4, 5, 6});
  EXPECT_EQ(!slew, sndlPrefs.nav_autoslew);
  EXPECT_EQ(!ptr, sndlPrefs.nav_crsptr);
  EXPECT_EQ(!bar, sndlPrefs.nav_devbar);
  // NAV leaves the nav options, SHIFT opens the sub-function page and BRG opens the bearing
  // set-up.
  PressButtons({1, 4, 3});
  SndlModeSet& set = sndlPrefs.sndlModesAB[0];
  set.brgIdx1 = -2;
  set.brgIdx2 = -2;
  // The list starts after -2 and ends on it, so the presses go once round the whole cycle. Pointer
  // 2 has no AUTO step: it goes from -2 straight to 0.
  const int32_t pointer1[] = {-1, 0, 1, 2, 14, -2};  // AUTO, NAV1, NAV2, GPS1, ADF1, off
  for (int32_t want : pointer1) {
    PressButton(4);
    EXPECT_EQ(want, set.brgIdx1);
  }
  const int32_t pointer2[] = {0, 1, 2, 14, -2};
  for (int32_t want : pointer2) {
    PressButton(6);
    EXPECT_EQ(want, set.brgIdx2);
  }
}

TEST_F(DisplayStates, SubFunctionWxWithoutTheWeatherModuleShowsItsMessage) {
  Scene s = BasicScene();
  s.weather = false;
  RunToScene(s);
  PressButtons({4, 7});
  EXPECT_EQ(2, Page());
  ASSERT_EQ(1, g_sn3308.messages.count);
  EXPECT_EQ(11, g_sn3308.messages.index[0]);
}

TEST_F(DisplayStates, MapSetUpEditsTheScratchpadAndCopiesIt) {
  SndlModeSet& set = sndlPrefs.sndlModesAB[0];
  set.sndlMapMemIdx = 0;
  // Memory 1 is the scratchpad. With no filter bit and no runway minimum it counts as empty, which
  // decides whether the map stays on when the page is left.
  sndlPrefs.sndlMapMem[1] = SndlMapMemory{0, 0};
  PressButtons({4, 2});
  EXPECT_EQ(1, set.sndlMapMemIdx) << "map memory 0 edits memory 1";
  PressButton(1);
  EXPECT_EQ(0, set.sndlMapMemIdx) << "both empty: the map goes off again";

  PressButtons({4, 2});
  PressButton(4);  // row 0, SHIFT: CIVIL
  // BRG moves the cursor from row 0 to row 1, so the same SHIFT button now changes the runway
  // index instead of the CIVIL bit.
  PressButton(3);
  PressButton(4);  // row 1, SHIFT: runway minimum + 1
  PressButton(5);  // row 1, SYNC: GRASS
  EXPECT_EQ(0x1 | 0x8, sndlPrefs.sndlMapMem[1].modes);
  EXPECT_EQ(1, sndlPrefs.sndlMapMem[1].rwylIdx);
  PressButton(9);  // copy mode
  PressButton(6);  // A-B: into memory 4 ("M-3")
  EXPECT_EQ(0x9, sndlPrefs.sndlMapMem[4].modes);
  EXPECT_EQ(0, g_sn3308.mapSetupCopy) << "a copy ends copy mode";
  // The copy has ended copy mode, so VUE has to enter it again before INC clears the scratchpad.
  PressButton(9);
  PressButton(7);  // INC in copy mode: clear the scratchpad
  EXPECT_EQ(0, sndlPrefs.sndlMapMem[1].modes);
  EXPECT_EQ(9, g_sn3308.messages.index[0]);
}

TEST_F(DisplayStates, HoldingIncInCopyModeRestoresTheDefaultMemories) {
  PressButtons({4, 2, 9});
  // A marker that differs from the default 0x80001, so the restore is visible when it happens.
  sndlPrefs.sndlMapMem[3].modes = 0x55;
  // The bezel's reports of a held INC every 100 ms, through the repeat table.
  ButtonRepeatReset(1500);
  // Each report goes through the repeat table, which turns a steady press into phases. Reports
  // that yield BTN_NONE post nothing, and the others go out with the phase bits added to button 7.
  // One report lasts 100 ms, so hold(40) is 4 s and the following hold(10) brings the press to 5
  // s.
  auto hold = [](int reports) {
    for (int i = 0; i < reports; ++i) {
      const int32_t phase = ButtonRepeatStep(7, 1);
      if (phase != BTN_NONE) DisplayPost(&g_sndlMachine, SM_BUTTON, 7u | uint32_t(phase));
      StepDisplay(100);
    }
  };
  hold(40);
  EXPECT_EQ(0x55, sndlPrefs.sndlMapMem[3].modes) << "held 4 s: not yet";
  hold(10);
  EXPECT_EQ(0x80001, sndlPrefs.sndlMapMem[3].modes);
  EXPECT_EQ(3, g_sn3308.messages.index[0]) << "DEFAULT MEMORIES 1 TO 4";
  EXPECT_EQ(BTN_NONE, ButtonRepeatStep(7, 1)) << "the rest of the press reports nothing";
}

TEST_F(DisplayStates, KnobStepsAccelerateAndAutoSlewBlocksTheCourseKnob) {
  // Everything but the rate is cleared, so that no slew left over from the scene moves the bug
  // while the knob steps are measured.
  g_sn3308.headingBugSlew = AngleSlew{0, 0, g_sn3308.headingBugSlew.rate, 0};
  g_sn3308.headingBug = 0;
  DisplayDispatch(&g_sndlMachine, SM_BUTTON, 13);
  EXPECT_FLOAT_EQ(1.0f, g_sn3308.headingBug);
  StepDisplay(100);
  DisplayDispatch(&g_sndlMachine, SM_BUTTON, 13);
  EXPECT_FLOAT_EQ(6.0f, g_sn3308.headingBug) << "100 ms after the first step: 5 degrees";
  // The pause ends the fast stepping. The next step takes 6 to 5, and the one after it, at the
  // same clock time, takes off 5 more and gives 0.
  StepDisplay(500);
  DisplayDispatch(&g_sndlMachine, SM_BUTTON, 12);
  DisplayDispatch(&g_sndlMachine, SM_BUTTON, 12);  // fast, wraps below 0
  EXPECT_FLOAT_EQ(0.0f, g_sn3308.headingBug);

  // Exact comparison is right here, because a blocked knob must leave the course untouched.
  const float course = g_sn3308.course;
  g_sn3308.autoslewActive = 1;
  DisplayDispatch(&g_sndlMachine, SM_BUTTON, 11);
  EXPECT_EQ(course, g_sn3308.course);
  EXPECT_EQ(6, g_sn3308.messages.index[0]) << "LEG/AUTO (AUTO SLEW) IS ON";
}

TEST_F(DisplayStates, BrightnessStepsBy4Within0To255AndSetsTheColours) {
  sndlPrefs.Brightness = 6;
  DisplayPost(&g_sndlMachine, SM_BUTTON, 14);
  StepDisplay(10);
  EXPECT_EQ(2, sndlPrefs.Brightness);
  // At brightness 2 the largest component, 0xFD, becomes 253 x 3 / 256 = 2. Five bits per channel
  // drop its low three bits, so white turns black.
  EXPECT_EQ(GfxRgb555(0x000000), g_sn3308.colourFill[kColourWhite]) << "c x 3 / 256 of 0xFD..";
  DisplayPost(&g_sndlMachine, SM_BUTTON, 14);
  StepDisplay(10);
  EXPECT_EQ(0, sndlPrefs.Brightness);
  // 253 + 4 would be 257, so this step checks the upper limit, as 2 - 4 did the lower one.
  sndlPrefs.Brightness = 253;
  DisplayPost(&g_sndlMachine, SM_BUTTON, 15);
  StepDisplay(10);
  EXPECT_EQ(255, sndlPrefs.Brightness);
  EXPECT_EQ(GfxRgb555(0xFDFFC7), g_sn3308.colourFill[kColourWhite]);
  EXPECT_EQ(GfxSpread(GfxRgb555(0xFDFFC7)), g_sn3308.colourLine[kColourWhite]);
}

TEST(DisplayMessages, NewestFirstEachFor2sNoDuplicatesAtMost31) {
  ClockSet(5000);
  MessageStackReset();
  EXPECT_EQ(0, MessageCurrent());
  MessagePush(3);
  MessagePush(9);
  MessagePush(3);  // already held
  EXPECT_EQ(2, g_sn3308.messages.count);
  struct Shown {
    uint32_t atMs;
    int32_t message;
  };
  // The second push of 3 must not move it to the front, so 9 is shown first. The times lie on both
  // sides of each 2 s change, and 4030 is late enough even if message 3's time starts at the 2010
  // reading.
  const Shown shown[] = {{0, 9}, {1990, 9}, {2010, 3}, {3990, 3}, {4030, 0}};
  const uint32_t t0 = ClockNow();
  for (const Shown& s : shown) {
    ClockSet(t0 + s.atMs);
    EXPECT_EQ(s.message, MessageCurrent()) << "at " << s.atMs << " ms";
  }
  MessageStackReset();
  // The stack is filled directly because MessagePush refuses duplicates. It holds just the values
  // 1 to 4, so 9 is refused for lack of room and not as a duplicate.
  for (int i = 0; i < 31; ++i) g_sn3308.messages.index[i] = 1 + i % 4;
  g_sn3308.messages.count = 31;
  MessagePush(9);
  EXPECT_EQ(31, g_sn3308.messages.count) << "a full stack takes nothing";
  EXPECT_EQ(1, g_sn3308.messages.index[0]);
}

}  // namespace

// The gear, flap, ignition, annunciator, fuel selector and CO logic: the gear warning and its
// callouts over an extension, lamps and texts for flap positions, the clear call before the
// starter, the gear warning blink across the tick counter's wrap, the handles and the CO test.
#include <gtest/gtest.h>

#include <vector>

#include "portable/gear_panel_model.h"

namespace {

GearInputs Approach(FLOAT64 handle, FLOAT64 leg) {
  GearInputs in{};
  in.handle = handle;
  in.legs[0] = in.legs[1] = in.legs[2] = leg;
  in.powerLever[0] = 9000;  // retarded
  in.powerLever[1] = 16000;
  in.audioAdvisory = 1.0;
  in.electricalPower = 1.0;
  return in;
}

TEST(GearPanelModel, ExtensionLoopsTheCheckCalloutThenAnnouncesGearDownOnce) {
  struct Step {
    FLOAT64 handle, leg, advisory;
    unsigned sounds;
    bool transitLamp, legLamps;
    const char* tooltip;
  } steps[] = {
      {0, 0, 1, kGearPlayCheckGearLooped, false, false, "Gear Up"},
      {1, 0, 1, kGearPlayCheckGearLooped, false, false, "Gear Up"},
      {1, 8000, 1, kGearPlayCheckGearLooped, true, false, "Gear going Down"},
      {1, 16383, 1, kGearPlayGearDown | kGearStopCheckGear, false, true, "Gear Down and Locked"},
      {1, 16383, 1, kGearStopCheckGear, false, true, "Gear Down and Locked"},
      {0, 9000, 1, kGearPlayCheckGearLooped, true, false, "Gear going Up"},
      {1, 16383, 1, kGearPlayGearDown | kGearStopCheckGear, false, true, "Gear Down and Locked"},
      // Advisories off: no sound, the lamps as before.
      {0, 9000, 0, kGearStopCheckGear, true, false, "Gear going Up"},
  };
  GearWarningState s{};
  for (const Step& st : steps) {
    GearInputs in = Approach(st.handle, st.leg);
    in.audioAdvisory = st.advisory;
    const GearPicture p = GearStep(&s, in, false);
    EXPECT_EQ(p.sounds, st.sounds) << st.handle << " " << st.leg;
    EXPECT_EQ(p.shown[1], st.transitLamp) << st.leg;
    EXPECT_EQ(p.shown[2] && p.shown[3] && p.shown[4], st.legLamps) << st.leg;
    EXPECT_EQ(p.shown[6], st.handle == 0) << st.leg;
    EXPECT_EQ(p.shown[5], st.handle != 0) << st.leg;
    EXPECT_STREQ(GearTooltipText(s, st.handle), st.tooltip);
  }
}

TEST(GearPanelModel, DownAtLoadTestAndPower) {
  GearWarningState s{};
  const FLOAT64 down[3] = {16383, 16383, 16383};
  GearInstall(&s, down);
  EXPECT_EQ(GearStep(&s, Approach(1, 16383), false).sounds, unsigned(kGearStopCheckGear));
  GearInputs in = Approach(1, 0);
  in.powerLever[0] = in.powerLever[1] = 16383;  // cruise: no warning
  in.annunciatorTest = 1.0;
  GearPicture p = GearStep(&s, in, false);
  EXPECT_EQ(p.sounds, unsigned(kGearStopCheckGear));
  for (int e = 1; e <= 4; ++e) EXPECT_TRUE(p.shown[e]) << e;
  in.electricalPower = 0.0;
  p = GearStep(&s, in, true);
  for (int e = 1; e <= 6; ++e) EXPECT_FALSE(p.shown[e]) << e;  // VC_GEAR hides its handle too
  p = GearStep(&s, in, false);
  EXPECT_TRUE(p.shown[5]);
  // Full flaps with the power up also warn.
  in = Approach(0, 0);
  in.powerLever[0] = in.powerLever[1] = 16383;
  in.flaps = 16001;
  EXPECT_EQ(GearStep(&s, in, false).sounds, unsigned(kGearPlayCheckGearLooped));
}

TEST(GearPanelModel, FlapLampsHandleAndTexts) {
  struct Case {
    FLOAT64 position, handle;
    int lamp;  // element shown among 1-3, 0 none
    FLOAT64 handleImage;
    const char* text;
  } cases[] = {
      {0, 0, 0, 0, "Flaps Up"},
      {8500, 8500, 2, 1, "Flaps Approach"},
      {16384, 16383, 1, 2, "Flaps Down"},
      {12000, 16383, 3, 2, "Flaps in transit to Down"},
      {4000, 8500, 3, 1, "Flaps in transit to Approach"},
      {4000, 0, 3, 0, "Flaps in transit to Up"},
      {8000, 9000, 3, 2, "Flaps in transit to Down"},  // the approach band is open
  };
  for (const Case& c : cases) {
    const FlapsPicture p = FlapsStep(c.position, c.handle, 0.0, 1.0, false);
    for (int e = 1; e <= 3; ++e) EXPECT_EQ(p.shown[e], e == c.lamp) << c.position << " " << e;
    EXPECT_EQ(p.handleImage, c.handleImage) << c.handle;
    EXPECT_STREQ(FlapsTooltipText(c.position, c.handle), c.text);
  }
  FlapsPicture p = FlapsStep(0, 0, 1.0, 1.0, false);
  EXPECT_TRUE(p.shown[1] && p.shown[2] && p.shown[3]);
  p = FlapsStep(8500, 0, 1.0, 0.0, true);
  EXPECT_FALSE(p.shown[1] || p.shown[2] || p.shown[3] || p.shown[4]);
}

TEST(GearPanelModel, IgnitionCallsClearOnceThenArmsTheStarterTwoSecondsLater) {
  IgnitionKey k{};
  EXPECT_FALSE(IgnitionCallsClear(&k, kIgnitionLeft, true, 1.0, 10));   // not from BOTH
  EXPECT_FALSE(IgnitionCallsClear(&k, kIgnitionBoth, false, 1.0, 10));  // engines turning
  EXPECT_FALSE(IgnitionCallsClear(&k, kIgnitionBoth, true, 0.0, 10));   // battery off
  EXPECT_TRUE(IgnitionCallsClear(&k, kIgnitionBoth, true, 1.0, 58));
  EXPECT_EQ(k.deadline, 0.0);                                          // 58 + 2 wraps to 0
  EXPECT_FALSE(IgnitionCallsClear(&k, kIgnitionBoth, true, 1.0, 59));  // waiting
  IgnitionUpdate(&k, kIgnitionBoth, 59);
  EXPECT_EQ(k.clearCalled, 1);
  IgnitionUpdate(&k, kIgnitionBoth, 0);
  EXPECT_EQ(k.clearCalled, 0);
  EXPECT_EQ(k.starterArmed, 1);
  EXPECT_FALSE(IgnitionCallsClear(&k, kIgnitionBoth, true, 1.0, 1));  // armed: the key turns
  IgnitionUpdate(&k, kIgnitionStart, 1);
  EXPECT_EQ(k.starterArmed, 0);
  const FLOAT64 images[] = {0, 2, 1, 3, 4, 3, 3};
  for (SINT32 pos = 0; pos <= 6; ++pos) EXPECT_EQ(IgnitionKeyImage(pos), images[pos]) << pos;
  EXPECT_EQ(IgnitionKeyImage(-1), 3.0);
}

// The lamp blinks three ticks lit, three dark; a next tick of 65535 must be reached too (it
// used to be taken 65536 off only above 65534 and then never equalled the tick).
TEST(GearPanelModel, GearWarningBlinkKeepsBlinkingAcrossTheTickWrap) {
  for (FLOAT64 start : {100.0, 65530.0, 65532.0, 65533.0, 65534.0, 65535.0}) {
    GearWarningBlink b{};
    std::vector<bool> lit;
    FLOAT64 tick = start;
    for (int i = 0; i < 12; ++i) {
      lit.push_back(GearWarningBlinkStep(&b, true, tick));
      tick = tick == 65535.0 ? 0.0 : tick + 1.0;
    }
    const std::vector<bool> expected = {true, true, true, false, false, false,
                                        true, true, true, false, false, false};
    EXPECT_EQ(lit, expected) << start;
  }
  GearWarningBlink b{};
  GearWarningBlinkStep(&b, true, 5);
  EXPECT_FALSE(GearWarningBlinkStep(&b, false, 6));
  EXPECT_EQ(b.state, 0.0);
  GearWarningState s{};
  s.notAllDown = 1.0;
  EXPECT_TRUE(AnnunciatorGearWarning(s, 12251, 0));
  EXPECT_FALSE(AnnunciatorGearWarning(s, 12252, 16000));
  EXPECT_TRUE(AnnunciatorGearWarning(s, 16383, 16001));
  s.notAllDown = 0.0;
  EXPECT_FALSE(AnnunciatorGearWarning(s, 0, 16384));
}

TEST(GearPanelModel, FuelHandlesStepWithinTheirStopsAndFollowTheTanks) {
  FLOAT64 h = 2.0;
  EXPECT_FALSE(FuelHandleClick(&h, MOUSE_RIGHTSINGLE));
  EXPECT_EQ(h, 2.0);
  EXPECT_TRUE(FuelHandleClick(&h, MOUSE_LEFTSINGLE));
  EXPECT_TRUE(FuelHandleClick(&h, MOUSE_LEFTSINGLE));
  EXPECT_FALSE(FuelHandleClick(&h, MOUSE_LEFTSINGLE));
  EXPECT_EQ(h, 0.0);
  FLOAT64 left = 1, right = 1;
  FuelHandlesFollow(&left, &right, 3, 0);
  EXPECT_EQ(left, 2.0);
  EXPECT_EQ(right, 2.0);
  FuelHandlesFollow(&left, &right, 2, 3);  // other values keep the handles
  EXPECT_EQ(left, 2.0);
  EXPECT_EQ(right, 2.0);
  FuelHandlesFollow(&left, &right, 0, 2);
  EXPECT_EQ(left, 0.0);
  EXPECT_EQ(right, 0.0);
}

TEST(GearPanelModel, CoSelfTestBlinksTheAlarmThenShowsItsDisplays) {
  CoDetector d{};
  CoPicture p = CoSelfTestStep(&d, 100, 10);
  EXPECT_TRUE(p.changed[2] && !p.shown[2]);  // no test: the test pictures hidden
  CoTestClick(&d);
  p = CoSelfTestStep(&d, 100, 10);
  EXPECT_EQ(p.sounds, unsigned(kCoPlayAlarm));
  EXPECT_TRUE(p.shown[2]);
  // Seven blinks, one tick apart (the deadline must be passed, not reached).
  FLOAT64 tick = 100;
  std::vector<bool> alarm;
  for (int i = 0; i < 7; ++i) {
    tick += 2;
    p = CoSelfTestStep(&d, tick, 10);
    alarm.push_back(p.shown[2]);
  }
  EXPECT_EQ(alarm, (std::vector<bool>{false, true, false, true, false, true, false}));
  EXPECT_EQ(d.phase, 11);  // phase 10 ran in the same call as phase 7
  EXPECT_TRUE(p.changed[4] && p.shown[4]);
  p = CoSelfTestStep(&d, tick, 11);
  EXPECT_TRUE(p.changed[4] && !p.shown[4] && p.shown[3]);
  p = CoSelfTestStep(&d, tick, 16);
  EXPECT_FALSE(p.changed[3]);
  p = CoSelfTestStep(&d, tick, 17);
  EXPECT_TRUE(p.changed[3] && !p.shown[3]);
  EXPECT_EQ(p.sounds, unsigned(kCoPlayAlarm));
  EXPECT_EQ(d.testActive, 0);
  EXPECT_EQ(d.phase, 0);
  // Switching the test off part-way returns to the start.
  CoTestClick(&d);
  CoSelfTestStep(&d, 5, 0);
  CoTestClick(&d);
  EXPECT_EQ(d.phase, 0);
}

}  // namespace

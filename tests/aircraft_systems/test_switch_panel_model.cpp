// The switch panel's rules: images for host values, the toggles' exact comparisons, the
// momentary test and the air-conditioning supply check.
#include <gtest/gtest.h>

#include <cmath>

#include "portable/switch_panel_model.h"

namespace {

TEST(SwitchPanelModel, ImagesAndTogglesCompareExactly) {
  struct Case {
    double value;
    SwitchImage update, install;
    double pushPull, advisory;
  } cases[] = {
      {0.0, kSwitchImageFirst, kSwitchImageFirst, 1.0, 1.0},
      {1.0, kSwitchImageSecond, kSwitchImageSecond, 0.0, 0.0},
      {0.5, kSwitchImageFirst, kSwitchImageSecond, 0.0, 1.0},
      {2.0, kSwitchImageFirst, kSwitchImageSecond, 0.0, 1.0},
      {-0.0, kSwitchImageFirst, kSwitchImageFirst, 1.0, 1.0},
      {std::nan(""), kSwitchImageFirst, kSwitchImageSecond, 0.0, 1.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HostSwitchImage(c.value), c.update) << c.value;
    EXPECT_EQ(HostSwitchInstallImage(c.value), c.install) << c.value;
    EXPECT_EQ(TogglePushPull(c.value), c.pushPull) << c.value;
    EXPECT_EQ(ToggleAudioAdvisory(c.value), c.advisory) << c.value;
  }
  EXPECT_EQ(ToggleCabinFlag(1), 0);
  EXPECT_EQ(ToggleCabinFlag(0), 1);
  EXPECT_EQ(ToggleCabinFlag(2), 1);
  EXPECT_TRUE(AudioAdvisoryLampLit(1.0, 1.0, 1.0));
  EXPECT_FALSE(AudioAdvisoryLampLit(1.0, 1.0, 0.0));
  EXPECT_FALSE(AudioAdvisoryLampLit(0.0, 1.0, 1.0));
}

TEST(SwitchPanelModel, MomentaryTestFollowsPressAndRelease) {
  EXPECT_EQ(MomentaryTest(0.0, MOUSE_LEFTSINGLE), 1.0);
  EXPECT_EQ(MomentaryTest(0.0, MOUSE_RIGHTSINGLE), 1.0);
  EXPECT_EQ(MomentaryTest(1.0, MOUSE_LEFTRELEASE), 0.0);
  EXPECT_EQ(MomentaryTest(1.0, MOUSE_RIGHTRELEASE), 0.0);
  EXPECT_EQ(MomentaryTest(1.0, MOUSE_WHEEL_UP), 1.0);
  EXPECT_EQ(MomentaryTest(0.0, MOUSE_DOWN_REPEAT), 0.0);
}

TEST(SwitchPanelModel, AirConSupplyWaitsForTheHostBeforeCheckingAgain) {
  AirConSupply s{};
  // Battery off, no alternator output, token 622 at 1.0: one event, then a wait.
  EXPECT_TRUE(AirConSupplyStep(&s, 0.0, 0.0, 1.0));
  EXPECT_EQ(s.expected, 0.0);
  EXPECT_FALSE(AirConSupplyStep(&s, 0.0, 0.0, 1.0));
  EXPECT_FALSE(AirConSupplyStep(&s, 1.0, 0.0, 1.0));  // waiting: the supply is not looked at
  EXPECT_FALSE(AirConSupplyStep(&s, 0.0, 0.0, 0.0));  // carried out
  EXPECT_EQ(s.pending, 0.0);
  EXPECT_TRUE(AirConSupplyStep(&s, 1.0, 0.0, 0.0));
  EXPECT_EQ(s.expected, 1.0);
  EXPECT_FALSE(AirConSupplyStep(&s, 1.0, 0.0, 1.0));
  EXPECT_FALSE(AirConSupplyStep(&s, 0.0, 3.0, 1.0));  // alternator output is a supply
  EXPECT_FALSE(AirConSupplyStep(&s, 1.0, 0.0, 0.5 + 0.5));
}

}  // namespace

// The KA51's switches and meter as a model: what each action does to the switch, the mode and
// the card step it asks for, and the spring back to centre on a driven clock.
#include <gtest/gtest.h>

#include "clock.h"
#include "ka51_model.h"

namespace {

// Calls the KA51 switch functions directly on a Ka51State and a GyroSlavingModel that are set up
// afresh for each test. An action changes the switch or the gyro's mode and returns the card step;
// the value and tooltip functions then read the result back, so the action has to come first. The
// clock is not reset between tests, so a test may rely only on how far it advances it.
uint32_t g_now = 1000;
uint32_t DrivenClock() { return g_now; }

class Ka51Model : public ::testing::Test {
 protected:
  void SetUp() override {
    SetClockSource(DrivenClock);
    s = Ka51State{};
    gyro = GyroSlavingModel{};
    // Set to free before the first init, so the slave mode seen afterwards must come from Ka51Init
    // and not from a default.
    gyro.freeMode = 1.0;
    Ka51Init(&s, &gyro);
  }
  void TearDown() override { SetClockSource(nullptr); }
  Ka51State s;
  GyroSlavingModel gyro;
};

TEST_F(Ka51Model, CalibrationSwitchMovesAndAsksForACardStep) {
  const struct {
    FLAGS32 flags;
    double step, position;
    const char* tooltip;
  } rows[] = {
      {MOUSE_LEFTSINGLE, +1.0, kKa51CounterClockwise, "Calibrating Counter Clockwise"},
      {MOUSE_RIGHTSINGLE, -1.0, kKa51Clockwise, "Calibrating Clockwise"},
      {MOUSE_LEFTRELEASE, 0.0, kKa51Centre, "Calibrate Compass Card"},
      {MOUSE_LEFTSINGLE | MOUSE_WHEEL_UP, 0.0, kKa51Centre, "Calibrate Compass Card"},
  };
  // Init left the gyro in slave mode, where the calibration switch is INOP.
  gyro.freeMode = 1.0;
  for (const auto& r : rows) {
    EXPECT_EQ(r.step, Ka51SwitchAction(&s, &gyro, Ka51Action::kCalibrationSwitch, r.flags))
        << r.flags;
    EXPECT_EQ(r.position, Ka51SwitchValue(s)) << r.flags;
    EXPECT_STREQ(r.tooltip, Ka51CalTooltip(s, gyro)) << r.flags;
  }
}

TEST_F(Ka51Model, ModeSwitchTogglesAndPersistsOverAReconnect) {
  EXPECT_EQ(0.0, Ka51ModeValue(gyro)) << "the first connect puts the gyro in slave mode";
  EXPECT_STREQ("INOP in Slave Mode", Ka51CalTooltip(s, gyro));
  EXPECT_EQ(0.0, Ka51SwitchAction(&s, &gyro, Ka51Action::kModeSwitch, MOUSE_RIGHTSINGLE));
  EXPECT_STREQ("Free Mode", Ka51ModeTooltip(gyro));
  Ka51Init(&s, &gyro);
  EXPECT_EQ(1.0, Ka51ModeValue(gyro)) << "a second copy keeps the mode";
}

TEST_F(Ka51Model, SwitchSpringsBackAfterOneSecondAndTheMeterFollowsTheLayout) {
  Ka51SwitchAction(&s, &gyro, Ka51Action::kCalibrationSwitch, MOUSE_RIGHTSINGLE);
  g_now += kKa51SwitchPeriodMs;  // held through the whole second
  Ka51Update(&s, 0.25);
  EXPECT_EQ(kKa51Clockwise, Ka51SwitchValue(s));
  // At exactly the period the switch still reads clockwise; the spring back needs one millisecond
  // more.
  g_now += 1;
  Ka51Update(&s, 0.25);
  EXPECT_EQ(kKa51Centre, Ka51SwitchValue(s));
  EXPECT_EQ(0.25, Ka51MeterY(s, false));
  EXPECT_EQ(0.0, Ka51MeterX(s, false));
  EXPECT_EQ(-0.25, Ka51MeterX(s, true));
  EXPECT_EQ(0.0, Ka51MeterY(s, true));
}

}  // namespace

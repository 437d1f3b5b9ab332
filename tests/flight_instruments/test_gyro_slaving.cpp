// The KI525 gyro and KA51 slaving model on a driven clock: start-up, drift, slow and fast
// slaving, the frozen card without power, the HDG flag, the host angle event, the calibration
// switch, the slaving meter and the glideslope pointer. Portable: runs natively and under Wine.
#include <gtest/gtest.h>

#include <cmath>

#include "clock.h"
#include "gyro_slaving.h"

namespace {

uint32_t g_now = 0;
uint32_t DrivenClock() { return g_now; }

double Raw16(double degrees) { return degrees * 65536.0 / 360.0; }

class GyroTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_now = 5000;
    SetClockSource(DrivenClock);
    in = GyroHostInputs{};
    in.heading = 90.0;
    in.simRate = 1.0;
    in.token364 = 1.0;
    in.driftRate = 3.0 / 3600.0;
    m = GyroSlavingModel{};
  }
  void TearDown() override { SetClockSource(nullptr); }

  // Init with the given start error (in units of the random value) and one step at once.
  void Start(int randomValue = 0) {
    GyroSlavingInit(&m, in.heading, randomValue);
    Step();
  }
  GyroStepResult Step() { return GyroSlavingStep(&m, in); }
  // Frames every stepMs for ms.
  void RunFor(uint32_t ms, uint32_t stepMs = 50) {
    for (uint32_t t = 0; t < ms; t += stepMs) {
      g_now += stepMs;
      Step();
    }
  }
  // Starts with no error and lets the first step end fast slaving (error below 0.5 degrees).
  void StartSlow() {
    Start(0);
    ASSERT_EQ(0, m.slaveRate.running);
    Step();  // the rate in use is taken before the early end, so it changes one frame later
    ASSERT_DOUBLE_EQ(kGyroSlowSlaveRate, m.slaveRateNow);
  }

  GyroSlavingModel m;
  GyroHostInputs in;
};

TEST_F(GyroTest, InitGivesARandomStartErrorWithFastSlavingAndTheFlag) {
  const struct {
    int random;
    double heading, error, cardHeading;
  } cases[] = {{0, 90.0, 0.0, 90.0},
               {32767, 350.0, 33.0, 23.0},
               {16383, 10.0, 16.4, 26.4},  // floor(164.99) x 0.1
               {99999, 0.0, 33.0, 33.0}};  // out of range: held at 32767
  for (const auto& c : cases) {
    m = GyroSlavingModel{};
    m.freeMode = 1.0;
    GyroSlavingInit(&m, c.heading, c.random);
    EXPECT_NEAR(c.error, m.cardError, 1e-9) << c.random;
    EXPECT_NEAR(c.cardHeading, m.cardHeading, 1e-9) << c.random;
    EXPECT_EQ(1, m.slaveRate.running);
    EXPECT_EQ(kGyroFastSlaveRate, m.slaveRate.value);
    EXPECT_EQ(1, m.flagPeriod.running);
    EXPECT_FALSE(GyroIsFreeMode(&m)) << "starts in slave mode";
    EXPECT_EQ(0.0, m.hdgFlag);
  }
}

// Free mode: the card drifts driftRate x max(|token 70|, 1 degree) x simulation rate.
TEST_F(GyroTest, FreeModeDriftScalesWithSimulationRateAndToken70) {
  const struct {
    double simRate, token70Deg, driftPerHour, perMinute;
  } cases[] = {{1.0, 0.0, 3.0, 0.05},   {4.0, 0.0, 3.0, 0.2},   {1.0, 0.5, 3.0, 0.05},
               {1.0, 2.0, 3.0, 0.1},    {1.0, -3.0, 3.0, 0.15}, {1.0, 0.0, 9.0, 0.15},
               {1.0, 0.0, -3.0, -0.05}, {1.0, 0.0, 0.0, 0.0}};
  for (const auto& c : cases) {
    SetUp();
    in.simRate = c.simRate;
    in.raw70 = Raw16(c.token70Deg);
    in.driftRate = c.driftPerHour / 3600.0;
    Start(0);
    m.freeMode = 1.0;
    RunFor(60000, 100);
    EXPECT_NEAR(c.perMinute, m.cardError, 1e-9) << c.simRate << " " << c.token70Deg;
    EXPECT_NEAR(GyroWrap360(in.heading + c.perMinute), m.cardHeading, 1e-9);
  }
}

TEST_F(GyroTest, SlowSlavingRemovesThreeDegreesInAMinuteWithoutOvershoot) {
  in.driftRate = 0.0;
  for (double start : {3.0, -3.0}) {
    SetUp();
    in.driftRate = 0.0;
    StartSlow();
    m.cardError = start;
    RunFor(30000);
    EXPECT_NEAR(start / 2, m.cardError, 1e-9) << "0.05 degrees per second";
    RunFor(30000);
    EXPECT_NEAR(0.0, m.cardError, 1e-9);
    RunFor(5000);
    EXPECT_EQ(0.0, m.cardError) << "held at 0, never past it";
    EXPECT_DOUBLE_EQ(in.heading, m.cardHeading) << "the card follows the heading";

    m.cardError = start / 300;  // less than one long frame removes
    g_now += 1000;
    Step();
    EXPECT_EQ(0.0, m.cardError) << "a long frame stops at 0 too";
  }
}

TEST_F(GyroTest, SlavingFollowsTheHeadingWhileTheAircraftTurns) {
  StartSlow();
  for (int i = 0; i < 200; ++i) {  // a standard-rate turn, 3 degrees per second
    g_now += 50;
    in.heading = GyroWrap360(in.heading + 0.15);
    Step();
  }
  EXPECT_NEAR(120.0, in.heading, 1e-6);
  EXPECT_NEAR(in.heading, m.cardHeading, 0.01) << "the slaving outruns the drift";
}

TEST_F(GyroTest, FastSlavingEndsWithinHalfADegreeOrAfterAMinute) {
  in.driftRate = 0.0;
  Start(32767);  // 33 degrees
  RunFor(5000);
  EXPECT_NEAR(33.0 - 15.0, m.cardError, 1e-6) << "3 degrees per second";
  EXPECT_EQ(1, m.slaveRate.running);
  RunFor(5950);  // 10.95 s: 0.15 degrees left
  EXPECT_LT(std::fabs(m.cardError), 0.5);
  EXPECT_EQ(0, m.slaveRate.running) << "ends early near zero";
  EXPECT_EQ(kTimerStopped, m.slaveRate.timer.state);
  EXPECT_DOUBLE_EQ(kGyroSlowSlaveRate, m.slaveRate.value);

  // In free mode nothing slaves the error away: the period runs out after 60 s.
  SetUp();
  Start(32767);
  m.freeMode = 1.0;
  RunFor(59900);
  EXPECT_EQ(kGyroFastSlaveRate, m.slaveRateNow);
  RunFor(200);
  EXPECT_EQ(0, m.slaveRate.running);
  EXPECT_DOUBLE_EQ(kGyroSlowSlaveRate, m.slaveRateNow);
}

TEST_F(GyroTest, HdgFlagShowsDuringFastSlavingUnpoweredAndForTwentySeconds) {
  Start(32767);
  RunFor(5000);
  EXPECT_EQ(0.0, m.hdgFlag) << "fast slaving";
  m.freeMode = 1.0;  // keeps the error, so fast slaving outlasts the 20 s flag period
  RunFor(25000);
  EXPECT_EQ(1, m.slaveRate.running);
  EXPECT_EQ(0.0, m.hdgFlag) << "still fast slaving";

  SetUp();
  StartSlow();  // fast slaving over at once; the flag period runs on
  RunFor(19900);
  EXPECT_EQ(0.0, m.hdgFlag);
  RunFor(200);
  EXPECT_EQ(-1.0, m.hdgFlag) << "hidden after 20 s";
  in.token282 = 1.0;  // gyro stopped
  Step();
  EXPECT_EQ(0.0, m.hdgFlag);
  in.token282 = 0.0;
  Step();
  EXPECT_EQ(-1.0, m.hdgFlag);
  in.token364 = 0.0;
  Step();
  EXPECT_EQ(0.0, m.hdgFlag) << "unpowered";
}

// Battery off freezes the card; turning builds up the error, which slaving removes afterwards.
// Switching off (a change away from a non-zero value) restarts fast slaving; switching on does not.
TEST_F(GyroTest, PowerOffFreezesTheCardAndSlavingCatchesUpAfterwards) {
  const struct {
    uint32_t offMs;
    double rateAfter;
  } cases[] = {{5000, kGyroFastSlaveRate}, {70000, kGyroSlowSlaveRate}};
  for (const auto& c : cases) {
    SetUp();
    in.driftRate = 0.0;
    StartSlow();
    in.token364 = 0.0;
    Step();
    EXPECT_EQ(1, m.slaveRate.running) << "restarted by the change away from 1";
    for (int i = 0; i < 10; ++i) {
      in.heading += 3.0;
      RunFor(c.offMs / 10);
    }
    EXPECT_DOUBLE_EQ(90.0, m.cardHeading) << "frozen";
    EXPECT_NEAR(330.0, m.cardError, 1e-9) << "card minus heading, kept in [0, 360) meanwhile";

    in.token364 = 1.0;
    g_now += 100;
    Step();
    EXPECT_NEAR(-30.0 + 0.1 * c.rateAfter, m.cardError, 1e-9) << c.offMs;
    EXPECT_EQ(c.rateAfter, m.slaveRateNow) << "a change from 0 restarts nothing";
    RunFor(700000);
    EXPECT_NEAR(0.0, m.cardError, 1e-9);
    EXPECT_NEAR(120.0, m.cardHeading, 1e-9);
  }
}

TEST_F(GyroTest, GyroStoppedByToken282FreezesTheCardToo) {
  StartSlow();
  in.token282 = 1.0;
  Step();
  in.heading = 100.0;
  RunFor(1000);
  EXPECT_DOUBLE_EQ(90.0, m.cardHeading);
  EXPECT_NEAR(350.0, m.cardError, 1e-9);
}

TEST_F(GyroTest, HostAngleEventKeepsToken85InLineWithTheCardError) {
  const struct {
    double cardError, token85Deg;
    int send, value;
  } cases[] = {{0.0, 0.0, 0, 0},      {5.0, 0.0, 1, 5},      {-10.0, 350.0, 0, 0},
               {5.0, 350.0, 1, -345}, {0.5, 0.0, 0, 0},      {1.5, 0.0, 1, 1},
               {-1.5, 0.0, 1, -1},    {-20.0, 10.0, 1, -30}, {30.0, 29.5, 0, 0}};
  for (const auto& c : cases) {
    SetUp();
    StartSlow();
    m.freeMode = 1.0;  // no clock advance and no slaving: the error stays as set
    m.cardError = c.cardError;
    in.raw85 = Raw16(c.token85Deg);
    const GyroStepResult r = Step();
    EXPECT_EQ(c.send, r.sendKeyEvent) << c.cardError << " " << c.token85Deg;
    if (c.send) {
      EXPECT_EQ(c.value, r.keyValue) << c.cardError << " " << c.token85Deg;
    }
  }
}

TEST_F(GyroTest, CalibrationTurnsTheCardOnlyInFreeModeWithTheGyroRunning) {
  const struct {
    double freeMode;
    bool running;
    double error, step, expected;
  } cases[] = {
      {1.0, true, 0.3, 1.0, 0.8},      {1.0, true, 0.0, 1.0, 0.5},    {1.0, true, 2.0, 1.0, 3.0},
      {1.0, true, 0.3, -1.0, -0.2},    {1.0, true, -3.0, -1.0, -4.0}, {1.0, true, -1.0, 1.0, 0.0},
      {1.0, true, 179.5, 1.0, -179.5}, {0.0, true, 2.0, 1.0, 2.0},    {1.0, false, 2.0, 1.0, 2.0}};
  for (const auto& c : cases) {
    m.freeMode = c.freeMode;
    m.cardError = c.error;
    GyroSlewCompassCard(&m, c.step, c.running);
    EXPECT_NEAR(c.expected, m.cardError, 1e-12) << c.freeMode << c.running << " " << c.error;
  }
}

TEST_F(GyroTest, SlavingMeterAddsTheCardErrorToToken70) {
  const struct {
    double raw70, error, expected;
  } cases[] = {{0, 2.0, 0.4},   {0, 10.0, 1.0},        {0, -10.0, -1.0},
               {0, 0.0, 0.0},   {4096.0 / 30, 0, 0.5}, {-4096.0 / 15, 2.5, -0.5},
               {1e6, -3.0, 1.0}};
  for (const auto& c : cases) {
    m.cardError = c.error;
    EXPECT_NEAR(c.expected, GyroSlavingMeter(&m, c.raw70), 1e-12) << c.raw70 << " " << c.error;
  }
}

TEST_F(GyroTest, GlideslopePointerSlewsAt150DegreesPerSecondAndDeviationsAreSmoothed) {
  Start(0);
  RunFor(1000);
  EXPECT_NEAR(60.0 / 45.0, m.gsDev, 1e-6) << "stowed";

  in.gsAvailable = 1.0;
  in.glideslope = 0.0;
  in.lateral = 2.0;
  Step();        // the new target starts the slew
  g_now += 200;  // 30 degrees of the 60 towards 90
  Step();
  EXPECT_NEAR(120.0, m.gsSlew.current * 180.0 / 3.14159265358979, 1e-3);
  RunFor(1000);
  EXPECT_NEAR(0.0, m.gsDev, 1e-6) << "centred";
  EXPECT_NEAR(1.0, m.latDev, 1e-12) << "clamped";

  in.glideslope = -7.0;  // clamped: 45 degrees
  RunFor(1000);
  EXPECT_NEAR(-1.0, m.gsDev, 1e-5);

  in.lateral = -0.25;
  g_now += 50;
  Step();
  EXPECT_GT(m.latDev, -0.25) << "not within the same millisecond";
  RunFor(1000);
  EXPECT_NEAR(-0.25, m.latDev, 1e-12);

  in.gsAvailable = 0.0;
  RunFor(1000);  // 105 degrees back at 150 per second
  EXPECT_NEAR(60.0 / 45.0, m.gsDev, 1e-5) << "stowed again";
}

TEST(GyroAngles, WrapKeepsTheRangesForAnyAngle) {
  const struct {
    double in, w180, w360;
  } cases[] = {{0, 0, 0},        {180, 180, 180},         {180.5, -179.5, 180.5},
               {-180, 180, 180}, {-190, 170, 170},        {360, 0, 0},
               {725, 5, 5},      {-7300, 260 - 360, 260}, {1e6, 1e6 - 2777 * 360.0 - 360, 280}};
  for (const auto& c : cases) {
    EXPECT_NEAR(c.w180, GyroWrap180(c.in), 1e-9) << c.in;
    EXPECT_NEAR(c.w360, GyroWrap360(c.in), 1e-9) << c.in;
  }
  EXPECT_NEAR(90.0, Angle16ToDegrees(16384), 1e-12);
  EXPECT_TRUE(GyroIsRunning(0.0, 1.0));
  EXPECT_FALSE(GyroIsRunning(1.0, 1.0));
  EXPECT_FALSE(GyroIsRunning(0.0, 0.0));
}

}  // namespace

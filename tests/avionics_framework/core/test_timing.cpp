// Instance registry, tick timers and animation records on a driven clock; panel idents and
// element walks. Portable: runs natively (sanitizers) and under Wine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "clock.h"
#include "instance_registry.h"
#include "panel_elements.h"
#include "timed_values.h"

namespace {

// Time stands still until a test moves this, so each expectation is checked at an exact
// millisecond.
uint32_t g_now = 0;
uint32_t DrivenClock() { return g_now; }

// The clock starts at 1000 and not 0 because AngleSlew reads a lastMs of 0 as "not moving", and
// its test takes lastMs from g_now.
class DrivenClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_now = 1000;
    SetClockSource(DrivenClock);
  }
  void TearDown() override { SetClockSource(nullptr); }
};

const double kPi = 3.14159265358979323846;

// The registry tests use just the addresses, as identities. Entries 0 to 32 are one more than the
// registry holds, and 39 is never registered.
GAUGEHDR g_gauges[40];

TEST(InstanceRegistry, FirstToUpdateBecomesActiveAndHandsOverWhenKilled) {
  GaugeInstanceRegistry r;
  InstanceRegistryReset(&r);
  PGAUGEHDR a = &g_gauges[0], b = &g_gauges[1];
  EXPECT_EQ(0, InstanceRegister(a, &r));
  EXPECT_EQ(1, InstanceRegister(b, &r));
  EXPECT_TRUE(InstanceTakeActive(b, &r));  // B reaches pre-update first
  EXPECT_FALSE(InstanceTakeActive(a, &r));
  EXPECT_EQ(b, r.active);
  // Removing the active instance leaves active null; A is not promoted but has to claim the place
  // itself.
  InstanceUnregister(b, &r);
  EXPECT_EQ(nullptr, r.active);
  EXPECT_EQ(1u, r.count);
  EXPECT_EQ(0, InstanceFind(a, &r));
  EXPECT_EQ(-1, InstanceFind(b, &r));
  EXPECT_TRUE(InstanceTakeActive(a, &r));  // A takes over at its next pre-update
}

TEST(InstanceRegistry, UnregisterKeepsOrderAndValuesOfTheOthers) {
  GaugeInstanceRegistry r;
  InstanceRegistryReset(&r);
  int ident[kMaxGaugeInstances] = {};
  // Values are stored at the slot InstanceRegister returns, so slots 0 to 3 hold 100 to 103.
  for (int i = 0; i < 4; ++i) ident[InstanceRegister(&g_gauges[i], &r)] = 100 + i;
  r.active = &g_gauges[3];
  // Slots 2 and 3 close the gap, and the value array has to shift with them: 100, 101, 102, 103
  // becomes 100, 102, 103. The last argument is the size of one value and must match the array's
  // element type.
  InstanceUnregisterWithValues(&g_gauges[1], &r, ident, sizeof(int));
  ASSERT_EQ(3u, r.count);
  EXPECT_EQ(&g_gauges[2], r.instance[1]);
  EXPECT_EQ(102, ident[InstanceFind(&g_gauges[2], &r)]) << "values move with their instance";
  EXPECT_EQ(103, ident[InstanceFind(&g_gauges[3], &r)]);
  EXPECT_EQ(&g_gauges[3], r.active) << "another instance's removal leaves active alone";
  InstanceUnregister(&g_gauges[39], &r);  // absent: nothing changes
  EXPECT_EQ(3u, r.count);
}

TEST(InstanceRegistry, ThirtyThirdRegistrationIsRefused) {
  GaugeInstanceRegistry r;
  InstanceRegistryReset(&r);
  int ident[kMaxGaugeInstances + 1];
  ident[kMaxGaugeInstances] = 0x5AFE;  // a guard right behind the per-instance values
  for (int i = 0; i < kMaxGaugeInstances; ++i) {
    EXPECT_EQ(i, InstanceRegister(&g_gauges[i], &r));
  }
  EXPECT_EQ(-1, InstanceRegister(&g_gauges[32], &r));
  EXPECT_EQ(32u, r.count);
  EXPECT_EQ(-1, InstanceFind(&g_gauges[32], &r));
  EXPECT_EQ(0x5AFE, ident[kMaxGaugeInstances]);
  InstanceUnregister(&g_gauges[0], &r);
  // The kill moved the other 31 instances down to slots 0 to 30, so the newcomer gets 31 and not
  // the freed slot 0.
  EXPECT_EQ(31, InstanceRegister(&g_gauges[32], &r)) << "room again after a kill";
}

TEST_F(DrivenClockTest, TickTimerFiresOnceWhenLateAndRearmsWithoutDrift) {
  TickTimer t;
  TickTimerStart(&t, 100);
  const uint32_t start = g_now;
  g_now = start + 100;
  EXPECT_FALSE(TickTimerPoll(&t)) << "the deadline itself has not passed";
  g_now = start + 350;
  EXPECT_TRUE(TickTimerPoll(&t));
  EXPECT_FALSE(TickTimerPoll(&t)) << "expired timers do not fire again";
  TickTimerRearm(&t);
  // The deadline was start + 100. Polled more than a period late, it is moved to the time of the
  // poll, start + 350, and the rearm adds 100 to that.
  EXPECT_EQ(start + 450, t.deadlineMs) << "a late poll does not pile up missed periods";
  EXPECT_EQ(kTimerRunning, t.state);

  TickTimerStart(&t, 100);
  // One millisecond past the deadline is the earliest poll that fires. It is less than a period
  // late, so the deadline stays and the rearm counts from it, not from now.
  g_now += 101;
  EXPECT_TRUE(TickTimerPoll(&t));
  const uint32_t deadline = t.deadlineMs;
  TickTimerRearm(&t);
  EXPECT_EQ(deadline + 100, t.deadlineMs) << "an on-time poll keeps the period";
  TickTimerStop(&t);
  g_now += 1000;
  EXPECT_FALSE(TickTimerPoll(&t));
}

TEST_F(DrivenClockTest, TickTimerAcrossClockWrap) {
  // Started just before timeGetTime wraps: the deadline wraps to 0x10 and still lies ahead.
  TickTimer t;
  g_now = 0xFFFFFFF0u;
  TickTimerStart(&t, 0x20);
  // A plain now > deadline would fire at the first of these, as 0xFFFFFFF0 is greater than 0x10.
  // The comparison has to work on the wrapped difference.
  for (uint32_t now : {0xFFFFFFF0u, 0xFFFFFFFFu, 0x0u, 0x10u}) {
    g_now = now;
    EXPECT_FALSE(TickTimerPoll(&t)) << std::hex << now;
  }
  g_now = 0x11;
  EXPECT_TRUE(TickTimerPoll(&t));
  TickTimerRearm(&t);
  EXPECT_EQ(0x30u, t.deadlineMs) << "on time: the period is kept";

  // A poll more than a period late across the wrap moves the deadline to now.
  g_now = 0xFFFFFFF8u;
  TickTimerStart(&t, 0x10);  // deadline 0x08
  // This is 0x38 past the deadline, more than the period of 0x10.
  g_now = 0x40;
  EXPECT_TRUE(TickTimerPoll(&t));
  EXPECT_EQ(0x40u, t.deadlineMs);
}

TEST_F(DrivenClockTest, SmootherInterpolatesAndTakesSameMillisecondInputAtOnce) {
  Smoother s;
  SmootherInit(&s, 300);
  g_now += 1000;
  SmootherSet(&s, 10.0);  // after a pause: shows at once
  g_now += 1;
  EXPECT_DOUBLE_EQ(10.0, SmootherValue(&s));
  g_now += 99;
  SmootherSet(&s, 20.0);  // steps 100 ms apart: spread over 100 ms
  // Half of the 100 ms between the two inputs has gone by, so the value is halfway from 10 to 20.
  g_now += 50;
  EXPECT_NEAR(15.0, SmootherValue(&s), 1e-9);
  // 110 ms after the input the ramp is over, and the value holds at 20 without overshooting.
  g_now += 60;
  EXPECT_DOUBLE_EQ(20.0, SmootherValue(&s));

  SmootherSet(&s, 30.0);
  // No time lies between these two inputs, so a slope worked out from their spacing would divide
  // by zero. The later input must win at once, with no NaN.
  SmootherSet(&s, 40.0);  // same millisecond
  const double v = SmootherValue(&s);
  EXPECT_FALSE(std::isnan(v));
  EXPECT_DOUBLE_EQ(40.0, v);
  g_now += 5;
  EXPECT_DOUBLE_EQ(40.0, SmootherValue(&s));
  g_now += 20;
  SmootherSet(&s, 50.0);
  g_now += 10;
  EXPECT_FALSE(std::isnan(SmootherValue(&s)));
}

TEST_F(DrivenClockTest, TimedValueInit) {
  TimedValue tv;
  // Set beforehand so that the check below proves TimedValueInit clears it.
  tv.running = 1;
  TimedValueInit(&tv, -1.0, 1000);
  EXPECT_EQ(-1.0, tv.base);
  EXPECT_EQ(-1.0, tv.value);
  EXPECT_EQ(0, tv.running);
  EXPECT_EQ(kTimerStopped, tv.timer.state);
  EXPECT_EQ(1000, tv.periodMs);
}

double Deg(float rad) { return rad * 180.0 / kPi; }

TEST_F(DrivenClockTest, AngleSlewTakesTheShortWayAndStops) {
  AngleSlew s = {float(350 * kPi / 180), float(10 * kPi / 180), float(kPi / 180 / 10), g_now};
  // 1 degree per 10 ms; from 350 toward 10 must pass 0, never 180.
  double lowest = 360, highest = 0;
  // The short way is 20 degrees, about 20 steps, so 30 leaves room for rounding. lastMs dropping
  // to 0 marks arrival and ends the loop early.
  for (int i = 0; i < 30 && s.lastMs != 0; ++i) {
    g_now += 10;
    const double d = Deg(AngleSlewStep(&s));
    EXPECT_TRUE(d >= 349.0 || d <= 11.0) << d;
    lowest = std::min(lowest, d);
    highest = std::max(highest, d);
  }
  EXPECT_EQ(0u, s.lastMs) << "the slew ends at the target";
  EXPECT_NEAR(10.0, Deg(s.current), 1e-3);
  // A slew still running would cover up to 100 degrees in this time.
  g_now += 1000;
  EXPECT_NEAR(10.0, Deg(AngleSlewStep(&s)), 1e-3) << "an idle slew stays put";
}

TEST_F(DrivenClockTest, KnobAccelAndChangeHold) {
  KnobAccel k = {5.0f, 200, 0};
  g_now = 10000;
  EXPECT_EQ(1.0f, KnobAccelFactor(&k));
  g_now += 50;
  EXPECT_EQ(5.0f, KnobAccelFactor(&k));
  // The window excludes its end: a gap of exactly 200 ms already counts as a pause.
  g_now += 200;
  EXPECT_EQ(1.0f, KnobAccelFactor(&k)) << "a pause of windowMs is slow again";

  // Unlike the knob window, the hold includes its end: still active at 100 ms, over at 101.
  // Repeating the value 1.0 does not restart it; only a change does.
  ChangeHold h = {0.0f, 100, 0};
  ChangeHoldUpdate(&h, 1.0f);
  EXPECT_TRUE(ChangeHoldActive(&h));
  g_now += 100;
  ChangeHoldUpdate(&h, 1.0f);
  EXPECT_TRUE(ChangeHoldActive(&h)) << "held through holdMs";
  g_now += 1;
  ChangeHoldUpdate(&h, 1.0f);
  EXPECT_FALSE(ChangeHoldActive(&h));
}

TEST(PanelIdent, FromName) {
  // Null and empty give -1, leading digits are taken as the number, and a known name must match in
  // full, so GPS_PANELX is unknown. An unknown name gives 0, the same as MAIN_PANEL, so callers
  // cannot tell the two apart.
  const struct {
    const char* name;
    int ident;
  } cases[] = {{nullptr, -1},           {"", -1},      {"gps_panel", 225}, {"MAIN_PANEL", 0},
               {"Overhead_Panel", 250}, {"12abc", 12}, {"NOT_A_PANEL", 0}, {"10050", 10050},
               {"GPS_PANELX", 0}};
  for (const auto& c : cases)
    EXPECT_EQ(c.ident, PanelIdentFromName(c.name)) << (c.name ? c.name : "(null)");
}

TEST(Elements, NthAndShowHideRanges) {
  ELEMENT_HEADER e[4] = {};
  // Each element points to a list of successors: one entry for the next element and a zeroed one
  // after it. e[3] keeps a null next_element and so ends the chain.
  PELEMENT_HEADER next[4][2] = {};
  for (int i = 0; i < 3; ++i) {
    next[i][0] = &e[i + 1];
    e[i].next_element = next[i];
  }
  EXPECT_EQ(&e[2], ElementGetNth(&e[0], 2));
  EXPECT_EQ(nullptr, ElementGetNth(&e[0], 4));
  EXPECT_EQ(nullptr, ElementGetNth(nullptr, 0));

  EXPECT_EQ(&e[3], ElementsHideRange(&e[0], 1, 9)) << "stops at the chain's end";
  EXPECT_EQ(0, e[0].image_flags & IMAGE_HIDDEN);
  for (int i = 1; i < 4; ++i) EXPECT_NE(0, e[i].image_flags & IMAGE_HIDDEN) << i;
  // The range includes both ends, so 2 to 2 shows a single element and leaves e[3] hidden.
  EXPECT_EQ(&e[2], ElementsShowRange(&e[0], 2, 2));
  EXPECT_EQ(0, e[2].image_flags & IMAGE_HIDDEN);
  EXPECT_NE(0, e[3].image_flags & IMAGE_HIDDEN);
  // The last element comes back although the range starts beyond it, so the return value does not
  // tell whether anything was changed.
  EXPECT_EQ(&e[3], ElementsShowRange(&e[0], 6, 7)) << "skipping past the end touches nothing";
  EXPECT_NE(0, e[3].image_flags & IMAGE_HIDDEN);
}

}  // namespace

// The panel clock: button actions per mode, the timers' count and carry, and the texts.
#include <gtest/gtest.h>

#include "portable/clock_model.h"

using namespace clock_face;

TEST(Clock, ButtonsActOnTheSelectedTimerOnly) {
  ClockState s{};
  ClockButton(s, ClockAction::kStartStop);  // mode 0: nothing
  ClockButton(s, ClockAction::kReset);
  EXPECT_EQ(s.et1.running + s.et2.running, 0);

  // Three presses go round the faces: time of day, timer 1, timer 2, and back to time of day.
  ClockButton(s, ClockAction::kMode);
  EXPECT_EQ(s.mode, kElapsed1);
  ClockButton(s, ClockAction::kStartStop);
  EXPECT_EQ(s.et1.running, 1);
  ClockButton(s, ClockAction::kMode);
  EXPECT_EQ(s.mode, kElapsed2);
  // The same button starts and stops, so two presses leave timer 2 stopped.
  ClockButton(s, ClockAction::kStartStop);
  ClockButton(s, ClockAction::kStartStop);
  EXPECT_EQ(s.et2.running, 0);
  ClockButton(s, ClockAction::kMode);
  EXPECT_EQ(s.mode, kTimeOfDay);

  // The fields run running, hours, minutes, seconds: a running timer at 03:04:05.
  s.et1 = {1, 3, 4, 5};
  ClockButton(s, ClockAction::kReset);  // mode 0: nothing
  EXPECT_EQ(s.et1.seconds, 5);
  s.mode = kElapsed1;
  ClockButton(s, ClockAction::kReset);
  EXPECT_EQ(s.et1.hours + s.et1.minutes + s.et1.seconds, 0);
  EXPECT_EQ(s.et1.running, 1);  // reset does not stop it
}

TEST(Clock, RunningTimersCountOncePerSecondInAnyMode) {
  ClockState s{};
  s.et1.running = 1;
  s.mode = kElapsed2;  // timer 1 counts while another face is shown
  // Only a change of second counts: 1, 1, 2, 2, 3 holds three different values, so the timer
  // reaches 3. The first 1 already differs from the zeroed state.
  for (int second : {1, 1, 2, 2, 3}) ClockTick(s, second);
  EXPECT_EQ(s.et1.seconds, 3);
  EXPECT_EQ(s.et2.seconds, 0);

  s.et2 = {1, 59, 59, 59};
  // The tick must bring a new second after the 3 above, or nothing would carry.
  ClockTick(s, 4);
  EXPECT_EQ(s.et2.hours + s.et2.minutes + s.et2.seconds, 0);  // 59:59:59 goes to 00:00:00
  s.et2 = {1, 0, 59, 59};
  ClockTick(s, 5);
  EXPECT_EQ(s.et2.hours, 1);
  EXPECT_EQ(s.et2.minutes, 0);
}

TEST(Clock, TextsOfEachMode) {
  ClockState s{};
  char text[9];
  ClockMainText(s, 7, 5, 9, text);
  EXPECT_STREQ(text, "07:05:09");
  EXPECT_STREQ(ClockLegend(s), "");
  s.mode = kElapsed1;
  s.et1 = {0, 0, 12, 3};
  // The time passed in is unchanged, but an elapsed mode shows its own timer instead.
  ClockMainText(s, 7, 5, 9, text);
  EXPECT_STREQ(text, "00:12:03");
  EXPECT_STREQ(ClockLegend(s), "ET1");
  s.mode = kElapsed2;
  EXPECT_STREQ(ClockLegend(s), "ET2");
}

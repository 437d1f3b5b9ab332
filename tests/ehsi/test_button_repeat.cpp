// Button phases from sequences of reports on a driven clock: press, held, held past the delay,
// repeat, release, cancel, and the clock's wrap.
#include <gtest/gtest.h>

#include <vector>

#include "button_repeat.h"
#include "clock.h"

namespace {

// Milliseconds handed to the library as its time. Assigning g_now is how a test lets time pass, so
// no result depends on the machine's speed.
uint32_t g_now = 0;
uint32_t DrivenClock() { return g_now; }

enum Act { kPress, kRelease, kCancel };

struct Report {
  uint32_t atMs;  // after the sequence's start
  Act act;
  int32_t expected;  // ignored for kCancel
};

struct Sequence {
  const char* name;
  uint32_t delayMs;
  std::vector<Report> reports;
};

class ButtonRepeat : public ::testing::TestWithParam<Sequence> {
 protected:
  // The driven clock is installed before the test body runs, because the phases depend on the time
  // between reports.
  void SetUp() override { SetClockSource(DrivenClock); }
  void TearDown() override { SetClockSource(nullptr); }
};

TEST_P(ButtonRepeat, ReportsThePhasesInOrder) {
  const Sequence& s = GetParam();
  // 0xFFFFFF00 lies 256 ms before the wrap: +200 reads 0xFFFFFFC8, while +1499 reads 1243. The
  // same phases are expected from both starts, so elapsed time must survive the wrap.
  for (uint32_t start : {1000u, 0xFFFFFF00u}) {  // the second sequence crosses the clock's wrap
    // The first sequence ends with button 7 down. Without this reset its second pass would begin
    // on a held button and +0 would not be BTN_PRESS.
    ButtonRepeatReset(s.delayMs);
    for (const Report& r : s.reports) {
      g_now = start + r.atMs;
      if (r.act == kCancel) {
        ButtonRepeatCancel(7);
        continue;
      }
      EXPECT_EQ(r.expected, ButtonRepeatStep(7, r.act == kPress))
          << s.name << " at +" << r.atMs << " ms, start " << start;
    }
  }
}

// With a 1500 ms delay, BTN_HELD comes once at +100, then silence at +200 and +1499, BTN_REPEAT at
// +1600, and BTN_HELD again for the later reports until the release. The second sequence has no
// report between +0 and +1600, so that gap starts a new press instead of a repeat.
const Sequence kSequences[] = {
    {"held past the delay, then repeating",
     1500,
     {{0, kPress, BTN_PRESS},
      {100, kPress, BTN_HELD},
      {200, kPress, BTN_NONE},
      {1499, kPress, BTN_NONE},
      {1600, kPress, BTN_REPEAT},
      {1700, kPress, BTN_HELD},
      {1800, kPress, BTN_HELD},
      {1900, kRelease, BTN_RELEASE},
      {2000, kRelease, BTN_NONE},
      {2100, kPress, BTN_PRESS}}},
    {"a report only after the delay is a new press (key commands have no release)",
     1500,
     {{0, kPress, BTN_PRESS}, {1600, kPress, BTN_PRESS}, {1700, kPress, BTN_HELD}}},
    {"released before the delay",
     1500,
     {{0, kPress, BTN_PRESS}, {50, kPress, BTN_HELD}, {60, kRelease, BTN_RELEASE}}},
    {"cancelled: silent until the release",
     1500,
     {{0, kPress, BTN_PRESS},
      {10, kCancel, 0},
      {20, kPress, BTN_NONE},
      {3000, kPress, BTN_NONE},
      {3010, kRelease, BTN_RELEASE},
      {3020, kPress, BTN_PRESS}}},
    {"no repeat without a delay",
     0,
     {{0, kPress, BTN_PRESS},
      {10, kPress, BTN_NONE},
      {5000, kPress, BTN_NONE},
      {5010, kRelease, BTN_RELEASE}}},
};

INSTANTIATE_TEST_SUITE_P(Sequences, ButtonRepeat, ::testing::ValuesIn(kSequences));

TEST(ButtonRepeatTable, ButtonsAreKeptApartByTheirLowByteAndResetMakesThemIdle) {
  SetClockSource(DrivenClock);
  g_now = 5000;
  ButtonRepeatReset(1500);
  EXPECT_EQ(BTN_NONE, ButtonRepeatStep(3, 0)) << "idle after reset";
  EXPECT_EQ(BTN_PRESS, ButtonRepeatStep(3, 1));
  EXPECT_EQ(BTN_PRESS, ButtonRepeatStep(4, 1)) << "another button has its own entry";
  g_now = 5400;
  // 5400 - 5000, counted from button 3's own press.
  EXPECT_EQ(400u, ButtonHeldTime(3));
  // 0x103 & 0xFF is 3, so this is the second report of a button that is already down, inside the
  // delay.
  EXPECT_EQ(BTN_HELD, ButtonRepeatStep(0x103, 1)) << "0x103 is button 3's entry";
  ButtonRepeatReset(1500);
  EXPECT_EQ(BTN_PRESS, ButtonRepeatStep(3, 1)) << "reset forgets the press";
  SetClockSource(nullptr);
}

}  // namespace

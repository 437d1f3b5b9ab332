#include <gtest/gtest.h>

#include "ProgressRamp.h"

using progress_ramp::Fill;
using progress_ramp::Plan;
using progress_ramp::PlanBar;

namespace {

const progress_ramp::Colour kBack = 0x00ABCDEF;

// A ramp of four steps in red only (0 to 4) over 200 pixels: bands 50 pixels wide.
Plan FourBands(int position) { return PlanBar(0, 100, position, 200, 0x000000, 0x000004, kBack); }

// The fills must tile the client width exactly, left to right, or the screen shows whatever
// the memory bitmap held.
void ExpectCoversWidth(const Plan& plan, int width) {
  ASSERT_TRUE(plan.inRange);
  int x = 0;
  for (const Fill& f : plan.fills) {
    EXPECT_EQ(f.left, x);
    EXPECT_GT(f.right, f.left);
    x = f.right;
  }
  EXPECT_EQ(x, width);
}

}  // namespace

TEST(ProgressRamp, TheBarEndsAtTheRightEdgeOfTheBandHoldingItsEnd) {
  struct Case {
    int position;
    int barRight;  // where the background starts
    int bands;
  };
  const Case cases[] = {
      {50, 150, 3},  // half of 200 is 100, the first pixel of band 2: band 2 is drawn whole
      {25, 100, 2},  // a quarter: only the first quarter of the ramp (colours 0 and 1)
      {1, 50, 1},   {74, 150, 3},
      {99, 200, 4},  // nearly full: the only bar that reaches the end colour's band
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    const Plan plan = FourBands(c.position);
    ExpectCoversWidth(plan, 200);
    ASSERT_EQ(static_cast<int>(plan.fills.size()), c.bands + (c.barRight < 200 ? 1 : 0));
    for (int i = 0; i < c.bands; ++i) {
      EXPECT_EQ(plan.fills[i].left, 50 * i);
      EXPECT_EQ(plan.fills[i].colour, static_cast<progress_ramp::Colour>(i));
    }
    if (c.barRight < 200) {
      EXPECT_EQ(plan.fills.back().left, c.barRight);
      EXPECT_EQ(plan.fills.back().colour, kBack);
    }
  }
  EXPECT_EQ(FourBands(50).filledLength, 100);
  EXPECT_DOUBLE_EQ(FourBands(50).percent, 50.0);
}

TEST(ProgressRamp, AtOrOutsideTheRangeThereIsNoBar) {
  for (int position : {-5, 0, 100, 150}) EXPECT_FALSE(FourBands(position).inRange) << position;
  EXPECT_FALSE(PlanBar(10, 100, 10, 200, 0, 4, kBack).inRange);  // at lower
  EXPECT_FALSE(PlanBar(0, 100, 50, 0, 0, 4, kBack).inRange);     // no client width
}

TEST(ProgressRamp, ChannelsStepFromStartTowardsEndTruncated) {
  // Red falls 255 -> 0 while blue rises 0 -> 100: 255 steps; step i is trunc(start + i*d/255).
  const Plan plan = PlanBar(0, 100, 99, 255, 0x0000FF, 0x640000, kBack);
  ExpectCoversWidth(plan, 255);
  ASSERT_GE(plan.fills.size(), 3u);
  EXPECT_EQ(plan.fills[0].colour, 0x0000FFu);
  EXPECT_EQ(plan.fills[1].colour, 0x0000FEu);  // blue 100/255 = 0.39 truncates to 0
  EXPECT_EQ(plan.fills[3].colour, 0x0100FCu);  // blue 300/255 = 1.18; red 255 - 3
}

TEST(ProgressRamp, EqualColoursPaintTheBarInTheStartColour) {
  const Plan plan = PlanBar(0, 100, 30, 200, 0x336699, 0x336699, kBack);
  ExpectCoversWidth(plan, 200);
  ASSERT_EQ(plan.fills.size(), 2u);
  EXPECT_EQ(plan.fills[0].right, 60);
  EXPECT_EQ(plan.fills[0].colour, 0x336699u);
  EXPECT_EQ(plan.fills[1].colour, kBack);
}

TEST(ProgressRamp, EveryWidthIsCoveredWhateverTheRounding) {
  const progress_ramp::Colour pairs[][2] = {
      {0x0000FF, 0xFF0000}, {0xCD9B9B, 0x800000}, {0x000000, 0x000003}, {0x101010, 0x111111}};
  for (const auto& pair : pairs)
    for (int width = 1; width <= 400; width += 7)
      for (int position : {1, 33, 50, 99}) {
        SCOPED_TRACE(testing::Message() << width << " " << position);
        ExpectCoversWidth(PlanBar(0, 100, position, width, pair[0], pair[1], kBack), width);
      }
}

TEST(ProgressRamp, ARangeEndingAtZeroGivesAnEmptyBarNotADivisionByZero) {
  const Plan plan = PlanBar(-10, 0, -5, 120, 0x0000FF, 0xFF0000, kBack);
  ExpectCoversWidth(plan, 120);
  EXPECT_EQ(plan.filledLength, 0);
  EXPECT_DOUBLE_EQ(plan.percent, 0.0);
}

#include <gtest/gtest.h>

#include "ManagerRowLines.h"

using manager_look::LinesFor;
using manager_look::RowLines;

TEST(ManagerRowLines, FollowTheItemNumbering) {
  struct Case {
    int id, level;
    bool any, bottomDark, topLight, nameDivider;
  };
  const Case cases[] = {
      {109, 1, false, false, false, false},     // a creation link: nothing
      {9, 0, false, false, false, false},       // 9 - 9 = 0 counts as a multiple of 100
      {-91, 0, false, false, false, false},     // and so do negative multiples
      {100, 0, true, true, false, false},       // a multiple of 100: dark
      {150, 1, true, false, false, true},       // light, with the name divider below level 0
      {107, 2, true, true, false, true},        // (id - 7) a multiple of 100: dark
      {42, 0, true, true, false, false},        // below 100: dark
      {100005, 2, true, true, true, true},      // above 100000: dark below, light on top
      {100000, 1, true, false, false, true},    // exactly 100000 is neither: light
      {100009, 3, false, false, false, false},  // the link rule comes first
      {0, 0, true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const RowLines l = LinesFor(c.id, c.level);
    EXPECT_EQ(l.any, c.any);
    EXPECT_EQ(l.bottomDark, c.bottomDark);
    EXPECT_EQ(l.topLight, c.topLight);
    EXPECT_EQ(l.nameDivider, c.nameDivider);
  }
}

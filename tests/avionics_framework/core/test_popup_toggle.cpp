// The popup screen area's choice of window and its tooltip text, by ident pairs.
#include <gtest/gtest.h>

#include "popup_toggle.h"

namespace {

const uint32_t kLeft = 0x20000000u, kRight = 0x80000000u, kMiddle = 0x40000000u;

// The first ident answers the left button and the second the right; -1 means no popup, and the
// middle button gives -1 in every row. With equal idents such as 85, 85 the right click still
// yields 85, but the tooltip names only the left click.
TEST(PopupToggle, ChoiceAndTooltipByIdentPair) {
  const struct {
    PopupIdents idents;
    int32_t left, right, middle;
    const char* tooltip;
  } cases[] = {
      {{-1, -1}, -1, -1, -1, ""},
      {{-1, 30}, -1, 30, -1, "Right Click to toggle other popup"},
      {{85, 85}, 85, 85, -1, "Left Click to toggle popup"},
      {{21, 21}, 21, 21, -1, "Left Click to toggle popup"},
      {{85, -1}, 85, -1, -1, "Left Click to toggle popup"},
      {{85, 86}, 85, 86, -1, "Left Click to toggle popup - Right Click to toggle other popup"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.left, PopupToggleChoice(c.idents, kLeft));
    EXPECT_EQ(c.right, PopupToggleChoice(c.idents, kRight));
    EXPECT_EQ(c.middle, PopupToggleChoice(c.idents, kMiddle));
    char buf[96];
    EXPECT_STREQ(c.tooltip, PopupToggleTooltipText(c.idents, buf, sizeof buf));
  }
}

}  // namespace

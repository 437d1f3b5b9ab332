/*
 * Checks the arithmetic of caption layout and nine-piece image slicing on plain numbers and
 * rectangles, without creating a window. The caption tests start from one set of frame metrics,
 * change a style flag or a list of widths, and compare the rectangles, enable answers and running
 * widths that Layout returns. Button indices are shared between Layout, HitButton and HitCode, so
 * a change of order affects all three. Rectangles are left, top, right, bottom, with right and
 * bottom outside. The image tests cut a strip into slices, then split a source and destination
 * into matching pieces.
 */
#include <gtest/gtest.h>

#include "CaptionLayout.h"
#include "NineGrid.h"

using caption_layout::Enable;
using caption_layout::Input;
using caption_layout::Layout;
using caption_layout::Output;
using caption_layout::Rect;

namespace {

// A 300-pixel dialog frame with XP's classic metrics: 3-pixel border, caption 19, buttons 18.
Input Dialog(bool styled) {
  // The frame style keeps its defaults here: a system menu without minimize, maximize or help, so
  // an unchanged input yields the close button alone.
  Input in;
  in.styled = styled;
  in.windowWidth = 300;
  in.borderX = in.borderY = 3;
  in.captionHeight = 19;
  in.sizeX = in.sizeY = 18;
  in.iconWidth = 16;
  in.ellipsisWidth = 20;
  return in;
}

}  // namespace

TEST(CaptionLayout, ClassicCloseButtonSitsTwoPixelsInsideTheBorder) {
  // The button is the 18-pixel metric less 2 across and less 4 down. Its right edge is 300 - 3 - 2
  // = 295, so it starts at 279; the running width of 18 is those 16 pixels plus the 2-pixel gap.
  const Output out = Layout(Dialog(false));
  EXPECT_EQ(out.caption, (Rect{3, 3, 297, 21}));
  EXPECT_EQ(out.buttonWidth, 16);
  EXPECT_EQ(out.buttonHeight, 14);
  EXPECT_EQ(out.buttons[0], (Rect{279, 5, 295, 19}));
  for (int i = 1; i < 4; ++i) EXPECT_TRUE(out.buttons[i].Empty()) << i;
  EXPECT_EQ(out.runningWidth, 18);
  EXPECT_EQ(out.title, (Rect{3 + 20, 3, 3 + 294 - 18 - 2, 21}));
  EXPECT_EQ(out.minimumWidth, 16 + 6 + 20 + 18 + 3);
}

TEST(CaptionLayout, StyledCaptionSpansTheTopAndCountsTheBorder) {
  // The close button still ends at 295, but it is 14 wide and so starts at 281. The running width
  // now includes the border, 3 + 14 + 2 = 19, because the caption reaches the window's edge.
  const Output out = Layout(Dialog(true));
  EXPECT_EQ(out.caption, (Rect{0, 0, 300, 22}));
  EXPECT_EQ(out.buttonWidth, 14);
  EXPECT_EQ(out.buttons[0], (Rect{300 - 3 - 16, 5, 300 - 3 - 2, 19}));
  EXPECT_EQ(out.runningWidth, 3 + 16);
  EXPECT_EQ(out.title.left, 16 + 6);
  EXPECT_EQ(out.title.right, 300 - 19 - 2);
}

TEST(CaptionLayout, ButtonsFollowTheFramesStyles) {
  struct Case {
    const char* name;
    bool sysMenu, minBox, maxBox, contextHelp;
    bool shown[4];
    Enable enable1, enable2;
  };
  // Either box alone shows both buttons 1 and 2, one of them disabled. Where the pair is not shown
  // the answer is kKeep, even if the box flags are set, as in the first case.
  const Case cases[] = {
      {"no system menu",
       false,
       true,
       true,
       true,
       {false, false, false, false},
       Enable::kKeep,
       Enable::kKeep},
      {"close only",
       true,
       false,
       false,
       false,
       {true, false, false, false},
       Enable::kKeep,
       Enable::kKeep},
      {"minimize box only",
       true,
       true,
       false,
       false,
       {true, true, true, false},
       Enable::kDisable,
       Enable::kEnable},
      {"maximize box only",
       true,
       false,
       true,
       false,
       {true, true, true, false},
       Enable::kEnable,
       Enable::kDisable},
      {"both boxes win over help",
       true,
       true,
       true,
       true,
       {true, true, true, false},
       Enable::kEnable,
       Enable::kEnable},
      {"context help",
       true,
       false,
       false,
       true,
       {true, false, false, true},
       Enable::kKeep,
       Enable::kKeep},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool styled : {false, true}) {
      Input in = Dialog(styled);
      in.style.sysMenu = c.sysMenu;
      in.style.minimizeBox = c.minBox;
      in.style.maximizeBox = c.maxBox;
      in.style.contextHelp = c.contextHelp;
      const Output out = Layout(in);
      for (int i = 0; i < 4; ++i) EXPECT_EQ(!out.buttons[i].Empty(), c.shown[i]) << i;
      EXPECT_EQ(out.enable[1], c.enable1);
      EXPECT_EQ(out.enable[2], c.enable2);
    }
  }
}

TEST(CaptionLayout, TheClassicPairTouchesWhileTheStyledOneKeepsItsGap) {
  for (bool styled : {false, true}) {
    Input in = Dialog(styled);
    in.style.minimizeBox = in.style.maximizeBox = true;
    const Output out = Layout(in);
    // Close and button 1 stay 2 pixels apart in both looks; only the gap inside the pair differs.
    EXPECT_EQ(out.buttons[0].left - out.buttons[1].right, 2);
    EXPECT_EQ(out.buttons[1].left - out.buttons[2].right, styled ? 2 : 0);
  }
}

TEST(CaptionLayout, FurtherButtonsGoLeftWithTheirOwnWidthAndHideWhenMinimized) {
  Input in = Dialog(false);
  // An own width of 0 means the standard button width, here 16. Extra buttons follow the four
  // fixed indices, so these two are 4 and 5, and each adds its width plus 2 to the running width.
  in.extraOwnWidths = {0, 40};
  Output out = Layout(in);
  ASSERT_EQ(out.buttons.size(), 6u);
  EXPECT_EQ(out.buttons[4].Width(), 16);
  EXPECT_EQ(out.buttons[4].right, out.buttons[0].left - 2);
  EXPECT_EQ(out.buttons[5].Width(), 40);
  EXPECT_EQ(out.buttons[5].right, out.buttons[4].left - 2);
  EXPECT_EQ(out.runningWidth, 18 + 18 + 42);
  in.style.minimized = true;
  out = Layout(in);
  EXPECT_TRUE(out.buttons[4].Empty());
  EXPECT_TRUE(out.buttons[5].Empty());
  // Without a system menu the extra buttons still show, from the right edge.
  in.style = caption_layout::FrameStyle();
  in.style.sysMenu = false;
  // With no close button, the first extra takes the place at 295. The minimum width counts 4 where
  // a frame with a system menu counts the icon's 16 + 6.
  out = Layout(in);
  EXPECT_EQ(out.buttons[4].right, 297 - 2);
  EXPECT_EQ(out.minimumWidth, 4 + 20 + 18 + 42 + 3);
}

TEST(CaptionLayout, HitTestTakesTheFirstButtonInIndexOrder) {
  // The empty rectangle at index 2 keeps its place in the numbering but can never be hit.
  const std::vector<Rect> buttons = {{10, 0, 20, 10}, {0, 0, 10, 10}, {}, {5, 0, 15, 10}};
  EXPECT_EQ(caption_layout::HitButton(buttons, 12, 5), 0);  // also inside button 3
  EXPECT_EQ(caption_layout::HitButton(buttons, 0, 0), 1);
  EXPECT_EQ(caption_layout::HitButton(buttons, 20, 5), -1);  // right edge is outside
  EXPECT_EQ(caption_layout::HitButton(buttons, 5, 10), -1);
  const int codes[] = {20, 8, 21, 2, 2};  // close, minimize, help, caption for the rest
  for (int i = 0; i < 5; ++i) EXPECT_EQ(caption_layout::HitCode(i), codes[i]) << i;
}

TEST(NineGrid, SlicesAreEqualPartsOfTheStrip) {
  EXPECT_EQ(nine_grid::Slice(160, 21, 8, true, 3), (Rect{60, 0, 80, 21}));
  EXPECT_EQ(nine_grid::Slice(21, 84, 4, false, 2), (Rect{0, 42, 21, 63}));
  // A count of zero gives an empty slice instead of a division by zero.
  EXPECT_TRUE(nine_grid::Slice(10, 10, 0, true, 0).Empty());
}

TEST(NineGrid, CornersStayAndTheRestStretches) {
  const Rect source{20, 0, 40, 21};  // a 20 x 21 image
  const Rect dest{100, 50, 160, 80};
  // Margins are given as left, right, top, bottom. Pieces come row by row, so 0, 2, 6 and 8 are
  // the corners and 4 is the middle, which here grows from 13 x 10 to 53 x 19.
  const auto pieces = nine_grid::Pieces(source, dest, {3, 4, 5, 6});
  ASSERT_EQ(pieces.size(), 9u);
  EXPECT_EQ(pieces[0].source, (Rect{20, 0, 23, 5}));  // top-left corner
  EXPECT_EQ(pieces[0].dest, (Rect{100, 50, 103, 55}));
  EXPECT_FALSE(pieces[0].stretched);
  EXPECT_EQ(pieces[2].dest, (Rect{156, 50, 160, 55}));  // top-right
  EXPECT_EQ(pieces[8].source, (Rect{36, 15, 40, 21}));  // bottom-right
  EXPECT_EQ(pieces[8].dest, (Rect{156, 74, 160, 80}));
  EXPECT_EQ(pieces[4].source, (Rect{23, 5, 36, 15}));  // middle
  EXPECT_EQ(pieces[4].dest, (Rect{103, 55, 156, 74}));
  EXPECT_TRUE(pieces[4].stretched);
  for (int i : {1, 3, 5, 7}) EXPECT_TRUE(pieces[i].stretched) << i;
}

TEST(NineGrid, SmallDestinationsGiveTheSurplusToTheSidesOrDrawNothing) {
  const Rect source{0, 0, 20, 20};
  // Width 10 with margins 3 + 4: surplus 3, left gets 1 (4 wide), right 2 (6 wide).
  auto pieces = nine_grid::Pieces(source, {0, 0, 10, 40}, {3, 4, 2, 2});
  ASSERT_EQ(pieces.size(), 6u);  // no middle column
  EXPECT_EQ(pieces[0].dest, (Rect{0, 0, 4, 2}));
  EXPECT_EQ(pieces[1].dest, (Rect{4, 0, 10, 2}));
  // The source piece widens with its destination, taking 6 pixels from the image's right edge, so
  // it is copied at its own size across.
  EXPECT_EQ(pieces[1].source, (Rect{14, 0, 20, 2}));
  // Height likewise: 9 high with 2 + 3 gives top 2 + 2, bottom 3 + 2.
  pieces = nine_grid::Pieces(source, {0, 0, 40, 9}, {2, 2, 2, 3});
  // The middle row is the one missing now, so index 3 is the left piece of the bottom row.
  ASSERT_EQ(pieces.size(), 6u);
  EXPECT_EQ(pieces[0].dest, (Rect{0, 0, 2, 4}));
  EXPECT_EQ(pieces[3].dest, (Rect{0, 4, 2, 9}));
  // 6 is less than 3 + 4, and below 3 is less than 2 + 2: if the margins do not fit in either
  // direction, there are no pieces at all.
  EXPECT_TRUE(nine_grid::Pieces(source, {0, 0, 6, 40}, {3, 4, 2, 2}).empty());
  EXPECT_TRUE(nine_grid::Pieces(source, {0, 0, 40, 3}, {3, 4, 2, 2}).empty());
  EXPECT_EQ(nine_grid::Pieces(source, {0, 0, 7, 4}, {3, 4, 2, 2}).size(), 4u);  // corners
}

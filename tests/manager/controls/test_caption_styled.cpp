// The caption-bar skin in a visual style: our stand-in style library (standins/uxtheme, put in
// the system's place by a DLL override) draws what it is asked and records it, so these tests
// check which parts and states the skin draws where, and the buttons' looks from the style.
#include "CaptionFixture.h"
#include "uxtheme_standin.h"

#include <algorithm>

namespace {

bool Windows2000(DWORD* major, DWORD* minor) {
  *major = 5;
  *minor = 0;
  return true;
}

class StyledCaptionTest : public CaptionFrameTest {
 protected:
  StyledCaptionTest() { skinUnderTest = &skin; }
  void SetUp() override {
    CaptionFrameTest::SetUp();
    if (IsSkipped()) return;
    ux = UxStandIn();
    if (!ux) {
      ::LoadLibraryA("UxTheme.dll");  // the skin loads it; so may we, to look at it first
      ux = UxStandIn();
    }
    ASSERT_NE(ux, nullptr) << "the stand-in visual-style library is not the one loaded";
    ux->active = TRUE;
    ux->missingProperty = 0;
  }
  void TearDown() override {
    CaptionFrameTest::TearDown();
    if (ux) ux->active = TRUE;
  }
  // The draws recorded since `from` for a part of "WINDOW".
  std::vector<UxDrawRecord> DrawsOf(int from, int part) {
    std::vector<UxDrawRecord> out;
    for (int i = from < ux->draws - 64 ? ux->draws - 64 : from; i < ux->draws; ++i) {
      const UxDrawRecord& d = ux->lastDraws[i % 64];
      if (d.part == part && wcscmp(d.themeClass, L"WINDOW") == 0) out.push_back(d);
    }
    return out;
  }
  int Paint() {
    const int from = ux->draws;
    ::RedrawWindow(frame->m_hWnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    PumpMessages();
    return from;
  }

  UxStandInState* ux = nullptr;
  CCustomBitmapButton skin;
};

TEST_F(StyledCaptionTest, DrawsTheCaptionBordersAndButtonsInTheStyle) {
  ASSERT_EQ(skin.Attach(frame, 128), 0);
  ASSERT_TRUE(skin.StyleActive());
  Restyle(frame, kFrameStyle | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
  const int from = Paint();
  caption_layout::Output lay;
  ASSERT_TRUE(skin.LayoutCaption(&lay, nullptr));
  EXPECT_EQ(lay.caption.left, 0);
  EXPECT_EQ(lay.caption.top, 0);

  const auto caption = DrawsOf(from, 1);
  ASSERT_FALSE(caption.empty());
  EXPECT_EQ(caption.back().state, 1);
  EXPECT_EQ(caption.back().rect.right, lay.caption.Width());
  for (int part : {7, 8, 9}) EXPECT_FALSE(DrawsOf(from, part).empty()) << part;
  ASSERT_FALSE(DrawsOf(from, 18).empty());
  EXPECT_TRUE(::EqualRect(&DrawsOf(from, 18).back().rect, &skin.buttons[0]->rect));
  EXPECT_FALSE(DrawsOf(from, 15).empty());  // button 1: the minimize part
  EXPECT_FALSE(DrawsOf(from, 23).empty());  // button 2: the help part

  // Hot and pressed states reach the style.
  const POINT p = ScreenCentre(frame, skin.buttons[0]->rect);
  frame->SendMessage(WM_NCMOUSEMOVE, HTCLOSE, AsLParam(p));
  int mark = Paint();
  EXPECT_EQ(DrawsOf(mark, 18).back().state, CCustomBitmapButton::kHot);
  SaveScreenshot(CaptureWindow(frame), "caption_styled_hot_close.png");
  frame->SendMessage(WM_NCLBUTTONDOWN, HTCLOSE, AsLParam(p));
  mark = Paint();
  EXPECT_EQ(DrawsOf(mark, 18).back().state, CCustomBitmapButton::kPressed);
  frame->SendMessage(WM_LBUTTONUP, 0, ClientLParam(frame, p));
  PumpMessages();
  EXPECT_EQ(frame->sysCommands, std::vector<UINT>{SC_CLOSE});

  Restyle(frame, kFrameStyle | WS_MINIMIZEBOX);  // button 1 disabled
  mark = Paint();
  EXPECT_EQ(DrawsOf(mark, 15).back().state, CCustomBitmapButton::kDisabled);

  frame->SendMessage(WM_NCMOUSEMOVE, HTCAPTION, AsLParam({p.x - 200, p.y}));
  frame->SendMessage(WM_NCMOUSELEAVE);
  const simhost::Raster shot = CaptureWindow(frame);
  SaveScreenshot(shot, "caption_styled.png");
  // Inside its two-pixel edge the caption is the manager's navy, the title white over it.
  const caption_layout::Rect& t = lay.title;
  EXPECT_EQ(CapturedColour(shot, t.right - 2, 3), 0x800000u);
  EXPECT_EQ(CapturedColour(shot, 0, 0), RGB(61, 149, 255));  // the style's caption edge
  int white = 0, shadow = 0;
  for (int x = t.left; x < t.right; ++x)
    for (int y = t.top; y < t.bottom; ++y) {
      white += CapturedColour(shot, x, y) == 0xFFFFFF;
      shadow += CapturedColour(shot, x, y) == RGB(10, 24, 131);
    }
  EXPECT_GT(white, 20);
  EXPECT_GT(shadow, 5);  // the style gives the title a shadow
}

TEST_F(StyledCaptionTest, AToolWindowTakesTheSmallCaptionAndFrameParts) {
  ASSERT_EQ(skin.Attach(frame, 128), 0);
  Restyle(frame, kFrameStyle, WS_EX_TOOLWINDOW);
  const int from = Paint();
  for (int part : {2, 10, 11, 12}) EXPECT_FALSE(DrawsOf(from, part).empty()) << part;
  for (int part : {1, 7, 8, 9}) EXPECT_TRUE(DrawsOf(from, part).empty()) << part;
  EXPECT_EQ(skin.buttons[0]->rect.bottom - skin.buttons[0]->rect.top,
            ::GetSystemMetrics(SM_CYSMSIZE) - 4);
  SaveScreenshot(CaptureWindow(frame), "caption_styled_tool_window.png");
}

TEST_F(StyledCaptionTest, TheClassicCaptionWhenTheStyleIsOffOrTheSystemTooOld) {
  ux->active = FALSE;
  ASSERT_EQ(skin.Attach(frame, 128), 0);
  EXPECT_FALSE(skin.StyleActive());
  int from = Paint();
  EXPECT_TRUE(DrawsOf(from, 1).empty());
  EXPECT_EQ(skin.Detach(), 0);

  ux->active = TRUE;
  ThemeEnvironment old;
  old.queryVersion = Windows2000;
  CCustomBitmapButton classic(old);
  ASSERT_EQ(classic.Attach(frame, 128), 0);
  EXPECT_FALSE(classic.theme.HasThemeLibrary());
  from = Paint();
  EXPECT_TRUE(DrawsOf(from, 1).empty());
  SaveScreenshot(CaptureWindow(frame), "caption_styled_off.png");
  EXPECT_EQ(classic.Detach(), 0);

  // Switching the style on is picked up on the theme-change message.
  ux->active = FALSE;
  ASSERT_EQ(skin.Attach(frame, 128), 0);
  EXPECT_FALSE(skin.StyleActive());
  ux->active = TRUE;
  frame->SendMessage(WM_THEMECHANGED);
  EXPECT_TRUE(skin.StyleActive());
  from = Paint();
  EXPECT_FALSE(DrawsOf(from, 1).empty());
}

TEST_F(StyledCaptionTest, ButtonsTakeTheirStripAndMarginsFromTheStyle) {
  ASSERT_EQ(skin.Attach(frame, 128), 0);
  CCustomBitmapButton* close = skin.buttons[0];
  ASSERT_NE(close->strip, nullptr);
  EXPECT_EQ(close->imageCount, 8);
  EXPECT_TRUE(close->horizontal);
  EXPECT_TRUE(close->transparent);
  EXPECT_EQ(close->transparentColour, RGB(255, 0, 255));
  const int margins[4] = {4, 4, 4, 4};
  EXPECT_TRUE(std::equal(margins, margins + 4, close->margins));
  EXPECT_TRUE(close->theme.IsOpen());  // a caption button keeps its theme data
  // The stand-in style is not Luna: the caption buttons' images lose their corner pixels.
  {
    HDC dc = ::CreateCompatibleDC(nullptr);
    HGDIOBJ old = ::SelectObject(dc, close->strip);
    EXPECT_EQ(::GetPixel(dc, 21, 0), RGB(255, 0, 255));    // image 1's top-left corner
    EXPECT_EQ(::GetPixel(dc, 41, 20), RGB(255, 0, 255));   // its bottom-right corner
    EXPECT_EQ(::GetPixel(dc, 22, 0), RGB(255, 255, 255));  // the edge beside it stays
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
  }

  const RECT none = {0, 0, 0, 0};
  ASSERT_EQ(skin.AddButton(none, 80, CCustomBitmapButton::kSpinDown, false), 0);
  EXPECT_NE(skin.buttons[4]->strip, nullptr);
  EXPECT_EQ(skin.buttons[4]->imageCount, 4);

  // Any property the style lacks leaves the button without a strip (the plain push face).
  for (int property : {4001, 2401, 3001, 4012, 3002}) {
    ux->missingProperty = property;
    close->LoadButtonLook();
    EXPECT_EQ(close->strip, nullptr) << property;
  }
  ux->missingProperty = 0;
  close->LoadButtonLook();
  EXPECT_NE(close->strip, nullptr);

  // A visible button window of its own draws its strip; it does not keep the theme data.
  CCustomBitmapButton own;
  own.kind = CCustomBitmapButton::kSpinUp;
  ASSERT_TRUE(own.CreateEx(0, "CCustomBitmapButton", "", WS_CHILD | WS_VISIBLE,
                           CRect(20, 20, 60, 44), frame, 81));
  EXPECT_NE(own.strip, nullptr);
  EXPECT_FALSE(own.theme.IsOpen());
  own.RedrawWindow();
  PumpMessages();
  const simhost::Raster face = CaptureClient(&own);
  SaveScreenshot(face, "caption_button_window.png");
  EXPECT_EQ(CapturedColour(face, 20, 12), RGB(60, 110, 230));  // the strip's normal image
  EXPECT_EQ(CapturedColour(face, 0, 0), RGB(255, 255, 255));   // its edge, a corner unscaled
  own.DestroyWindow();
}

}  // namespace

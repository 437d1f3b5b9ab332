// The bitmap dialog, image button, text progress bar and memory DC in real windows on the test
// display, checked by their pixels; the pictures go to screenshots/ for people to look at.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h: it relies on its types.
#include <commctrl.h>

#include <memory>
#include <string>

#include "BitmapDialog.h"
#include "ControlFixture.h"
#include "DialogTemplate.h"
#include "ImageButton.h"
#include "MemDC.h"
#include "ProgressRamp.h"
#include "SmallControlsResources.h"
#include "TextProgressCtrl.h"

namespace {

// A captured pixel (0xRRGGBB) as a COLORREF (0x00BBGGRR).
COLORREF AsColorRef(uint32_t px) { return RGB((px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF); }

COLORREF PixelAt(const simhost::Raster& shot, int x, int y) { return AsColorRef(shot.at(x, y)); }

// Counts exact matches only, so blended pixels, such as the soft edges of smoothed text, are left
// out.
int CountColour(const simhost::Raster& shot, COLORREF c) {
  int n = 0;
  for (uint32_t px : shot.px) n += AsColorRef(px) == c;
  return n;
}

const COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255),
               kYellow = RGB(255, 255, 0);

// The quadrant colour of a point of the 64 x 48 test bitmap.
COLORREF Quadrant(int x, int y) {
  // The halves meet at x = 32 and y = 24: (31, 23) is the last red pixel and (32, 24) the first
  // yellow one.
  if (y < 24) return x < 32 ? kRed : kGreen;
  return x < 32 ? kBlue : kYellow;
}

// Paints the window, its frame and its children at once, then handles what is still queued, so a
// capture taken next shows the current state.
void Flush(CWnd* wnd) {
  wnd->RedrawWindow(nullptr, nullptr,
                    RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
  PumpMessages();
}

class SmallControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The skip returns from this function only. A derived SetUp goes on running and has to test
    // IsSkipped() itself.
    if (::GetSystemMetrics(SM_CXSCREEN) == 0) GTEST_SKIP() << "no display";
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&icc);
  }
  void TearDown() override {
    PumpMessages();
    // MFC frees its temporary window and DC wrappers during idle processing, which a test cannot
    // count on, so they are dropped here. No pointer from FromHandle may be kept from one test to
    // the next.
    AfxDeleteTempMaps();
  }

  // The bitmap dialog of the tests, shown with that background, mode and client size (no
  // caption, no border) at the screen's right. One for the whole program: taking a shown
  // window down costs two seconds under Wine without a window manager.
  static BitmapDialog* OpenBitmapDialog(int mode, int w, int h, UINT bitmapId) {
    static BitmapDialog* dlg = nullptr;
    if (!dlg) {
      static DialogTemplate t("", 100, 60);
      dlg = new BitmapDialog;
      EXPECT_TRUE(dlg->CreateIndirect(t.Get()));
      dlg->ShowWindow(SW_SHOWNORMAL);
    }
    // The result is the reverse of the usual one: FALSE when the bitmap was loaded, TRUE when the
    // id has none.
    EXPECT_EQ(dlg->LoadBackgroundBitmap(bitmapId), bitmapId == IDB_TEST_QUADRANTS ? FALSE : TRUE);
    dlg->SetBackgroundMode(mode);
    dlg->SetWindowPos(nullptr, 500, 0, w, h, SWP_NOZORDER);
    Flush(dlg);
    return dlg;
  }

  // The host of the buttons and progress bars, alive for the whole program.
  static CDialog* Host() {
    // Tests share these controls, so each must unsubclass what it subclassed and leave the button
    // enabled for the next.
    static CDialog* host = nullptr;
    if (!host) {
      static DialogTemplate t("", 200, 120);
      t.Add("BUTTON", "", 1005, 10, 10, 60, 20, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW)
          .Add("BUTTON", "", 1006, 10, 40, 60, 20, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW)
          .Add(PROGRESS_CLASSA, "", 1004, 10, 80, 160, 12, WS_CHILD | WS_VISIBLE);
      host = new CDialog;
      EXPECT_TRUE(host->CreateIndirect(t.Get()));
      host->SetWindowPos(nullptr, 0, 0, 420, 260, SWP_NOZORDER);
      host->ShowWindow(SW_SHOWNORMAL);
      PumpMessages();
    }
    return host;
  }
};

// ---- bitmap dialog ---------------------------------------------------------------------------

TEST_F(SmallControlsTest, BitmapDialogTilesFromTheTopLeft) {
  BitmapDialog* dlg = OpenBitmapDialog(BitmapDialog::kTile, 150, 100, IDB_TEST_QUADRANTS);
  const simhost::Raster shot = CaptureClient(dlg);
  SaveScreenshot(shot, "bitmap_dialog_tile.png");
  // The points cover each quadrant of the first tile, then its neighbours. (63, 47) is the last
  // pixel of the first tile and (64, 48) the first of the diagonal one, while (100, 90) wraps to
  // (36, 42), which is yellow.
  for (POINT p : {POINT{10, 10},
                  {40, 10},
                  {10, 30},
                  {40, 30},
                  {74, 10},
                  {130, 60},
                  {100, 90},
                  {149, 99},
                  {63, 47},
                  {64, 48}})
    EXPECT_EQ(PixelAt(shot, p.x, p.y), Quadrant(p.x % 64, p.y % 48)) << p.x << "," << p.y;
}

TEST_F(SmallControlsTest, BitmapDialogCentresOrCutsAtTheRightAndBottom) {
  BitmapDialog* dlg = OpenBitmapDialog(BitmapDialog::kCentre, 150, 100, IDB_TEST_QUADRANTS);
  simhost::Raster shot = CaptureClient(dlg);
  SaveScreenshot(shot, "bitmap_dialog_centre.png");
  // The margins are 43 and 26, so the bitmap covers x 43 to 106 and y 26 to 73.
  const int ox = (150 - 64) / 2, oy = (100 - 48) / 2;
  for (POINT p : {POINT{0, 0}, {31, 23}, {32, 24}, {63, 47}, {5, 40}})
    EXPECT_EQ(PixelAt(shot, ox + p.x, oy + p.y), Quadrant(p.x, p.y)) << p.x << "," << p.y;
  const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
  // Three of these points lie one pixel outside the bitmap, at its left, right and bottom edges,
  // where an offset wrong by one would show.
  for (POINT p : {POINT{2, 2}, {ox - 1, oy}, {ox + 64, oy + 47}, {ox, oy + 48}, {149, 99}})
    EXPECT_EQ(PixelAt(shot, p.x, p.y), face) << p.x << "," << p.y;

  // A bitmap larger than the client area starts at (0, 0) and is cut.
  dlg->SetWindowPos(nullptr, 0, 0, 40, 30, SWP_NOMOVE | SWP_NOZORDER);
  Flush(dlg);
  shot = CaptureClient(dlg);
  // Plain centring would give offsets of -12 and -9, and (31, 23) would then show the yellow of
  // (43, 32) instead of red.
  for (POINT p : {POINT{0, 0}, {31, 23}, {35, 5}, {5, 28}, {39, 29}})
    EXPECT_EQ(PixelAt(shot, p.x, p.y), Quadrant(p.x, p.y)) << p.x << "," << p.y;
}

TEST_F(SmallControlsTest, BitmapDialogStretchesOverTheClientArea) {
  BitmapDialog* dlg = OpenBitmapDialog(BitmapDialog::kStretch, 128, 96, IDB_TEST_QUADRANTS);
  const simhost::Raster shot = CaptureClient(dlg);
  SaveScreenshot(shot, "bitmap_dialog_stretch.png");
  // The client area is exactly twice the bitmap, so halving a point gives its source pixel: (62,
  // 46) comes from (31, 23), red, and (65, 46) from (32, 23), green. The points stay a pixel away
  // from the seams at 64 and 48.
  for (POINT p : {POINT{0, 0}, {62, 46}, {65, 46}, {62, 49}, {127, 95}, {100, 20}})
    EXPECT_EQ(PixelAt(shot, p.x, p.y), Quadrant(p.x / 2, p.y / 2)) << p.x << "," << p.y;
}

TEST_F(SmallControlsTest, BitmapDialogWithoutItsBitmapKeepsTheDialogFace) {
  BitmapDialog* dlg = OpenBitmapDialog(BitmapDialog::kStretch, 80, 60, 9999);
  // Numbers outside the known modes are ignored and the earlier mode stays.
  dlg->SetBackgroundMode(3);
  dlg->SetBackgroundMode(-1);
  EXPECT_EQ(dlg->GetBackgroundMode(), BitmapDialog::kStretch);
  const simhost::Raster shot = CaptureClient(dlg);
  // Every pixel must be the dialog face, so even a partly painted background fails.
  EXPECT_EQ(CountColour(shot, ::GetSysColor(COLOR_BTNFACE)), shot.w * shot.h);
}

// ---- image button ----------------------------------------------------------------------------

TEST_F(SmallControlsTest, ImageButtonTakesItsImageSizeAndShowsTheImageOfItsState) {
  // Both buttons are locals attached to controls of the shared host. They must be unsubclassed
  // before they go out of scope, because the CWnd destructor destroys a window it is still
  // attached to.
  ImageButton two;  // normal and pressed only
  ASSERT_TRUE(two.SubclassDlgItem(1005, Host()));
  ASSERT_TRUE(two.LoadBitmaps(IDB_TEST_BUTTON_NORMAL, IDB_TEST_BUTTON_PRESSED, 0));
  EXPECT_EQ(two.images.GetImageCount(), 2);
  EXPECT_EQ(two.rect, CRect(0, 0, 140, 28));
  two.SetCaption("Preview Aircraft");
  two.SetCaptionFont("Arial", 16);
  // Colours are written as 0x00BBGGRR, so 0x800000 is navy and 0xFEE0BC a pale blue.
  two.SetTextColors(0x800000, 0xFEE0BC);
  ImageButton three;
  ASSERT_TRUE(three.SubclassDlgItem(1006, Host()));
  ASSERT_TRUE(
      three.LoadBitmaps(IDB_TEST_BUTTON_NORMAL, IDB_TEST_BUTTON_PRESSED, IDB_TEST_BUTTON_DISABLED));
  EXPECT_EQ(three.images.GetImageCount(), 3);
  Flush(Host());

  CRect r;
  two.GetClientRect(&r);
  EXPECT_EQ(r.Width(), 140);
  EXPECT_EQ(r.Height(), 28);
  // Row 14 of the art: the normal image's gradient there, the pressed one's darker colour.
  const COLORREF normalMid = PixelAt(CaptureClient(&three), 3, 14);
  simhost::Raster shot = CaptureClient(&two);
  SaveScreenshot(shot, "image_button_normal.png");
  EXPECT_EQ(PixelAt(shot, 3, 14), normalMid);
  EXPECT_EQ(PixelAt(shot, 0, 0), RGB(0, 0, 128));  // the image's edge covers the push face
  // The frame is two rows of 140 pixels and two columns of 26, the corners counted once: 332
  // pixels. Navy beyond that number comes from the caption.
  const int edge = 2 * 140 + 2 * 26;               // the art's frame is the manager's navy too
  EXPECT_GT(CountColour(shot, 0x800000), edge + 20) << "caption in the normal colour";

  // Sets the pushed look directly, without a click and the notification it would send.
  two.SendMessage(BM_SETSTATE, TRUE);
  PumpMessages();
  shot = CaptureClient(&two);
  SaveScreenshot(shot, "image_button_pressed.png");
  const COLORREF pressedMid = PixelAt(shot, 3, 14);
  EXPECT_NE(pressedMid, normalMid);
  two.SendMessage(BM_SETSTATE, FALSE);

  two.EnableWindow(FALSE);  // no disabled image: the normal one, with the disabled colour
  three.EnableWindow(FALSE);
  PumpMessages();
  shot = CaptureClient(&two);
  SaveScreenshot(shot, "image_button_disabled.png");
  EXPECT_EQ(PixelAt(shot, 3, 14), normalMid);
  // Exactly the frame remains in navy, so no part of the caption is still drawn in the normal
  // colour.
  EXPECT_EQ(CountColour(shot, 0x800000), edge);
  EXPECT_GT(CountColour(shot, 0xFEE0BC), 20);
  const simhost::Raster disabledThree = CaptureClient(&three);
  EXPECT_NE(PixelAt(disabledThree, 3, 14), normalMid);
  EXPECT_NE(PixelAt(disabledThree, 3, 14), pressedMid);
  EXPECT_EQ(PixelAt(disabledThree, 0, 0), RGB(120, 120, 120));

  // A missing normal bitmap leaves the button as it was.
  EXPECT_FALSE(three.LoadBitmaps(9999, 0, 0));
  EXPECT_FALSE(three.imagesLoaded && three.images.GetImageCount() > 0);
  two.EnableWindow(TRUE);
  three.EnableWindow(TRUE);
  two.UnsubclassWindow();
  three.UnsubclassWindow();
}

// ---- text progress bar -----------------------------------------------------------------------

class ProgressTest : public SmallControlsTest {
 protected:
  // The bar is attached anew for each test, while its window belongs to the shared host. At 300
  // pixels wide, one percent of the range is three pixels.
  void SetUp() override {
    SmallControlsTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(bar.SubclassDlgItem(1004, Host()));
    bar.SetWindowPos(nullptr, 20, 180, 300, 18, SWP_NOZORDER);
    // The manager's colours.
    bar.startColour = 0xCD9B9B;
    bar.endColour = 0x800000;
    bar.backColour = 0xF2FBFD;
    bar.textColour = 0xFFFFFF;
    bar.SetRange(0, 100);
  }
  void TearDown() override {
    // The handle is null when the set-up was skipped or the control could not be attached.
    if (bar.m_hWnd) bar.UnsubclassWindow();
    SmallControlsTest::TearDown();
  }
  simhost::Raster Show(int position) {
    bar.SetPos(position);
    Flush(&bar);
    return CaptureClient(&bar);
  }
  TextProgressCtrl bar;
};

TEST_F(ProgressTest, PaintsTheRampUpToTheBandOfThePositionOnTheBackColour) {
  for (int position : {0, 10, 25, 50, 75, 99, 100}) {
    SCOPED_TRACE(position);
    const simhost::Raster shot = Show(position);
    SaveScreenshot(shot, ("progress_" + std::to_string(position) + ".png").c_str());
    ASSERT_EQ(shot.w, 300);
    // The expected bands come from the planner itself, given the same range, width and colours.
    // This test therefore checks that the control paints the plan, not that the plan is right.
    const progress_ramp::Plan plan = progress_ramp::PlanBar(
        0, 100, position, shot.w, bar.startColour, bar.endColour, bar.backColour);
    // When the plan reports the position as out of range, neither the ramp nor the back colour is
    // painted and the whole client area keeps the dialog face.
    if (!plan.inRange) {
      EXPECT_EQ(CountColour(shot, ::GetSysColor(COLOR_BTNFACE)), shot.w * shot.h);
      continue;
    }
    for (const progress_ramp::Fill& f : plan.fills)
      for (int y : {0, shot.h / 2, shot.h - 1}) {
        EXPECT_EQ(PixelAt(shot, f.left, y), f.colour) << f.left;
        // A band's right edge is exclusive, so its last pixel is at right - 1. Checking both ends
        // at the top, middle and bottom rows catches gaps and overlaps between bands.
        EXPECT_EQ(PixelAt(shot, f.right - 1, y), f.colour) << f.right;
      }
  }
  EXPECT_EQ(bar.position, 100);
  bar.SetRange(10, 90);
  EXPECT_EQ(bar.position, 10);  // the range puts the position at its bottom
  EXPECT_EQ(bar.lower, 10);
  EXPECT_EQ(bar.upper, 90);
}

TEST_F(ProgressTest, ShowsThePercentageOnlyWhenAsked) {
  // White is the text colour and neither end of the ramp nor the back colour, so white pixels can
  // only come from the percentage.
  EXPECT_EQ(CountColour(Show(50), 0xFFFFFF), 0);
  bar.showText = TRUE;
  const simhost::Raster shot = Show(50);
  SaveScreenshot(shot, "progress_50_text.png");
  EXPECT_GT(CountColour(shot, 0xFFFFFF), 10);
}

TEST_F(ProgressTest, EqualColoursPaintTheBarInTheStartColourAndNothingIsLeftUnpainted) {
  bar.startColour = bar.endColour = 0x336699;
  const simhost::Raster shot = Show(30);
  SaveScreenshot(shot, "progress_single_colour.png");
  EXPECT_EQ(PixelAt(shot, 0, 0), 0x336699u);
  EXPECT_EQ(PixelAt(shot, 89, 9), 0x336699u);
  // 30 percent of 300 pixels is 90, so the bar fills x 0 to 89 and the back colour starts at 90.
  EXPECT_EQ(PixelAt(shot, 90, 9), 0xF2FBFDu);
  // The two colours must add up to the whole area, which rules out a stray third colour as well as
  // an unpainted strip.
  EXPECT_EQ(CountColour(shot, 0x336699) + CountColour(shot, 0xF2FBFD), shot.w * shot.h);
}

// ---- memory DC -------------------------------------------------------------------------------

TEST_F(SmallControlsTest, MemDCBuffersTheClipBoxAndDrawsInTheTargetsCoordinates) {
  CDialog* host = Host();
  Flush(host);
  {
    CClientDC client(host);
    ::IntersectClipRect(client.m_hDC, 320, 100, 360, 130);
    // Declared after the client DC and so destroyed before it: the buffer is copied to the window
    // at the closing brace, while its target is still valid.
    MemDC mem(&client);
    EXPECT_TRUE(mem.IsBuffered());
    EXPECT_EQ(mem.GetRect(), CRect(320, 100, 360, 130));
    mem.FillSolidRect(0, 0, 420, 260, kRed);  // only the clip box reaches the window
    mem.FillSolidRect(330, 110, 5, 5, kBlue);
    // Until the buffer is copied the window is unchanged.
    EXPECT_NE(PixelAt(CaptureClient(host), 330, 110), kRed);
  }
  const simhost::Raster shot = CaptureClient(host);
  // The clip box excludes its right and bottom edges: (359, 129) is the last red pixel, while x =
  // 360 and y = 130 keep the face colour.
  EXPECT_EQ(PixelAt(shot, 320, 100), kRed);
  EXPECT_EQ(PixelAt(shot, 359, 129), kRed);
  EXPECT_EQ(PixelAt(shot, 332, 112), kBlue);
  const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
  EXPECT_EQ(PixelAt(shot, 319, 100), face);
  EXPECT_EQ(PixelAt(shot, 360, 110), face);
  EXPECT_EQ(PixelAt(shot, 330, 130), face);
  // Repaints the shared host, so the red block does not stay on it for later tests.
  Flush(host);
}

}  // namespace

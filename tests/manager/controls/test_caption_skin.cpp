// The caption-bar skin on real captioned dialogs without a visual style (the classic caption):
// attaching and detaching with their answers, the layout from the frame's styles, hit tests,
// hot and pressed buttons, clicks, and what the caption looks like.
#include "CaptionFixture.h"
#include "afxmdi.h"

namespace {

// The application object, so the help button finds a main window.
CWinApp g_app("Caption skin tests");

// No visual-style library at all: the classic caption whatever style the system has on.
ThemeEnvironment NoStyle() {
  ThemeEnvironment env;
  env.libraryName = nullptr;
  return env;
}

class CaptionSkinTest : public CaptionFrameTest {
 protected:
  CaptionSkinTest() { skinUnderTest = &skin; }
  void AttachSkin(DWORD style, DWORD exStyle = 0) {
    ASSERT_EQ(skin.Attach(frame, 128), 0);
    ASSERT_FALSE(skin.StyleActive()) << "these tests need the classic caption";
    Restyle(frame, style, exStyle);
  }
  const RECT& ButtonRect(int i) { return skin.buttons[i]->rect; }
  LRESULT HitTest(POINT screen) { return frame->SendMessage(WM_NCHITTEST, 0, AsLParam(screen)); }

  CCustomBitmapButton skin{NoStyle()};
};

WNDPROC ProcOf(CWnd* w) {
  return reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(w->m_hWnd, GWLP_WNDPROC));
}

TEST_F(CaptionSkinTest, AttachAnswersInTheOrderOfItsChecks) {
  const RECT r = {0, 0, 20, 20};
  CWnd noWindow;
  EXPECT_EQ(skin.Attach(nullptr, 128), -2);
  EXPECT_EQ(skin.Attach(&noWindow, 128), -2);
  EXPECT_EQ(skin.AddButton(r, 9, CCustomBitmapButton::kSpinUp, false), -11);
  EXPECT_EQ(skin.Detach(), 0);  // not attached: nothing to do
  {
    static DialogTemplate plain("", 40, 20);  // no caption
    CDialog captionless;
    ASSERT_TRUE(captionless.CreateIndirect(plain.Get()));
    EXPECT_EQ(skin.Attach(&captionless, 128), -4);
    captionless.DestroyWindow();
  }

  const WNDPROC before = ProcOf(frame);
  ASSERT_EQ(skin.Attach(frame, 128), 0);
  EXPECT_EQ(ProcOf(frame), &CaptionSkinProc);
  EXPECT_EQ(CCustomBitmapButton::SkinOf(frame->m_hWnd), &skin);
  ASSERT_EQ(skin.buttons.size(), 4u);
  const int kinds[] = {CCustomBitmapButton::kClose, CCustomBitmapButton::kMaximize,
                       CCustomBitmapButton::kMaximize, CCustomBitmapButton::kMaximize};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(skin.buttons[i]->kind, kinds[i]);
    EXPECT_FALSE(skin.buttons[i]->IsWindowVisible());  // caption buttons stay hidden
  }
  // Twice on its own frame: the frame is found in the map before the skin's own attachment is
  // looked at, so the answer is -2, as for a second skin.
  EXPECT_EQ(skin.Attach(frame, 128), -2);
  CCustomBitmapButton second(NoStyle());
  EXPECT_EQ(second.Attach(frame, 128), -2);
  EXPECT_EQ(skin.Attach(Frame(1), 128), -10);
  EXPECT_EQ(skin.buttons[0]->Attach(Frame(1), 128), -5);

  EXPECT_EQ(skin.AddButton(r, 9, 8, false), -2);
  EXPECT_EQ(skin.AddButton(r, 9, -1, false), -2);
  EXPECT_EQ(skin.buttons.size(), 4u);
  EXPECT_EQ(skin.AddButton(r, 9, CCustomBitmapButton::kSpinUp, true), 0);
  EXPECT_EQ(skin.buttons.size(), 5u);

  EXPECT_EQ(skin.Detach(), 0);
  EXPECT_EQ(ProcOf(frame), before);
  EXPECT_TRUE(skin.buttons.empty());
  EXPECT_EQ(CCustomBitmapButton::SkinOf(frame->m_hWnd), nullptr);
  EXPECT_EQ(skin.Attach(frame, 128), 0);  // and it can be attached again
}

TEST_F(CaptionSkinTest, ASkinDestroyedBeforeItsFrameDetachesItself) {
  const WNDPROC before = ProcOf(frame);
  {
    CCustomBitmapButton shortLived(NoStyle());
    ASSERT_EQ(shortLived.Attach(frame, 128), 0);
  }
  EXPECT_EQ(ProcOf(frame), before);
  EXPECT_EQ(CCustomBitmapButton::SkinOf(frame->m_hWnd), nullptr);
  Restyle(frame, kFrameStyle | WS_MINIMIZEBOX);  // the frame still paints and answers
  EXPECT_EQ(skin.Attach(frame, 128), 0);
}

TEST_F(CaptionSkinTest, TheFramesStylesChooseTheButtons) {
  AttachSkin(kFrameStyle | WS_MINIMIZEBOX);
  // A minimize box without a maximize box: button 1 disabled, button 2 enabled.
  EXPECT_EQ(skin.buttons[1]->state, CCustomBitmapButton::kDisabled);
  EXPECT_EQ(skin.buttons[2]->state, CCustomBitmapButton::kNormal);
  EXPECT_TRUE(::IsRectEmpty(&ButtonRect(3)));
  EXPECT_EQ(HitTest(ScreenCentre(frame, ButtonRect(0))), HTCLOSE);
  EXPECT_EQ(HitTest(ScreenCentre(frame, ButtonRect(1))), HTMINBUTTON);
  EXPECT_EQ(HitTest(ScreenCentre(frame, ButtonRect(2))), HTHELP);
  // The caption left of the buttons is the system's.
  RECT title = ButtonRect(2);
  ::OffsetRect(&title, -60, 0);
  EXPECT_EQ(HitTest(ScreenCentre(frame, title)), HTCAPTION);

  Restyle(frame, kFrameStyle | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);  // allowed again: normal
  EXPECT_EQ(skin.buttons[1]->state, CCustomBitmapButton::kNormal);

  const POINT close = ScreenCentre(frame, ButtonRect(0));
  Restyle(frame, (kFrameStyle & ~WS_SYSMENU));  // no system menu: no buttons, a plain title
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(::IsRectEmpty(&ButtonRect(i))) << i;
  EXPECT_NE(HitTest(close), HTCLOSE);

  Restyle(frame, kFrameStyle, WS_EX_CONTEXTHELP);
  EXPECT_TRUE(::IsRectEmpty(&ButtonRect(1)));
  EXPECT_FALSE(::IsRectEmpty(&ButtonRect(3)));
  EXPECT_EQ(HitTest(ScreenCentre(frame, ButtonRect(3))), HTCAPTION);

  Restyle(frame, kFrameStyle, WS_EX_TOOLWINDOW);  // the small caption's buttons
  EXPECT_EQ(ButtonRect(0).bottom - ButtonRect(0).top, ::GetSystemMetrics(SM_CYSMSIZE) - 4);
  EXPECT_EQ(ButtonRect(0).right - ButtonRect(0).left, ::GetSystemMetrics(SM_CXSMSIZE) - 2);
}

TEST_F(CaptionSkinTest, AFrameCannotBeMadeNarrowerThanItsCaption) {
  AttachSkin(kFrameStyle | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
  caption_layout::Output lay;
  ASSERT_TRUE(skin.LayoutCaption(&lay, nullptr));
  MINMAXINFO info = {};
  info.ptMinTrackSize.x = 10;
  frame->SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(info.ptMinTrackSize.x, lay.minimumWidth);
  EXPECT_GT(lay.minimumWidth, 16 + 6 + 3 * lay.buttonWidth);
  info.ptMinTrackSize.x = 5000;  // a larger limit stays
  frame->SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(info.ptMinTrackSize.x, 5000);
}

TEST_F(CaptionSkinTest, ButtonsGetHotAndPressedAndClickOnlyWhenReleasedOnThem) {
  AttachSkin(kFrameStyle | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
  CCustomBitmapButton* close = skin.buttons[0];
  const POINT p = ScreenCentre(frame, close->rect);
  frame->SendMessage(WM_NCMOUSEMOVE, HTCLOSE, AsLParam(p));
  EXPECT_EQ(close->state, CCustomBitmapButton::kHot);
  EXPECT_EQ(skin.hotButton, 0);
  frame->SendMessage(WM_NCMOUSEMOVE, HTMINBUTTON, AsLParam(ScreenCentre(frame, ButtonRect(1))));
  EXPECT_EQ(close->state, CCustomBitmapButton::kNormal);
  EXPECT_EQ(skin.hotButton, 1);
  frame->SendMessage(WM_NCMOUSELEAVE);
  EXPECT_EQ(skin.hotButton, -1);
  EXPECT_EQ(skin.buttons[1]->state, CCustomBitmapButton::kNormal);

  frame->SendMessage(WM_NCLBUTTONDOWN, HTCLOSE, AsLParam(p));
  EXPECT_EQ(close->state, CCustomBitmapButton::kPressed);
  EXPECT_EQ(skin.pressedButton, 0);
  EXPECT_EQ(::GetCapture(), frame->m_hWnd);
  RECT away = close->rect;
  ::OffsetRect(&away, -100, 0);
  const POINT outside = ScreenCentre(frame, away);
  frame->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, ClientLParam(frame, outside));
  EXPECT_EQ(close->state, CCustomBitmapButton::kNormal);  // shows released while outside
  frame->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, ClientLParam(frame, p));
  EXPECT_EQ(close->state, CCustomBitmapButton::kPressed);
  frame->SendMessage(WM_LBUTTONUP, 0, ClientLParam(frame, outside));
  PumpMessages();
  EXPECT_TRUE(frame->sysCommands.empty());  // released elsewhere: only the press ends
  EXPECT_EQ(skin.pressedButton, -1);
  EXPECT_EQ(skin.tracking, CCustomBitmapButton::kNone);
  EXPECT_EQ(::GetCapture(), nullptr);

  ClickCaption(frame, close->rect, false, true);  // a double click does not close
  EXPECT_TRUE(frame->sysCommands.empty());
  ClickCaption(frame, close->rect);
  ClickCaption(frame, ButtonRect(1));
  ClickCaption(frame, ButtonRect(2));
  const std::vector<UINT> expected = {SC_CLOSE, SC_MINIMIZE};
  EXPECT_EQ(frame->sysCommands, expected);
  EXPECT_EQ(frame->helpCommands, 0);  // no main window yet
  g_app.m_pMainWnd = frame;
  ClickCaption(frame, ButtonRect(2));
  EXPECT_EQ(frame->helpCommands, 1);  // the main window's help handler
  g_app.m_pMainWnd = nullptr;

  Restyle(frame, kFrameStyle | WS_MINIMIZEBOX);  // button 1 disabled: no press, no command
  frame->Clear();
  frame->SendMessage(WM_NCLBUTTONDOWN, HTMINBUTTON, AsLParam(ScreenCentre(frame, ButtonRect(1))));
  EXPECT_EQ(skin.pressedButton, -1);
  EXPECT_EQ(::GetCapture(), nullptr);

  Restyle(frame, kFrameStyle, WS_EX_CONTEXTHELP);
  ClickCaption(frame, ButtonRect(3));
  EXPECT_EQ(frame->sysCommands, std::vector<UINT>{SC_CONTEXTHELP});
}

TEST_F(CaptionSkinTest, RightClicksAndFurtherButtonsNotifyTheFrame) {
  AttachSkin(kFrameStyle | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
  const RECT own = {0, 0, 30, 10};
  ASSERT_EQ(skin.AddButton(own, 77, CCustomBitmapButton::kSpinUp, true), 0);
  ASSERT_EQ(skin.AddButton(own, 78, CCustomBitmapButton::kDropDown, false), 0);
  Restyle(frame, kFrameStyle | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
  const RECT& extra = ButtonRect(4);
  EXPECT_EQ(extra.right - extra.left, 30);  // its own width
  EXPECT_EQ(extra.right, ButtonRect(2).left - 2);
  EXPECT_EQ(ButtonRect(5).right - ButtonRect(5).left,
            skin.buttons[0]->rect.right - skin.buttons[0]->rect.left);
  EXPECT_EQ(HitTest(ScreenCentre(frame, extra)), HTCAPTION);

  ClickCaption(frame, ButtonRect(0), true);  // right click on the close button
  ClickCaption(frame, extra);
  ClickCaption(frame, extra, false, true);
  ClickCaption(frame, ButtonRect(5), true, true);
  const std::vector<int> codes = {int(NM_RCLICK), int(NM_CLICK), int(NM_DBLCLK), int(NM_RDBLCLK)};
  const std::vector<UINT_PTR> ids = {0, 77, 77, 78};
  EXPECT_EQ(frame->notifyCodes, codes);
  EXPECT_EQ(frame->notifyIds, ids);
  EXPECT_TRUE(frame->sysCommands.empty());
}

TEST_F(CaptionSkinTest, ADialogKeepsItsActiveLookWhenAnotherWindowIsActive) {
  AttachSkin(kFrameStyle | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
  EXPECT_EQ(frame->SendMessage(WM_NCACTIVATE, FALSE), TRUE);
  EXPECT_EQ(skin.active, 1);
  const simhost::Raster shot = CaptureWindow(frame);
  SaveScreenshot(shot, "caption_classic.png");
  caption_layout::Output lay;
  ASSERT_TRUE(skin.LayoutCaption(&lay, nullptr));
  // The caption starts in the active caption colour (left end of a gradient, or flat).
  const int y = lay.caption.top + lay.caption.Height() / 2;
  EXPECT_EQ(CapturedColour(shot, lay.caption.left, y), ::GetSysColor(COLOR_ACTIVECAPTION));
  // The title text is drawn in the caption text colour.
  int text = 0;
  for (int x = lay.title.left; x < lay.title.right; ++x)
    for (int yy = lay.caption.top; yy < lay.caption.bottom; ++yy)
      text += CapturedColour(shot, x, yy) == ::GetSysColor(COLOR_CAPTIONTEXT);
  EXPECT_GT(text, 20);
  // The close button is the system's caption button face.
  const RECT& c = ButtonRect(0);
  EXPECT_EQ(CapturedColour(shot, c.left + 2, c.bottom - 3), ::GetSysColor(COLOR_BTNFACE));
}

TEST_F(CaptionSkinTest, AnMdiChildFrameFollowsActivation) {
  CMDIChildWnd child;
  ASSERT_TRUE(child.Create(nullptr, "Child", WS_CHILD | WS_VISIBLE | WS_CAPTION | WS_SYSMENU,
                           CRect(20, 150, 220, 210), frame->GetParent()));
  CCustomBitmapButton childSkin(NoStyle());
  ASSERT_EQ(childSkin.Attach(&child, 128), 0);
  EXPECT_EQ(child.SendMessage(WM_NCACTIVATE, FALSE), TRUE);
  EXPECT_EQ(childSkin.active, 0);
  for (CCustomBitmapButton* b : childSkin.buttons) {
    EXPECT_EQ(b->active, 0);
  }
  PumpMessages();
  caption_layout::Output lay;
  ASSERT_TRUE(childSkin.LayoutCaption(&lay, nullptr));
  const simhost::Raster shot = CaptureWindow(&child);
  SaveScreenshot(shot, "caption_classic_inactive.png");
  EXPECT_EQ(CapturedColour(shot, lay.caption.left, lay.caption.top + 3),
            ::GetSysColor(COLOR_INACTIVECAPTION));
  child.SendMessage(WM_NCACTIVATE, TRUE);
  EXPECT_EQ(childSkin.active, 1);
  EXPECT_EQ(childSkin.Detach(), 0);
  child.DestroyWindow();
}

TEST_F(CaptionSkinTest, AVisibleButtonWindowPaintsItselfAndReportsClicks) {
  CCustomBitmapButton button(NoStyle());
  button.kind = CCustomBitmapButton::kSpinUp;
  ASSERT_TRUE(button.CreateEx(0, "CCustomBitmapButton", "", WS_CHILD | WS_VISIBLE,
                              CRect(10, 10, 50, 40), frame, 55));
  EXPECT_EQ(button.strip, nullptr);  // no visual style: the plain push face
  PumpMessages();
  auto send = [&](UINT m, int x, int y) { button.SendMessage(m, 0, MAKELPARAM(x, y)); };
  send(WM_LBUTTONDOWN, 5, 5);
  EXPECT_EQ(button.state, CCustomBitmapButton::kPressed);
  EXPECT_EQ(::GetCapture(), button.m_hWnd);
  send(WM_LBUTTONUP, 5, 5);
  EXPECT_EQ(button.state, CCustomBitmapButton::kHot);
  send(WM_RBUTTONDOWN, 5, 5);
  send(WM_RBUTTONUP, 80, 5);  // released outside: no notice
  EXPECT_EQ(button.state, CCustomBitmapButton::kNormal);
  send(WM_LBUTTONDBLCLK, 5, 5);
  send(WM_LBUTTONUP, 5, 5);
  send(WM_RBUTTONDOWN, 5, 5);
  send(WM_RBUTTONUP, 5, 5);
  send(WM_RBUTTONUP, 5, 5);  // nothing held: nothing to report
  const std::vector<int> codes = {int(NM_CLICK), int(NM_DBLCLK), int(NM_RCLICK)};
  EXPECT_EQ(frame->notifyCodes, codes);
  EXPECT_EQ(frame->notifyIds, (std::vector<UINT_PTR>{55, 55, 55}));
  button.EnableWindow(FALSE);
  button.RedrawWindow();
  PumpMessages();
  EXPECT_EQ(button.state, CCustomBitmapButton::kDisabled);
  button.DestroyWindow();
}

}  // namespace

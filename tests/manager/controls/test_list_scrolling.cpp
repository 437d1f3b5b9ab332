// Scrolling, the wheel, cursors, title tips and the dialog's focus steps on a real list.
#include <string>

#include "ControlFixture.h"
#include "ItemKinds.h"

namespace {

// A category with 40 text rows; the first row is `tallLines` lines high.
class ScrollTest : public ControlTest {
 protected:
  // Row i gets the id 10 + i, which the tests use to tell which row is on top. With the category
  // the list is 40 + tallLines lines high, so 41 for Fill(1) and 43 for Fill(3).
  void Fill(int tallLines) {
    ctrl->AddCategory(&cat, 1, "Rows");
    for (int i = 0; i < 40; ++i) {
      CString name;
      name.Format("Row %d", i);
      ctrl->AddProperty(&rows[i], &cat, 10 + i, name, TagCString, nullptr, nullptr);
    }
    // The line count changes after the rows are in place, so the layout is updated before a test
    // reads positions from it.
    rows[0].GetItem()->SetLineCount(tallLines);
    List()->UpdateLayout();
  }
  // Counted in lines, not rows or pixels: with a first row of three lines, the second row starts
  // at position 4, after the category's single line.
  int Position() { return List()->GetScrollPos(SB_VERT); }
  // `pos` travels in the high word, where WM_VSCROLL carries the thumb position; the line and page
  // codes have no use for it.
  void Scroll(UINT code, int times = 1, UINT pos = 0) {
    for (int i = 0; i < times; ++i) List()->SendMessage(WM_VSCROLL, MAKEWPARAM(code, pos), 0);
  }
  // Wheel messages carry screen coordinates, hence the conversion. A positive delta scrolls up; a
  // negative one such as -120 travels as the word 0xFF88 and is negative again once read as
  // signed.
  void Wheel(short delta) {
    CPoint p(50, 50);
    List()->ClientToScreen(&p);
    List()->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, delta), MAKELPARAM(p.x, p.y));
  }
  // An iterator at an end has no item and answers -1, which matches no row here.
  int Id(const ItemIterator& it) { return it.GetItem() ? it.GetItem()->GetID() : -1; }

  ItemIterator cat, rows[40];
};

}  // namespace

TEST_F(ScrollTest, ATallRowScrollsALineAtATime) {
  Fill(3);
  EXPECT_TRUE(List()->GetStyle() & WS_VSCROLL);
  Scroll(SB_LINEDOWN);  // past the category
  EXPECT_EQ(Id(List()->GetTop()), 10);
  EXPECT_EQ(List()->GetTopLine(), 1);
  Scroll(SB_LINEDOWN);
  EXPECT_EQ(List()->GetTopLine(), 2);
  Scroll(SB_LINEDOWN);
  EXPECT_EQ(List()->GetTopLine(), 3);
  Scroll(SB_LINEDOWN);
  EXPECT_EQ(Id(List()->GetTop()), 11);
  EXPECT_EQ(List()->GetTopLine(), 1);
  EXPECT_EQ(Position(), 4);
  // Going back enters the tall row at its last line, 3, not at its first.
  Scroll(SB_LINEUP);
  EXPECT_EQ(Id(List()->GetTop()), 10);
  EXPECT_EQ(List()->GetTopLine(), 3);
  EXPECT_EQ(Position(), 3);
}

TEST_F(ScrollTest, TheWheelScrollsWholeNotchesOnly) {
  Fill(1);
  Scroll(SB_LINEDOWN, 5);
  ASSERT_EQ(Position(), 5);
  // Two notches of 120 move two lines up, from 5 to 3.
  Wheel(240);
  EXPECT_EQ(Position(), 3);
  Wheel(60);
  EXPECT_EQ(Position(), 3);
  // Lands on 4, so the half notch before it was dropped: had its 60 been kept, only -60 would
  // remain and nothing would move.
  Wheel(-120);
  EXPECT_EQ(Position(), 4);
}

TEST_F(ScrollTest, PagesMoveAtMostAPageLessOneLineAndStopAtTheEnd) {
  Fill(1);
  const int lines = 41;
  CRect client;
  List()->GetClientRect(&client);
  // Integer division leaves out a line that is only partly visible at the bottom.
  const int pageLines = client.Height() / List()->GetLineHeight();
  Scroll(SB_PAGEDOWN);
  // One line of the old page stays in view. With 10 whole lines, for example, a page goes to 9,
  // the end is at 41 - 10 = 31, and a page up from there gives 22.
  EXPECT_EQ(Position(), pageLines - 1);
  Scroll(SB_PAGEDOWN, 10);
  EXPECT_EQ(Position(), lines - pageLines);  // the last row at the bottom
  Scroll(SB_PAGEUP);
  EXPECT_EQ(Position(), lines - pageLines - (pageLines - 1));
  Scroll(SB_THUMBTRACK, 1, 7);
  EXPECT_EQ(Position(), 7);
  EXPECT_EQ(Id(List()->GetTop()), 10 + 6);
}

TEST_F(ScrollTest, WhenEverythingFitsNothingScrolls) {
  ctrl->AddCategory(&cat, 1, "Few");
  ctrl->AddProperty(&rows[0], &cat, 2, "One", TagCString, nullptr, nullptr);
  EXPECT_FALSE(List()->GetStyle() & WS_VSCROLL);
  // Without the scroll bar the messages must still leave the category, id 1, on top.
  Scroll(SB_PAGEDOWN);
  Scroll(SB_LINEDOWN);
  EXPECT_EQ(Id(List()->GetTop()), 1);
}

TEST_F(ScrollTest, CursorsShowTheDividerTheHotLinkAndTheSplitter) {
  ctrl->AddCategory(&cat, 1, "C");
  ItemIterator end, link;
  cat.GetParent(&end);
  ctrl->AddHotLink(&link, &end, 2, "Go", nullptr);
  ctrl->AddProperty(&rows[0], &cat, 3, "P", TagCString, nullptr, nullptr);
  // WM_SETCURSOR carries the hit code and the mouse message but no position, so the real cursor is
  // moved first for a handler that asks where it is. The result is the cursor in force after the
  // message.
  auto cursorAt = [this](CWnd* wnd, CPoint p) {
    wnd->ClientToScreen(&p);
    ::SetCursorPos(p.x, p.y);
    wnd->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(wnd->m_hWnd),
                     MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return ::GetCursor();
  };
  const int lh = List()->GetLineHeight();
  // Three pixels into the second line, which is row "P": a child of the category comes before the
  // top-level link, although it was added after it.
  EXPECT_EQ(cursorAt(List(), CPoint(16 + 150 + 1, lh + 3)), LoadControlCursor(IDC_DIVIDER_SIZE));
  EXPECT_EQ(cursorAt(List(), CPoint(60, lh + 3)), ::LoadCursor(nullptr, IDC_ARROW));
  CRect row = List()->GetItemRect(link);
  RECT area = static_cast<KVLHotLinkItem*>(link.GetItem())->GetHotLinkArea(&row, link);
  EXPECT_EQ(cursorAt(List(), CPoint(area.right - 2, row.top + 3)),
            LoadControlCursor(IDC_HOTLINK_HAND));
  EXPECT_EQ(cursorAt(List(), CPoint(area.left - 4, row.top + 3)), ::LoadCursor(nullptr, IDC_ARROW));

  ctrl->ShowHelpPane(true);
  CRect pane;
  ctrl->GetHelpPaneRect(&pane);
  // The splitter's lower edge is tested to the pixel: 5 below the pane's top still counts, 6 does
  // not.
  EXPECT_EQ(cursorAt(ctrl, CPoint(40, pane.top + 5)), LoadControlCursor(IDC_SPLITTER_SIZE));
  EXPECT_NE(cursorAt(ctrl, CPoint(40, pane.top + 6)), LoadControlCursor(IDC_SPLITTER_SIZE));
}

TEST_F(ScrollTest, TitleTipsShowACutValueInFullAndNothingForOneThatFits) {
  ctrl->AddCategory(&cat, 1, "C");
  ctrl->AddProperty(&rows[0], &cat, 2, "Long", TagCString, nullptr, nullptr);
  const CString longText =
      "A value far too long for its cell, so the list cuts it with an ellipsis";
  // The row is bound to no variable, so the text is set on the value directly.
  rows[0].GetItem()->GetValue()->SetText(longText);
  ctrl->AddProperty(&rows[1], &cat, 3, "Short", TagCString, nullptr, nullptr);
  rows[1].GetItem()->GetValue()->SetText("fits");
  ctrl->EnableTitleTips(true);
  const CRect longRow = List()->GetItemRect(rows[0]), shortRow = List()->GetItemRect(rows[1]);
  // The same x serves both rows, so only the length of the text differs between the two moves.
  const int x = List()->GetValueRect(longRow).left + 10;
  Send(WM_MOUSEMOVE, CPoint(x, longRow.top + 4));
  TitleTip* tip = List()->GetTitleTip();
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->IsWindowVisible());
  char shown[256] = {};
  TTTOOLINFOA tool = {};
  // The size without the last, reserved field, which older common controls also accept; they
  // refuse the full structure.
  tool.cbSize = TTTOOLINFOA_V2_SIZE;
  tool.hwnd = List()->m_hWnd;
  // The tooltip finds a tool by `hwnd` and `uId` together, so both must match what the list
  // registered.
  tool.uId = reinterpret_cast<UINT_PTR>(List()->m_hWnd);
  tool.lpszText = shown;
  tip->SendMessage(TTM_GETTEXTA, sizeof shown, reinterpret_cast<LPARAM>(&tool));
  EXPECT_STREQ(shown, longText);
  Send(WM_MOUSEMOVE, CPoint(x, shortRow.top + 4));
  EXPECT_FALSE(tip->IsWindowVisible());
  ctrl->SelectItem(rows[0]);  // the selected row shows its editor, never a tip
  Send(WM_MOUSEMOVE, CPoint(x, longRow.top + 4));
  EXPECT_FALSE(tip->IsWindowVisible());
}

TEST_F(ScrollTest, TheDialogsFocusStepsMoveTheFocusIntoTheList) {
  ::SetFocus(nullptr);
  // With a zero lParam, a nonzero wParam asks for the previous control, as Shift+Tab does.
  List()->SendMessage(WM_NEXTDLGCTL, 1, 0);
  EXPECT_EQ(::GetFocus(), List()->m_hWnd);
  ::SetFocus(nullptr);
  // The focus was cleared again just before, so the check below cannot pass on what the first step
  // left.
  ctrl->SendMessage(WM_SETFOCUS, 0, 0);  // the control passes its focus on
  EXPECT_EQ(::GetFocus(), List()->m_hWnd);
}

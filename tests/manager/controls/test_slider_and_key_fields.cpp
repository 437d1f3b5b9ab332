// The slider, hot-key and date-time kinds in a real dialog: a thumb dragged with the mouse,
// the number box, hot keys pressed and cleared, and dates changed in the picker and with its
// calendar, each checked for what the value holds and what reaches the owner.
#include "EditorFixture.h"
#include "InPlaceKeyFields.h"
#include "InPlaceSlider.h"
#include "PropertyItem.h"
#include "TypedValues.h"

namespace {

class FieldEditorTest : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    if (IsSkipped()) return;
    slider = AddRow(60, "Volume", TagInt, &volume, "slider");
    sliderEdit = AddRow(61, "Trim", TagInt, &trim, "slideredit");
    hotKey = AddRow(62, "Key", TagHotKey, &keys, "hotkey");
    date = AddRow(63, "Date", TagDate, &day, "datetime");
    time = AddRow(64, "Time", TagTime, &clock, "datetime");
  }
  // Drags the track bar's thumb to each x in turn (client coordinates of the bar).
  static void Drag(CWnd* bar, std::initializer_list<int> xs) {
    CRect thumb;
    bar->SendMessage(TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    CPoint p = thumb.CenterPoint();
    bar->PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    PumpMessages();
    for (int x : xs) {
      bar->PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, p.y));
      PumpMessages();
    }
    bar->PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(xs.size() ? *(xs.end() - 1) : p.x, p.y));
    PumpMessages();
  }
  int volume = 30, trim = 10;
  DWORD keys = 0;
  COleDateTime day{2026, 3, 14, 9, 30, 0}, clock{2026, 3, 14, 9, 30, 0};
  ItemIterator slider, sliderEdit, hotKey, date, time;
};

TEST_F(FieldEditorTest, DraggingTheSliderUpdatesLiveAndTellsTheOwnerOnceAtTheEnd) {
  auto* editor = static_cast<InPlaceSlider*>(Open(slider));
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->GetDlgCtrlID(), 16);
  editor->SendMessage(TBM_SETRANGE, TRUE, MAKELONG(0, 100));  // the owner's range
  InPlaceSliderBar* bar = editor->GetBar();
  EXPECT_EQ(bar->GetRangeMax(), 100);
  EXPECT_EQ(bar->GetPos(), 30);
  // The value's text stays visible left of the bar.
  CRect cell = List()->GetValueRect(Row(slider)), placed;
  editor->GetWindowRect(&placed);
  List()->ScreenToClient(&placed);
  EXPECT_EQ(placed.left, cell.left + editor->NumberWidth());

  CRect client;
  bar->GetClientRect(&client);
  Drag(bar, {client.Width() / 2, client.Width() * 3 / 4, client.Width() - 5});
  EXPECT_GT(volume, 60);
  EXPECT_EQ(volume, bar->GetPos());
  EXPECT_EQ(Changes().size(), 1u);

  ctrl->Clear();
  int before = volume;
  CRect thumb;
  bar->SendMessage(TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
  Drag(bar, {thumb.CenterPoint().x - 30, thumb.CenterPoint().x});  // away and back
  EXPECT_EQ(volume, before);
  EXPECT_TRUE(Changes().empty());

  EXPECT_EQ(editor->SendMessage(WM_KVL_WANTFOCUS, VK_TAB), 0);
  EXPECT_EQ(editor->SendMessage(WM_KVL_WANTFOCUS, 'A'), -1);
}

TEST_F(FieldEditorTest, TheSlidersNumberBoxCommitsTypingAndMovesTheBar) {
  auto* editor = static_cast<InPlaceSlider*>(Open(sliderEdit));
  ASSERT_NE(editor, nullptr);
  CWnd* number = editor->GetEdit();
  ASSERT_NE(number, nullptr);
  EXPECT_STREQ(Text(number), "10");
  CRect box, bar;
  number->GetWindowRect(&box);
  editor->GetBar()->GetWindowRect(&bar);
  EXPECT_EQ(box.Width(), editor->NumberWidth());
  EXPECT_EQ(bar.left, box.right);
  number->SetFocus();
  PumpMessages();
  Type(number, "55");
  Key(number, VK_RETURN);
  EXPECT_EQ(trim, 55);
  EXPECT_EQ(editor->GetBar()->GetPos(), 55);
  EXPECT_EQ(Changes().size(), 1u);
  EXPECT_EQ(::GetFocus(), List()->m_hWnd);
  EXPECT_EQ(editor->SendMessage(WM_KVL_WANTFOCUS, VK_RETURN), 0);
  EXPECT_EQ(editor->SendMessage(WM_KVL_WANTFOCUS, VK_SHIFT), -1);
}

TEST_F(FieldEditorTest, AHotKeyIsStoredWhenTheFocusGoesAndAClearedOneIsZero) {
  CWnd* field = Open(hotKey);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->GetDlgCtrlID(), 13);
  EXPECT_EQ(field->GetExStyle() & WS_EX_CLIENTEDGE, 0u);
  field->SetFocus();
  PumpMessages();
  RealKeys({VK_SHIFT, VK_CONTROL, 'A'});  // pressed in this order, released in reverse
  EXPECT_EQ(keys, 0u);                    // stored when the focus goes
  Key(field, VK_RETURN);
  EXPECT_EQ(::GetFocus(), List()->m_hWnd);
  EXPECT_EQ(keys, static_cast<DWORD>(((HOTKEYF_CONTROL | HOTKEYF_SHIFT) << 16) | 'A'));
  CString text;
  hotKey.GetItem()->GetValue()->GetText(&text);
  // The layout's own names, control first whatever the order of pressing: on an English
  // layout "Ctrl + Shift + A".
  std::string shown(text);
  ASSERT_GT(shown.size(), 12u);
  EXPECT_EQ(shown.substr(shown.size() - 12), " + Shift + A") << shown;
  EXPECT_EQ(Changes().size(), 1u);

  ctrl->Clear();
  field->SetFocus();
  PumpMessages();
  RealKeys({VK_BACK});  // clears the field
  Key(field, VK_ESCAPE);
  EXPECT_EQ(keys, 0u);
  hotKey.GetItem()->GetValue()->GetText(&text);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(Changes().size(), 1u);

  ctrl->Clear();
  field->SetFocus();
  PumpMessages();
  Key(field, VK_RETURN);  // nothing changed: nothing to tell
  EXPECT_TRUE(Changes().empty());
}

// The point of the calendar that shows `wanted`'s day in its month (-1, -1 when none does).
CPoint DayInCalendar(HWND calendar, const SYSTEMTIME& wanted) {
  CRect client;
  ::GetClientRect(calendar, &client);
  for (int y = 0; y < client.bottom; y += 3) {
    for (int x = 0; x < client.right; x += 3) {
      MCHITTESTINFO hit = {};
      hit.cbSize = sizeof hit;
      hit.pt = {x, y};
      ::SendMessageA(calendar, MCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
      if (hit.uHit == MCHT_CALENDARDATE && hit.st.wDay == wanted.wDay &&
          hit.st.wMonth == wanted.wMonth)
        return CPoint(x, y);
    }
  }
  return CPoint(-1, -1);
}

TEST_F(FieldEditorTest, ADateChosenInTheCalendarIsCommittedWhenTheCalendarCloses) {
  auto* picker = static_cast<InPlaceDateTime*>(Open(date));
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->GetDlgCtrlID(), 12);
  EXPECT_EQ(picker->GetStyle() & DTS_TIMEFORMAT, 0u);
  SYSTEMTIME shown = {};
  ASSERT_EQ(picker->GetTime(&shown), static_cast<DWORD>(GDT_VALID));
  EXPECT_EQ(shown.wDay, 14);
  picker->SetFocus();
  PumpMessages();

  CRect client;
  picker->GetClientRect(&client);
  CPoint button(client.right - 6, client.Height() / 2);  // the drop-down button
  picker->PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(button.x, button.y));
  picker->PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(button.x, button.y));
  PumpMessages();
  CWnd* calendar = picker->GetMonthCalCtrl();
  ASSERT_NE(calendar, nullptr);
  SYSTEMTIME wanted = shown;
  wanted.wDay = 20;
  CPoint p = DayInCalendar(calendar->m_hWnd, wanted);
  ASSERT_GE(p.x, 0);
  calendar->PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
  calendar->PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
  for (int i = 0; i < 3; ++i) PumpMessages();
  EXPECT_EQ(::GetFocus(), List()->m_hWnd);  // the calendar closed: back to the list
  SYSTEMTIME stored = {};
  ASSERT_TRUE(day.GetAsSystemTime(stored));
  EXPECT_EQ(stored.wDay, 20);
  EXPECT_EQ(stored.wMonth, 3);
  EXPECT_EQ(Changes().size(), 1u);
}

TEST_F(FieldEditorTest, ATimeRowGetsAFreshPickerWithTheTimeStyle) {
  CWnd* first = Open(date);
  ASSERT_NE(first, nullptr);
  HWND firstWindow = first->m_hWnd;
  first->SetFocus();
  PumpMessages();
  SYSTEMTIME st = {};
  static_cast<InPlaceDateTime*>(first)->GetTime(&st);
  st.wDay = 15;
  static_cast<InPlaceDateTime*>(first)->SetTime(&st);  // changed, still focused
  CWnd* second = Open(time);
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(::IsWindow(firstWindow));
  EXPECT_NE(second->GetStyle() & DTS_TIMEFORMAT, 0u);
  PumpMessages();
  SYSTEMTIME stored = {};
  day.GetAsSystemTime(stored);
  EXPECT_EQ(stored.wDay, 15);       // the picker that went committed first
  EXPECT_EQ(Changes().size(), 0u);  // (Open cleared what came before it)
  CWnd* third = Open(date);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->GetStyle() & DTS_TIMEFORMAT, 0u);
}

}  // namespace

namespace {

// Tab inside the slider: the number box, then the track bar, then out; Shift+Tab back; Escape
// on the bar hands the focus back to the list through the editor.
TEST_F(FieldEditorTest, TabGoesThroughTheNumberBoxAndTheBar) {
  auto* editor = static_cast<InPlaceSlider*>(Open(sliderEdit));
  ASSERT_NE(editor, nullptr);
  CWnd* number = editor->GetEdit();
  ASSERT_NE(number, nullptr);
  number->SetFocus();
  PumpMessages();
  RealKeys({VK_TAB});
  EXPECT_EQ(::GetFocus(), editor->GetBar()->m_hWnd);
  RealKeys({VK_SHIFT, VK_TAB});
  EXPECT_EQ(::GetFocus(), number->m_hWnd);
  RealKeys({VK_TAB});
  ASSERT_EQ(::GetFocus(), editor->GetBar()->m_hWnd);
  RealKeys({VK_RIGHT});  // the bar steps the value
  EXPECT_EQ(trim, 11);
  EXPECT_EQ(Changes().size(), 1u);
  RealKeys({VK_ESCAPE});
  EXPECT_EQ(::GetFocus(), List()->m_hWnd);
  EXPECT_TRUE(editor->IsWindowVisible());
}

}  // namespace

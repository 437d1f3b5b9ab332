// The edit kinds in a real dialog: typing, Enter, Escape, Tab, and what reaches the owner.
#include "EditorFixture.h"
#include "InPlaceEdit.h"

namespace {

class InPlaceEditTest : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    if (IsSkipped()) return;
    number = AddRow(10, "Number", TagInt, &value, "edit");
    name = AddRow(11, "Name", TagCString, &text, "edit");
    secret = AddRow(12, "Secret", TagCString, &password, "editpwd");
  }
  ItemIterator number, name, secret;
  int value = 42;
  CString text = "Alpha", password = "pw";
};

TEST_F(InPlaceEditTest, EnterCommitsWhatTheValueStoresAndTellsTheOwnerOnce) {
  CWnd* edit = Open(number);
  ASSERT_NE(edit, nullptr);
  EXPECT_STREQ(Text(edit), "42");
  edit->SetFocus();
  PumpMessages();
  Type(edit, "007");  // replaces the whole text: the focus selected it
  Key(edit, VK_RETURN);
  EXPECT_EQ(value, 7);
  EXPECT_STREQ(Text(edit), "7");  // shown as the value prints it
  EXPECT_EQ(::GetFocus(), List()->m_hWnd);
  EXPECT_EQ(Changes().size(), 1u);
  EXPECT_EQ(ctrl->ids, std::vector<int>({10}));

  ctrl->Clear();
  edit->SetFocus();
  PumpMessages();
  Key(edit, VK_RETURN);  // unchanged text: nothing to tell
  EXPECT_TRUE(Changes().empty());
}

TEST_F(InPlaceEditTest, EscapePutsTheValueBackAndChangesNothing) {
  CWnd* edit = Open(name);
  ASSERT_NE(edit, nullptr);
  edit->SetFocus();
  PumpMessages();
  Type(edit, "Bravo");
  EXPECT_STREQ(Text(edit), "Bravo");
  Key(edit, VK_ESCAPE);
  EXPECT_STREQ(text, "Alpha");
  EXPECT_STREQ(Text(edit), "Alpha");
  EXPECT_EQ(::GetFocus(), List()->m_hWnd);
  EXPECT_TRUE(Changes().empty());
}

TEST_F(InPlaceEditTest, FocusLeavingTheControlCommitsAndHidesTheEditor) {
  CWnd* edit = Open(name);
  ASSERT_NE(edit, nullptr);
  edit->SetFocus();
  PumpMessages();
  Type(edit, "Charlie");
  ::SetFocus(nullptr);
  PumpMessages();
  EXPECT_STREQ(text, "Charlie");
  EXPECT_EQ(Changes().size(), 1u);
  EXPECT_FALSE(edit->IsWindowVisible());
  EXPECT_EQ(Editor(), nullptr);
}

TEST_F(InPlaceEditTest, RowsOfOneKindShareTheBoxAndAFocusedBoxKeepsItsText) {
  CWnd* first = Open(name);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Open(number), first);  // moved and reloaded
  EXPECT_STREQ(Text(first), "42");
  EXPECT_EQ(first->GetDlgCtrlID(), 4);  // the kind's id

  first->SetFocus();
  PumpMessages();
  Type(first, "99");
  CRect cell = List()->GetValueRect(Row(number));
  ctrl->GetFeel("edit")->Show(cell, &number);  // as after scrolling
  EXPECT_STREQ(Text(first), "99");
}

TEST_F(InPlaceEditTest, ThePasswordKindHidesItsTextAndTabGoesOnThroughTheList) {
  CWnd* edit = Open(secret);
  ASSERT_NE(edit, nullptr);
  EXPECT_NE(edit, ctrl->GetFeel("edit")->GetEditor());
  EXPECT_TRUE(edit->GetStyle() & ES_PASSWORD);
  EXPECT_EQ(edit->SendMessage(WM_GETDLGCODE), static_cast<LRESULT>(DLGC_WANTALLKEYS));
  EXPECT_EQ(edit->SendMessage(WM_KVL_WANTFOCUS, VK_TAB), 0);
  EXPECT_EQ(edit->SendMessage(WM_KVL_WANTFOCUS, VK_SHIFT), -1);
  // The box sits inside the value cell, one text margin left of the text, and no lower.
  CRect cell = List()->GetValueRect(Row(secret)), box;
  edit->GetWindowRect(&box);
  List()->ScreenToClient(&box);
  EXPECT_EQ(box.right, cell.right);
  EXPECT_GE(box.top, cell.top);
  EXPECT_LE(box.bottom, cell.bottom);
}

}  // namespace

// The list passes the click that selected a row on to the editor placed under the cursor, and
// a double click on to it as Enter; neither may leave a button or key down for what follows.
TEST_F(InPlaceEditTest, KeysTheListPassesOnLeaveNothingHeldDown) {
  List()->SetFocus();
  PumpMessages();
  CRect cell = List()->GetValueRect(Row(name));
  List()->ClientToScreen(&cell);
  RealClick(CPoint(cell.right - 10, cell.CenterPoint().y));  // a quick click on the value
  CWnd* edit = Editor();
  ASSERT_NE(edit, nullptr);
  EXPECT_FALSE(KeyIsDown(VK_LBUTTON));
  EXPECT_EQ(::GetFocus(), edit->m_hWnd);  // the click reached the box
  RealKeys({'X'});
  EXPECT_NE(Text(edit).Find('x'), -1);
  RealKeys({VK_RETURN});
  EXPECT_STREQ(text, Text(edit));
  EXPECT_EQ(::GetFocus(), List()->m_hWnd);

  CRect nameColumn = Row(number);
  CPoint onName(nameColumn.left + 30, nameColumn.CenterPoint().y);
  List()->PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(onName.x, onName.y));
  List()->PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(onName.x, onName.y));
  List()->PostMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(onName.x, onName.y));
  List()->PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(onName.x, onName.y));
  for (int i = 0; i < 3; ++i) PumpMessages();
  EXPECT_FALSE(KeyIsDown(VK_RETURN));
  EXPECT_GE(::GetKeyState(VK_RETURN), 0);
  edit = Editor();
  ASSERT_NE(edit, nullptr);
  edit->SetFocus();
  PumpMessages();
  RealKeys({'5'});
  RealKeys({VK_RETURN});
  EXPECT_EQ(value, 5);
  EXPECT_EQ(::GetFocus(), List()->m_hWnd);
}

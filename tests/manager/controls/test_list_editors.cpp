// The list window's side of the in-place editors, with an editor kind of the tests' own (the
// same seam the control's editor kinds use): placement over the value cell, hiding when the row
// leaves the view or the focus leaves the control, and the Tab question.
#include "ControlFixture.h"
#include "RegisteredMessages.h"

namespace {

// An edit box that answers WM_KVL_WANTFOCUS as told.
class TestEditor : public CWnd {
 public:
  LRESULT wantFocusAnswer = 0;
  int pastes = 0;

 protected:
  afx_msg LRESULT OnWantFocus(WPARAM, LPARAM) { return wantFocusAnswer; }
  afx_msg void OnPaste() { ++pastes; }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(TestEditor, CWnd)
ON_REGISTERED_MESSAGE(WM_KVL_WANTFOCUS, OnWantFocus)
ON_COMMAND(0xE125, OnPaste)  // the framework's Edit > Paste command
END_MESSAGE_MAP()

// Follows the kinds' common show sequence: create once, announce, load, move, show.
class TestFeel : public PropertyFeel {
 public:
  CWnd* Show(RECT cell, const ItemIterator* item) override {
    if (!editor_) {
      TestEditor* edit = new TestEditor;
      edit->CreateEx(0, "EDIT", "", WS_CHILD | ES_AUTOHSCROLL, CRect(0, 0, 0, 0), listWnd_,
                     GetKindId());
      editor_ = edit;
      ApplyFont();
    }
    listWnd_->SendMessage(WM_KVLINPLACE_SHOW, reinterpret_cast<WPARAM>(editor_), 0);
    CString text;
    item->GetItem()->GetValue()->GetEditText(&text);
    editor_->SetWindowText(text);
    Move(cell, item);
    return PropertyFeel::Show(cell, item);
  }
  TestEditor* Editor() { return static_cast<TestEditor*>(editor_); }
};

class EditorCtrl : public RecordingCtrl {
 public:
  EditorCtrl() { RegisterFeel("test", feel = new TestFeel); }
  TestFeel* feel;
};

class EditorTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    if (IsSkipped()) return;
    // The same placement as the fixture's control, with the tests' editor kind registered.
    ctrl->DestroyWindow();
    delete ctrl;
    ctrl = edit = new EditorCtrl;
    ::CreateWindowExA(0, "PropertiesCtrl", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 10, kWidth,
                      kHeight, host->m_hWnd, reinterpret_cast<HMENU>(100), AfxGetInstanceHandle(),
                      nullptr);
    ASSERT_TRUE(ctrl->SubclassDlgItem(100, host));
    ctrl->AddCategory(&cat, 1, "C");
    ctrl->AddProperty(&plain, &cat, 99, "Plain", TagInt, nullptr, nullptr);
    for (int i = 0; i < 40; ++i) {
      ctrl->AddProperty(&rows[i], &cat, 10 + i, "Row", TagInt, &values[i], nullptr);
      rows[i].GetItem()->SetFeel(ctrl->GetFeel("test"));
    }
    List()->SetFocus();
    ctrl->Clear();
  }
  CWnd* Editor() { return List()->GetEditor(); }

  EditorCtrl* edit = nullptr;
  ItemIterator cat, rows[40], plain;
  int values[40] = {};
};

}  // namespace

TEST_F(EditorTest, SelectingAnEditableRowPlacesItsEditorOverTheValueCell) {
  values[1] = 1234;
  ctrl->SelectItem(rows[1]);
  ASSERT_NE(Editor(), nullptr);
  EXPECT_EQ(Editor(), edit->feel->Editor());
  EXPECT_TRUE(Editor()->IsWindowVisible());
  EXPECT_EQ(ctrl->events, (std::vector<std::string>{"editor", "selected"}));
  CRect cell = List()->GetValueRect(List()->GetItemRect(rows[1])), placed;
  Editor()->GetWindowRect(&placed);
  List()->ScreenToClient(&placed);
  EXPECT_EQ(placed, CRect(cell.left, cell.top, cell.right, cell.bottom - 1));
  CString text;
  Editor()->GetWindowText(text);
  EXPECT_STREQ(text, "1234");

  ctrl->SelectItem(plain);  // a row without a kind: the editor goes
  EXPECT_EQ(Editor(), nullptr);
  EXPECT_FALSE(edit->feel->Editor()->IsWindowVisible());

  ctrl->SelectItem(rows[1]);
  ctrl->SelectItem(rows[39]);  // out of view: no editor over a row that is not selected
  EXPECT_EQ(Editor(), nullptr);
  EXPECT_FALSE(edit->feel->Editor()->IsWindowVisible());
}

TEST_F(EditorTest, TheEditorGoesWhenItsRowScrollsAwayAndComesBackWithIt) {
  ctrl->SelectItem(rows[0]);
  ASSERT_NE(Editor(), nullptr);
  for (int i = 0; i < 3; ++i) List()->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_FALSE(edit->feel->Editor()->IsWindowVisible());
  for (int i = 0; i < 3; ++i) List()->SendMessage(WM_VSCROLL, SB_LINEUP, 0);
  EXPECT_TRUE(edit->feel->Editor()->IsWindowVisible());
}

TEST_F(EditorTest, FocusLeavingTheControlHidesTheEditorFocusStayingInsideDoesNot) {
  ctrl->SelectItem(rows[2]);
  ASSERT_NE(Editor(), nullptr);
  CWnd* editor = Editor();
  List()->SendMessage(WM_KVLINPLACE_LOOSEFOCUS, reinterpret_cast<WPARAM>(List()), 0);
  EXPECT_TRUE(editor->IsWindowVisible());  // to the list itself
  editor->SetFocus();
  EXPECT_TRUE(editor->IsWindowVisible());  // into the editor
  ::SetFocus(nullptr);
  List()->SendMessage(WM_KVLINPLACE_LOOSEFOCUS, 0, 0);
  EXPECT_FALSE(editor->IsWindowVisible());
  EXPECT_EQ(Editor(), nullptr);
  List()->SendMessage(WM_KVLINPLACE_GAINFOCUS, reinterpret_cast<WPARAM>(editor), 0);
  EXPECT_EQ(Editor(), editor);
  EXPECT_TRUE(editor->IsWindowVisible());
}

TEST_F(EditorTest, TabGoesToTheEditorOnlyWhenItWantsIt) {
  ctrl->SelectItem(rows[0]);
  BYTE keys[256];
  ::GetKeyboardState(keys);
  BYTE tabDown[256];
  memcpy(tabDown, keys, sizeof tabDown);
  tabDown[VK_TAB] = 0x80;
  ::SetKeyboardState(tabDown);
  edit->feel->Editor()->wantFocusAnswer = 0;
  EXPECT_EQ(List()->SendMessage(WM_GETDLGCODE), DLGC_WANTALLKEYS);
  edit->feel->Editor()->wantFocusAnswer = -1;
  EXPECT_EQ(List()->SendMessage(WM_GETDLGCODE), 0);
  tabDown[VK_SHIFT] = 0x80;  // Shift+Tab always leaves
  edit->feel->Editor()->wantFocusAnswer = 0;
  ::SetKeyboardState(tabDown);
  EXPECT_EQ(List()->SendMessage(WM_GETDLGCODE), 0);
  ::SetKeyboardState(keys);
}

TEST_F(EditorTest, CommandsGoThroughTheControlAndTheListToTheShownEditor) {
  ctrl->SendMessage(WM_COMMAND, MAKEWPARAM(0xE125, 0), 0);
  EXPECT_EQ(edit->feel->Editor(), nullptr);  // no editor yet: nobody takes it
  ctrl->SelectItem(rows[0]);
  ctrl->SendMessage(WM_COMMAND, MAKEWPARAM(0xE125, 0), 0);
  EXPECT_EQ(edit->feel->Editor()->pastes, 1);
  ctrl->SelectItem(plain);  // hidden editors take no commands
  ctrl->SendMessage(WM_COMMAND, MAKEWPARAM(0xE125, 0), 0);
  EXPECT_EQ(edit->feel->Editor()->pastes, 1);
}

TEST_F(EditorTest, ABusyEditorStaysWhenTheFocusGoesToItsPopUp) {
  ctrl->SelectItem(rows[0]);
  CWnd* editor = Editor();
  ASSERT_NE(editor, nullptr);
  List()->SetFocus();
  rows[0].GetItem()->SetEditorBusy(true);  // a dialog or drop-down of the editor's is open
  ::SetFocus(nullptr);
  EXPECT_TRUE(editor->IsWindowVisible());
  rows[0].GetItem()->SetEditorBusy(false);
  List()->SetFocus();
  ::SetFocus(nullptr);  // now the focus leaving the control takes the editor away
  EXPECT_FALSE(editor->IsWindowVisible());
  List()->SetFocus();  // and coming back brings it
  EXPECT_TRUE(editor->IsWindowVisible());
}

TEST_F(EditorTest, WheelAndAltDownGoToTheEditorWhenItAsksForThem) {
  ctrl->SelectItem(rows[0]);
  CWnd* editor = Editor();
  ASSERT_NE(editor, nullptr);
  MSG wheel = {List()->m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0};
  List()->PreTranslateMessage(&wheel);
  EXPECT_EQ(wheel.hwnd, List()->m_hWnd);  // not busy: the list scrolls
  rows[0].GetItem()->SetEditorBusy(true);
  List()->PreTranslateMessage(&wheel);
  EXPECT_EQ(wheel.hwnd, editor->m_hWnd);
  rows[0].GetItem()->SetEditorBusy(false);
  MSG altDown = {List()->m_hWnd, WM_SYSKEYDOWN, VK_DOWN, 1 << 29};
  List()->PreTranslateMessage(&altDown);
  EXPECT_EQ(altDown.hwnd, editor->m_hWnd);
  EXPECT_EQ(::GetFocus(), editor->m_hWnd);
}

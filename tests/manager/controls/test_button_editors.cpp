// The spin and button kinds in a real dialog: typing and arrows in the spin box, button clicks
// by mouse and keys with the owner's answer, the owner's caption, and the font dialog.
#include "EditorFixture.h"
#include "InPlaceButton.h"
#include "InPlaceSpinEdit.h"
#include "PropertyItem.h"
#include "TypedValues.h"

namespace {

class ButtonEditorTest : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    if (IsSkipped()) return;
    spin = AddRow(40, "Seats", TagInt, &seats, "editspin");
    button = AddRow(41, "File", TagCString, &file, "button");
    editButton = AddRow(42, "Path", TagCString, &path, "editbutton");
    popup = AddRow(43, "Kind", TagCString, &kind, "popup");
  }
  // The button editor pressed and released at p (client coordinates), as the system sends it.
  static void ClickAt(CWnd* editor, CPoint p) {
    editor->PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    editor->PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    PumpMessages();
  }
  int seats = 4;
  CString file = "a.bmp", path = "C:\\Fly", kind = "Twin";
  ItemIterator spin, button, editButton, popup;
};

TEST_F(ButtonEditorTest, TheSpinBoxCommitsTypingAndArrowStepsWhenTheFocusGoes) {
  auto* editor = static_cast<InPlaceSpinEdit*>(Open(spin));
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->GetDlgCtrlID(), 5);
  editor->SendMessage(UDM_SETRANGE32, 0, 9);  // the owner's range, passed to the arrows
  int lower = -1, upper = -1;
  editor->GetSpin()->GetRange32(lower, upper);
  EXPECT_EQ(lower, 0);
  EXPECT_EQ(upper, 9);
  CWnd* edit = editor->GetEdit();
  ASSERT_NE(edit, nullptr);
  EXPECT_STREQ(Text(edit), "4");
  CRect client, box, arrows;
  editor->GetClientRect(&client);
  edit->GetWindowRect(&box);
  editor->GetSpin()->GetWindowRect(&arrows);
  EXPECT_EQ(arrows.Width(), 16);
  EXPECT_EQ(box.Width(), client.Width() - 16);

  edit->SetFocus();
  PumpMessages();
  Type(edit, "7");
  Key(edit, VK_UP);  // the arrows step the typed number
  EXPECT_STREQ(Text(edit), "8");
  EXPECT_EQ(seats, 4);  // nothing stored before the commit
  Key(edit, VK_RETURN);
  EXPECT_EQ(seats, 8);
  EXPECT_EQ(::GetFocus(), List()->m_hWnd);  // through the editor on to the list
  EXPECT_EQ(Changes().size(), 1u);
  EXPECT_EQ(ctrl->ids.back(), 40);

  ctrl->Clear();
  edit->SetFocus();
  PumpMessages();
  Type(edit, "3");
  Key(edit, VK_ESCAPE);
  EXPECT_EQ(seats, 8);
  EXPECT_STREQ(Text(edit), "8");
  EXPECT_TRUE(Changes().empty());
  EXPECT_TRUE(editor->IsWindowVisible());
}

TEST_F(ButtonEditorTest, AButtonAsksTheOwnerAndOnlyAYesCountsAsAChange) {
  auto* editor = static_cast<InPlaceButton*>(Open(button));
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->GetDlgCtrlID(), 7);
  EXPECT_STREQ(Text(editor), "...");
  CRect area = editor->ButtonArea(), client;
  editor->GetClientRect(&client);
  EXPECT_EQ(area.right, client.right);
  EXPECT_GT(area.Width(), 8);

  ClickAt(editor, area.CenterPoint());
  EXPECT_EQ(ctrl->events, std::vector<std::string>({"button"}));
  EXPECT_EQ(::GetFocus(), List()->m_hWnd);
  EXPECT_FALSE(button.GetItem()->IsEditorBusy());
  EXPECT_FALSE(editor->IsPressed());

  ctrl->Clear();
  ctrl->buttonAnswer = true;
  editor->SetFocus();
  PumpMessages();
  Key(editor, VK_SPACE);
  EXPECT_EQ(ctrl->events, std::vector<std::string>({"button", "changed"}));

  ctrl->Clear();
  ClickAt(editor, CPoint(2, 2));  // beside the button
  EXPECT_EQ(ctrl->events, std::vector<std::string>({"background"}));

  ctrl->Clear();
  editor->SetFocus();
  PumpMessages();
  editor->PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(area.left + 2, 4));
  PumpMessages();
  EXPECT_TRUE(editor->IsPressed());
  editor->PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(1, 4));  // released off the button
  PumpMessages();
  EXPECT_FALSE(editor->IsPressed());
  EXPECT_TRUE(ctrl->events.empty());
  Key(editor, VK_ESCAPE);
  EXPECT_EQ(::GetFocus(), List()->m_hWnd);
  EXPECT_TRUE(ctrl->events.empty());
}

TEST_F(ButtonEditorTest, TheOwnersCaptionLastsUntilTheNextShowAndPopupsHaveAnArrow) {
  CWnd* editor = Open(button);
  ASSERT_NE(editor, nullptr);
  editor->SetWindowText("Browse...");
  int wide = static_cast<InPlaceButton*>(editor)->ButtonArea().Width();
  EXPECT_GT(wide, static_cast<InPlaceButton*>(editor)->ButtonArea().Height());
  ItemIterator second = AddRow(44, "Other", TagCString, &file, "button");
  EXPECT_EQ(Open(second), editor);  // one window per kind
  EXPECT_STREQ(Text(editor), "...");
  EXPECT_LT(static_cast<InPlaceButton*>(editor)->ButtonArea().Width(), wide);

  auto* arrow = static_cast<InPlaceButton*>(Open(popup));
  ASSERT_NE(arrow, nullptr);
  EXPECT_NE(arrow, editor);
  EXPECT_EQ(arrow->ButtonArea().Width(), 16);
  EXPECT_EQ(arrow->SendMessage(WM_KVL_WANTFOCUS, VK_TAB), 0);
  EXPECT_EQ(arrow->SendMessage(WM_KVL_WANTFOCUS, VK_RETURN), -1);
}

TEST_F(ButtonEditorTest, TheEditBoxBesideAButtonForwardsItsChange) {
  auto* editor = static_cast<InPlaceButton*>(Open(editButton));
  ASSERT_NE(editor, nullptr);
  CWnd* edit = editor->GetEdit();
  ASSERT_NE(edit, nullptr);
  EXPECT_TRUE(edit->IsWindowVisible());
  EXPECT_STREQ(Text(edit), "C:\\Fly");
  CRect box, area = editor->ButtonArea();
  edit->GetWindowRect(&box);
  editor->ScreenToClient(&box);
  EXPECT_LE(box.right, area.left);
  edit->SetFocus();
  PumpMessages();
  Type(edit, "D:\\Sim");
  Key(edit, VK_RETURN);
  EXPECT_STREQ(path, "D:\\Sim");
  EXPECT_EQ(Changes().size(), 1u);
  EXPECT_EQ(::GetFocus(), List()->m_hWnd);
  EXPECT_TRUE(editor->IsWindowVisible());
}

// The visible dialog of the thread other than the tests' host dialog.
BOOL CALLBACK FindOtherDialog(HWND h, LPARAM out) {
  char name[16] = {}, title[64] = {};
  ::GetClassNameA(h, name, sizeof name);
  ::GetWindowTextA(h, title, sizeof title);
  if (std::string(name) != "#32770" || !::IsWindowVisible(h) ||
      std::string(title) == "Property list tests")
    return TRUE;
  *reinterpret_cast<HWND*>(out) = h;
  return FALSE;
}

char g_dialogFace[LF_FACESIZE];  // the face the font dialog showed when OK was pressed

// Presses OK in the font dialog the thread opens.
void CALLBACK AcceptFontDialog(HWND, UINT, UINT_PTR id, DWORD) {
  HWND dialog = nullptr;
  ::EnumThreadWindows(::GetCurrentThreadId(), FindOtherDialog, reinterpret_cast<LPARAM>(&dialog));
  if (!dialog) return;
  ::KillTimer(nullptr, id);
  ::GetDlgItemTextA(dialog, 0x470, g_dialogFace, sizeof g_dialogFace);  // the face list's box
  ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
}

TEST_F(ButtonEditorTest, TheFontButtonTakesTheDialogsFontAndColour) {
  CFont font;
  LOGFONTA lf = {};
  ::SystemParametersInfoA(SPI_GETICONTITLELOGFONT, sizeof lf, &lf, 0);
  font.CreateFontIndirect(&lf);
  ItemIterator row = AddRow(45, "Font", TagFontColor, &font, "fontbutton");
  auto* value = static_cast<FontValue*>(row.GetItem()->GetValue());
  value->SetColour(RGB(200, 0, 0));
  auto* editor = static_cast<InPlaceButton*>(Open(row));
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->GetDlgCtrlID(), 11);
  HGDIOBJ before = font.GetSafeHandle();
  UINT_PTR timer = ::SetTimer(nullptr, 0, 100, AcceptFontDialog);
  editor->SetFocus();
  PumpMessages();
  Key(editor, VK_RETURN);
  ::KillTimer(nullptr, timer);
  EXPECT_EQ(Changes().size(), 1u);
  EXPECT_NE(font.GetSafeHandle(), before);  // a new font made from the dialog's choice
  LOGFONTA chosen = {};
  font.GetLogFont(&chosen);
  EXPECT_STREQ(chosen.lfFaceName, g_dialogFace);
  EXPECT_EQ(value->GetColour(), RGB(200, 0, 0));  // the colour the dialog started with
  EXPECT_FALSE(row.GetItem()->IsEditorBusy());
  EXPECT_EQ(::GetFocus(), List()->m_hWnd);
}

}  // namespace

namespace {

// Tab inside an editor with an edit box: the edit box, then the button, then out; Shift+Tab
// from the button back into the edit box.
TEST_F(ButtonEditorTest, TabGoesFromTheEditBoxToTheButtonAndOn) {
  auto* editor = static_cast<InPlaceButton*>(Open(editButton));
  ASSERT_NE(editor, nullptr);
  CWnd* edit = editor->GetEdit();
  ASSERT_NE(edit, nullptr);
  edit->SetFocus();
  PumpMessages();
  RealKeys({VK_TAB});
  EXPECT_EQ(::GetFocus(), editor->m_hWnd);
  RealKeys({VK_SHIFT, VK_TAB});
  EXPECT_EQ(::GetFocus(), edit->m_hWnd);
  RealKeys({VK_TAB});
  ASSERT_EQ(::GetFocus(), editor->m_hWnd);
  RealKeys({VK_TAB});  // out of the editor
  EXPECT_NE(::GetFocus(), editor->m_hWnd);
  EXPECT_NE(::GetFocus(), edit->m_hWnd);
  EXPECT_FALSE(KeyIsDown(VK_TAB));
}

}  // namespace

namespace {

// An owner whose button action empties the list (and answers that it changed the value).
class EmptyingCtrl : public RecordingCtrl {
 public:
  bool OnPropertyButtonClicked(ItemIterator it) override {
    RecordingCtrl::OnPropertyButtonClicked(it);
    DeleteAllItems();
    return true;
  }
};

TEST_F(ButtonEditorTest, AnOwnerThatEmptiesTheListFromItsButtonLeavesNothingDangling) {
  ctrl->DestroyWindow();
  delete ctrl;
  ctrl = new EmptyingCtrl;
  HWND placed = ::CreateWindowExA(0, "PropertiesCtrl", "", WS_CHILD | WS_VISIBLE, 10, 10, kWidth,
                                  kHeight, host->m_hWnd, reinterpret_cast<HMENU>(101),
                                  AfxGetInstanceHandle(), nullptr);
  ASSERT_TRUE(ctrl->SubclassDlgItem(101, host));
  ctrl->AddCategory(&cat, 1, "C");
  ItemIterator row = AddRow(46, "File", TagCString, &file, "button");
  auto* editor = static_cast<InPlaceButton*>(Open(row));
  ASSERT_NE(editor, nullptr);
  editor->SetFocus();
  PumpMessages();
  Key(editor, VK_RETURN);
  EXPECT_EQ(ctrl->events, std::vector<std::string>({"button"}));  // no change for a row that went
  EXPECT_EQ(::GetFocus(), List()->m_hWnd);
  EXPECT_EQ(Editor(), nullptr);
}

}  // namespace

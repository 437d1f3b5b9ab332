// The check box and radio button kinds in a real dialog: clicks and keys, what the value holds
// after them and what reaches the owner.
#include "EditorFixture.h"
#include "InPlaceRadioButtons.h"

namespace {

class ChoiceEditorTest : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    if (IsSkipped()) return;
    check = AddRow(20, "Flag", TagCString, &flag, "checkbox");
    radio = AddRow(21, "Gear", TagInt, &gear, "radiobutton");
    PropertyValue* options = radio.GetItem()->GetValue();
    options->AddOption("Fixed", 0);
    options->AddOption("Retractable", 1);
    options->AddOption("Floats", 2);
    ctrl->GetListWnd()->SetFocus();
  }
  CString flag = "maybe";
  int gear = 0;
  ItemIterator check, radio;
};

TEST_F(ChoiceEditorTest, TheCheckBoxTogglesByClickAndKeysAndGivesTheFocusBack) {
  CWnd* box = Open(check);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetDlgCtrlID(), 14);
  box->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
  box->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
  PumpMessages();
  EXPECT_STREQ(flag, "True");  // neither True nor False: True first
  EXPECT_EQ(::GetFocus(), List()->m_hWnd);
  box->SetFocus();
  PumpMessages();
  Key(box, VK_SPACE);
  EXPECT_STREQ(flag, "False");
  box->SetFocus();
  PumpMessages();
  Key(box, VK_RETURN);
  EXPECT_STREQ(flag, "True");
  EXPECT_EQ(Changes().size(), 3u);
  EXPECT_EQ(box->SendMessage(WM_KVL_WANTFOCUS, VK_TAB), -1);
  EXPECT_EQ(box->SendMessage(WM_GETDLGCODE), static_cast<LRESULT>(DLGC_WANTALLKEYS));
}

TEST_F(ChoiceEditorTest, RadioOptionsWrapWithTheArrowsAndEveryChoiceCommits) {
  CWnd* group = Open(radio);
  ASSERT_NE(group, nullptr);
  group->SetFocus();
  PumpMessages();
  auto* radios = static_cast<InPlaceRadioButtons*>(group);
  EXPECT_EQ(radios->GetFocusedOption(), 0);  // the value's option
  Key(group, VK_UP);                         // from the first to the last
  EXPECT_EQ(gear, 2);
  Key(group, VK_DOWN);  // from the last to the first
  EXPECT_EQ(gear, 0);
  Key(group, VK_DOWN);
  EXPECT_EQ(gear, 1);
  EXPECT_EQ(Changes().size(), 3u);

  CRect client;
  group->GetClientRect(&client);
  int rowHeight = client.Height() / 3;
  ASSERT_GT(rowHeight, 0);
  ctrl->Clear();
  for (int i = 0; i < 2; ++i) {  // the same option twice still commits
    group->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 2 * rowHeight + 1));
    group->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(20, 2 * rowHeight + 1));
  }
  PumpMessages();
  EXPECT_EQ(gear, 2);
  EXPECT_EQ(Changes().size(), 2u);

  Key(group, VK_RETURN);  // back to the list, nothing more
  EXPECT_EQ(::GetFocus(), List()->m_hWnd);
  EXPECT_EQ(radios->GetFocusedOption(), -1);
  EXPECT_EQ(Changes().size(), 2u);
  EXPECT_EQ(group->SendMessage(WM_KVL_WANTFOCUS, VK_TAB), 0);
  EXPECT_EQ(group->SendMessage(WM_KVL_WANTFOCUS, VK_SPACE), -1);
}

}  // namespace

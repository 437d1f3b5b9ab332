// The seventeen kinds as the control registers them: each shows its own editor window, a child
// of the list window with the kind's id, given the list's font, wanting all keys; the Edit
// commands reach the edit box of a compound editor.
#include "EditorFixture.h"
#include "InPlaceSpinEdit.h"
#include "PropertyFeel.h"
#include "TypedValues.h"

namespace {

TEST_F(EditorFixture, EveryKindShowsItsOwnEditorWithItsIdAndTheListFont) {
  CString text = "Red";
  int number = 3;
  CFont font;
  DWORD keys = 0;
  COleDateTime day(2026, 3, 14, 9, 30, 0);
  for (int i = 0; i < 17; ++i) {
    const std::string kind = FeelKindNames[i];
    PropertyFeel* feel = ctrl->GetFeel(kind.c_str());
    ASSERT_NE(feel, nullptr) << kind;
    EXPECT_EQ(feel->GetKindId(), i + 1) << kind;
    int tag = TagCString;
    void* storage = &text;
    if (kind == "fontbutton") {
      tag = TagFont;
      storage = &font;
    } else if (kind == "datetime") {
      tag = TagDate;
      storage = &day;
    } else if (kind == "hotkey") {
      tag = TagHotKey;
      storage = &keys;
    } else if (kind == "editspin" || kind == "slider" || kind == "slideredit") {
      tag = TagInt;
      storage = &number;
    }
    ItemIterator row = AddRow(70 + i, kind.c_str(), tag, storage, kind.c_str());
    if (kind.find("list") != std::string::npos || kind == "radiobutton")
      for (const char* option : {"Blue", "Red"}) row.GetItem()->GetValue()->AddOption(option, 0);
    CWnd* editor = Open(row);
    ASSERT_NE(editor, nullptr) << kind;
    EXPECT_EQ(editor, feel->GetEditor()) << kind;
    EXPECT_EQ(editor->GetDlgCtrlID(), i + 1) << kind;
    EXPECT_EQ(::GetParent(editor->m_hWnd), List()->m_hWnd) << kind;
    EXPECT_TRUE(editor->IsWindowVisible()) << kind;
    EXPECT_EQ(editor->SendMessage(WM_GETDLGCODE), static_cast<LRESULT>(DLGC_WANTALLKEYS)) << kind;
    if (kind != "radiobutton")  // the radio buttons draw with the control's font itself
      EXPECT_EQ(reinterpret_cast<HFONT>(editor->SendMessage(WM_GETFONT)), ctrl->GetListFont())
          << kind;
  }
  EXPECT_EQ(ctrl->GetFeel("Slider"), nullptr);  // names are exact
}

TEST_F(EditorFixture, PasteFromTheMenuReachesTheEditBoxOfACompoundEditor) {
  int seats = 4;
  ItemIterator row = AddRow(90, "Seats", TagInt, &seats, "editspin");
  auto* editor = static_cast<InPlaceSpinEdit*>(Open(row));
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(::OpenClipboard(nullptr));
  ::EmptyClipboard();
  HGLOBAL data = ::GlobalAlloc(GMEM_MOVEABLE, 3);
  lstrcpyA(static_cast<char*>(::GlobalLock(data)), "12");
  ::GlobalUnlock(data);
  ::SetClipboardData(CF_TEXT, data);
  ::CloseClipboard();
  EXPECT_TRUE(List()->OnCmdMsg(ID_EDIT_PASTE, 0, nullptr, nullptr));
  PumpMessages();
  EXPECT_EQ(::GetFocus(), editor->GetEdit()->m_hWnd);
  EXPECT_STREQ(Text(editor->GetEdit()), "12");  // the whole text was selected
  Key(editor->GetEdit(), VK_RETURN);
  EXPECT_EQ(seats, 12);
}

}  // namespace

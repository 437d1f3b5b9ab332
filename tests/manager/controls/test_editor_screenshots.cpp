// Each editor kind open over its row, and the drop-down list open below its row, written to
// PNG files for people to look at.
#include "EditorFixture.h"
#include "InPlaceList.h"
#include "TypedValues.h"
#include "ValuePainters.h"

// Binds local variables to rows of many kinds, opens each editor in turn with the focus on it and
// saves a picture of the control. The open drop-down list comes last and apart from the table,
// because it floats outside the control and has to be captured from the screen. The assertions
// only establish that the editors and the list open; what the pictures show is not compared with
// anything.
TEST_F(EditorFixture, EachEditorOpenOverItsRowIsWrittenAsAPicture) {
  int number = 1250, gear = 1, seats = 6, volume = 40, trim = 25;
  CString name = "Velmaro", secret = "hidden", flag = "True", file = "cvt64_1.bmp",
          path = "C:\\Flight", scheme = "Blue", colour = "Red", engine = "Piston";
  // The modifier goes in the high word and the key in the low one: Ctrl+M becomes 0x0002004D.
  DWORD keys = (HOTKEYF_CONTROL << 16) | 'M';
  COleDateTime day(2026, 3, 14, 9, 30, 0), clock(2026, 3, 14, 9, 30, 0);
  CFont font;
  LOGFONTA lf = {};
  ::SystemParametersInfoA(SPI_GETICONTITLELOGFONT, sizeof lf, &lf, 0);
  // The row is bound to a CFont, so a real font is created in it first, copied from the system's
  // icon titles.
  font.CreateFontIndirect(&lf);
  struct Shot {
    const char* name;
    int tag;
    void* storage;
    const char* kind;
    const char* file;
  } shots[] = {
      {"Number", TagInt, &number, "edit", "editor_edit.png"},
      {"Name", TagCString, &name, "edit", "editor_edit_text.png"},
      {"Password", TagCString, &secret, "editpwd", "editor_editpwd.png"},
      {"Flag", TagCString, &flag, "checkbox", "editor_checkbox.png"},
      {"Gear", TagInt, &gear, "radiobutton", "editor_radiobutton.png"},
      {"Seats", TagInt, &seats, "editspin", "editor_editspin.png"},
      {"Texture", TagCString, &file, "button", "editor_button.png"},
      {"Folder", TagCString, &path, "editbutton", "editor_editbutton.png"},
      {"Scheme", TagCString, &scheme, "popup", "editor_popup.png"},
      {"Scheme", TagCString, &scheme, "editpopup", "editor_editpopup.png"},
      {"Font", TagFont, &font, "fontbutton", "editor_fontbutton.png"},
      {"Colour", TagCString, &colour, "list", "editor_list.png"},
      {"Engine", TagCString, &engine, "editlist", "editor_editlist.png"},
      {"Volume", TagInt, &volume, "slider", "editor_slider.png"},
      {"Trim", TagInt, &trim, "slideredit", "editor_slideredit.png"},
      {"Date", TagDate, &day, "datetime", "editor_datetime_date.png"},
      {"Time", TagTime, &clock, "datetime", "editor_datetime_time.png"},
      {"Key", TagHotKey, &keys, "hotkey", "editor_hotkey.png"},
  };
  int next = 30;
  for (const Shot& s : shots) {
    // Numbering starts at 30, a multiple of 6, so the first shot also gets a fresh list. The 18
    // shots fill three lists, from 30, 36 and 42. The category goes with the other items and must
    // be added again before the next row.
    if (next % 6 == 0) {  // a fresh list now and then, so every row stays in view
      ctrl->DeleteAllItems();
      ctrl->AddCategory(&cat, 1, "C");
    }
    ItemIterator row = AddRow(next++, s.name, s.tag, s.storage, s.kind);
    std::string kind = s.kind;
    if (kind == "checkbox") {
      row.GetItem()->GetValue()->SetPainter(new BoolValuePainter);
    } else if (kind == "radiobutton") {
      PropertyValue* options = row.GetItem()->GetValue();
      options->AddOption("Fixed", 0);
      options->AddOption("Retractable", 1);
      options->AddOption("Floats", 2);
      row.GetItem()->SetLineCount(3);  // one line per option
    } else if (kind == "list" || kind == "editlist") {
      for (const char* option : {"Blue", "Red", "Green", "Sand"})
        row.GetItem()->GetValue()->AddOption(option, 0);
    }
    CWnd* editor = Open(row);
    ASSERT_NE(editor, nullptr) << s.file;
    // The range can only be sent once the editor window exists. With 0 to 100, the values 40 and
    // 25 belong at two fifths and a quarter of the track.
    if (kind == "slider" || kind == "slideredit")
      editor->SendMessage(TBM_SETRANGE, TRUE, MAKELONG(0, 100));
    editor->SetFocus();
    PumpMessages();
    Repaint();
    SaveScreenshot(Capture(ctrl), s.file);
  }

  ctrl->DeleteAllItems();
  ctrl->AddCategory(&cat, 1, "C");
  ItemIterator listRow = AddRow(60, "Colour", TagCString, &colour, "list");
  for (const char* option : {"Blue", "Red", "Green", "Sand"})
    listRow.GetItem()->GetValue()->AddOption(option, 0);
  // This second row gives the open list something to cover.
  AddRow(61, "Engine", TagCString, &engine, "editlist");
  auto* list = static_cast<InPlaceList*>(Open(listRow));
  ASSERT_NE(list, nullptr);
  list->SetFocus();
  PumpMessages();
  list->DropDown();
  ASSERT_TRUE(list->IsOpen());
  Repaint();
  // The list is a window of its own, so it is painted separately from the control before the
  // capture.
  list->GetListBox()->UpdateWindow();
  PumpMessages();
  CRect shown;
  ctrl->GetWindowRect(&shown);
  CRect floating;
  list->GetListBox()->GetWindowRect(&floating);
  // The list may reach past the control's edges, so the captured area is the smallest rectangle
  // holding both.
  shown.UnionRect(&shown, &floating);
  SaveScreenshot(CaptureScreen(shown), "editor_list_open.png");
  // Closes the list without a choice and moves the focus off the editor, so that no floating
  // window outlives the test.
  list->CloseUp(false);
  List()->SetFocus();
  PumpMessages();
}

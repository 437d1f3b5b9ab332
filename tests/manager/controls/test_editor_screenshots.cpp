// Each editor kind open over its row, written to PNG files for people to look at.
#include "EditorFixture.h"
#include "TypedValues.h"

TEST_F(EditorFixture, EachEditorOpenOverItsRowIsWrittenAsAPicture) {
  int number = 1250, gear = 1, seats = 6;
  CString name = "Velmaro", secret = "hidden", flag = "True", file = "cvt64_1.bmp",
          path = "C:\\Flight", scheme = "Blue";
  CFont font;
  LOGFONTA lf = {};
  ::SystemParametersInfoA(SPI_GETICONTITLELOGFONT, sizeof lf, &lf, 0);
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
  };
  for (const Shot& s : shots) {
    ItemIterator row = AddRow(30, s.name, s.tag, s.storage, s.kind);
    if (std::string(s.kind) == "radiobutton") {
      PropertyValue* options = row.GetItem()->GetValue();
      options->AddOption("Fixed", 0);
      options->AddOption("Retractable", 1);
      options->AddOption("Floats", 2);
      row.GetItem()->SetLineCount(3);  // one line per option
    }
    CWnd* editor = Open(row);
    ASSERT_NE(editor, nullptr) << s.file;
    editor->SetFocus();
    PumpMessages();
    Repaint();
    SaveScreenshot(Capture(ctrl), s.file);
  }
  List()->SetFocus();
  PumpMessages();
}

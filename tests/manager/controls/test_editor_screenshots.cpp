// Each built editor kind open over its row, written to PNG files for people to look at.
#include "EditorFixture.h"

TEST_F(EditorFixture, EachEditorOpenOverItsRowIsWrittenAsAPicture) {
  int number = 1250, gear = 1;
  CString name = "Velmaro", secret = "hidden", flag = "True";
  ItemIterator rows[] = {AddRow(30, "Number", TagInt, &number, "edit"),
                         AddRow(31, "Name", TagCString, &name, "edit"),
                         AddRow(32, "Password", TagCString, &secret, "editpwd"),
                         AddRow(33, "Flag", TagCString, &flag, "checkbox"),
                         AddRow(34, "Gear", TagInt, &gear, "radiobutton")};
  PropertyValue* options = rows[4].GetItem()->GetValue();
  options->AddOption("Fixed", 0);
  options->AddOption("Retractable", 1);
  options->AddOption("Floats", 2);
  rows[4].GetItem()->SetLineCount(3);  // one line per option
  const char* files[] = {"editor_edit.png", "editor_edit_text.png", "editor_editpwd.png",
                         "editor_checkbox.png", "editor_radiobutton.png"};
  for (int i = 0; i < 5; ++i) {
    CWnd* editor = Open(rows[i]);
    ASSERT_NE(editor, nullptr) << files[i];
    editor->SetFocus();
    PumpMessages();
    Repaint();
    SaveScreenshot(Capture(ctrl), files[i]);
  }
  List()->SetFocus();
  PumpMessages();
}

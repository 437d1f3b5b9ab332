// The control's own editor kinds in the fixture's control: rows of each kind, keys and text
// delivered as the system delivers them (posted, then pumped through PreTranslateMessage).
#pragma once

#include "ControlFixture.h"
#include "PropertyListWnd.h"
#include "RegisteredMessages.h"

class EditorFixture : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    if (IsSkipped()) return;
    ctrl->AddCategory(&cat, 1, "C");
  }
  // A row bound to `storage`, edited by the kind `kind`.
  ItemIterator AddRow(int id, const char* name, int tag, void* storage, const char* kind) {
    ItemIterator row;
    ctrl->AddProperty(&row, &cat, id, name, tag, storage, nullptr);
    row.GetItem()->SetFeel(ctrl->GetFeel(kind));
    return row;
  }
  CWnd* Editor() { return List()->GetEditor(); }
  // The shown editor, selected and focused as a click into it leaves it.
  CWnd* Open(const ItemIterator& row) {
    List()->SetFocus();
    ctrl->SelectItem(row);
    PumpMessages();
    ctrl->Clear();
    return Editor();
  }
  static void Key(CWnd* to, UINT key) {
    to->PostMessage(WM_KEYDOWN, key, 1);
    to->PostMessage(WM_KEYUP, key, 0xC0000001);
    PumpMessages();
  }
  static void Type(CWnd* to, const char* text) {
    for (const char* c = text; *c; ++c) to->PostMessage(WM_CHAR, static_cast<unsigned char>(*c), 1);
    PumpMessages();
  }
  static CString Text(CWnd* wnd) {
    CString text;
    wnd->GetWindowText(text);
    return text;
  }
  std::vector<std::string> Changes() const {
    std::vector<std::string> out;
    for (const std::string& e : ctrl->events)
      if (e == "changed") out.push_back(e);
    return out;
  }

  ItemIterator cat;
};

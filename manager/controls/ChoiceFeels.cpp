/*
 * Creates the editor window on the first Show and reuses it afterwards. Each Show announces the
 * editor to the list window, places it, loads the row and hands over to the base class.
 */
#include "ChoiceFeels.h"

#include "PropertyListWnd.h"
#include "RegisteredMessages.h"

template <class Editor>
CWnd* ChoiceFeel<Editor>::Show(RECT cell, const ItemIterator* item) {
  if (!editor_) {
    Editor* editor = new Editor;
    editor->CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD, CRect(0, 0, 0, 0), listWnd_, kindId_);
    editor_ = editor;
    ApplyFont();
  }
  listWnd_->SendMessage(WM_KVLINPLACE_SHOW, reinterpret_cast<WPARAM>(editor_), 0);
  Move(cell, item);
  static_cast<Editor*>(editor_)->SetItem(*item);
  return PropertyFeel::Show(cell, item);
}

// The template body is visible only in this source, so both editors are instantiated here for
// other sources to link.
template class ChoiceFeel<InPlaceCheckBox>;
template class ChoiceFeel<InPlaceRadioButtons>;

#include "WindowFeels.h"

#include "InPlaceButton.h"
#include "InPlaceSpinEdit.h"

CWnd* SpinEditFeel::Show(RECT cell, const ItemIterator* item) {
  if (!editor_)
    CreateEditor(new InPlaceSpinEdit, PlainEditorClass(), "", WS_CHILD | WS_CLIPCHILDREN);
  AnnounceEditor();
  static_cast<InPlaceSpinEdit*>(editor_)->SetItem(*item);
  Move(cell, item);
  return PropertyFeel::Show(cell, item);
}

CWnd* ButtonFeel::Show(RECT cell, const ItemIterator* item) {
  if (!editor_)
    CreateEditor(new InPlaceButton(withEdit_, popup_), PlainEditorClass(), "...",
                 WS_CHILD | WS_CLIPCHILDREN);
  // The owner may caption the button for this row when it is announced.
  editor_->SetWindowText("...");
  AnnounceEditor();
  static_cast<InPlaceButton*>(editor_)->SetItem(*item);
  Move(cell, item);
  return PropertyFeel::Show(cell, item);
}

CWnd* FontButtonFeel::Show(RECT cell, const ItemIterator* item) {
  if (!editor_) CreateEditor(new InPlaceFontButton, PlainEditorClass(), "...", WS_CHILD);
  AnnounceEditor();
  Move(cell, item);
  static_cast<InPlaceFontButton*>(editor_)->SetItem(*item);
  return PropertyFeel::Show(cell, item);
}

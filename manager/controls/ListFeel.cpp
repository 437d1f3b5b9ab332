/*
 * Creates the list editor when there is none, fills it from the row and moves it before the base
 * class shows it.
 */
#include "ListFeel.h"

#include "InPlaceList.h"

CWnd* ListFeel::Show(RECT cell, const ItemIterator* item) {
  if (!editor_) CreateEditor(new InPlaceList(editable_, custom_), PlainEditorClass(), "", WS_CHILD);
  AnnounceEditor();
  static_cast<InPlaceList*>(editor_)->SetItem(*item);  // fills the list
  Move(cell, item);
  return PropertyFeel::Show(cell, item);
}

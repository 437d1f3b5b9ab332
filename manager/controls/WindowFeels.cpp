/*
 * Prepares the editor window for a row and hands over to PropertyFeel::Show, whose result is
 * returned. The editor lives in editor_ and is mostly reused from row to row, so whatever depends
 * on the row has to be loaded again on each Show. The date and time kind instead replaces its
 * picker every time and keeps the previous object for one more round. The static casts rely on
 * editor_ holding the class that the same Show created.
 */
#include "WindowFeels.h"

#include "InPlaceButton.h"
#include "InPlaceKeyFields.h"
#include "InPlaceSlider.h"
#include "InPlaceSpinEdit.h"
#include "PropertyItem.h"
#include "PropertyListWnd.h"
#include "EditorProtocol.h"
#include "TypedValues.h"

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
  // The caption was reset just before this call because the button is reused: a caption given for
  // an earlier row does not linger, and one given now is not overwritten.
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

CWnd* SliderFeel::Show(RECT cell, const ItemIterator* item) {
  if (!editor_)
    CreateEditor(new InPlaceSlider(withEdit_), PlainEditorClass(), "", WS_CHILD | WS_CLIPCHILDREN);
  AnnounceEditor();
  static_cast<InPlaceSlider*>(editor_)->SetItem(*item);
  Move(cell, item);
  return PropertyFeel::Show(cell, item);
}

void SliderFeel::Move(RECT cell, const ItemIterator* item) {
  // With a number box, or before the window exists, the common placement applies.
  if (withEdit_ || !editor_ || !editor_->m_hWnd) {
    PropertyFeel::Move(cell, item);
    return;
  }
  // The track bar starts after the number: a cell from 100 to 300 with a number width of 40 puts
  // it at 140, 160 wide.
  int left = cell.left + static_cast<InPlaceSlider*>(editor_)->NumberWidth();
  editor_->SetWindowPos(nullptr, left, cell.top, cell.right - left, cell.bottom - 1 - cell.top,
                        SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
  // The move above suppresses painting, so the editor is erased and repainted here at once.
  editor_->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

DateTimeFeel::~DateTimeFeel() { delete retired_; }

CWnd* DateTimeFeel::Show(RECT cell, const ItemIterator* item) {
  auto* value = dynamic_cast<DateTimeValue*>(RowValue(*item));
  // Frees the picker from two Shows ago; the one from the last Show takes its place in retired_,
  // so at most one old picker is kept.
  delete retired_;
  retired_ = editor_;
  editor_ = nullptr;
  if (retired_ && retired_->m_hWnd) {
    // A picker that still has the focus commits before it goes.
    if (::GetFocus() == retired_->m_hWnd || ::IsChild(retired_->m_hWnd, ::GetFocus()))
      listWnd_->SetFocus();
    retired_->DestroyWindow();
  }
  // A row whose value is not a DateTimeValue gets a date picker with no time loaded.
  bool time = value && value->IsTime();
  auto* picker = new InPlaceDateTime;
  CreateEditor(picker, DATETIMEPICK_CLASSA, "", WS_CHILD | (time ? DTS_TIMEFORMAT : 0));
  AnnounceEditor();
  if (value && value->GetDateTime()) {
    SYSTEMTIME st = {};
    if (value->GetDateTime()->GetAsSystemTime(st))
      picker->SetTime(&st);
    else
      picker->SetTime(nullptr);
    // These are the pictures GetText formats with, so the picker and the cell show the value
    // alike.
    picker->SetFormat(time ? DateTimeValue::TimeFormat() : DateTimeValue::DateFormat());
  }
  picker->SetItem(*item);
  Move(cell, item);
  return PropertyFeel::Show(cell, item);
}

CWnd* HotKeyFeel::Show(RECT cell, const ItemIterator* item) {
  if (!editor_) CreateEditor(new InPlaceHotKey, HOTKEY_CLASSA, "", WS_CHILD);
  AnnounceEditor();
  auto* value = dynamic_cast<HotKeyValue*>(RowValue(*item));
  // A value of another type, or one without storage, loads 0 and leaves the field empty. A stored
  // 0x00030053 is sent as 0x0353: key 53 in the low byte, modifiers 03 in the high byte.
  DWORD stored = value && value->GetHotKey() ? *value->GetHotKey() : 0;
  // Stored: key in the low word, modifiers in the high word; the field takes them as two bytes.
  editor_->SendMessage(HKM_SETHOTKEY, MAKEWORD(LOBYTE(LOWORD(stored)), LOBYTE(HIWORD(stored))));
  static_cast<InPlaceHotKey*>(editor_)->SetItem(*item);
  Move(cell, item);
  return PropertyFeel::Show(cell, item);
}

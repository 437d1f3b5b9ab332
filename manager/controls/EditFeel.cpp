/*
 * Creates one edit box on first use and moves it from row to row. Show places the box before
 * loading the row, then replaces the text only if it differs and the box lacks the focus. Move
 * asks the row's value where its text lies, so that the box covers that text.
 */
#include "EditFeel.h"

#include "ControlGlobals.h"
#include "InPlaceEdit.h"
#include "PropertyItem.h"
#include "PropertiesCtrl.h"
#include "PropertyListWnd.h"
#include "PropertyValue.h"
#include "RegisteredMessages.h"

CWnd* EditFeel::Show(RECT cell, const ItemIterator* item) {
  if (!editor_) {
    InPlaceEdit* edit = new InPlaceEdit;
    DWORD style = WS_CHILD | ES_AUTOHSCROLL | (password_ ? ES_PASSWORD : 0);
    edit->CreateEx(0, "EDIT", "", style, CRect(0, 0, 0, 0), listWnd_, kindId_);
    editor_ = edit;
    ApplyFont();
  }
  InPlaceEdit* edit = static_cast<InPlaceEdit*>(editor_);
  listWnd_->SendMessage(WM_KVLINPLACE_SHOW, reinterpret_cast<WPARAM>(editor_), 0);
  Move(cell, item);
  edit->SetItem(*item);
  // A box that has the focus keeps what is being typed (a repeated Show after scrolling).
  if (::GetFocus() != edit->m_hWnd) {
    CString shown, text = edit->ValueEditText();
    edit->GetWindowText(shown);
    if (shown != text) edit->SetWindowText(text);
  }
  return PropertyFeel::Show(cell, item);
}

void EditFeel::Move(RECT cell, const ItemIterator* item) {
  if (!editor_ || !editor_->m_hWnd) return;
  RECT text = cell;
  KVLPropertyItem* row = item ? item->GetItem() : nullptr;
  CDC* dc = editor_->GetDC();
  if (row && row->GetValue()) row->GetValue()->GetTextRect(&text, dc, nullptr, &cell);
  int top = text.top + 1, bottom = text.bottom - 1;
  HFONT font = owner_ ? owner_->GetListFont() : nullptr;
  // The height must be measured in the list font, which a fresh device context does not have
  // selected; the old font goes back before the context is released.
  HGDIOBJ old = font ? dc->SelectObject(font) : nullptr;
  TEXTMETRICA tm = {};
  dc->GetTextMetrics(&tm);
  if (old) dc->SelectObject(old);
  editor_->ReleaseDC(dc);
  // For text from 0 to 20 and a font height of 13, top moves from 1 to 3 and bottom stays 19. A
  // font taller than the space moves top upwards instead.
  top += (bottom - top - tm.tmHeight) / 2;
  // The box starts one TextMargin left of the text, and its width is computed so that it still
  // ends at the cell's right edge.
  editor_->MoveWindow(text.left - TextMargin, top, cell.right - (text.left - TextMargin),
                      bottom - top, TRUE);
}

/*
 * Edits a row's text and commits it when the focus leaves. Enter and Escape do not store anything
 * themselves: both move the focus to the parent, and OnKillFocus does the work, Escape having
 * first put the stored text back. Whether anything changed is judged by the value's text before
 * and after parsing, not by what was typed.
 */
#include "InPlaceEdit.h"

#include "PropertyValue.h"
#include "RegisteredMessages.h"

BEGIN_MESSAGE_MAP(InPlaceEdit, CEdit)
ON_MESSAGE(WM_SETFONT, OnSetFontMessage)
ON_WM_CTLCOLOR_REFLECT()
ON_WM_LBUTTONDOWN()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_KEYDOWN()
ON_WM_GETDLGCODE()
ON_REGISTERED_MESSAGE(WM_KVL_WANTFOCUS, OnWantFocus)
ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
ON_COMMAND(ID_EDIT_CUT, OnEditCut)
ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
END_MESSAGE_MAP()

CString InPlaceEdit::ValueEditText() const {
  CString text;
  if (PropertyValue* value = RowValue(row_)) value->GetEditText(&text);
  return text;
}

LRESULT InPlaceEdit::OnSetFontMessage(WPARAM, LPARAM) {
  LRESULT result = Default();
  // Margins from the new font, then two pixels more on the left so the text sits where the
  // list drew it.
  SendMessage(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
              MAKELONG(EC_USEFONTINFO, EC_USEFONTINFO));
  DWORD margins = GetMargins();
  // With a font margin of 3 the left one becomes 5; EC_LEFTMARGIN alone leaves the right one as it
  // was.
  SendMessage(EM_SETMARGINS, EC_LEFTMARGIN, MAKELONG(LOWORD(margins) + 2, 0));
  return result;
}

HBRUSH InPlaceEdit::CtlColor(CDC* dc, UINT) { return brush_.Colour(dc, row_); }

void InPlaceEdit::OnLButtonDown(UINT, CPoint) {
  // Set before Default, because the edit control takes the focus while handling the click and
  // OnSetFocus reads the flag then.
  clickedIntoFocus_ = true;
  Default();
}

void InPlaceEdit::OnSetFocus(CWnd* oldWnd) {
  Default();
  if (clickedIntoFocus_) {
    clickedIntoFocus_ = false;  // the caret stays where the user clicked
  } else {
    SetSel(0, -1);
  }
  PostGainFocus(GetParent(), this, oldWnd);
}

void InPlaceEdit::OnKillFocus(CWnd* newWnd) {
  Default();
  CWnd* parent = GetParent();
  if (PropertyValue* value = RowValue(row_)) {
    CString before, typed;
    value->GetText(&before);
    GetWindowText(typed);
    value->ParseText(typed);
    SetWindowText(ValueEditText());  // the box shows the value as stored
    if (parent) parent->Invalidate();
    CString after;
    value->GetText(&after);
    // Typed text that leaves the value's text the same sends no message.
    if (after != before && parent)
      parent->SendMessage(WM_PROPERTY_CHANGED, reinterpret_cast<WPARAM>(&row_), 0);
  }
  SendLooseFocus(parent, newWnd);
  SetSel(0, 0);
  // A click in a box that already had the focus leaves the flag set; cleared here, it cannot stop
  // the next focus by keyboard from selecting all the text.
  clickedIntoFocus_ = false;
}

BOOL InPlaceEdit::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && msg->hwnd == m_hWnd) {
    CWnd* parent = GetParent();
    if (msg->wParam == VK_RETURN) {
      if (parent) parent->SetFocus();  // commit through the focus loss
      return TRUE;
    }
    // A non-zero answer means the parent used the arrow key; on 0 the edit control handles it as
    // usual.
    if ((msg->wParam == VK_UP || msg->wParam == VK_DOWN) && parent &&
        parent->SendMessage(WM_KVL_NOTIFYPARENT_ARROWKEY, msg->wParam) != 0)
      return TRUE;
  }
  return CEdit::PreTranslateMessage(msg);
}

void InPlaceEdit::OnKeyDown(UINT key, UINT, UINT) {
  CWnd* parent = GetParent();
  if (key == VK_ESCAPE) {
    if (RowValue(row_)) SetWindowText(ValueEditText());
    if (parent) parent->SetFocus();  // cancel: the text is back, the focus loss commits nothing
  } else if (key == VK_TAB) {
    if (parent) parent->PostMessage(WM_NEXTDLGCTL, TabDirection(), 0);
  }
  Default();
}

void InPlaceEdit::OnEditPaste() {
  if (!::IsClipboardFormatAvailable(CF_TEXT)) return;  // the command is off without text
  SetFocus();
  SendMessage(WM_PASTE);
}

void InPlaceEdit::OnEditCut() {
  SetFocus();
  SendMessage(WM_CUT);
}

void InPlaceEdit::OnEditCopy() {
  SetFocus();
  SendMessage(WM_COPY);
}

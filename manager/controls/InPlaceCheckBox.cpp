/*
 * Edits a true/false row in place. The window draws the value through the same painter as the list
 * and keeps no state of its own for the check: Toggle reads the value's text, writes the opposite
 * and repaints. It then sends WM_PROPERTY_CHANGED to the parent and gives it the focus, so each
 * toggle also ends the editing.
 */
#include "InPlaceCheckBox.h"

#include "PropertyLook.h"
#include "PropertyValue.h"
#include "RegisteredMessages.h"

BEGIN_MESSAGE_MAP(InPlaceCheckBox, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_MESSAGE(WM_SETFONT, OnSetFontMessage)
ON_MESSAGE(WM_GETFONT, OnGetFontMessage)
ON_WM_LBUTTONDOWN()
ON_WM_KEYDOWN()
ON_WM_GETDLGCODE()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_SETCURSOR()
ON_REGISTERED_MESSAGE(WM_KVL_WANTFOCUS, OnWantFocus)
END_MESSAGE_MAP()

void InPlaceCheckBox::OnPaint() {
  PAINTSTRUCT ps;
  CDC* dc = CDC::FromHandle(::BeginPaint(m_hWnd, &ps));
  CRect client;
  GetClientRect(&client);
  if (PropertyLook* look = RowLook(row_)) look->FillBackground(dc, &client);
  HGDIOBJ old = font_ ? dc->SelectObject(font_) : nullptr;
  client.bottom += 1;                    // as the list draws the cell
  DrawRowValue(dc, row_, client, true);  // through the value's painter: the check glyph
  if (old) dc->SelectObject(old);
  ::EndPaint(m_hWnd, &ps);
}

LRESULT InPlaceCheckBox::OnSetFontMessage(WPARAM font, LPARAM redraw) {
  // Only the handle is kept, for painting and for WM_GETFONT; whoever sent the font must keep it
  // alive.
  font_ = reinterpret_cast<HFONT>(font);
  if (redraw) Invalidate();
  return 0;
}

void InPlaceCheckBox::OnKeyDown(UINT key, UINT, UINT) {
  if (key == VK_RETURN || key == VK_SPACE) {
    Toggle();
  } else {
    Default();
  }
}

UINT InPlaceCheckBox::OnGetDlgCode() {
  // Tab and Escape stay the dialog's while held: the check box is the one editor that lets
  // the dialog move on from it.
  if (::GetKeyState(VK_TAB) < 0 || ::GetKeyState(VK_ESCAPE) < 0) return 0;
  return DLGC_WANTALLKEYS;
}

void InPlaceCheckBox::OnSetFocus(CWnd* oldWnd) {
  Default();
  PostGainFocus(GetParent(), this, oldWnd);
}

void InPlaceCheckBox::OnKillFocus(CWnd*) {
  Default();
  if (CWnd* parent = GetParent()) parent->Invalidate();
}

BOOL InPlaceCheckBox::OnSetCursor(CWnd*, UINT, UINT) {
  ::SetCursor(::LoadCursorA(nullptr, IDC_ARROW));
  return TRUE;
}

void InPlaceCheckBox::Toggle() {
  CWnd* parent = GetParent();
  if (PropertyValue* value = RowValue(row_)) {
    CString text;
    value->GetText(&text);
    // Any text other than exactly "True" becomes "True", so a value with some other text is
    // switched on by the first toggle.
    value->SetText(text == "True" ? "False" : "True");
    Invalidate();
    if (parent) {
      parent->Invalidate();
      // The value is stored before this message goes out, so the receiver already reads the new
      // text. SendMessage returns after handling, which keeps the pointer to row_ good for the
      // call.
      parent->SendMessage(WM_PROPERTY_CHANGED, reinterpret_cast<WPARAM>(&row_), 0);
    }
  }
  if (parent) parent->SetFocus();
}

/*
 * Gives the in-place editors common helpers for reaching a row's value and look, drawing,
 * measuring text and reporting focus changes. The row lookups return null when a link in the chain
 * is absent, and the drawing helpers then draw nothing. Gaining focus is posted to the receiver,
 * while losing it is sent and handled before the call returns.
 */
#include "EditorProtocol.h"

#include "PropertiesCtrl.h"
#include "PropertyItem.h"
#include "PropertyLook.h"
#include "PropertyValue.h"
#include "RegisteredMessages.h"

PropertyValue* RowValue(const ItemIterator& row) {
  KVLPropertyItem* item = row.GetItem();
  return item ? item->GetValue() : nullptr;
}

PropertyLook* RowLook(const ItemIterator& row) {
  KVLPropertyItem* item = row.GetItem();
  return item && item->GetOwner() ? item->GetOwner()->GetLook() : nullptr;
}

void FillRowBackground(CDC* dc, const ItemIterator& row, const RECT& r) {
  if (PropertyLook* look = RowLook(row)) look->FillBackground(dc, &r);
}

void DrawRowValue(CDC* dc, const ItemIterator& row, RECT r, bool drawText) {
  PropertyValue* value = RowValue(row);
  if (!value) return;
  // Drawing takes a pointer to a modifiable iterator, so it gets a copy and the caller's row stays
  // unchanged.
  ItemIterator copy = row;
  if (ValuePainter* painter = value->GetPainter())
    painter->Draw(dc, r, &copy, drawText);
  else
    value->Draw(dc, r, &copy, drawText);
}

int FontHeight(CWnd* wnd, HFONT font) {
  CDC* dc = wnd->GetDC();
  HGDIOBJ old = font ? dc->SelectObject(font) : nullptr;
  TEXTMETRICA tm = {};
  dc->GetTextMetrics(&tm);
  // The previous font is selected back before the release, so the caller's font is not left in use
  // by the context.
  if (old) dc->SelectObject(old);
  wnd->ReleaseDC(dc);
  return tm.tmHeight;
}

void PostGainFocus(CWnd* to, CWnd* editor, CWnd* previousFocus) {
  if (to && !previousFocus)
    to->PostMessage(WM_KVLINPLACE_GAINFOCUS, reinterpret_cast<WPARAM>(editor));
}

void SendLooseFocus(CWnd* to, CWnd* newFocus) {
  if (!to) return;
  if (newFocus) {
    HWND target = newFocus->m_hWnd;
    if (target == to->m_hWnd) return;
    // A child window has no owner, so its parent is checked instead. Only one level is examined: a
    // window nested deeper inside the receiver still counts as outside.
    HWND above = ::GetWindow(target, GW_OWNER);
    if (!above) above = ::GetParent(target);
    if (above == to->m_hWnd) return;
  }
  // A null newFocus skips the checks above and is reported as a loss.
  to->SendMessage(WM_KVLINPLACE_LOOSEFOCUS, reinterpret_cast<WPARAM>(newFocus));
}

LRESULT WantFocusUnlessModifier(WPARAM key) {
  return key == VK_CONTROL || key == VK_SHIFT ? -1 : 0;
}

// GetKeyState sets the high bit while a key is down, which makes the result negative.
WPARAM TabDirection() { return ::GetKeyState(VK_SHIFT) < 0 ? 1 : 0; }

HBRUSH EditorBrush::Colour(CDC* dc, const ItemIterator& row) {
  PropertyLook* look = RowLook(row);
  COLORREF colour = look ? look->GetBackgroundColor() : ::GetSysColor(COLOR_WINDOW);
  if (dc) dc->SetBkColor(colour);
  // The old brush must go before the wrapper can hold a new one, so a returned handle is valid
  // only until the next call on this object.
  brush_.DeleteObject();
  brush_.CreateSolidBrush(colour);
  return brush_;
}

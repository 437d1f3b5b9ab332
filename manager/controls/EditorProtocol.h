// What every in-place editor shares with the list window: the focus messages, the Tab question
// answered for modifier keys, and the background brush the editors hand out for WM_CTLCOLOR.
#pragma once

#include "ItemTree.h"
#include "afxwin.h"

class PropertyLook;
class PropertyValue;

// The row's value, or null at an end or for a row without one.
PropertyValue* RowValue(const ItemIterator& row);
// The look of the control that owns the row (null without one).
PropertyLook* RowLook(const ItemIterator& row);

// Fills r with the row's look background (nothing without a look).
void FillRowBackground(CDC* dc, const ItemIterator& row, const RECT& r);
// The row's value drawn into r by its painter or by itself; text only when drawText.
void DrawRowValue(CDC* dc, const ItemIterator& row, RECT r, bool drawText);
// Text height of a font (the system font when null).
int FontHeight(CWnd* wnd, HFONT font);

// Focus in: tells `to` (the list window or a compound editor) that `editor` took the focus, but
// only when it came from no window (focus moving inside the program is the list's own doing).
void PostGainFocus(CWnd* to, CWnd* editor, CWnd* previousFocus);
// Focus out: tells `to` when the focus goes to a window that is neither `to` nor a window
// whose owner (or, without owner, parent) is `to`.
void SendLooseFocus(CWnd* to, CWnd* newFocus);
// WM_KVL_WANTFOCUS of the text editors: -1 (no) for Ctrl and Shift, else 0 (yes).
LRESULT WantFocusUnlessModifier(WPARAM key);
// 1 while Shift is held (Tab backwards), else 0: WM_NEXTDLGCTL's wParam.
WPARAM TabDirection();

// The brush an editor answers WM_CTLCOLOR with: replaced by a fresh one of the look's
// background colour on every request.
class EditorBrush {
 public:
  HBRUSH Colour(CDC* dc, const ItemIterator& row);

 private:
  CBrush brush_;
};

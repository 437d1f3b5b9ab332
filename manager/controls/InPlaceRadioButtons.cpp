/*
 * Shows the options of a property value as stacked radio buttons and stores the picked one as
 * text. Painting and hit testing both use RowHeight, so a click lands on the row drawn there.
 * Mouse and arrow keys meet in Choose, which writes the value, repaints and notifies the parent.
 * The mark is read back from the value on each paint, while focusedOption_ separately holds the
 * focus rectangle's place and the arrow keys' starting point.
 */
#include "InPlaceRadioButtons.h"

#include "ControlGlobals.h"
#include "PropertiesCtrl.h"
#include "PropertyItem.h"
#include "PropertyLook.h"
#include "PropertyValue.h"
#include "RegisteredMessages.h"

BEGIN_MESSAGE_MAP(InPlaceRadioButtons, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_KEYDOWN()
ON_WM_GETDLGCODE()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_SETCURSOR()
ON_REGISTERED_MESSAGE(WM_KVL_WANTFOCUS, OnWantFocus)
END_MESSAGE_MAP()

int InPlaceRadioButtons::OptionCount() const {
  PropertyValue* value = RowValue(row_);
  return value ? value->GetOptionCount() : 0;
}

// Matches by text, so the first of two options with equal text wins.
int InPlaceRadioButtons::CurrentOption() const {
  PropertyValue* value = RowValue(row_);
  if (!value) return -1;
  CString current, option;
  value->GetText(&current);
  for (int i = 0; i < value->GetOptionCount(); ++i) {
    value->GetOption(i)->GetText(&option);
    if (option == current) return i;
  }
  return -1;
}

// Integer division: 50 pixels for 3 options gives 16, leaving 2 unused at the bottom. The result
// is 0 without options or with less than a pixel for each, and callers test for that before
// dividing or drawing.
int InPlaceRadioButtons::RowHeight() const {
  CRect client;
  GetClientRect(&client);
  int count = OptionCount();
  return count > 0 ? client.Height() / count : 0;
}

void InPlaceRadioButtons::OnPaint() {
  PAINTSTRUCT ps;
  CDC* dc = CDC::FromHandle(::BeginPaint(m_hWnd, &ps));
  CRect client;
  GetClientRect(&client);
  client.bottom += 1;
  PropertyLook* look = RowLook(row_);
  if (look) look->FillBackground(dc, &client);
  PropertyValue* value = RowValue(row_);
  int height = RowHeight();
  if (value && look && height > 0) {
    PropertiesCtrl* owner = row_.GetItem()->GetOwner();
    HFONT font = owner ? owner->GetListFont() : nullptr;
    HGDIOBJ oldFont = font ? dc->SelectObject(font) : nullptr;
    int oldMode = dc->SetBkMode(TRANSPARENT);
    int left = client.left + TextMargin - 1, current = CurrentOption();
    bool enabled = row_.GetItem()->IsEnabled();
    for (int i = 0; i < value->GetOptionCount(); ++i) {
      int top = client.top + i * height, bottom = top + height;
      // A square with sides of height - 4: a 20 pixel row gets a 16 pixel button.
      CRect glyph(left, top + 2, left + height - 4, bottom - 2);
      look->DrawRadioButton(dc, &glyph, i == current, enabled);
      CString text;
      value->GetOption(i)->GetText(&text);
      CRect textRect(glyph.right + TextMargin, top, client.right, bottom);
      dc->DrawText(text, &textRect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
      if (i == focusedOption_) {
        CRect focus(textRect.left - 2, textRect.top + 1, textRect.right, textRect.bottom - 1);
        dc->DrawFocusRect(&focus);
      }
    }
    dc->SetBkMode(oldMode);
    if (oldFont) dc->SelectObject(oldFont);
  }
  ::EndPaint(m_hWnd, &ps);
}

// An option out of range changes nothing. The parent is told with SendMessage, so its handler has
// finished with the pointer to row_ before this returns.
void InPlaceRadioButtons::Choose(int option) {
  PropertyValue* value = RowValue(row_);
  if (!value || option < 0 || option >= value->GetOptionCount()) return;
  focusedOption_ = option;
  CString text;
  value->GetOption(option)->GetText(&text);
  value->ParseText(text);
  Invalidate();
  if (CWnd* parent = GetParent()) {
    parent->Invalidate();
    parent->SendMessage(WM_PROPERTY_CHANGED, reinterpret_cast<WPARAM>(&row_), 0);
  }
}

void InPlaceRadioButtons::OnLButtonDown(UINT, CPoint p) {
  int height = RowHeight();
  if (height <= 0) return;
  int option = p.y / height;
  if (option >= OptionCount()) return;  // below the last whole row
  Choose(option);
  SetFocus();
}

void InPlaceRadioButtons::OnKeyDown(UINT key, UINT, UINT) {
  int count = OptionCount();
  if (key == VK_TAB) {
    if (CWnd* parent = GetParent()) parent->PostMessage(WM_NEXTDLGCTL, TabDirection(), 0);
  } else if (key == VK_UP && count > 0) {
    // With 3 options, Up from 0 or from -1 (none focused) gives 2.
    Choose(focusedOption_ <= 0 ? count - 1 : focusedOption_ - 1);
  } else if (key == VK_DOWN && count > 0) {
    Choose(focusedOption_ < 0 || focusedOption_ >= count - 1 ? 0 : focusedOption_ + 1);
  } else {
    Default();
  }
}

BOOL InPlaceRadioButtons::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && msg->hwnd == m_hWnd &&
      (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE)) {
    // Enter and Escape both just leave: Choose has already stored the pick, so nothing is left to
    // commit here.
    if (CWnd* parent = GetParent()) parent->SetFocus();
    return TRUE;
  }
  return CWnd::PreTranslateMessage(msg);
}

void InPlaceRadioButtons::OnSetFocus(CWnd* oldWnd) {
  Default();
  // Starting from the stored option lets the arrow keys continue from it; -1 makes Down begin at
  // the first option.
  focusedOption_ = CurrentOption();
  Invalidate();
  PostGainFocus(GetParent(), this, oldWnd);
}

void InPlaceRadioButtons::OnKillFocus(CWnd* newWnd) {
  Default();
  focusedOption_ = -1;
  Invalidate();
  CWnd* parent = GetParent();
  if (parent) parent->Invalidate();
  SendLooseFocus(parent, newWnd);
}

BOOL InPlaceRadioButtons::OnSetCursor(CWnd*, UINT, UINT) {
  ::SetCursor(::LoadCursorA(nullptr, IDC_ARROW));
  return TRUE;
}

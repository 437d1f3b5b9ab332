/*
 * Shows a row's value with a button at its right edge and turns a click into a change of that
 * value. A press captures the mouse, a release over the button calls Click, and Click runs the
 * virtual RunAction: the base class asks the list window, the font button opens a dialog. If the
 * action reports a change, Click refreshes the editor and tells the list. The item's busy flag is
 * set throughout, so losing the focus to a dialog does not count as leaving the editor.
 */
#include "InPlaceButton.h"

#include <algorithm>

#include "ControlGlobals.h"
#include "PropertyItem.h"
#include "PropertyLook.h"
#include "PropertyValue.h"
#include "RegisteredMessages.h"
#include "TypedValues.h"
#include "afxfontdlg.h"

namespace {
const int kPopupWidth = 16;  // the drop-down arrow's width, pixels
}  // namespace

BEGIN_MESSAGE_MAP(InPlaceButton, ActionEditor)
ON_WM_CREATE()
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
AFX_MOUSE_ENTRY(WM_LBUTTONDBLCLK, OnLButtonDown)  // a quick second click is a click
ON_WM_LBUTTONUP()
ON_WM_KILLFOCUS()
ON_WM_WINDOWPOSCHANGED()
END_MESSAGE_MAP()

CRect InPlaceButton::ButtonArea() const {
  // A drop-down arrow has a fixed width; a push button is as wide as its caption plus 8 pixels. A
  // caption 12 pixels wide in a client area 100 wide gives a button from 80 to 100. The left edge
  // stops at 0 when the button is wider than the cell.
  CRect client;
  GetClientRect(&client);
  int width = kPopupWidth;
  if (!popup_) {
    CString caption;
    GetWindowText(caption);
    CWnd* self = const_cast<InPlaceButton*>(this);
    CDC* dc = self->GetDC();
    // The caption has to be measured in the font OnPaint draws it with, or the button would not
    // fit its text.
    HGDIOBJ old = font_ ? dc->SelectObject(font_) : nullptr;
    width = dc->GetTextExtent(caption).cx + 8;
    if (old) dc->SelectObject(old);
    self->ReleaseDC(dc);
  }
  return CRect(std::max(0, static_cast<int>(client.right) - width), client.top, client.right,
               client.bottom);
}

int InPlaceButton::OnCreate(LPCREATESTRUCTA cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  if (withEdit_) CreateEditBox(1);
  RouteAllCommands();
  return 0;
}

void InPlaceButton::OnPaint() {
  PAINTSTRUCT ps;
  CDC* dc = CDC::FromHandle(::BeginPaint(m_hWnd, &ps));
  CRect client;
  GetClientRect(&client);
  CRect area = ButtonArea();
  CRect back = client;
  back.bottom += 1;
  FillRowBackground(dc, row_, back);
  HGDIOBJ oldFont = font_ ? dc->SelectObject(font_) : nullptr;
  CRect valueRect(client.left, client.top, area.left, client.bottom + 1);
  // The last argument is false while the edit box is visible, as the box then shows the text
  // itself.
  DrawRowValue(dc, row_, valueRect, !EditBoxShown());
  if (PropertyLook* look = RowLook(row_)) {
    if (popup_) {
      look->DrawDropDownButton(dc, &area, pressed_);
    } else {
      look->DrawPushButton(dc, &area, pressed_);
      CString caption;
      GetWindowText(caption);
      CRect text(area.left + 4, area.top, area.right - 4, area.bottom);
      int oldMode = dc->SetBkMode(TRANSPARENT);
      COLORREF oldColour = dc->SetTextColor(::GetSysColor(COLOR_BTNTEXT));
      dc->DrawText(caption, &text, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
      dc->SetTextColor(oldColour);
      dc->SetBkMode(oldMode);
      if (::GetFocus() == m_hWnd) {
        CRect focus(area.left - 1, area.top + 1, area.right + 1, area.bottom - 2);
        dc->DrawFocusRect(&focus);
      }
    }
  }
  if (oldFont) dc->SelectObject(oldFont);
  ::EndPaint(m_hWnd, &ps);
}

void InPlaceButton::OnLButtonDown(UINT, CPoint p) {
  if (ButtonArea().PtInRect(p)) {
    pressed_ = true;
    // Capture brings the release here even when the mouse has left the window, so pressed_ cannot
    // stay set.
    SetCapture();
    Invalidate();
  } else if (CWnd* list = ListWnd()) {
    list->SendMessage(WM_KVLPROPERTYBUTTONBKG_CLICKED, reinterpret_cast<WPARAM>(&row_));
  }
}

void InPlaceButton::OnLButtonUp(UINT, CPoint p) {
  if (!pressed_) return;
  pressed_ = false;
  ::ReleaseCapture();
  Invalidate();
  // Letting go outside the button cancels the click.
  if (ButtonArea().PtInRect(p)) Click();
}

bool InPlaceButton::RunAction() {
  CWnd* list = ListWnd();
  return list && list->SendMessage(WM_PROPERTYBUTTON_CLICKED, reinterpret_cast<WPARAM>(&row_)) != 0;
}

void InPlaceButton::Click() {
  KVLPropertyItem* item = row_.GetItem();
  if (!item) return;
  // The owner's action (a dialog, say) may empty the list under the editor: the item lives on
  // until the action ends, and a row that is gone is not touched again.
  item->AddRef();
  item->SetEditorBusy(true);  // a dialog the owner opens does not close the editor under it
  bool changed = RunAction();
  // A count of 1 means that the reference taken above is the last one: the row was removed during
  // the action.
  const bool rowGone = item->GetRefCount() == 1;
  CWnd* list = ListWnd();
  // The action may also have destroyed this window, so m_hWnd is checked again before anything is
  // redrawn.
  if (changed && !rowGone && m_hWnd) {
    if (list) list->Invalidate();
    Invalidate();
    if (edit_.m_hWnd) edit_.SetWindowText(edit_.ValueEditText());
    if (list) list->SendMessage(WM_PROPERTY_CHANGED, reinterpret_cast<WPARAM>(&row_), 0);
  }
  item->SetEditorBusy(false);
  item->Release();
  if (list) list->SetFocus();
}

void InPlaceButton::OnKillFocus(CWnd* newWnd) {
  Default();
  Invalidate();
  if (!EditorBusy()) SendLooseFocus(ListWnd(), newWnd);
}

void InPlaceButton::OnWindowPosChanged(WINDOWPOS* pos) {
  Default();
  if (!edit_.m_hWnd) return;
  CRect client;
  GetClientRect(&client);
  // Without a value the whole client area stands in for the text rectangle.
  RECT text = client;
  if (PropertyValue* value = RowValue(row_)) {
    CDC* dc = GetDC();
    value->GetTextRect(&text, dc, font_, &client);
    ReleaseDC(dc);
  }
  PlaceEditBox(text.left - TextMargin, ButtonArea().left, client.Height());
}

bool InPlaceFontButton::RunAction() {
  auto* value = dynamic_cast<FontValue*>(RowValue(row_));
  if (!value) return false;
  LOGFONTA initial = {};
  CFont* font = value->GetFont();
  // The dialog starts from the value's font only if that font has a handle and can be read;
  // otherwise it gets no initial font.
  bool hasFont = font && font->GetSafeHandle() && font->GetLogFont(&initial);
  CFontDialog dialog(hasFont ? &initial : nullptr, CF_SCREENFONTS | CF_EFFECTS, nullptr, this);
  dialog.m_cf.rgbColors = value->GetColour();
  if (dialog.DoModal() != IDOK) return false;
  value->SetColour(dialog.GetColor());
  LOGFONTA chosen;
  dialog.GetCurrentFont(&chosen);
  if (font) {
    // The value's own CFont object is kept and refilled, so pointers to it stay good; the old
    // handle must be deleted before a new one is created.
    font->DeleteObject();
    font->CreateFontIndirect(&chosen);
  }
  return true;
}

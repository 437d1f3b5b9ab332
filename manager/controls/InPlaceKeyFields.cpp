/*
 * Adapts two system controls, the hot-key field and the date-time picker, to editing a row in
 * place. MarginedField overrides WindowProc, so it handles the shared messages before the message
 * maps of the derived classes see them. Each derived class compares the control's content with the
 * stored value in OnKillFocus, writes it if different and calls PostChange. Enter, Escape and the
 * closing calendar just move the focus to the list and so lead to that same step; Escape does not
 * undo here.
 */
#include "InPlaceKeyFields.h"

#include "ControlGlobals.h"
#include "PropertyLook.h"
#include "RegisteredMessages.h"
#include "TypedValues.h"

// Messages that need the control's own work go to the base first and are adjusted afterwards; the
// rest are answered here or fall through to the base at the end.
template <class Control>
LRESULT MarginedField<Control>::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      LRESULT result = Control::WindowProc(message, wParam, lParam);
      // No client edge: the cell has its own grid lines.
      if (result != -1) this->ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
      return result;
    }
    // Moving the left edge by TextMargin - 2 turns that strip into non-client area. The control no
    // longer paints there, so WM_NCPAINT has to fill it through PaintStrip.
    case WM_NCCALCSIZE: {
      LRESULT result = Control::WindowProc(message, wParam, lParam);
      // The first rectangle either way (NCCALCSIZE_PARAMS or a RECT): the client area.
      reinterpret_cast<RECT*>(lParam)->left += TextMargin - 2;
      return result;
    }
    case WM_NCPAINT: {
      LRESULT result = Control::WindowProc(message, wParam, lParam);
      PaintStrip();
      return result;
    }
    case WM_ERASEBKGND: {
      CRect client;
      this->GetClientRect(&client);
      if (PropertyLook* look = RowLook(row_))
        look->FillBackground(CDC::FromHandle(reinterpret_cast<HDC>(wParam)), &client);
      return TRUE;
    }
    case WM_GETDLGCODE:
      return DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
      if (wParam == VK_TAB) {
        // Posted, so the focus moves after this key has been handled.
        if (CWnd* list = this->GetParent()) list->PostMessage(WM_NEXTDLGCTL, TabDirection(), 0);
        return 0;
      }
      break;
    case WM_SETFOCUS: {
      LRESULT result = Control::WindowProc(message, wParam, lParam);
      // For WM_SETFOCUS, wParam is the window that lost the focus.
      PostGainFocus(this->GetParent(), this, CWnd::FromHandle(reinterpret_cast<HWND>(wParam)));
      return result;
    }
    default:
      break;
  }
  return Control::WindowProc(message, wParam, lParam);
}

template <class Control>
void MarginedField<Control>::PaintStrip() {
  CRect window;
  this->GetWindowRect(&window);
  // The strip lies outside the client area, so this needs the window's DC, whose origin is the
  // window's top left corner.
  HDC hdc = ::GetWindowDC(this->m_hWnd);
  CRect strip(0, 0, TextMargin - 2, window.Height());
  if (PropertyLook* look = RowLook(row_)) look->FillBackground(CDC::FromHandle(hdc), &strip);
  ::ReleaseDC(this->m_hWnd, hdc);
}

template <class Control>
BOOL MarginedField<Control>::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && msg->hwnd == this->m_hWnd &&
      (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE)) {
    if (CWnd* list = this->GetParent()) list->SetFocus();
    return TRUE;
  }
  return Control::PreTranslateMessage(msg);
}

template <class Control>
void MarginedField<Control>::PostChange() {
  CWnd* list = this->GetParent();
  if (!list) return;
  list->Invalidate();
  // The message is handled after this method returns, so it carries the address of the member row_
  // and not of a local copy. The field must still exist by then.
  list->PostMessage(WM_PROPERTY_CHANGED, reinterpret_cast<WPARAM>(&row_), 0);
}

// ---- hot key ---------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(InPlaceHotKey, CHotKeyCtrl)
ON_WM_CTLCOLOR_REFLECT()
ON_WM_PAINT()
ON_WM_KEYDOWN()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

void InPlaceHotKey::OnPaint() {
  if (GetHotKey() != 0) {
    Default();
    return;
  }
  // No key: a blank field rather than the control's own text for none, the caret at its start.
  PAINTSTRUCT ps;
  ::BeginPaint(m_hWnd, &ps);
  ::EndPaint(m_hWnd, &ps);
  if (::GetFocus() == m_hWnd) ::SetCaretPos(0, 1);
}

// The base goes first so that Enter and Escape still leave the field; the other keys are
// dispatched at once and reported as handled.
BOOL InPlaceHotKey::PreTranslateMessage(MSG* msg) {
  if (MarginedField<CHotKeyCtrl>::PreTranslateMessage(msg)) return TRUE;
  if (msg->message == WM_KEYDOWN && msg->hwnd == m_hWnd) {
    // Every other key is the field's: the dialog never sees it.
    ::TranslateMessage(msg);
    ::DispatchMessageA(msg);
    return TRUE;
  }
  return FALSE;
}

void InPlaceHotKey::OnKeyDown(UINT key, UINT, UINT) {
  if (key != VK_RETURN) Default();  // Enter is the list's
}

void InPlaceHotKey::OnKillFocus(CWnd* newWnd) {
  Default();
  auto* value = dynamic_cast<HotKeyValue*>(RowValue(row_));
  if (value && value->GetHotKey()) {
    DWORD k = GetHotKey();
    // The control gives the key in the low byte and the modifiers in the next one; the value keeps
    // the modifiers in bits 16 to 23. Ctrl+A arrives as 0x0241 and is stored as 0x00020041.
    DWORD stored = (static_cast<DWORD>(HIBYTE(LOWORD(k))) << 16) | LOBYTE(LOWORD(k));
    if (stored != *value->GetHotKey()) {
      *value->GetHotKey() = stored;
      PostChange();
    }
  }
  SendLooseFocus(GetParent(), newWnd);
}

// ---- date and time ---------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(InPlaceDateTime, CDateTimeCtrl)
ON_NOTIFY_REFLECT(DTN_CLOSEUP, OnCloseUp)
ON_WM_KILLFOCUS()
ON_REGISTERED_MESSAGE(WM_KVL_WANTFOCUS, OnWantFocus)
END_MESSAGE_MAP()

void InPlaceDateTime::OnCloseUp(NMHDR*, LRESULT*) {
  // The calendar closed: the focus goes back to the list, which commits.
  if (CWnd* list = GetParent()) list->SetFocus();
}

void InPlaceDateTime::OnKillFocus(CWnd* newWnd) {
  Default();
  CWnd* calendar = GetMonthCalCtrl();
  if (calendar && newWnd && newWnd->m_hWnd == calendar->m_hWnd) return;  // still choosing
  // The focus went elsewhere, so an open calendar is told to close.
  if (calendar) calendar->PostMessage(WM_KEYDOWN, VK_ESCAPE, 0);
  auto* value = dynamic_cast<DateTimeValue*>(RowValue(row_));
  if (value && value->GetDateTime()) {
    SYSTEMTIME st = {};
    COleDateTime shown;
    // Any answer but GDT_VALID, such as an unticked check box in the picker, is stored as a null
    // date.
    if (GetTime(&st) == GDT_VALID)
      shown = st;
    else
      shown.SetStatus(COleDateTime::null);
    const COleDateTime& stored = *value->GetDateTime();
    // Equal: the same status, and for two valid values the same instant.
    bool same = shown.GetStatus() == stored.GetStatus() &&
                (shown.GetStatus() != COleDateTime::valid || shown.m_dt == stored.m_dt);
    if (!same) {
      *value->GetDateTime() = shown;
      PostChange();
    }
  }
  SendLooseFocus(GetParent(), newWnd);
}

// The template's bodies are in this source file, so each control it is used with has to be
// instantiated here.
template class MarginedField<CHotKeyCtrl>;
template class MarginedField<CDateTimeCtrl>;

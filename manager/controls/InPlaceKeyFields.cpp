#include "InPlaceKeyFields.h"

#include "ControlGlobals.h"
#include "PropertyLook.h"
#include "RegisteredMessages.h"
#include "TypedValues.h"

template <class Control>
void MarginedField<Control>::NcCalcSize(NCCALCSIZE_PARAMS* params) {
  this->Default();
  params->rgrc[0].left += TextMargin - 2;
}

template <class Control>
void MarginedField<Control>::NcPaint() {
  this->Default();
  CRect window;
  this->GetWindowRect(&window);
  HDC hdc = ::GetWindowDC(this->m_hWnd);
  CRect strip(0, 0, TextMargin - 2, window.Height());
  if (PropertyLook* look = RowLook(row_)) look->FillBackground(CDC::FromHandle(hdc), &strip);
  ::ReleaseDC(this->m_hWnd, hdc);
}

template <class Control>
BOOL MarginedField<Control>::EraseBackground(CDC* dc) {
  CRect client;
  this->GetClientRect(&client);
  if (PropertyLook* look = RowLook(row_)) look->FillBackground(dc, &client);
  return TRUE;
}

template <class Control>
void MarginedField<Control>::PostChange() {
  CWnd* list = this->GetParent();
  if (!list) return;
  list->Invalidate();
  list->PostMessage(WM_PROPERTY_CHANGED, reinterpret_cast<WPARAM>(&row_), 0);
}

// ---- hot key ---------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(InPlaceHotKey, CHotKeyCtrl)
ON_WM_CREATE()
ON_WM_NCCALCSIZE()
ON_WM_NCPAINT()
ON_WM_ERASEBKGND()
ON_WM_CTLCOLOR_REFLECT()
ON_WM_PAINT()
ON_WM_KEYDOWN()
ON_WM_GETDLGCODE()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

int InPlaceHotKey::OnCreate(LPCREATESTRUCTA cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  DropClientEdge();
  return 0;
}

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

BOOL InPlaceHotKey::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && msg->hwnd == m_hWnd) {
    if (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE) {
      if (CWnd* list = GetParent()) list->SetFocus();
      return TRUE;
    }
    // Every other key is the field's: the dialog never sees it.
    ::TranslateMessage(msg);
    ::DispatchMessageA(msg);
    return TRUE;
  }
  return CHotKeyCtrl::PreTranslateMessage(msg);
}

void InPlaceHotKey::OnKeyDown(UINT key, UINT, UINT) {
  if (key == VK_TAB) {
    if (CWnd* list = GetParent()) list->PostMessage(WM_NEXTDLGCTL, TabDirection(), 0);
  } else if (key != VK_RETURN) {
    Default();
  }
}

void InPlaceHotKey::OnSetFocus(CWnd* oldWnd) {
  Default();
  PostGainFocus(GetParent(), this, oldWnd);
}

void InPlaceHotKey::OnKillFocus(CWnd* newWnd) {
  Default();
  auto* value = dynamic_cast<HotKeyValue*>(RowValue(row_));
  if (value && value->GetHotKey()) {
    DWORD k = GetHotKey();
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
ON_WM_CREATE()
ON_WM_NCCALCSIZE()
ON_WM_NCPAINT()
ON_WM_ERASEBKGND()
ON_NOTIFY_REFLECT(DTN_CLOSEUP, OnCloseUp)
ON_WM_KEYDOWN()
ON_WM_GETDLGCODE()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_REGISTERED_MESSAGE(WM_KVL_WANTFOCUS, OnWantFocus)
END_MESSAGE_MAP()

int InPlaceDateTime::OnCreate(LPCREATESTRUCTA cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  DropClientEdge();
  return 0;
}

void InPlaceDateTime::OnCloseUp(NMHDR*, LRESULT*) {
  // The calendar closed: the focus goes back to the list, which commits.
  if (CWnd* list = GetParent()) list->SetFocus();
}

BOOL InPlaceDateTime::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && msg->hwnd == m_hWnd &&
      (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE)) {
    if (CWnd* list = GetParent()) list->SetFocus();
    return TRUE;
  }
  return CDateTimeCtrl::PreTranslateMessage(msg);
}

void InPlaceDateTime::OnKeyDown(UINT key, UINT, UINT) {
  if (key == VK_TAB) {
    if (CWnd* list = GetParent()) list->PostMessage(WM_NEXTDLGCTL, TabDirection(), 0);
  } else {
    Default();
  }
}

void InPlaceDateTime::OnSetFocus(CWnd* oldWnd) {
  Default();
  PostGainFocus(GetParent(), this, oldWnd);
}

void InPlaceDateTime::OnKillFocus(CWnd* newWnd) {
  Default();
  CWnd* calendar = GetMonthCalCtrl();
  if (calendar && newWnd && newWnd->m_hWnd == calendar->m_hWnd) return;  // still choosing
  if (calendar) calendar->PostMessage(WM_KEYDOWN, VK_ESCAPE, 0);
  auto* value = dynamic_cast<DateTimeValue*>(RowValue(row_));
  if (value && value->GetDateTime()) {
    SYSTEMTIME st = {};
    COleDateTime shown;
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

template class MarginedField<CHotKeyCtrl>;
template class MarginedField<CDateTimeCtrl>;

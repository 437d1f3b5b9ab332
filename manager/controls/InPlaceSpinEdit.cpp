#include "InPlaceSpinEdit.h"

#include "RegisteredMessages.h"

namespace {
const int kSpinWidth = 16;  // the up-down control's width, pixels
}

BEGIN_MESSAGE_MAP(InPlaceSpinEdit, CompoundEditor)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_KEYDOWN()
ON_WM_SETFOCUS()
ON_MESSAGE(WM_NEXTDLGCTL, OnNextDlgCtl)
ON_MESSAGE(UDM_SETRANGE32, OnSetRange32)
ON_REGISTERED_MESSAGE(WM_KVL_WANTFOCUS, OnWantFocus)
END_MESSAGE_MAP()

int InPlaceSpinEdit::OnCreate(LPCREATESTRUCTA cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  CreateEditBox(1);
  spin_.CreateEx(0, UPDOWN_CLASSA, "", WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_ARROWKEYS,
                 CRect(0, 0, 0, 0), this, 2);
  spin_.SetBuddy(&edit_);
  return 0;
}

void InPlaceSpinEdit::OnSize(UINT, int cx, int cy) {
  if (cx == 0 || cy == 0) return;
  spin_.MoveWindow(cx - kSpinWidth, 0, kSpinWidth, cy);
  PlaceEditBox(0, cx - kSpinWidth, cy);
}

void InPlaceSpinEdit::OnPartChanged() {
  CompoundEditor::OnPartChanged();
  RefreshEditBox(true);
}

void InPlaceSpinEdit::OnKeyDown(UINT key, UINT, UINT) {
  // A key that reached the editor itself belongs to its edit box.
  FocusEditBox();
  if (key != VK_RETURN) edit_.PostMessage(WM_KEYDOWN, key, GetCurrentMessage()->lParam);
}

void InPlaceSpinEdit::OnSetFocus(CWnd* oldWnd) {
  Default();
  if (oldWnd && oldWnd->m_hWnd == edit_.m_hWnd) {
    // Enter or Escape in the edit box handed the focus to this editor: back to the list.
    if (CWnd* list = ListWnd()) list->SetFocus();
    return;
  }
  PostGainFocus(ListWnd(), this, oldWnd);
}

LRESULT InPlaceSpinEdit::OnNextDlgCtl(WPARAM previous, LPARAM lParam) {
  if (::GetFocus() == edit_.m_hWnd) {
    if (CWnd* list = ListWnd()) list->PostMessage(WM_NEXTDLGCTL, previous, lParam);
  } else {
    FocusEditBox();
  }
  return 0;
}

LRESULT InPlaceSpinEdit::OnSetRange32(WPARAM lower, LPARAM upper) {
  return spin_.SendMessage(UDM_SETRANGE32, lower, upper);
}

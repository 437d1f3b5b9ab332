#include "ActionEditor.h"

#include "PropertyItem.h"
#include "RegisteredMessages.h"

namespace {
bool Held(int vk) { return ::GetKeyState(vk) < 0; }
}  // namespace

BEGIN_MESSAGE_MAP(ActionEditor, CompoundEditor)
ON_WM_KEYDOWN()
ON_WM_SETFOCUS()
ON_WM_CAPTURECHANGED()
ON_REGISTERED_MESSAGE(WM_KVL_WANTFOCUS, OnWantFocus)
ON_MESSAGE(WM_NEXTDLGCTL, OnNextDlgCtl)
END_MESSAGE_MAP()

bool ActionEditor::EditorBusy() const {
  KVLPropertyItem* item = row_.GetItem();
  return item && item->IsEditorBusy();
}

void ActionEditor::OnKeyDown(UINT key, UINT, UINT) {
  const bool afterTab = lastWantFocusKey_ == VK_TAB;
  lastWantFocusKey_ = 0;
  CWnd* list = ListWnd();
  switch (key) {
    case VK_TAB:
      if (withEdit_ && Held(VK_SHIFT))
        FocusEditBox();
      else if (list)
        list->PostMessage(WM_NEXTDLGCTL, withEdit_ ? 0 : TabDirection(), 0);
      break;
    case VK_RETURN:
    case VK_SPACE:
      if (afterTab && withEdit_)
        FocusEditBox();  // tabbed in: the keys belong to the edit box
      else
        Act();
      break;
    case VK_ESCAPE:
      if (list) list->SetFocus();
      break;
    default:
      if (afterTab && withEdit_)
        FocusEditBox();
      else
        Default();
      break;
  }
}

void ActionEditor::OnSetFocus(CWnd* oldWnd) {
  Default();
  Invalidate();
  if (oldWnd && edit_.m_hWnd && oldWnd->m_hWnd == edit_.m_hWnd && !Held(VK_TAB) &&
      !tabbedFromEditBox_ && !KeepsFocusFromEditBox()) {
    // Enter or Escape in the edit box handed the focus here: on to the list.
    if (CWnd* list = ListWnd()) list->SetFocus();
    return;
  }
  PostGainFocus(ListWnd(), this, oldWnd);
}

void ActionEditor::OnCaptureChanged(CWnd*) {
  if (EditorBusy()) return;  // the action's own window took the mouse
  if (pressed_) Invalidate();
  pressed_ = false;
}

LRESULT ActionEditor::OnWantFocus(WPARAM key, LPARAM lParam) {
  lastWantFocusKey_ = static_cast<int>(key);
  if (!withEdit_) return key == VK_TAB ? 0 : -1;
  if (Held(VK_CONTROL) || Held(VK_SHIFT)) return -1;
  if (lParam && key != VK_RETURN && key != VK_TAB) PostMessage(WM_KEYDOWN, key, 0);
  return 0;
}

LRESULT ActionEditor::OnNextDlgCtl(WPARAM previous, LPARAM lParam) {
  // Tab order inside: the edit box, then the button (or arrow), then out of the control. A
  // backward Tab into the control (from the list window) lands on the button, the last part.
  CWnd* list = ListWnd();
  const bool inEditBox = edit_.m_hWnd && ::GetFocus() == edit_.m_hWnd;
  if (inEditBox && !previous) {
    tabbedFromEditBox_ = true;
    SetFocus();
    tabbedFromEditBox_ = false;
  } else if ((inEditBox || !previous) && list) {
    list->PostMessage(WM_NEXTDLGCTL, previous, lParam);
  }
  return 0;
}

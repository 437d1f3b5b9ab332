// Dialogs: creation from a template through the creation hook and the modal loop of the layer.
#include <cstdio>

#include "afxwin.h"

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

INT_PTR CALLBACK AfxDlgProc(HWND hwnd, UINT message, WPARAM, LPARAM) {
  if (message != WM_INITDIALOG) return FALSE;
  CDialog* dialog = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(hwnd));
  if (!dialog) return TRUE;
  // Called by the system's dialog procedure: nothing may leave it.
  try {
    return dialog->OnInitDialog();
  } catch (CException* e) {
    OutputDebugStringA("OnInitDialog: framework exception\n");
    e->Delete();
  } catch (...) {
    OutputDebugStringA("OnInitDialog: exception\n");
  }
  return TRUE;
}

CDialog::CDialog(UINT templateId, CWnd* parent) : m_pParentWnd(parent), templateId_(templateId) {}

BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATEA dialogTemplate, CWnd* parent) {
  template_ = dialogTemplate;
  m_pParentWnd = parent;
  return dialogTemplate != nullptr;
}

BOOL CDialog::CreateFromTemplate(LPCDLGTEMPLATEA dialogTemplate, HWND parent) {
  // CreateDialogIndirectParam makes the dialog window first, then its controls: the creation
  // hook attaches this object to the first and leaves the controls alone.
  HWND made;
  {
    AfxCreationScope scope(this);
    made =
        ::CreateDialogIndirectParamA(AfxGetInstanceHandle(), dialogTemplate, parent, AfxDlgProc, 0);
  }
  return made != nullptr && m_hWnd == made;
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATEA dialogTemplate, CWnd* parent) {
  m_pParentWnd = parent;
  return CreateFromTemplate(dialogTemplate, parent ? parent->m_hWnd : nullptr);
}

INT_PTR CDialog::DoModal() {
  LPCDLGTEMPLATEA t = template_;
  if (!t && templateId_) {
    HINSTANCE module = AfxGetResourceHandle();
    HRSRC res = ::FindResourceA(module, MAKEINTRESOURCEA(templateId_), MAKEINTRESOURCEA(5));
    HGLOBAL data = res ? ::LoadResource(module, res) : nullptr;
    t = data ? static_cast<LPCDLGTEMPLATEA>(::LockResource(data)) : nullptr;
  }
  if (!t) return -1;
  HWND owner = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
  if (!owner && AfxGetMainWnd()) owner = AfxGetMainWnd()->m_hWnd;
  if (owner) owner = ::GetAncestor(owner, GA_ROOT);
  const bool reenable = owner && ::IsWindowEnabled(owner);
  if (reenable) ::EnableWindow(owner, FALSE);

  m_nModalResult = -1;
  continueModal_ = true;  // before creation: OnInitDialog may already end the dialog
  if (CreateFromTemplate(t, owner)) {
    RunModalLoop();
  }
  continueModal_ = false;
  if (reenable) ::EnableWindow(owner, TRUE);
  if (owner && m_hWnd && ::GetActiveWindow() == m_hWnd) ::SetActiveWindow(owner);
  DestroyWindow();
  return m_nModalResult;
}

void CDialog::RunModalLoop() {
  if (continueModal_ && m_hWnd && !IsWindowVisible()) ShowWindow(SW_SHOWNORMAL);
  MSG msg;
  while (continueModal_ && m_hWnd) {
    if (!::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
      AfxDeleteTempMaps();
      ::WaitMessage();
      continue;
    }
    if (!AfxPumpMessage()) {
      // The program is ending: leave the quit message for the outer loop.
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      m_nModalResult = -1;
      break;
    }
  }
}

void CDialog::EndDialog(int result) {
  m_nModalResult = result;
  if (continueModal_) {
    continueModal_ = false;
    ::PostMessageA(m_hWnd, WM_NULL, 0, 0);  // wakes the loop
  } else if (m_hWnd) {
    DestroyWindow();  // a modeless dialog
  }
}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
  const UINT m = msg->message;
  const bool key = m >= WM_KEYFIRST && m <= WM_KEYLAST;
  const bool mouse = m >= WM_MOUSEFIRST && m <= WM_MOUSELAST;
  if (!key && !mouse) return FALSE;
  return ::IsDialogMessageA(m_hWnd, msg);
}

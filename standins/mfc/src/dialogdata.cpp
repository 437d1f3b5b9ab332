// Dialogs from resources and dialog data exchange.
#include "afxdatax.h"

const CRuntimeClass CDialog::classCDialog = {"CDialog", &CObject::classCObject};

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  HINSTANCE module = AfxGetResourceHandle();
  HRSRC res = ::FindResourceA(module, MAKEINTRESOURCEA(templateId), MAKEINTRESOURCEA(5));
  HGLOBAL data = res ? ::LoadResource(module, res) : nullptr;
  LPCDLGTEMPLATEA t = data ? static_cast<LPCDLGTEMPLATEA>(::LockResource(data)) : nullptr;
  return t && CreateIndirect(t, parent);
}

BOOL CDialog::OnInitDialog() {
  // Runs the first exchange, where DDX_Control calls in DoDataExchange bind control objects to the
  // new windows.
  UpdateData(FALSE);
  return TRUE;
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  DoDataExchange(&dx);
  // DDX_Control reports a missing control through this flag, not by throwing.
  return !dx.failed;
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  // Each UpdateData repeats the exchange; subclassing a control bound earlier would be refused and
  // count as a failure.
  if (control.m_hWnd) return;
  HWND item = ::GetDlgItem(dx->m_pDlgWnd->m_hWnd, id);
  if (!item || !control.SubclassWindow(item)) {
    OutputDebugStringA("DDX_Control: the dialog has no such control\n");
    dx->failed = true;
  }
}

/*
 * Builds the version line from fixed numbers and puts it into the dialog's text control, if there
 * is one.
 */
#include "AboutDialog.h"

#include "VelmaroResources.h"

AboutDialog::AboutDialog() : CDialog(IDD_ABOUT) {}

CString AboutVersionText() {
  CString version;
  version.Format("%d.%d Build: %d", 1, 1, 104);
  return "Velmaro " + version;
}

BOOL AboutDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  if (HWND text = ::GetDlgItem(m_hWnd, IDC_VERSION_TEXT))
    ::SetWindowTextA(text, AboutVersionText());
  return TRUE;
}

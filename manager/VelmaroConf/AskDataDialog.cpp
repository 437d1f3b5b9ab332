#include "AskDataDialog.h"

#include "VelmaroResources.h"
#include "afxdatax.h"
#include "afxdlgmsg.h"

IMPLEMENT_DYNAMIC(CAskDataDialog, CDialog)

BEGIN_MESSAGE_MAP(CAskDataDialog, CDialog)
ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

CAskDataDialog::CAskDataDialog(CWnd* owner) : CDialog(IDD_LIGHT_CONTROL, owner) {}

BOOL CAskDataDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  captionSkin.Attach(this, IDI_APPLICATION_ICON);
  return TRUE;
}

void CAskDataDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_LIGHT_LIST, lightList);
}

void CAskDataDialog::OnSysCommand(UINT command, LPARAM) {
  // The close box only hides the window: it lives as long as the main dialog.
  if ((command & 0xFFF0) == SC_CLOSE) ShowWindow(SW_HIDE);
  Default();
}

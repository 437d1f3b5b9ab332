// The light-control dialog: a modeless tool window (template 147) with the preview's light
// list. The main dialog creates it once, hidden; Preview shows it, and closing it only hides
// it, so the next Preview shows it again with the values it had.
#pragma once

#include "CustomBitmapButton.h"
#include "LightControlList.h"
#include "afxwin.h"

class CAskDataDialog : public CDialog {
  DECLARE_DYNAMIC(CAskDataDialog)

 public:
  explicit CAskDataDialog(CWnd* owner = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  afx_msg void OnSysCommand(UINT command, LPARAM lParam);
  // Escape and the close command end a modeless dialog by hiding it, as the system's
  // EndDialog does for one: the window is kept for the next Preview.
  void OnCancel() override { ShowWindow(SW_HIDE); }
  void OnOK() override {}

  LightControlList lightList;  // control 1010
  CCustomBitmapButton captionSkin;

  DECLARE_MESSAGE_MAP()
};

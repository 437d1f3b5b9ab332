// The manager's main window: a modal dialog (template 102) with the aircraft list and the
// installed list, six image buttons, the creation's progress bar, the framed area the 3D
// preview is drawn in, the light-control dialog and the caption-bar skin. A 100 ms timer
// redraws the preview until a frame fails; a keyboard hook moves the preview camera.
#pragma once

#include "AskDataDialog.h"
#include "BitmapDialog.h"
#include "CreatePlane.h"
#include "CustomBitmapButton.h"
#include "FlatFrameWnd.h"
#include "ManagerApp.h"
#include "ImageButton.h"
#include "ManagerLists.h"
#include "TextProgressCtrl.h"
#include "afxwin.h"

class ManagerDialog : public BitmapDialog {
 public:
  explicit ManagerDialog(CWnd* parent = nullptr);
  ~ManagerDialog() override;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  // The preview frame over control 1007 with the preview model attached to it, and one frame.
  void CreatePreviewWindow();

  afx_msg void OnSysCommand(UINT id, LPARAM lParam);
  afx_msg void OnPaint();
  afx_msg HCURSOR OnQueryDragIcon();
  afx_msg void OnTimer(UINT_PTR id);
  afx_msg void OnCreateAircraft();
  afx_msg void OnExit();
  afx_msg void OnPreviewAircraft();
  afx_msg void OnDeleteAircraft();
  afx_msg void OnCancelAircraft();
  afx_msg void OnModifyAircraft();
  // Posted by OnInitDialog: the preview frame, its device and the preview timer.
  afx_msg LRESULT OnStartPreview(WPARAM, LPARAM);

  AircraftListCtrl aircraftList;    // control 1000
  InstalledListCtrl installedList;  // control 1001
  CCustomBitmapButton captionSkin;
  ImageButton previewButton, deleteButton, exitButton, createButton, cancelButton, modifyButton;
  CFlatFrameWnd* previewFrame = nullptr;
  HICON icon = nullptr;       // icon resource 128 (shared: not destroyed)
  TextProgressCtrl progress;  // control 1004: the creation's textures
  CAskDataDialog lightDialog;

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  // What the close command and Exit do before the dialog goes: the caption skin detached, the
  // records freed and the preview's materials and model released.
  void ReleaseBeforeClosing();
  void SetUpButtons();
  void HideLightDialog();
  void SetPreviewCaption(const char* caption);
};

// Runs the main dialog modally as the application's main window (ManagerApp::runMainDialog).
void RunManagerDialog(ManagerApp& app);

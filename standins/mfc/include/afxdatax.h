// Dialog data exchange of our MFC-compatible layer: only the control binding the manager uses
// (DDX_Control). As the framework documents it, binding subclasses the dialog's control with
// the member object the first time, and does nothing once the member has its window.
#pragma once

#include "afxwin.h"

class CDataExchange {
 public:
  CDataExchange(CWnd* dialog, BOOL saveAndValidate)
      : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}
  CWnd* m_pDlgWnd;
  BOOL m_bSaveAndValidate;
  bool failed = false;  // a control to bind was missing
};

void DDX_Control(CDataExchange* dx, int id, CWnd& control);

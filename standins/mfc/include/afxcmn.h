// Common-control wrappers of our MFC-compatible layer: the tool tip here, the progress bar and
// the image list in afxprogress.h.
#pragma once

#include "afxwin.h"
// After windows.h: it relies on its types.
#include <commctrl.h>

class CToolTipCtrl : public CWnd {
 public:
  // A tool-tip window owned by parent (a top-level popup, as tool tips are).
  virtual BOOL Create(CWnd* parent, DWORD style = 0);
  void RelayEvent(MSG* msg) { SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg)); }
  int SetMaxTipWidth(int width) {
    return static_cast<int>(SendMessage(TTM_SETMAXTIPWIDTH, 0, width));
  }
  void SetDelayTime(DWORD which, int ms) {
    SendMessage(TTM_SETDELAYTIME, which, MAKELPARAM(ms, 0));
  }
  void SetMargin(LPRECT r) { SendMessage(TTM_SETMARGIN, 0, reinterpret_cast<LPARAM>(r)); }
  void Activate(BOOL on) { SendMessage(TTM_ACTIVATE, on); }
};

// Progress bar and image list, in a file of their own.
#include "afxprogress.h"

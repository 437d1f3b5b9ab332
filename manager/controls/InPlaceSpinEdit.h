// The "editspin" kind: an edit box with up-down arrows at its right. The edit box commits as
// every edit box does; the arrows step the number in it (the owner sets their range with
// UDM_SETRANGE32 sent to this editor).
#pragma once

#include "CompoundEditor.h"
#include "afxctrls.h"

class InPlaceSpinEdit : public CompoundEditor {
 public:
  InPlaceSpinEdit() : CompoundEditor(-1) {}
  CSpinButtonCtrl* GetSpin() { return &spin_; }

 protected:
  void OnPartChanged() override;

  afx_msg int OnCreate(LPCREATESTRUCTA cs);
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
  afx_msg void OnSetFocus(CWnd* oldWnd);
  afx_msg LRESULT OnNextDlgCtl(WPARAM previous, LPARAM);
  afx_msg LRESULT OnSetRange32(WPARAM lower, LPARAM upper);
  afx_msg LRESULT OnWantFocus(WPARAM key, LPARAM) { return WantFocusUnlessModifier(key); }
  DECLARE_MESSAGE_MAP()

 private:
  CSpinButtonCtrl spin_;
};

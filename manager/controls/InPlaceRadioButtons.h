// The "radiobutton" kind: one row per option of the value, the value's option marked; a click
// or Up/Down (wrapping) picks an option and commits it at once.
#pragma once

#include "EditorProtocol.h"

class InPlaceRadioButtons : public CWnd {
 public:
  void SetItem(const ItemIterator& row) { row_ = row; }
  const ItemIterator& GetRow() const { return row_; }
  int GetFocusedOption() const { return focusedOption_; }

  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }  // OnPaint covers the client area
  afx_msg void OnLButtonDown(UINT flags, CPoint p);
  afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
  afx_msg UINT OnGetDlgCode() { return DLGC_WANTALLKEYS; }
  afx_msg void OnSetFocus(CWnd* oldWnd);
  afx_msg void OnKillFocus(CWnd* newWnd);
  afx_msg BOOL OnSetCursor(CWnd*, UINT, UINT);
  afx_msg LRESULT OnWantFocus(WPARAM key, LPARAM) {
    return key == VK_RETURN || key == VK_TAB ? 0 : -1;
  }
  DECLARE_MESSAGE_MAP()

 private:
  int OptionCount() const;
  int CurrentOption() const;  // the option whose text the value shows (-1: none)
  int RowHeight() const;
  void Choose(int option);

  ItemIterator row_;
  int focusedOption_ = -1;
};

// The edit box of the "edit" and "editpwd" kinds, and the text part of every compound editor:
// it shows the row's edit text, commits when it loses the focus (Enter moves the focus to its
// parent), and cancels with Escape. It talks to its parent only: the list window, or the
// compound editor that forwards its messages.
#pragma once

#include "EditorProtocol.h"

class InPlaceEdit : public CEdit {
 public:
  // Takes a copy of the row (the text is the feel's business).
  void SetItem(const ItemIterator& row) { row_ = row; }
  const ItemIterator& GetRow() const { return row_; }
  // The row value's edit text (empty without a value).
  CString ValueEditText() const;

  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  afx_msg LRESULT OnSetFontMessage(WPARAM font, LPARAM redraw);
  afx_msg HBRUSH CtlColor(CDC* dc, UINT ctlType);
  afx_msg void OnLButtonDown(UINT flags, CPoint p);
  afx_msg void OnSetFocus(CWnd* oldWnd);
  afx_msg void OnKillFocus(CWnd* newWnd);
  afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
  afx_msg UINT OnGetDlgCode() { return DLGC_WANTALLKEYS; }
  afx_msg LRESULT OnWantFocus(WPARAM key, LPARAM) { return WantFocusUnlessModifier(key); }
  afx_msg void OnEditPaste();
  afx_msg void OnEditCut();
  afx_msg void OnEditCopy();
  DECLARE_MESSAGE_MAP()

 private:
  ItemIterator row_;
  bool clickedIntoFocus_ = false;
  EditorBrush brush_;
};

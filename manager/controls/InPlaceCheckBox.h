// The "checkbox" kind: the row's value drawn with its check glyph; a click, Enter or Space
// toggles it between "True" and "False" and hands the focus back to the list.
#pragma once

#include "EditorProtocol.h"

class InPlaceCheckBox : public CWnd {
 public:
  void SetItem(const ItemIterator& row) { row_ = row; }
  const ItemIterator& GetRow() const { return row_; }

 protected:
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }  // OnPaint covers the client area
  afx_msg LRESULT OnSetFontMessage(WPARAM font, LPARAM redraw);
  afx_msg LRESULT OnGetFontMessage(WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(font_); }
  afx_msg void OnLButtonDown(UINT flags, CPoint p) { Toggle(); }
  afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
  afx_msg UINT OnGetDlgCode();
  afx_msg void OnSetFocus(CWnd* oldWnd);
  afx_msg void OnKillFocus(CWnd* newWnd);
  afx_msg BOOL OnSetCursor(CWnd*, UINT, UINT);
  afx_msg LRESULT OnWantFocus(WPARAM key, LPARAM) { return key == VK_TAB ? -1 : 0; }
  DECLARE_MESSAGE_MAP()

 private:
  void Toggle();

  ItemIterator row_;
  HFONT font_ = nullptr;
};

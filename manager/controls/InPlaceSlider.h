// The "slider" and "slideredit" kinds: a track bar over the row's integer value, with a number
// box before it for "slideredit". Dragging updates the value and the list live; the owner hears
// of the change once, when the drag ends somewhere else than it began.
#pragma once

#include "CompoundEditor.h"
#include "afxctrls.h"

// The track bar part: keys and focus as an edit box's, relative to the slider editor.
class InPlaceSliderBar : public CSliderCtrl {
 public:
  void SetItem(const ItemIterator& row) { row_ = row; }
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  afx_msg HBRUSH CtlColor(CDC* dc, UINT ctlType) { return brush_.Colour(dc, row_); }
  afx_msg void OnLButtonDown(UINT flags, CPoint p);
  afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
  afx_msg UINT OnGetDlgCode() { return DLGC_WANTALLKEYS; }
  afx_msg void OnSetFocus(CWnd* oldWnd);
  afx_msg void OnKillFocus(CWnd* newWnd);
  DECLARE_MESSAGE_MAP()

 private:
  ItemIterator row_;
  EditorBrush brush_;
};

class InPlaceSlider : public CompoundEditor {
 public:
  explicit InPlaceSlider(bool withEdit) : CompoundEditor(-1), withEdit_(withEdit) {}
  void SetItem(const ItemIterator& row) override;
  InPlaceSliderBar* GetBar() { return &bar_; }
  // Room for the wider of the range's ends printed in the editor's font, plus the margins.
  int NumberWidth();

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  void OnPartChanged() override;

  afx_msg int OnCreate(LPCREATESTRUCTA cs);
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
  afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
  afx_msg void OnSetFocus(CWnd* oldWnd);
  afx_msg LRESULT OnNextDlgCtl(WPARAM previous, LPARAM);
  afx_msg LRESULT OnWantFocus(WPARAM key, LPARAM);
  DECLARE_MESSAGE_MAP()

 private:
  int ValueNumber() const;  // the value's text read as a decimal integer
  void Layout();

  bool withEdit_;
  InPlaceSliderBar bar_;
  bool dragging_ = false;
  int dragStart_ = 0;  // the value when the drag began
};

// The "hotkey" and "datetime" kinds: the system's hot-key field and date-time picker over the
// value cell, with the look's background in a margin strip at their left. Both store the
// value when the focus leaves and post the change (the picker's calendar or the field may
// still be handling input when they learn of it).
#pragma once

#include "EditorProtocol.h"
#include "afxctrls.h"

// What the two share: no client edge, the strip at the left and the look's background, all
// keys wanted, Enter and Escape back to the list, Tab on through it, the focus-in message.
template <class Control>
class MarginedField : public Control {
 public:
  void SetItem(const ItemIterator& row) { row_ = row; }
  const ItemIterator& GetRow() const { return row_; }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  // Tells the list of a change made in the field (posted).
  void PostChange();

  ItemIterator row_;

 private:
  void PaintStrip();
};

class InPlaceHotKey : public MarginedField<CHotKeyCtrl> {
 public:
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  afx_msg HBRUSH CtlColor(CDC* dc, UINT ctlType) { return brush_.Colour(dc, row_); }
  afx_msg void OnPaint();
  afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
  afx_msg void OnKillFocus(CWnd* newWnd);
  DECLARE_MESSAGE_MAP()

 private:
  EditorBrush brush_;
};

class InPlaceDateTime : public MarginedField<CDateTimeCtrl> {
 protected:
  afx_msg void OnCloseUp(NMHDR*, LRESULT*);
  afx_msg void OnKillFocus(CWnd* newWnd);
  afx_msg LRESULT OnWantFocus(WPARAM key, LPARAM) { return WantFocusUnlessModifier(key); }
  DECLARE_MESSAGE_MAP()
};

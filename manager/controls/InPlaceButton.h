// The button kinds ("button", "editbutton", "popup", "editpopup"): the row's value with a push
// button ("..." unless the owner captions it) or a drop-down arrow at the right, optionally
// with an edit box over the value's text. A click asks the owner (WM_PROPERTYBUTTON_CLICKED);
// a non-zero answer means it changed the value.
#pragma once

#include "ActionEditor.h"

class InPlaceButton : public ActionEditor {
 public:
  InPlaceButton(bool withEdit, bool popup) : ActionEditor(0, withEdit), popup_(popup) {}

  // The part of the client area that is the button.
  CRect ButtonArea() const;

 protected:
  // What a click does; true when the value changed. Base: ask the owner.
  virtual bool RunAction();
  bool HoldsFocusOut(HWND) override { return EditorBusy(); }
  void Act() override { Click(); }

  afx_msg int OnCreate(LPCREATESTRUCTA cs);
  afx_msg void OnPaint();
  afx_msg void OnLButtonDown(UINT flags, CPoint p);
  afx_msg void OnLButtonUp(UINT flags, CPoint p);
  afx_msg void OnKillFocus(CWnd* newWnd);
  afx_msg void OnWindowPosChanged(WINDOWPOS* pos);
  DECLARE_MESSAGE_MAP()

 private:
  void Click();
  bool EditBoxShown() const { return edit_.m_hWnd && edit_.IsWindowVisible(); }

  bool popup_;
};

// The "fontbutton" kind: the button opens the font dialog on the row's font value.
class InPlaceFontButton : public InPlaceButton {
 public:
  InPlaceFontButton() : InPlaceButton(false, false) {}

 protected:
  bool RunAction() override;
};

// What the button and drop-down editors share: a part of the cell that acts (a push button,
// a drop-down arrow) beside an optional edit box, pressed with the mouse or with Enter or
// Space, and the Tab rules of a button: after a Tab into the editor its keys go to the edit box.
#pragma once

#include "CompoundEditor.h"

class ActionEditor : public CompoundEditor {
 public:
  bool IsPressed() const { return pressed_; }

 protected:
  ActionEditor(LPARAM changedParam, bool withEdit)
      : CompoundEditor(changedParam), withEdit_(withEdit) {}
  virtual void Act() = 0;  // the click, or the drop-down
  // True while focus coming back from the edit box stays in the editor (an open list).
  virtual bool KeepsFocusFromEditBox() const { return false; }
  bool EditorBusy() const;

  afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
  afx_msg void OnSetFocus(CWnd* oldWnd);
  afx_msg void OnCaptureChanged(CWnd* wnd);
  afx_msg LRESULT OnWantFocus(WPARAM key, LPARAM lParam);
  afx_msg LRESULT OnNextDlgCtl(WPARAM previous, LPARAM);
  DECLARE_MESSAGE_MAP()

  bool withEdit_;
  bool pressed_ = false;  // held down with the mouse (captured)

 private:
  int lastWantFocusKey_ = 0;
  bool tabbedFromEditBox_ = false;  // the focus comes from the edit box by Tab: it stays here
};

// The list kinds ("list", "editlist", "customlist"): the row's value with a drop-down arrow
// that opens a floating list of its options, optionally with an edit box for typing, or with a
// list box the control's owner supplies. The open list floats above every window (a child of
// the desktop, topmost); a mouse hook on the thread closes it on a click anywhere else. Its
// colour requests still go to the editor, which hands them back to the list box.
#pragma once

#include "ActionEditor.h"
#include "afxctrls.h"

class InPlaceListBox : public CListBox {
 public:
  InPlaceListBox();
  ~InPlaceListBox() override;
  void SetItem(const ItemIterator& row) { row_ = row; }
  // The window that gets the focus after a click in the list (the framework's owner).
  void SetOwner(CWnd* owner) { owner_ = owner; }
  CWnd* GetListOwner() const { return owner_; }
  int ColourRequests() const { return colourRequests_; }
  // True when `candidate` is a list box object that exists now (an owner's answer is checked
  // against this before it is used).
  static bool IsLive(const void* candidate);

 protected:
  afx_msg HBRUSH CtlColor(CDC* dc, UINT ctlType);
  afx_msg void OnLButtonDown(UINT flags, CPoint p);
  afx_msg void OnMouseMove(UINT flags, CPoint p);
  afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint p);
  DECLARE_MESSAGE_MAP()

 private:
  int EntryAt(CPoint p) const;  // -1 outside every entry

  ItemIterator row_;
  EditorBrush brush_;
  CWnd* owner_ = nullptr;
  int colourRequests_ = 0;
};

class InPlaceList : public ActionEditor {
 public:
  InPlaceList(bool editable, bool custom);
  ~InPlaceList() override;

  void SetItem(const ItemIterator& row) override;
  // The floating list (null for a "customlist" whose owner gave none).
  InPlaceListBox* GetListBox() const { return Box(); }
  bool IsOpen() const;
  CRect ArrowArea() const;
  // The editor whose list is open, or null.
  static InPlaceList* OpenList();

  void DropDown();
  void CloseUp(bool commit);
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  bool HoldsFocusOut(HWND newFocus) override;
  void Act() override { DropDown(); }
  bool KeepsFocusFromEditBox() const override { return IsOpen(); }

  afx_msg int OnCreate(LPCREATESTRUCTA cs);
  afx_msg LRESULT OnSetFontMessage(WPARAM font, LPARAM redraw);
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnPaint();
  afx_msg void OnLButtonDown(UINT flags, CPoint p);
  afx_msg void OnLButtonUp(UINT flags, CPoint p);
  afx_msg void OnSysKeyDown(UINT key, UINT repeat, UINT flags);
  afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint p);
  afx_msg void OnShowWindow(BOOL show, UINT status);
  afx_msg void OnKillFocus(CWnd* newWnd);
  afx_msg LRESULT OnSetHeight(WPARAM rows, LPARAM);
  afx_msg LRESULT OnArrowKey(WPARAM key, LPARAM);
  DECLARE_MESSAGE_MAP()

 private:
  friend LRESULT CALLBACK DropDownMouseHook(int code, WPARAM wParam, LPARAM lParam);
  void OnHookedMouse(UINT message, const MOUSEHOOKSTRUCT* info);
  // Gives the list box its window (floating, topmost) and the editor's font.
  void PrepareListBox(InPlaceListBox* box);
  InPlaceListBox* Box() const;  // the list box, while it exists
  bool IsMine(HWND h) const;    // the editor or one of its parts

  bool custom_;
  int visibleRows_ = -1;               // -1: all options
  InPlaceListBox* listBox_ = nullptr;  // owned unless custom_
};

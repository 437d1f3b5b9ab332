// What the editors made of parts (an edit box with arrows, a slider with a number box, a
// button beside an edit box, a drop-down list) share: their parts' focus and change messages
// reach the list window as the editor's own, the Edit commands reach the edit box, and the
// list font is kept and passed on.
#pragma once

#include "EditorProtocol.h"
#include "InPlaceEdit.h"

class CompoundEditor : public CWnd {
 public:
  // Copies the row into the editor and its edit box; the edit box shows the value's edit text.
  virtual void SetItem(const ItemIterator& row);
  const ItemIterator& GetRow() const { return row_; }
  InPlaceEdit* GetEdit() { return edit_.m_hWnd ? &edit_ : nullptr; }

  BOOL OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) override;

 protected:
  // changedParam: the lParam a change typed in the edit box is forwarded with.
  explicit CompoundEditor(LPARAM changedParam) : changedParam_(changedParam) {}

  CWnd* ListWnd() const { return GetParent(); }
  // The edit box part (id 1): WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL.
  void CreateEditBox(UINT id = 1);
  // Places the edit box from x left to right, vertically centred on its font in a client
  // area cy high (top (cy - tmHeight) / 2 + 1, bottom cy - 1); hidden when its margins leave
  // no room.
  void PlaceEditBox(int left, int right, int cy);
  // Focus into the edit box with its whole text selected.
  void FocusEditBox();
  // Refreshes the edit box from the value when it shows something else.
  void RefreshEditBox(bool selectAll);
  // Every command routed to the edit box first (not only the Edit commands).
  void RouteAllCommands() { routeAllCommands_ = true; }
  // True when a part's focus-out message to newFocus is not passed on.
  virtual bool HoldsFocusOut(HWND newFocus) { return false; }
  // A change the edit box committed; base: passed on to the list window.
  virtual void OnPartChanged();

  afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }  // the editor paints its whole client area
  afx_msg void OnPaint();  // the look's background (the parts cover the rest)
  afx_msg UINT OnGetDlgCode() { return DLGC_WANTALLKEYS; }
  afx_msg LRESULT OnSetFontMessage(WPARAM font, LPARAM redraw);
  afx_msg LRESULT OnGetFontMessage(WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(font_); }
  afx_msg LRESULT OnPartGainFocus(WPARAM part, LPARAM);
  afx_msg LRESULT OnPartLooseFocus(WPARAM newFocus, LPARAM);
  afx_msg LRESULT OnPartPropertyChanged(WPARAM row, LPARAM);
  DECLARE_MESSAGE_MAP()

  ItemIterator row_;
  InPlaceEdit edit_;
  HFONT font_ = nullptr;

 private:
  LPARAM changedParam_;
  bool routeAllCommands_ = false;
};

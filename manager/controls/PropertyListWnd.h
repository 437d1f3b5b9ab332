// The inner list window of a PropertiesCtrl: holds the item tree, lays the visible rows out in
// two columns (name, value), scrolls line by line, hit-tests and routes input, keeps the one
// selected row, places the in-place editor over its value cell, shows title tips for cut
// values and paints everything through the owner's look.
#pragma once

#include "ItemTree.h"
#include "afxcmn.h"
#include "afxwin.h"

class PropertiesCtrl;
class PropertyLook;
class PropertyListWnd;

// HitTest answers.
enum ListHit { HitNothing = 1, HitDivider = 22, HitExpandGlyph = 23, HitValue = 24 };

// The title tip: a tracking tool tip that shows a cut value text in full over its cell.
class TitleTip : public CToolTipCtrl {
 public:
  explicit TitleTip(PropertyListWnd* list) : list_(list) {}

 protected:
  afx_msg void OnMouseMove(UINT flags, CPoint p);
  afx_msg LRESULT OnMouseLeave(WPARAM, LPARAM);
  afx_msg void OnLButtonDown(UINT flags, CPoint p);
  afx_msg void OnRButtonDown(UINT flags, CPoint p);
  afx_msg void OnLButtonDblClk(UINT flags, CPoint p);
  DECLARE_MESSAGE_MAP()

 private:
  void Deactivate();
  bool tracking_ = false;
  PropertyListWnd* list_;
};

class PropertyListWnd : public CWnd {
 public:
  PropertyListWnd();
  ~PropertyListWnd() override;

  void SetOwner(PropertiesCtrl* owner) { owner_ = owner; }
  PropertiesCtrl* GetOwner() const { return owner_; }

  void AddCategory(ItemIterator* out, int id, const CString& name, int imageIndex);
  void AddSubCategory(ItemIterator* out, const ItemIterator* parent, int id, const CString& name,
                      int imageIndex);
  void AddProperty(ItemIterator* out, const ItemIterator* parent, int id, const CString& name,
                   int valueTag, void* bound, LPCSTR help);
  void AddHotLink(ItemIterator* out, const ItemIterator* parent, int id, const CString& text,
                  LPCSTR help);
  void DeleteAllItems();
  void FindItem(ItemIterator* out, int id);
  void SelectItem(ItemIterator it);
  void Expand(ItemIterator it, bool expand);
  void OnValueTextChanged(ItemIterator it);

  // Uses the font for the rows (a null font changes nothing). With own, the list deletes it when
  // it is replaced or the list is destroyed; without (WM_SETFONT), its sender keeps it.
  void SetListFont(HFONT font, bool own = true);
  bool OwnsListFont() const { return ownsFont_; }
  HFONT GetListFont();  // the system's icon-title font when none was set
  void SetNameColumnWidth(int width);
  int GetNameColumnWidth() const { return nameWidth_; }
  void SetTitleTips(bool enable);
  bool TitleTipsEnabled() const { return titleTipsEnabled_; }
  void ShowMargin(bool show) { margin_ = show ? 16 : -1; }
  int GetMarginWidth() const { return margin_; }
  void SetCategoryColor(COLORREF c) { categoryColor_ = c; }
  COLORREF GetCategoryColor() const { return categoryColor_; }
  void SetSelectionColor(COLORREF c) { selectionColor_ = c; }
  COLORREF GetSelectionColor() const { return selectionColor_; }
  void SetWindowColor(COLORREF c) { windowColor_ = c; }
  COLORREF GetWindowColor() const { return windowColor_; }
  void SetLook(PropertyLook* look);  // takes ownership
  PropertyLook* GetLook() const { return look_; }

  ItemList* GetRoot() { return &root_; }
  ItemIterator GetSelected() const { return selected_; }
  ItemIterator GetTop() const { return top_; }
  int GetTopLine() const { return topLine_; }
  CWnd* GetEditor() const { return editor_; }
  TitleTip* GetTitleTip() const { return titleTip_; }
  bool HasChildren(const ItemIterator& it) const;
  int GetLineHeight() const { return lineHeight_; }
  int GetTotalLines();
  void InvalidateCounts() { countsValid_ = false; }

  // Geometry (client coordinates).
  CRect GetItemRect(const ItemIterator& it);  // (-1, -1, -1, -1) when not in the client area
  CRect GetValueRect(const RECT& row) const;
  ItemIterator ItemFromPoint(POINT p, RECT* rowOut);
  int HitTest(POINT p);
  int AutoNameWidth();
  void UpdateLayout();
  void FillBottom();

  virtual void NotifyItemEnabled(ItemIterator it, bool enabled);
  virtual void RecalcLineHeight();

  BOOL OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 protected:
  void PreSubclassWindow() override;

  afx_msg void OnNcCalcSize(BOOL calcValid, NCCALCSIZE_PARAMS* params);
  afx_msg void OnNcPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* dc) { return TRUE; }
  afx_msg void OnPaint();
  afx_msg int OnCreate(LPCREATESTRUCTA cs);
  afx_msg void OnShowWindow(BOOL show, UINT status);
  afx_msg LRESULT OnSetFont(WPARAM font, LPARAM);
  afx_msg LRESULT OnGetFont(WPARAM, LPARAM);
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnVScroll(UINT code, UINT pos, CScrollBar* bar);
  afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint p);
  afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
  afx_msg UINT OnGetDlgCode();
  afx_msg void OnSetFocus(CWnd* oldWnd);
  afx_msg void OnKillFocus(CWnd* newWnd);
  afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
  afx_msg void OnLButtonDown(UINT flags, CPoint p);
  afx_msg void OnLButtonUp(UINT flags, CPoint p);
  afx_msg void OnLButtonDblClk(UINT flags, CPoint p);
  afx_msg void OnMouseMove(UINT flags, CPoint p);
  afx_msg void OnDestroy();
  afx_msg LRESULT OnThemeChanged(WPARAM, LPARAM) { return 0; }
  afx_msg LRESULT OnNextDlgCtl(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnInPlaceGainFocus(WPARAM editor, LPARAM);
  afx_msg LRESULT OnInPlaceLooseFocus(WPARAM newFocus, LPARAM);
  afx_msg LRESULT OnInPlaceShow(WPARAM editor, LPARAM);
  afx_msg LRESULT OnPropertyButtonClicked(WPARAM row, LPARAM);
  afx_msg LRESULT OnPropertyButtonBkgClicked(WPARAM row, LPARAM);
  afx_msg LRESULT OnPropertyChanged(WPARAM row, LPARAM);
  DECLARE_MESSAGE_MAP()

 private:
  // True when the visible rows changed (the row can be seen, or the counts were stale).
  bool AddItem(ItemIterator* out, const ItemIterator* parent, KVLPropertyItem* item);
  void RecountLines();
  int LinesBefore(const ItemIterator& row);
  void ShowEditor(ItemIterator it);
  void HideEditor();
  void LineUp();
  bool LineDown();
  int ScrollMax();
  int PageLines();
  void UpdateScrollArrows();
  void TitleTipRule(POINT p);
  void EnsureTitleTip();
  // Invalidates the client area (the frame too with withFrame) unless that is already pending:
  // filling a long list asks for a repaint with every row.
  void Repaint(bool withFrame = false);
  bool OwnsFocus(HWND h) const;  // h is this window or one of its descendants

  PropertiesCtrl* owner_ = nullptr;
  ItemList root_;
  ItemList spareList_;  // reserved second list, always empty
  ItemList* listInUse_ = &root_;
  ItemIterator selected_;
  ItemIterator top_;
  CFont font_;
  bool ownsFont_ = false;
  int margin_ = 16;
  int lineHeight_ = -1;
  int nameWidth_ = 150;
  bool dividerDrag_ = false;
  bool dividerShown_ = true;
  int viewMode_ = 0;
  CWnd* editor_ = nullptr;
  int reserved_ = 1;
  TitleTip* titleTip_ = nullptr;
  bool titleTipsEnabled_ = false;
  void* imageList_ = nullptr;
  COLORREF categoryColor_ = 0xC0C0C0;
  COLORREF selectionColor_ = 0;
  COLORREF windowColor_ = 0xFFFFFF;
  bool reservedByte_ = false;
  int visibleRows_ = 0;
  int totalLines_ = 0;
  int topLine_ = 1;
  bool countsValid_ = false;
  PropertyLook* look_ = nullptr;
  bool compositeGuard_ = false;
  bool repaintPending_ = false;
  bool framePending_ = false;
};

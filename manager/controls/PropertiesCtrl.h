// The property-list control: a frame window of class "PropertiesCtrl" that owns the inner list
// window, the registry of editor kinds and the value types, and paints the help pane. The
// manager's lists derive from it, fill it through the add operations and hear of the user's
// actions through the owner notifications, which they override.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "ItemTree.h"
#include "PropertyFeel.h"
#include "PropertyListWnd.h"
#include "ValueTypes.h"
#include "afxwin.h"

class PropertyLook;

class PropertiesCtrl : public CWnd {
 public:
  PropertiesCtrl();
  ~PropertiesCtrl() override;

  // ---- owner notifications (the base versions do nothing) ----
  virtual void OnItemExpanded(ItemIterator it, bool expanded) {}
  virtual void OnItemEnabled(ItemIterator it, bool enabled) {}
  virtual void OnPropertyChanged(ItemIterator it) {}
  virtual bool OnPropertyButtonClicked(ItemIterator it) { return false; }
  virtual void OnPropertyButtonBkgClicked(ItemIterator it) {}
  virtual void OnSelChanged(ItemIterator it) {}
  virtual void OnEditorShown(CWnd* editor, ItemIterator it) {}
  virtual void OnHotLinkClicked(ItemIterator it) {}
  virtual int OnRequestListBox(ItemIterator it) { return 0; }
  virtual void GetTitleBarRect(CRect* out);
  virtual void GetListRect(CRect* out);
  virtual void GetHelpPaneRect(CRect* out);
  virtual void OnSubclassed() {}

  // ---- filling ----
  ItemIterator* AddCategory(ItemIterator* out, int id, CString name, int imageIndex = -1);
  ItemIterator* AddSubCategory(ItemIterator* out, const ItemIterator* parent, int id, CString name,
                               int imageIndex = -1);
  ItemIterator* AddProperty(ItemIterator* out, const ItemIterator* parent, int id, CString name,
                            int valueTag, void* bound, LPCSTR help);
  ItemIterator* AddHotLink(ItemIterator* out, const ItemIterator* parent, int id, CString text,
                           LPCSTR help);
  void DeleteAllItems();
  ItemIterator* FindItem(ItemIterator* out, int id);
  void SelectItem(ItemIterator it);

  // ---- appearance ----
  PropertyFeel* GetFeel(LPCSTR kindName);
  void SetListFont(HFONT font);  // the list owns the handle from here on
  void SetNameColumnWidth(int width);
  void ShowMargin(bool show);
  void EnableTitleTips(bool enable);
  void SetCategoryColor(COLORREF color, bool exact);
  void SetSelectionColor(COLORREF color);
  void SetLook(PropertyLook* look);  // the list takes ownership
  void ShowHelpPane(bool show);
  int SetHelpPaneHeight(int height);
  int GetHelpPaneHeight() const { return helpHeight_; }
  bool IsHelpPaneShown() const { return helpShown_; }

  // ---- what rows, looks and editors use ----
  PropertyListWnd* GetListWnd() const { return list_; }
  HFONT GetListFont() { return list_->GetListFont(); }
  PropertyLook* GetLook() const { return list_->GetLook(); }
  int GetNameColumnWidth() const { return list_->GetNameColumnWidth(); }
  int GetMarginWidth() const { return list_->GetMarginWidth(); }
  COLORREF GetCategoryColor() const { return list_->GetCategoryColor(); }
  COLORREF GetSelectionColor() const { return list_->GetSelectionColor(); }
  COLORREF GetWindowColor() const { return list_->GetWindowColor(); }
  ItemIterator GetSelectedItem() const { return list_->GetSelected(); }
  bool HasChildren(const ItemIterator& it) const { return list_->HasChildren(it); }
  void OnValueTextChanged(ItemIterator it) { list_->OnValueTextChanged(it); }
  // The window with the keyboard focus is this control or one of its descendants.
  bool IsFocused() const;
  // The value-type registry: the first registered type that knows the tag makes the value.
  PropertyValue* CreateValue(int id, int tag, void* bound);
  const std::map<std::string, PropertyFeel*>& GetFeels() const { return feels_; }

  BOOL OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) override;

 protected:
  void PreSubclassWindow() override;
  // Registers a feel under its kind name with the next kind id (an existing name is replaced).
  void RegisterFeel(const char* kindName, PropertyFeel* feel);
  void RegisterValueType(ValueType* type);

  afx_msg int OnCreate(LPCREATESTRUCTA cs);
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg BOOL OnEraseBkgnd(CDC* dc) { return TRUE; }
  afx_msg void OnPaint();
  afx_msg void OnSetFocus(CWnd* oldWnd);
  afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
  afx_msg void OnLButtonDown(UINT flags, CPoint p);
  afx_msg void OnMouseMove(UINT flags, CPoint p);
  afx_msg void OnLButtonUp(UINT flags, CPoint p);
  afx_msg void OnRButtonDown(UINT flags, CPoint p) { Default(); }
  afx_msg LRESULT OnHotLinkClickedMsg(WPARAM row, LPARAM);
  afx_msg LRESULT OnRequestListBoxMsg(WPARAM row, LPARAM);
  DECLARE_MESSAGE_MAP()

 private:
  void CreateListWindow();
  bool InSplitter(POINT p);
  int HelpPaneLimit();

  PropertyListWnd* list_;
  bool reserved_ = false;
  std::vector<ValueType*> valueTypes_;
  std::map<std::string, PropertyFeel*> feels_;  // std::string orders byte-wise
  bool helpShown_ = false;
  int helpHeight_ = 40;
  bool titleBarShown_ = false;
  bool splitterDrag_ = false;
  int dragX_ = 0, dragY_ = 0;
  int nextKindId_ = 1;
};

// The program's cursors (horizontal resize, vertical resize, hand); the manager's resources
// provide them, and the system's resize and hand shapes stand in when a resource is missing.
enum { IDC_HOTLINK_HAND = 11000, IDC_DIVIDER_SIZE = 11001, IDC_SPLITTER_SIZE = 11002 };
HCURSOR LoadControlCursor(int id);

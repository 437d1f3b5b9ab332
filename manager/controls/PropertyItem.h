// The base of every row of the property list: its fields, accessors and the virtual operations
// the item kinds override. An item lives by reference count: its tree node holds the one
// reference, and the last Release deletes it together with its value.
#pragma once

#include "ControlTypes.h"
#include "ItemTree.h"
#include "afxobj.h"
#include "afxstr.h"

class PropertyValue;

class KVLPropertyItem : public CObject {
  DECLARE_DYNAMIC(KVLPropertyItem)

 public:
  explicit KVLPropertyItem(int id);
  ~KVLPropertyItem() override;
  KVLPropertyItem(const KVLPropertyItem&) = delete;
  KVLPropertyItem& operator=(const KVLPropertyItem&) = delete;

  virtual void GetNameRect(RECT* out, const RECT* row, ItemIterator it);
  virtual int GetIndent(ItemIterator it);
  virtual void GetCheckBoxRect(RECT* out, const RECT* row, ItemIterator it);
  virtual void Draw(CDC* dc, RECT row, ItemIterator it);
  virtual bool OnSetCursor(POINT* pt, RECT* row, ItemIterator it);
  virtual void OnClick(ItemIterator* it, POINT* pt, RECT* row);

  int GetID() const { return id_; }
  void SetName(const CString& name) { name_ = name; }
  CString GetName() const { return name_; }
  void SetHelp(LPCSTR help) { help_ = help ? help : ""; }
  CString* GetHelp() { return &help_; }
  void SetOwner(PropertiesCtrl* owner) { owner_ = owner; }
  PropertiesCtrl* GetOwner() const { return owner_; }
  void SetFeel(PropertyFeel* feel) { feel_ = feel; }
  PropertyFeel* GetFeel() const { return feel_; }
  void SetValue(PropertyValue* value);  // takes ownership; a previous value is deleted
  PropertyValue* GetValue() const { return value_; }
  void SetTextColor(COLORREF color) { textColor_ = color; }
  COLORREF GetTextColor() const { return textColor_; }
  bool IsEnabled() const { return enabled_; }
  bool IsShown() const { return shown_; }
  bool IsSelected() const { return selected_; }
  void SetSelected(bool on) { selected_ = on; }
  // The list window's selection may be at an end, where there is no item.
  static void SetSelected(KVLPropertyItem* item, bool on) {
    if (item) item->SetSelected(on);
  }
  bool IsEditorBusy() const { return editorBusy_; }
  void SetEditorBusy(bool busy) { editorBusy_ = busy; }
  int GetLevel() const { return level_; }
  void SetLevel(int level) { level_ = level; }
  int GetLineCount() const { return lineCount_; }
  void SetLineCount(int lines);  // also marks the owner's layout stale
  bool IsExpanded() const { return expanded_; }
  void SetExpanded(bool expanded) { expanded_ = expanded; }  // the flag only: no relayout

  void AddRef() { ++refCount_; }
  void Release();
  int GetRefCount() const { return refCount_; }

  // Joins the texts of the row's direct children with the row value's separator and a blank
  // and stores the result as the row value's text. Nothing without a value (categories).
  void UpdateFromChildren(ItemIterator it);

  // The owning list window recounts its lines when an item's line count changes; it installs
  // this hook (the model itself knows no windows).
  typedef void (*LayoutStaleHandler)(PropertiesCtrl* owner);
  static void SetLayoutStaleHandler(LayoutStaleHandler handler);

 private:
  int reserved0_ = 0;
  bool enabled_ = true;
  bool shown_ = true;
  CString name_;
  CString help_;
  int id_;
  PropertiesCtrl* owner_ = nullptr;
  PropertyFeel* feel_ = nullptr;
  bool checkState_ = false;  // a check box nothing in this program shows
  void* checkBinding_ = nullptr;
  bool reserved1_ = true;
  bool selected_ = false;
  bool editorBusy_ = false;
  PropertyValue* value_ = nullptr;
  COLORREF textColor_;
  int refCount_ = 0;
  int level_ = 0;
  int lineCount_ = 1;
  bool expanded_ = true;
};

// The composite rule, run after a row's text changed: a row with children hands the parts of
// its text (split at its value's separator) to its children and rebuilds its own text from
// them; then a parent with a value rebuilds its text. `guard` is the list window's re-entrancy
// flag: while set (nested SetText calls of this rule) the rule does nothing.
void ApplyCompositeRule(ItemIterator it, bool* guard);

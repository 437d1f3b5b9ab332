// A row's value: the text the row shows and edits. This base keeps the text itself (a CString
// value); the value types bound to the caller's variables derive from it and override the two
// text operations.
#pragma once

#include "ControlTypes.h"
#include "ItemTree.h"
#include "afxstr.h"

class PropertyValue {
 public:
  PropertyValue(int id, int tag) : id_(id), tag_(tag) {}
  virtual ~PropertyValue() = default;
  PropertyValue(const PropertyValue&) = delete;
  PropertyValue& operator=(const PropertyValue&) = delete;

  virtual void GetText(CString* out, int* optionValueOut = nullptr) const;
  virtual void StoreText(LPCSTR text);  // no notification
  // StoreText, then the owner hears of the change (composite rule, repaint, editor refresh).
  void SetText(const CString& text);

  char GetSeparator() const { return separator_; }
  int GetID() const { return id_; }
  int GetTag() const { return tag_; }
  PropertiesCtrl* GetOwner() const { return owner_; }
  void SetOwner(PropertiesCtrl* owner) { owner_ = owner; }
  const ItemIterator& GetRow() const { return row_; }
  void SetRow(const ItemIterator& row) { row_ = row; }

  // Installed by the control: forwards a programmatic text change to its list window.
  typedef void (*TextChangedHandler)(PropertiesCtrl* owner, const ItemIterator& row);
  static void SetTextChangedHandler(TextChangedHandler handler);

 private:
  ItemIterator row_;
  int id_;
  int tag_;
  CString text_;
  PropertiesCtrl* owner_ = nullptr;
  char separator_ = ';';
};

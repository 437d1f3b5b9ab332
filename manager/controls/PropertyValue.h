// A property row's value: connects the row to a variable of the caller (or storage of its
// own), turns it into display text and back, keeps named options, and draws itself in the
// row's value cell or lets a painter draw it. The text forms of the eleven generic tags are
// here; the colour, font, date/time and hot-key values derive from this class.
#pragma once

#include <map>
#include <string>

#include "ControlTypes.h"
#include "ItemTree.h"
#include "ValueTags.h"
#include "afxcoll.h"
#include "afxstr.h"

class PropertyValue;

// Draws a value instead of its own text drawing (radio buttons, a check box); owned by its
// value.
class ValuePainter {
 public:
  virtual ~ValuePainter() = default;
  virtual void GetEditText(CString* out);
  virtual void Draw(CDC* dc, RECT cell, ItemIterator* row, bool draw) {}
  // Base: the empty rectangle at the cell's left edge.
  virtual void GetTextRect(RECT* out, RECT cell, CDC* dc, HFONT font);
  virtual void ParseEditText(CString* out, CString text) { *out = text; }

  void SetValue(PropertyValue* value) { value_ = value; }
  PropertyValue* GetValue() const { return value_; }

 protected:
  PropertyValue* value_ = nullptr;
};

class PropertyValue {
 public:
  PropertyValue(int id, int tag) : id_(id), tag_(tag) {}
  virtual ~PropertyValue();
  PropertyValue(const PropertyValue&) = delete;
  PropertyValue& operator=(const PropertyValue&) = delete;

  virtual void Draw(CDC* dc, RECT cell, ItemIterator* row, bool draw);
  // TagOption: *optionValueOut (when given) receives the matched option's value. A TagBool or
  // option-indexed value outside its options raises the invalid-argument exception.
  virtual void GetText(CString* out, int* optionValueOut = nullptr) const;
  virtual void GetEditText(CString* out) const;  // through the painter when there is one
  virtual void StoreText(LPCSTR text);           // parse into the storage; no notification
  virtual void GetTextRect(RECT* out, CDC* dc, HFONT font, const RECT* cell);
  // Frees owned storage, then binds (own false) or allocates fresh storage (own true).
  virtual void SetStorage(void* bound, bool own);

  // StoreText, then the owner hears of it (composite rule, repaint, editor refresh).
  void SetText(const CString& text);
  // Through the painter's ParseEditText, then StoreText; no notification (editors).
  void ParseText(const CString& text);
  void SetPainter(ValuePainter* painter);  // takes ownership
  ValuePainter* GetPainter() const { return painter_; }

  void AddOption(LPCSTR name, int optionValue);
  void AddOptionValue(int tag, const void* data);
  PropertyValue* GetOption(int index) const;  // out of range: invalid-argument exception
  int GetOptionCount() const;
  void ClearOptions();

  char GetSeparator() const { return separator_; }
  int GetID() const { return id_; }
  int GetTag() const { return tag_; }
  void* GetStorage() const { return storage_; }
  bool OwnsStorage() const { return ownsStorage_; }
  PropertiesCtrl* GetOwner() const { return owner_; }
  void SetOwner(PropertiesCtrl* owner) { owner_ = owner; }
  const ItemIterator& GetRow() const { return row_; }
  void SetRow(const ItemIterator& row) { row_ = row; }

  // What a value needs from its control, installed by the control library (the model alone
  // has no control): the change notification and the value-type registry.
  struct OwnerHooks {
    void (*textChanged)(PropertiesCtrl* owner, const ItemIterator& row) = nullptr;
    PropertyValue* (*createValue)(PropertiesCtrl* owner, int id, int tag, void* bound) = nullptr;
  };
  static void SetOwnerHooks(const OwnerHooks& hooks);
  static const OwnerHooks& GetOwnerHooks();

  // The text as shown: GetText, or empty when it cannot be formed (an option index out of
  // range), so painting and joining never fail.
  CString DisplayText() const;

 private:
  // What the storage holds, fixed when it is allocated: tags can be renumbered afterwards (a
  // later control construction), and freeing must still use the right type.
  enum class Storage {
    None,
    CString,
    StdString,
    Bool,
    Int,
    UInt,
    Double,
    Float,
    Short,
    UShort,
    Char
  };
  static Storage StorageForTag(int tag);
  void FreeStorage();
  bool IsBoolWithoutOptions() const;
  void EnsureBoolDefaults() const;
  // Index of the first option whose text equals text (byte-wise); -1 when none.
  int FindOptionText(const CString& text) const;
  CString OptionText(int index) const;

  ItemIterator row_;
  int id_;
  int tag_;
  void* storage_ = nullptr;
  std::map<std::string, int> optionNames_;
  mutable CPtrArray options_;  // PropertyValue*, owned
  ValuePainter* painter_ = nullptr;
  bool ownsStorage_ = false;
  Storage ownedKind_ = Storage::None;
  int decimals_ = 2;
  PropertiesCtrl* owner_ = nullptr;
  char separator_ = ';';
};

// The default option texts of bool values ("False", "True"): the options bind to them.
extern const CString BoolFalseText;
extern const CString BoolTrueText;

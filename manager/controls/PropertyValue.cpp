/*
 * Keeps one property value in a typed variable behind an untyped pointer and converts it to and
 * from text. The tag decides which type the pointer is read, written and allocated as, so it has
 * to match the variable that SetStorage binds. Options are values themselves, and depending on the
 * tag the variable holds either an option's index or the number filed under its name. Entered text
 * reaches StoreText through SetText, which also informs the owner, or through ParseText, which
 * lets the painter translate it first and informs nobody.
 */
#include "PropertyValue.h"

#include <cstdio>

#include "ControlGlobals.h"

// The tags are variables, not constants, so they cannot be case labels; that is why the code below
// compares them in if chains.
int TagCString = 0, TagStdString = 0, TagBool = 0, TagInt = 0, TagUInt = 0, TagDouble = 0,
    TagFloat = 0, TagShort = 0, TagUShort = 0, TagChar = 0, TagOption = 0;
// StorageForTag, GetText and StoreText have no branch for these tags, so with tag numbers that are
// all distinct such a value gets no variable of its own and reads as empty text here.
int TagColor = 0, TagFont = 0, TagFontColor = 0, TagDate = 0, TagTime = 0, TagHotKey = 0;

namespace {

// One set of hooks serves all values. Each hook is tested before it is called, so an unset one
// simply skips its step.
PropertyValue::OwnerHooks g_hooks;

// The cast is unchecked: the caller must have compared the tag with T's type first.
template <class T>
T& As(void* p) {
  return *static_cast<T*>(p);
}

// Reads text with a scan format into the variable; a failed scan leaves it as it was.
template <class T>
void Scan(const char* text, const char* format, void* storage) {
  T v;
  // The variable is written only after a full conversion, as v has no value before. With "%d" the
  // text "12abc" stores 12, while "abc" converts nothing and keeps the old number.
  if (std::sscanf(text, format, &v) == 1) As<T>(storage) = v;
}

}  // namespace

void PropertyValue::SetOwnerHooks(const OwnerHooks& hooks) { g_hooks = hooks; }
const PropertyValue::OwnerHooks& PropertyValue::GetOwnerHooks() { return g_hooks; }

// ---- painters --------------------------------------------------------------------------------

void ValuePainter::GetEditText(CString* out) {
  if (out && value_) value_->GetText(out, nullptr);
}

void ValuePainter::GetTextRect(RECT* out, RECT cell, CDC*, HFONT) {
  // Left serves as right too, so the default is a text area of zero width at the cell's left edge.
  if (out) *out = RECT{cell.left, cell.top, cell.left, cell.bottom};
}

// ---- storage ---------------------------------------------------------------------------------

PropertyValue::~PropertyValue() {
  // Options are values too and release their own variables in turn. A bound variable belongs to
  // the caller and is left alone.
  ClearOptions();
  delete painter_;
  FreeStorage();
}

PropertyValue::Storage PropertyValue::StorageForTag(int tag) {
  // In the generic type's order: with every tag still 0 the first one wins, as for callers.
  if (tag == TagCString) return Storage::CString;
  if (tag == TagStdString) return Storage::StdString;
  if (tag == TagBool) return Storage::Bool;
  if (tag == TagInt) return Storage::Int;
  if (tag == TagUInt) return Storage::UInt;
  if (tag == TagDouble) return Storage::Double;
  if (tag == TagFloat) return Storage::Float;
  if (tag == TagShort) return Storage::Short;
  if (tag == TagUShort) return Storage::UShort;
  if (tag == TagChar) return Storage::Char;
  // An option value is kept as the int given to AddOption, so it shares the int storage.
  if (tag == TagOption) return Storage::Int;
  return Storage::None;
}

// Deletes with the type recorded at allocation instead of looking the tag up again: the tags can
// be assigned later, and delete needs the type that new used.
void PropertyValue::FreeStorage() {
  if (!ownsStorage_ || !storage_) {
    storage_ = nullptr;
    return;
  }
  switch (ownedKind_) {
    case Storage::CString:
      delete static_cast<CString*>(storage_);
      break;
    case Storage::StdString:
      delete static_cast<std::string*>(storage_);
      break;
    case Storage::Bool:
      delete static_cast<bool*>(storage_);
      break;
    case Storage::Int:
      delete static_cast<int*>(storage_);
      break;
    case Storage::UInt:
      delete static_cast<unsigned*>(storage_);
      break;
    case Storage::Double:
      delete static_cast<double*>(storage_);
      break;
    case Storage::Float:
      delete static_cast<float*>(storage_);
      break;
    case Storage::Short:
      delete static_cast<short*>(storage_);
      break;
    case Storage::UShort:
      delete static_cast<unsigned short*>(storage_);
      break;
    case Storage::Char:
      delete static_cast<unsigned char*>(storage_);
      break;
    case Storage::None:
      break;
  }
  storage_ = nullptr;
  ownedKind_ = Storage::None;
}

// With own set, bound is ignored and a new zero or empty variable is made for the current tag, so
// the tag has to be set before. A variable owned earlier is deleted, and its value is not carried
// over.
void PropertyValue::SetStorage(void* bound, bool own) {
  FreeStorage();
  ownsStorage_ = own;
  if (!own) {
    storage_ = bound;
    return;
  }
  ownedKind_ = StorageForTag(tag_);
  switch (ownedKind_) {
    case Storage::CString:
      storage_ = new CString;
      break;
    case Storage::StdString:
      storage_ = new std::string;
      break;
    case Storage::Bool:
      storage_ = new bool(false);
      break;
    case Storage::Int:
      storage_ = new int(0);
      break;  // TagOption too: no option value yet
    case Storage::UInt:
      storage_ = new unsigned(0);
      break;
    case Storage::Double:
      storage_ = new double(0.0);
      break;
    case Storage::Float:
      storage_ = new float(0.0f);
      break;
    case Storage::Short:
      storage_ = new short(0);
      break;
    case Storage::UShort:
      storage_ = new unsigned short(0);
      break;
    case Storage::Char:
      storage_ = new unsigned char(0);
      break;
    case Storage::None:
      storage_ = nullptr;
      break;
  }
}

// ---- options ---------------------------------------------------------------------------------

bool PropertyValue::IsBoolWithoutOptions() const { return tag_ == TagBool && options_.IsEmpty(); }

// Fills in the two default options on first use, index 0 for false and 1 for true, the order that
// GetText and StoreText count on. They are bound to the global texts rather than copies, so a
// changed wording shows at once.
void PropertyValue::EnsureBoolDefaults() const {
  if (!IsBoolWithoutOptions()) return;
  const CString* texts[] = {&BoolFalseText, &BoolTrueText};
  for (int i = 0; i < 2; ++i) {
    PropertyValue* option = new PropertyValue(i, TagCString);
    option->SetStorage(const_cast<CString*>(texts[i]), false);
    options_.Add(option);
  }
}

int PropertyValue::GetOptionCount() const {
  // Answers 2 for the defaults without creating them.
  return IsBoolWithoutOptions() ? 2 : options_.GetSize();
}

PropertyValue* PropertyValue::GetOption(int index) const {
  EnsureBoolDefaults();
  return static_cast<PropertyValue*>(options_.GetAt(index));  // throws when out of range
}

void PropertyValue::AddOption(LPCSTR name, int optionValue) {
  PropertyValue* option = new PropertyValue(GetOptionCount(), TagCString);
  // The storage has to exist before the text is stored, because StoreText does nothing without it.
  option->SetStorage(nullptr, true);
  option->StoreText(name ? name : "");
  // A name added again replaces its number here but still appends another option to the list.
  optionNames_[name ? name : ""] = optionValue;
  options_.Add(option);
}

void PropertyValue::AddOptionValue(int tag, const void* data) {
  if (tag_ == TagBool) {
    EnsureBoolDefaults();
    // The default pair gives way to the first option added explicitly. It is recognised by the
    // address of the bound texts, not by their wording, so added options that happen to read the
    // same are kept.
    if (options_.GetSize() == 2 &&
        static_cast<PropertyValue*>(options_[0])->GetStorage() == &BoolFalseText &&
        static_cast<PropertyValue*>(options_[1])->GetStorage() == &BoolTrueText)
      ClearOptions();
  }
  PropertyValue* option = nullptr;
  const int id = GetOptionCount();
  if (g_hooks.createValue) option = g_hooks.createValue(owner_, id, tag, const_cast<void*>(data));
  if (!option) return;        // no value type knows the tag
  option->SetOwner(nullptr);  // options draw through their row, never on their own
  options_.Add(option);
}

void PropertyValue::ClearOptions() {
  for (int i = 0; i < options_.GetSize(); ++i) delete static_cast<PropertyValue*>(options_[i]);
  options_.RemoveAll();
}

CString PropertyValue::OptionText(int index) const {
  CString text;
  // An index outside the options throws from GetOption and passes through here to the caller.
  GetOption(index)->GetText(&text, nullptr);
  return text;
}

// The comparison is exact, including case, and the first of several equal texts wins.
int PropertyValue::FindOptionText(const CString& text) const {
  for (int i = 0; i < GetOptionCount(); ++i)
    if (OptionText(i) == text) return i;
  return -1;
}

// ---- text ------------------------------------------------------------------------------------

void PropertyValue::GetText(CString* out, int* optionValueOut) const {
  if (!out) return;
  // Cleared first, so every path that finds nothing to show leaves an empty text.
  out->Empty();
  if (!storage_) return;
  void* s = storage_;
  const int t = tag_;
  if (t == TagCString) {
    *out = As<CString>(s);
  } else if (t == TagStdString) {
    *out = CString(As<std::string>(s));
  } else if (t == TagBool) {
    *out = OptionText(As<bool>(s) ? 1 : 0);
  } else if (t == TagInt) {
    // With options the number is an index, so 1 shows the text of the second option; without them
    // it is printed as digits.
    if (!options_.IsEmpty())
      *out = OptionText(As<int>(s));
    else
      out->Format("%d", As<int>(s));
  } else if (t == TagUInt) {
    if (!options_.IsEmpty())
      *out = OptionText(static_cast<int>(As<unsigned>(s)));
    else
      out->Format("%u", As<unsigned>(s));
  } else if (t == TagDouble) {
    // The asterisk takes the precision from decimals_: with 2, the value 3.14159 reads "3.14".
    out->Format("%.*lf", decimals_, As<double>(s));
  } else if (t == TagFloat) {
    out->Format("%.*f", decimals_, static_cast<double>(As<float>(s)));
  } else if (t == TagShort) {
    out->Format("%hd", As<short>(s));
  } else if (t == TagUShort) {
    out->Format("%hu", As<unsigned short>(s));
  } else if (t == TagChar) {
    const unsigned char c = As<unsigned char>(s);
    if (c) *out = CString(static_cast<char>(c));  // no character (0) reads as no text
  } else if (t == TagOption) {
    // Searches the names by number, as the variable holds an option's number and not its index. An
    // unknown number leaves the text empty and optionValueOut unwritten.
    for (const auto& named : optionNames_) {
      if (named.second != As<int>(s)) continue;
      *out = CString(named.first);
      if (optionValueOut) *optionValueOut = named.second;
      break;
    }
  }
}

void PropertyValue::GetEditText(CString* out) const {
  if (painter_)
    painter_->GetEditText(out);
  else
    GetText(out, nullptr);
}

// Writes the variable without telling the owner. Text that fits no option or number leaves the old
// value in place.
void PropertyValue::StoreText(LPCSTR textIn) {
  if (!storage_) return;
  const char* text = textIn ? textIn : "";
  // Scanning an empty text fails and would keep the old number, so the numeric branches store zero
  // for it themselves.
  const bool empty = *text == 0;
  void* s = storage_;
  const int t = tag_;
  if (t == TagCString) {
    As<CString>(s) = text;
  } else if (t == TagStdString) {
    As<std::string>(s) = text;
  } else if (t == TagBool) {
    int i = FindOptionText(text);
    // Index 1 means true and any other match false, the reverse of the lookup in GetText.
    if (i >= 0) As<bool>(s) = i == 1;
  } else if (t == TagInt || t == TagUInt) {
    if (!options_.IsEmpty()) {
      int i = FindOptionText(text);
      if (i < 0) return;
      if (t == TagInt)
        As<int>(s) = i;
      else
        As<unsigned>(s) = static_cast<unsigned>(i);
    } else if (empty) {
      if (t == TagInt)
        As<int>(s) = 0;
      else
        As<unsigned>(s) = 0;
    } else if (t == TagInt) {
      Scan<int>(text, "%d", s);
    } else {
      Scan<unsigned>(text, "%u", s);
    }
  } else if (t == TagDouble) {
    if (empty)
      As<double>(s) = 0.0;
    else
      Scan<double>(text, "%lf", s);
  } else if (t == TagFloat) {
    if (empty)
      As<float>(s) = 0.0f;
    else
      Scan<float>(text, "%f", s);
  } else if (t == TagShort) {
    if (empty)
      As<short>(s) = 0;
    else
      Scan<short>(text, "%hd", s);
  } else if (t == TagUShort) {
    if (empty)
      As<unsigned short>(s) = 0;
    else
      Scan<unsigned short>(text, "%hu", s);
  } else if (t == TagChar) {
    // Only the first character counts: "AB" stores the code of A.
    As<unsigned char>(s) = static_cast<unsigned char>(*text);  // empty: 0
  } else if (t == TagOption) {
    auto found = optionNames_.find(text);
    if (found != optionNames_.end()) As<int>(s) = found->second;
  }
}

CString PropertyValue::DisplayText() const {
  CString text;
  // The exception is caught by pointer, as MFC throws it, and has to be released with its own
  // Delete.
  try {
    GetText(&text, nullptr);
  } catch (CException* e) {
    // An option index outside the options (the owner's variable out of range): nothing shown.
    e->Delete();
    text.Empty();
  }
  return text;
}

void PropertyValue::SetText(const CString& text) {
  StoreText(text);
  // Called after storing, so a handler that reads the value sees the new one. The call is made
  // even when the text was rejected and the value did not change.
  if (owner_ && g_hooks.textChanged) g_hooks.textChanged(owner_, row_);
}

void PropertyValue::ParseText(const CString& text) {
  // Starts as a copy, so a painter that leaves it untouched has the original text stored.
  CString parsed = text;
  if (painter_) painter_->ParseEditText(&parsed, text);
  StoreText(parsed);
}

void PropertyValue::SetPainter(ValuePainter* painter) {
  // Setting the same painter again must return here, or the next line would delete the object
  // about to be kept. Otherwise the value takes ownership, and null just removes the old painter.
  if (painter == painter_) return;
  delete painter_;
  painter_ = painter;
  if (painter_) painter_->SetValue(this);
}

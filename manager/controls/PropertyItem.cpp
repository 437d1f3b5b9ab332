#include "PropertyItem.h"

#include "ControlGlobals.h"
#include "PropertyValue.h"

IMPLEMENT_DYNAMIC(KVLPropertyItem, CObject)

namespace {

KVLPropertyItem::LayoutStaleHandler g_layoutStale = nullptr;

COLORREF WindowTextColor() {
#ifdef _WIN32
  return GetSysColor(COLOR_WINDOWTEXT);
#else
  return 0x000000;
#endif
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Leading white space off; a lead byte of a double-byte character is never white space, and
// its trail byte is not looked at, so only single-byte blanks are removed.
CString TrimLeading(const CString& text) {
  int i = 0;
  while (i < text.GetLength() && IsBlank(text[i])) ++i;
  return text.Mid(i);
}

// Position of sep in text, stepping over double-byte characters so a trail byte that happens
// to equal the separator is not taken for it. -1 when absent.
int FindSeparator(const CString& text, char sep) {
  for (int i = 0; i < text.GetLength(); ++i) {
    if (text[i] == sep) return i;
#ifdef _WIN32
    if (IsDBCSLeadByte(static_cast<BYTE>(text[i])) && i + 1 < text.GetLength()) ++i;
#endif
  }
  return -1;
}

CString ValueText(const PropertyValue* value) { return value ? value->DisplayText() : CString(); }

// Hands the parts of text to the direct children of the row, in order.
void SplitIntoChildren(ItemList* children, const CString& text, char sep) {
  CString rest = text;
  ItemCursor child(children);
  while (!child.AtEnd()) {
    PropertyValue* value = child.GetItem()->GetValue();
    rest = TrimLeading(rest);
    int at = rest.IsEmpty() ? -1 : FindSeparator(rest, sep);
    if (at < 0) {
      if (value) value->SetText(rest);
      return;
    }
    if (value) value->SetText(rest.Left(at));
    rest = rest.Mid(at + 1);
    child.Next();
  }
  // More parts than children: the remainder is dropped.
}

}  // namespace

KVLPropertyItem::KVLPropertyItem(int id) : id_(id), textColor_(WindowTextColor()) {}

KVLPropertyItem::~KVLPropertyItem() { delete value_; }

void KVLPropertyItem::SetLayoutStaleHandler(LayoutStaleHandler handler) { g_layoutStale = handler; }

void KVLPropertyItem::SetValue(PropertyValue* value) {
  if (value == value_) return;
  delete value_;
  value_ = value;
}

void KVLPropertyItem::SetLineCount(int lines) {
  lineCount_ = lines;
  if (owner_ && g_layoutStale) g_layoutStale(owner_);
}

void KVLPropertyItem::Release() {
  if (--refCount_ <= 0) delete this;
}

int KVLPropertyItem::GetIndent(ItemIterator it) {
  if (level_ == 0) return 0;
  return (it.HasChildren() ? level_ : level_ - 1) * (TextMargin + 9);
}

// GetNameRect, GetCheckBoxRect, Draw, OnSetCursor and OnClick are the list window's side of a
// row: ItemKinds.cpp (HeadlessDrawing.cpp where there are no windows).

void KVLPropertyItem::UpdateFromChildren(ItemIterator it) {
  ItemList* children = it.GetChildList();
  if (!value_ || !children) return;
  const char sep = value_->GetSeparator();
  CString joined;
  bool first = true;
  for (ItemCursor child(children); !child.AtEnd(); child.Next()) {
    if (!first) {
      joined += sep;
      joined += ' ';
    }
    joined += ValueText(child.GetItem()->GetValue());
    first = false;
  }
  value_->SetText(joined);
}

void ApplyCompositeRule(ItemIterator it, bool* guard) {
  KVLPropertyItem* item = it.GetItem();
  if (!item || (guard && *guard)) return;
  bool localGuard = false;
  bool* flag = guard ? guard : &localGuard;
  *flag = true;
  PropertyValue* value = item->GetValue();
  if (value && it.HasChildren()) {
    SplitIntoChildren(it.GetChildList(), ValueText(value), value->GetSeparator());
    item->UpdateFromChildren(it);
  }
  if (it.HasParent()) {
    ItemIterator parent;
    it.GetParent(&parent);
    if (KVLPropertyItem* up = parent.GetItem()) up->UpdateFromChildren(parent);
  }
  *flag = false;
}

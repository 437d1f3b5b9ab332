// The drawing side of rows and values where there are no windows (the model built natively for
// the sanitizers): rows have their indent as geometry and nothing draws.
#include "PropertyItem.h"
#include "PropertyValue.h"
#include "ControlGlobals.h"

void KVLPropertyItem::GetNameRect(RECT* out, const RECT* row, ItemIterator it) {
  if (!out || !row) return;
  *out = *row;
  out->left += GetIndent(it);
}

void KVLPropertyItem::GetCheckBoxRect(RECT* out, const RECT* row, ItemIterator it) {
  if (!out || !row) return;
  GetNameRect(out, row, it);
  out->right = out->left;
  out->left -= row->bottom - row->top;
}

void KVLPropertyItem::Draw(CDC*, RECT, ItemIterator) {}
bool KVLPropertyItem::OnSetCursor(POINT*, RECT*, ItemIterator) { return false; }
void KVLPropertyItem::OnClick(ItemIterator*, POINT*, RECT*) {}

void PropertyValue::Draw(CDC*, RECT, ItemIterator*, bool) {}

void PropertyValue::GetTextRect(RECT* out, CDC*, HFONT, const RECT* cell) {
  if (!out || !cell) return;
  *out = RECT{cell->left + TextMargin, cell->top, cell->left + TextMargin, cell->bottom};
}

// Drawing of values in their cells, and the two painters.
#include "ControlGlobals.h"
#include "PropertiesCtrl.h"
#include "PropertyItem.h"
#include "PropertyLook.h"
#include "PropertyValue.h"
#include "ValuePainters.h"
#include "afxdc.h"

// Hands the question to the painter when there is one. Otherwise the width is that of DisplayText,
// measured with font selected for the moment. A null font measures with whatever dc has selected,
// and a null dc gives a zero width after the left margin.
void PropertyValue::GetTextRect(RECT* out, CDC* dc, HFONT font, const RECT* cell) {
  if (!out || !cell) return;
  if (painter_) {
    painter_->GetTextRect(out, *cell, dc, font);
    return;
  }
  int width = 0;
  if (dc) {
    HGDIOBJ old = font ? dc->SelectObject(font) : nullptr;
    width = dc->GetTextExtent(DisplayText()).cx;
    if (old) dc->SelectObject(old);
  }
  *out = RECT{cell->left + TextMargin, cell->top, cell->left + TextMargin + width, cell->bottom};
}

void PropertyValue::Draw(CDC* dc, RECT cell, ItemIterator*, bool draw) {
  if (!draw || !dc) return;
  RECT text;
  GetTextRect(&text, dc, nullptr, &cell);
  // Only the left edge of the measured rectangle matters here. Stretching it to the cell's right
  // edge makes the ellipsis appear where the cell ends.
  text.right = cell.right;
  const CString shown = DisplayText();
  if (shown.IsEmpty()) return;
  dc->DrawText(shown, &text, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}

namespace {

// A null answer, from a missing row, item, owner or look, makes both painters draw nothing.
PropertyLook* LookOfRow(ItemIterator* row) {
  KVLPropertyItem* item = row ? row->GetItem() : nullptr;
  return item && item->GetOwner() ? item->GetOwner()->GetLook() : nullptr;
}

bool RowEnabled(ItemIterator* row) {
  KVLPropertyItem* item = row ? row->GetItem() : nullptr;
  return !item || item->IsEnabled();
}

}  // namespace

// Stacks the options in equal bands of the cell. A cell 60 high with 3 options gives bands of 20
// and buttons 16 square; at height 50 the bands are 16 and the last 2 pixels stay unused.
void RadioValuePainter::Draw(CDC* dc, RECT cell, ItemIterator* row, bool) {
  PropertyLook* look = LookOfRow(row);
  if (!dc || !value_ || !look) return;
  const int n = value_->GetOptionCount();
  if (n < 1) return;
  const int band = (cell.bottom - cell.top) / n;
  // TagOption values report the option value; the others report 0, marking band 0.
  int marked = 0;
  CString ignored;
  try {
    value_->GetText(&ignored, &marked);
  } catch (CException* e) {
    // An option index out of range must not break painting, so the exception ends here. Framework
    // exceptions caught by pointer are released with Delete.
    e->Delete();
  }
  for (int i = 0; i < n; ++i) {
    const long top = cell.top + i * band;
    const long side = band - 4;
    RECT box = {cell.left + TextMargin - 1, top + 2, cell.left + TextMargin - 1 + side,
                top + 2 + side};
    look->DrawRadioButton(dc, &box, i == marked, RowEnabled(row));
    CString text;
    value_->GetOption(i)->GetText(&text, nullptr);
    RECT label = {box.right + TextMargin, top, cell.right, top + band};
    dc->DrawText(text, &label, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
  }
}

void BoolValuePainter::Draw(CDC* dc, RECT cell, ItemIterator* row, bool) {
  PropertyLook* look = LookOfRow(row);
  if (!dc || !value_ || !look) return;
  CString text;
  try {
    value_->GetEditText(&text);
  } catch (CException* e) {
    e->Delete();
  }
  const long side = cell.bottom - cell.top - 4;
  RECT box = {cell.left + TextMargin, cell.top + 2, cell.left + TextMargin + side,
              cell.top + 2 + side};
  // The tick depends on the text, not on the stored value: text other than BoolTrueText draws an
  // unticked box.
  look->DrawCheckBox(dc, &box, text == BoolTrueText, RowEnabled(row));
}

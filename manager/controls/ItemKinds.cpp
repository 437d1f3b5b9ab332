/*
 * Measures and paints the rows of a property list and handles the mouse on link rows. Each Draw
 * takes the column widths from the owning control, its name area from GetNameRect and the
 * backgrounds, grid lines and glyphs from the owner's look; without a device context or a look it
 * paints nothing. The link row writes its own text, and its cursor and click tests share one area
 * function, so both agree on what can be clicked.
 */
#include "ItemKinds.h"

#include "ControlGlobals.h"
#include "PropertiesCtrl.h"
#include "PropertyLook.h"
#include "PropertyValue.h"
#include "RegisteredMessages.h"

IMPLEMENT_DYNAMIC(KVLCategoryItem, KVLPropertyItem)
IMPLEMENT_DYNAMIC(KVLSubCategoryItem, KVLCategoryItem)
IMPLEMENT_DYNAMIC(KVLHotLinkItem, KVLPropertyItem)

namespace {

struct Columns {
  int m = 16;   // margin width
  int w = 150;  // name column width
};

Columns ColumnsOf(const KVLPropertyItem& item) {
  Columns c;
  if (PropertiesCtrl* owner = item.GetOwner()) {
    c.m = owner->GetMarginWidth();
    c.w = owner->GetNameColumnWidth();
  }
  return c;
}

bool OwnerFocused(const KVLPropertyItem& item) {
  return item.GetOwner() && item.GetOwner()->IsFocused();
}

bool RowHasChildren(const KVLPropertyItem& item, const ItemIterator& it) {
  return item.GetOwner() ? item.GetOwner()->HasChildren(it) : it.HasChildren();
}

PropertyLook* LookOf(const KVLPropertyItem& item) {
  return item.GetOwner() ? item.GetOwner()->GetLook() : nullptr;
}

RECT Narrowed(RECT r, int by) {
  r.left += by;
  r.right -= by;
  return r;
}

// The list font with underline; null without an owner.
HFONT CreateUnderlinedListFont(const KVLPropertyItem& item) {
  if (!item.GetOwner()) return nullptr;
  LOGFONTA lf = {};
  if (!::GetObjectA(item.GetOwner()->GetListFont(), sizeof lf, &lf)) return nullptr;
  lf.lfUnderline = TRUE;
  // The caller owns this font and must delete it, after selecting it out of its device context.
  return ::CreateFontIndirectA(&lf);
}

}  // namespace

// Centres the box in the row's height: a row from 0 to 20 gives top 6 and bottom 15. With m = 16 a
// top-level box runs from 4 to 13; deeper ones start right of the margin and move TextMargin + 9
// further per level.
RECT ExpandGlyphBox(const RECT& row, int level, int m) {
  RECT box;
  box.top = row.top + (row.bottom - row.top) / 2 - 4;
  box.bottom = box.top + 9;
  if (level == 0) {
    box.left = m - 12;
    box.right = m - 3;
  } else {
    box.left = m + TextMargin + 1 + (level - 1) * (TextMargin + 9);
    box.right = box.left + 9;
  }
  return box;
}

// ---- the property row ------------------------------------------------------------------------

void KVLPropertyItem::GetNameRect(RECT* out, const RECT* row, ItemIterator it) {
  if (!out || !row) return;
  // The indent moves only the left edge, so the right edges line up across levels. With margin 16,
  // name width 150 and row left 0, an indent of 20 gives 37..167 instead of 17..167.
  const Columns c = ColumnsOf(*this);
  *out =
      RECT{row->left + c.m + 1 + GetIndent(it), row->top, row->left + c.m + 1 + c.w, row->bottom};
}

void KVLPropertyItem::GetCheckBoxRect(RECT* out, const RECT* row, ItemIterator it) {
  if (!out || !row) return;
  RECT name;
  GetNameRect(&name, row, it);
  const long side = row->bottom - row->top;
  *out = RECT{name.left - side, row->top, name.left, row->bottom};
}

void KVLPropertyItem::Draw(CDC* dc, RECT row, ItemIterator it) {
  PropertyLook* look = LookOf(*this);
  if (!dc || !look) return;
  const Columns c = ColumnsOf(*this);
  RECT name;
  GetNameRect(&name, &row, it);
  COLORREF nameColor = GetTextColor(), valueColor = GetTextColor();
  // Selection overrides the item's own colour, but only the name turns to highlight text, and only
  // while the owner has the focus.
  if (IsSelected()) {
    nameColor =
        OwnerFocused(*this) ? ::GetSysColor(COLOR_HIGHLIGHTTEXT) : ::GetSysColor(COLOR_WINDOWTEXT);
    valueColor = ::GetSysColor(COLOR_WINDOWTEXT);
  }
  const COLORREF before = dc->SetTextColor(nameColor);
  // The full column without the indent, so the background also covers the space left of an
  // indented name.
  RECT nameColumn = {row.left + c.m + 1, row.top, row.left + c.m + 1 + c.w, row.bottom};
  look->DrawNameBackground(dc, &nameColumn, it);
  if (RowHasChildren(*this, it)) look->DrawExpandGlyph(dc, &row, it);
  // Starts one pixel past the name's right edge (168 after 167 with the default widths), which
  // keeps that pixel column free for the divider.
  RECT cell = {row.left + c.m + c.w + 2, row.top, row.right, row.bottom};
  look->FillBackground(dc, &cell);
  // Comes after both fills, which could otherwise paint over the lines.
  look->DrawGridLines(dc, &row, &name, it);
  CRgn clip;
  clip.CreateRectRgn(c.m, name.top, name.right, name.bottom);
  dc->SelectClipRgn(&clip);
  RECT text = Narrowed(name, TextMargin);
  look->DrawPropertyName(dc, &text, it);
  // The clip keeps a long name out of the value cell and must be lifted before the value is drawn
  // there.
  dc->SelectClipRgn(nullptr);
  dc->SetTextColor(valueColor);
  if (PropertyValue* value = GetValue()) {
    ItemIterator self(it);
    if (ValuePainter* painter = value->GetPainter())
      painter->Draw(dc, cell, &self, true);
    else
      value->Draw(dc, cell, &self, true);
  }
  dc->SetTextColor(before);
}

bool KVLPropertyItem::OnSetCursor(POINT*, RECT*, ItemIterator) { return false; }

void KVLPropertyItem::OnClick(ItemIterator*, POINT*, RECT*) {}

// ---- categories ------------------------------------------------------------------------------

KVLCategoryItem::KVLCategoryItem(int id, const CString& name, int imageIndex)
    : KVLPropertyItem(id), imageIndex_(imageIndex) {
  SetName(name);
}

void KVLCategoryItem::GetNameRect(RECT* out, const RECT* row, ItemIterator it) {
  if (!out || !row) return;
  const Columns c = ColumnsOf(*this);
  PropertyLook* look = LookOf(*this);
  // Without a limit the heading runs to the row's right end; a missing look counts as limited.
  const bool limit = !look || look->LimitCategoryName();
  *out = RECT{row->left + c.m + 1, row->top, limit ? row->left + c.m + 1 + c.w : row->right,
              row->bottom};
}

void KVLCategoryItem::Draw(CDC* dc, RECT row, ItemIterator it) {
  PropertyLook* look = LookOf(*this);
  if (!dc || !look) return;
  const Columns c = ColumnsOf(*this);
  const COLORREF before = dc->SetTextColor(GetTextColor());
  const COLORREF nameColor =
      IsSelected() && OwnerFocused(*this) ? ::GetSysColor(COLOR_HIGHLIGHTTEXT) : GetTextColor();
  if (RowHasChildren(*this, it)) look->DrawExpandGlyph(dc, &row, it);
  // Begins right of the margin, so a top-level glyph drawn just before stays visible.
  look->DrawCategoryBackground(dc, row.left + c.m + 1, row.top, row.right, row.bottom, it);
  RECT name;
  GetNameRect(&name, &row, it);
  look->DrawGridLines(dc, &row, &name, it);
  RECT text = Narrowed(name, TextMargin);
  dc->SetTextColor(nameColor);
  look->DrawCategoryName(dc, &text, it);
  dc->SetTextColor(before);
}

int KVLSubCategoryItem::GetIndent(ItemIterator) { return GetLevel() * (TextMargin + 9); }

void KVLSubCategoryItem::GetNameRect(RECT* out, const RECT* row, ItemIterator it) {
  if (!out || !row) return;
  const Columns c = ColumnsOf(*this);
  PropertyLook* look = LookOf(*this);
  const bool limit = !look || look->LimitCategoryName();
  *out = RECT{row->left + GetIndent(it) + c.m + 1, row->top, limit ? c.m + c.w + 1 : row->right,
              row->bottom};
}

void KVLSubCategoryItem::Draw(CDC* dc, RECT row, ItemIterator it) {
  PropertyLook* look = LookOf(*this);
  if (!dc || !look) return;
  const Columns c = ColumnsOf(*this);
  RECT name;
  GetNameRect(&name, &row, it);
  look->DrawSubCategoryBackground(dc, row.left + c.m + 1, row.top, row.right, row.bottom, it);
  look->DrawGridLines(dc, &row, &name, it);
  const COLORREF nameColor =
      IsSelected() && OwnerFocused(*this) ? ::GetSysColor(COLOR_HIGHLIGHTTEXT) : GetTextColor();
  const COLORREF before = dc->SetTextColor(nameColor);
  RECT text = Narrowed(name, TextMargin);
  look->DrawSubCategoryName(dc, &text, it);
  // Drawn last, unlike in a category: a nested row's glyph lies right of the margin, where the
  // background would cover it.
  if (RowHasChildren(*this, it)) look->DrawExpandGlyph(dc, &row, it);
  dc->SetTextColor(before);
}

// ---- hot links -------------------------------------------------------------------------------

KVLHotLinkItem::KVLHotLinkItem(int id) : KVLPropertyItem(id) { SetTextColor(0xFF0000); }

void KVLHotLinkItem::Draw(CDC* dc, RECT row, ItemIterator it) {
  PropertyLook* look = LookOf(*this);
  if (!dc || !look) return;
  const Columns c = ColumnsOf(*this);
  RECT name;
  GetNameRect(&name, &row, it);
  look->DrawGridLines(dc, &row, &name, it);
  // The selected row is filled across both columns, as a link draws no value cell.
  if (GetOwner() && GetOwner()->GetSelectedItem() == it) {
    RECT fill = {row.left + c.m + 1, row.top, row.right, row.bottom};
    look->DrawNameBackground(dc, &fill, it);
  }
  HFONT underlined = CreateUnderlinedListFont(*this);
  // Selected before the text is measured, so the width below is that of the underlined font.
  HGDIOBJ oldFont = underlined ? dc->SelectObject(underlined) : nullptr;
  RECT text = Narrowed(name, 3);
  text.bottom -= 1;
  COLORREF color = GetTextColor();
  if (IsSelected())
    color =
        OwnerFocused(*this) ? ::GetSysColor(COLOR_HIGHLIGHTTEXT) : ::GetSysColor(COLOR_WINDOWTEXT);
  const COLORREF oldColor = dc->SetTextColor(color);
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  const CString label = GetName();
  // Text that fits is right-aligned, which is where GetHotLinkArea expects it; longer text starts
  // at the left and ends in an ellipsis.
  const bool fits = dc->GetTextExtent(label).cx <= text.right - text.left;
  dc->DrawText(
      label, &text,
      fits ? DT_SINGLELINE | DT_VCENTER | DT_RIGHT : DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
  dc->SetBkMode(oldMode);
  dc->SetTextColor(oldColor);
  // GDI does not delete a font that is still selected, hence the order.
  if (oldFont) dc->SelectObject(oldFont);
  if (underlined) ::DeleteObject(underlined);
}

// Measures the name in the font Draw uses and counts back from the right edge: a right edge of 164
// and 100 pixels of text give 64..164. row must not be null, since GetNameRect would then leave
// name unset.
RECT KVLHotLinkItem::GetHotLinkArea(const RECT* row, ItemIterator it) {
  RECT name;
  GetNameRect(&name, row, it);
  RECT area = Narrowed(name, 3);
  int width = 0;
  PropertiesCtrl* owner = GetOwner();
  // Without a window to measure in, the width stays 0 and the area is empty, so no point hits it.
  if (owner && owner->GetListWnd()->m_hWnd) {
    CClientDC dc(owner->GetListWnd());
    HFONT underlined = CreateUnderlinedListFont(*this);
    HGDIOBJ old = underlined ? dc.SelectObject(underlined) : nullptr;
    width = dc.GetTextExtent(GetName()).cx;
    if (old) dc.SelectObject(old);
    if (underlined) ::DeleteObject(underlined);
  }
  area.left = area.right - width;
  return area;
}

bool KVLHotLinkItem::OnSetCursor(POINT* pt, RECT* row, ItemIterator it) {
  if (!pt || !row || !IsEnabled()) return false;
  RECT area = GetHotLinkArea(row, it);
  if (!::PtInRect(&area, *pt)) return false;
  ::SetCursor(LoadControlCursor(IDC_HOTLINK_HAND));
  return true;
}

void KVLHotLinkItem::OnClick(ItemIterator* it, POINT* pt, RECT* row) {
  if (!it || !pt || !row || !GetOwner()) return;
  RECT area = GetHotLinkArea(row, *it);
  if (!::PtInRect(&area, *pt)) return;
  // Posted, not sent: the click finishes before the owner acts. The receiver deletes the copy.
  ItemIterator* copy = new ItemIterator(*it);
  if (!GetOwner()->PostMessage(WM_KVLHOTLINK_CLICKED, reinterpret_cast<WPARAM>(copy), 0))
    delete copy;
}

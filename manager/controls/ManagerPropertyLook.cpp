/*
 * Paints the manager's lists in fixed colours: fills, frames, the expand triangle and the lines
 * around a row. The triangle is placed from the owner's margin width and the item's level, while
 * LinesFor decides from the item's id and level which lines a row gets. A row without an item gets
 * neither.
 */
#include "ManagerPropertyLook.h"

#include "ItemKinds.h"
#include "ManagerRowLines.h"
#include "PropertiesCtrl.h"

namespace {

void Frame(CDC* dc, const RECT* rect, COLORREF color) {
  CBrush brush(color);
  dc->FrameRect(rect, &brush);
}

}  // namespace

void ManagerPropertyLook::FillBackground(CDC* dc, const RECT* rect) {
  dc->FillSolidRect(rect, kBackground);  // leaves the background colour set to it
}

// In the background colour, so the frame blends into the fill.
void ManagerPropertyLook::DrawFrame(CDC* dc, const RECT* windowRect) {
  Frame(dc, windowRect, kBackground);
}

void ManagerPropertyLook::DrawHelpBackground(CDC* dc, const RECT* rect) {
  Fill(dc, rect, kBackground);
  Frame(dc, rect, kBorder);
}

void ManagerPropertyLook::DrawCategoryBackground(CDC* dc, int left, int top, int right, int bottom,
                                                 ItemIterator) {
  const RECT r = {left, top, right, bottom};
  Fill(dc, &r, kDark);
}

void ManagerPropertyLook::DrawExpandGlyph(CDC* dc, const RECT* row, ItemIterator it) {
  KVLPropertyItem* item = it.GetItem();
  if (!dc || !row || !item) return;
  const int margin = owner_ ? owner_->GetMarginWidth() : 16;
  int right = row->left + margin - 4;
  const int level = item->GetLevel();
  // With margin 16, row left 0 and a row from 0 to 20, level 0 puts the square at x 5, y 7; level
  // 1 moves it to x 20 and level 2 to x 30.
  if (level > 0) right += (level - 1) * 10 + 15;
  const int left = right - 7;
  const int top = row->top + (row->bottom - row->top) / 2 - 3;
  const bool selectedSub = item->IsSelected() && item->IsKindOf(RUNTIME_CLASS(KVLSubCategoryItem));
  CPen pen(PS_SOLID, 1, selectedSub ? ::GetSysColor(COLOR_HIGHLIGHTTEXT) : 0x000000);
  CBrush brush(kGlyphFill);
  CPen* oldPen = dc->SelectObject(&pen);
  CBrush* oldBrush = dc->SelectObject(&brush);
  // In the 7 x 7 square: pointing down when expanded, right when collapsed.
  POINT points[3];
  if (item->IsExpanded()) {
    points[0] = {left, top};
    points[1] = {left + 6, top};
    points[2] = {left + 3, top + 6};
  } else {
    points[0] = {left, top};
    points[1] = {left, top + 6};
    points[2] = {left + 6, top + 3};
  }
  dc->Polygon(points, 3);
  // The old objects go back before pen and brush are destroyed, as GDI does not delete selected
  // ones.
  dc->SelectObject(oldBrush);
  dc->SelectObject(oldPen);
}

void ManagerPropertyLook::DrawGridLines(CDC* dc, const RECT* row, const RECT* nameRect,
                                        ItemIterator it) {
  KVLPropertyItem* item = it.GetItem();
  if (!dc || !row || !nameRect || !item) return;
  // For example, id 109 gets no lines, 107 and 200 get a dark bottom line, and 250 a light one.
  const manager_look::RowLines lines = manager_look::LinesFor(item->GetID(), item->GetLevel());
  if (!lines.any) return;
  Line(dc, lines.bottomDark ? kDark : kLight, row->left, row->bottom, row->right, row->bottom);
  if (lines.topLight) Line(dc, kLight, row->left, row->top, row->right, row->top);
  if (lines.nameDivider)
    Line(dc, kLight, nameRect->right, nameRect->top, nameRect->right, nameRect->bottom);
  // The sides come last, so they stay dark where they meet the light lines.
  Line(dc, kDark, row->left, row->top, row->left, row->bottom);
  Line(dc, kDark, row->right - 1, row->top, row->right - 1, row->bottom);
}

/*
 * Draws the parts of a property list for two appearances on top of a shared base. A caller passes
 * a device context, a rectangle and often an ItemIterator; the look resolves the iterator to its
 * item and picks colours from the item's selection, the owner's settings and the focus. Colours
 * are read from the owner at each call, with fallbacks when there is none, so a changed setting
 * shows at the next paint. Glyphs and buttons go to the theme wrapper first and are drawn in the
 * classic style only when it reports that it drew nothing. Backgrounds have to be painted before
 * the names, because texts are drawn transparently over them.
 */
#include "PropertyLook.h"

#include "ColorShading.h"
#include "ItemKinds.h"
#include "PropertiesCtrl.h"

namespace {

// The list font made bold (same face, FW_BOLD); null without a font.
HFONT CreateBoldFont(HFONT base) {
  // The caller owns the returned font and has to delete it; the base font is only read.
  LOGFONTA lf = {};
  if (!base || !::GetObjectA(base, sizeof lf, &lf)) return nullptr;
  lf.lfWeight = FW_BOLD;
  return ::CreateFontIndirectA(&lf);
}

// Draws text in the bold list font, transparent, single line, vertically centred, ellipsis.
void DrawBoldName(CDC* dc, PropertiesCtrl* owner, const CString& text, RECT rect, UINT format) {
  // A new font is made for each call, so a change of the list font needs no cache to be reset. If
  // none can be made, the text is drawn in whatever font the DC already holds.
  HFONT bold = CreateBoldFont(owner ? owner->GetListFont() : nullptr);
  HGDIOBJ old = bold ? dc->SelectObject(bold) : nullptr;
  const int mode = dc->SetBkMode(TRANSPARENT);
  dc->DrawText(text, &rect, format);
  dc->SetBkMode(mode);
  // The old font goes back first: GDI does not delete a font properly while it is still selected
  // into a DC.
  if (old) dc->SelectObject(old);
  if (bold) ::DeleteObject(bold);
}

// FrameRect draws its border one unit wide inside the rectangle, so the frame covers pixels that a
// fill of the same rectangle would also cover; fill first, then frame.
void FrameIn(CDC* dc, const RECT* rect, COLORREF color) {
  CBrush brush(color);
  dc->FrameRect(rect, &brush);
}

}  // namespace

// ---- PropertyLook ----------------------------------------------------------------------------

COLORREF PropertyLook::GetBackgroundColor() {
  return owner_ ? owner_->GetWindowColor() : ::GetSysColor(COLOR_WINDOW);
}

COLORREF PropertyLook::CategoryColor() const {
  // The fallback is the same grey that PropertyListWnd starts with as its category colour.
  return owner_ ? owner_->GetCategoryColor() : 0xC0C0C0;
}

bool PropertyLook::Focused() const { return owner_ && owner_->IsFocused(); }

void PropertyLook::Fill(CDC* dc, const RECT* rect, COLORREF color) {
  // Read before the fill, because FillSolidRect replaces the DC's background colour.
  const COLORREF old = dc->GetBkColor();
  dc->FillSolidRect(rect, color);
  dc->SetBkColor(old);
}

// LineTo leaves out the end point, so x1 and y1 are exclusive like the right and bottom of a RECT:
// a line from x 2 to x 7 paints pixels 2 to 6.
void PropertyLook::Line(CDC* dc, COLORREF color, int x0, int y0, int x1, int y1) {
  CPen pen(PS_SOLID, 1, color);
  CPen* old = dc->SelectObject(&pen);
  dc->MoveTo(x0, y0);
  dc->LineTo(x1, y1);
  // The pen is a local object, so it has to leave the DC before its destructor deletes it.
  dc->SelectObject(old);
}

// A selected row has the selection colour only while the control has the focus and falls back to
// the category colour otherwise. An iterator without an item gets the plain background.
COLORREF PropertyLook::RowFillColor(ItemIterator it) {
  KVLPropertyItem* item = it.GetItem();
  if (item && item->IsSelected()) return Focused() ? owner_->GetSelectionColor() : CategoryColor();
  return GetBackgroundColor();
}

void PropertyLook::DrawNameText(CDC* dc, const CString& text, RECT rect) {
  const int mode = dc->SetBkMode(TRANSPARENT);
  dc->DrawText(text, &rect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
  dc->SetBkMode(mode);
}

// Draws the item's name in bold on the first line and the help text, wrapped at word ends, below
// it in the DC's current font. Without a selected item nothing is drawn.
void PropertyLook::DrawHelpText(CDC* dc, int left, int top, int right, int bottom,
                                ItemIterator selected) {
  KVLPropertyItem* item = selected.GetItem();
  if (!dc || !item) return;
  RECT r = {left, top, right, bottom};
  DrawBoldName(dc, owner_, item->GetName(), r, DT_SINGLELINE | DT_TOP);
  int nameHeight = 0;
  {
    // DrawBoldName has already put the DC's own font back, so the list font is selected again just
    // to measure the height of the name line.
    HGDIOBJ old = owner_ ? dc->SelectObject(owner_->GetListFont()) : nullptr;
    nameHeight = dc->GetTextExtent(item->GetName()).cy;
    if (old) dc->SelectObject(old);
  }
  // With top at 100 and a name 13 pixels high, the help text starts at 116.
  r.top += nameHeight + 3;
  const int mode = dc->SetBkMode(TRANSPARENT);
  dc->DrawText(*item->GetHelp(), &r, DT_WORDBREAK);
  dc->SetBkMode(mode);
}

void PropertyLook::DrawCategoryName(CDC* dc, const RECT* rect, ItemIterator it) {
  if (KVLPropertyItem* item = it.GetItem())
    DrawBoldName(dc, owner_, item->GetName(), *rect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}

void PropertyLook::DrawCategoryText(CDC* dc, const RECT* rect, ItemIterator) {
  // The categories' reserved text is always empty here: nothing to show.
  DrawBoldName(dc, owner_, CString(), *rect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}

// Unlike a category name, this one uses the font already selected in the DC, not the bold one.
void PropertyLook::DrawSubCategoryName(CDC* dc, const RECT* rect, ItemIterator it) {
  if (KVLPropertyItem* item = it.GetItem()) DrawNameText(dc, item->GetName(), *rect);
}

// A row can span several text lines, but its name is centred in the first one only. A row from 0
// to 48 with 3 lines gives 48 / 3 = 16, so the name is drawn between 0 and 16.
void PropertyLook::DrawPropertyName(CDC* dc, const RECT* rect, ItemIterator it) {
  KVLPropertyItem* item = it.GetItem();
  if (!item) return;
  RECT firstLine = *rect;
  // A count of zero or less is taken as one line, which also keeps the division below from
  // dividing by zero.
  const int lines = item->GetLineCount() > 0 ? item->GetLineCount() : 1;
  firstLine.bottom = firstLine.top + (rect->bottom - rect->top) / lines;
  DrawNameText(dc, item->GetName(), firstLine);
}

void PropertyLook::DrawNameBackground(CDC* dc, const RECT* rect, ItemIterator it) {
  Fill(dc, rect, RowFillColor(it));
}

// The fallback glyph is a framed box with a minus, plus a vertical stroke while the item is
// collapsed. For a box from 0 to 9 the centre is 4 and both strokes cover pixels 2 to 6.
void PropertyLook::DrawExpandGlyph(CDC* dc, const RECT* row, ItemIterator it) {
  KVLPropertyItem* item = it.GetItem();
  if (!dc || !row || !item) return;
  RECT box = ExpandGlyphBox(*row, item->GetLevel(), owner_ ? owner_->GetMarginWidth() : 16);
  if (theme_.DrawExpandGlyph(dc, &box, !item->IsExpanded())) return;
  // The highlight text colour is needed only where the glyph lies on the focused selection colour;
  // a level 0 item keeps the DC's text colour even when selected.
  const COLORREF color = item->IsSelected() && item->GetLevel() > 0 && Focused()
                             ? ::GetSysColor(COLOR_HIGHLIGHTTEXT)
                             : dc->GetTextColor();
  FrameIn(dc, &box, color);
  const int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
  Line(dc, color, cx - 2, cy, cx + 3, cy);
  if (!item->IsExpanded()) Line(dc, color, cx, cy - 2, cx, cy + 3);
}

// The vertical line stands at name->right, just outside the name cell; the horizontal one takes
// the last pixel row of the item. A margin of 16 starts it at left + 17, and the -1 that
// ShowMargin(false) stores in the list window starts it at left itself.
void PropertyLook::DrawGridLines(CDC* dc, const RECT* row, const RECT* name, ItemIterator) {
  const COLORREF c = CategoryColor();
  Line(dc, c, name->right, name->top, name->right, name->bottom);
  const int m = owner_ ? owner_->GetMarginWidth() : 16;
  Line(dc, c, row->left + m + 1, row->bottom - 1, row->right, row->bottom - 1);
}

void PropertyLook::DrawCheckBox(CDC* dc, const RECT* rect, bool on, bool enabled) {
  if (theme_.DrawCheckBox(dc, rect, on, enabled)) return;
  // DrawFrameControl takes a writable rectangle, hence the copy; the other button fallbacks do the
  // same.
  RECT r = *rect;
  dc->DrawFrameControl(&r, DFC_BUTTON,
                       DFCS_BUTTONCHECK | (on ? DFCS_CHECKED : 0) | (enabled ? 0 : DFCS_INACTIVE));
}

void PropertyLook::DrawRadioButton(CDC* dc, const RECT* rect, bool on, bool enabled) {
  if (theme_.DrawRadioButton(dc, rect, on, enabled)) return;
  RECT r = *rect;
  dc->DrawFrameControl(&r, DFC_BUTTON,
                       DFCS_BUTTONRADIO | (on ? DFCS_CHECKED : 0) | (enabled ? 0 : DFCS_INACTIVE));
}

void PropertyLook::DrawPushButton(CDC* dc, const RECT* rect, bool pressed) {
  if (theme_.DrawPushButton(dc, rect, pressed)) return;
  RECT r = *rect;
  dc->DrawFrameControl(&r, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
}

void PropertyLook::DrawDropDownButton(CDC* dc, const RECT* rect, bool pressed) {
  if (theme_.DrawDropDownButton(dc, rect, pressed)) return;
  RECT r = *rect;
  // The classic fallback borrows the down arrow of a scroll bar.
  dc->DrawFrameControl(&r, DFC_SCROLL, DFCS_SCROLLDOWN | (pressed ? DFCS_PUSHED : 0));
}

void PropertyLook::GetListRect(RECT* out) {
  CRect r;
  if (owner_) owner_->GetListRect(&r);
  *out = r;
}

char PropertyLook::GetPasswordChar() {
  // The value 149 does not fit a signed char, where it becomes -107, so code that compares the
  // result has to compare it as a char, not with 149.
  return theme_.HasManifest() && theme_.IsModernSystem() ? static_cast<char>(149) : '*';
}

// ---- DefaultPropertyLook ---------------------------------------------------------------------

// The background fills leave the DC's background colour at the fill colour (the framework's
// solid fill does so), so value texts drawn afterwards in the DC's colours sit on the same colour.
void DefaultPropertyLook::FillBackground(CDC* dc, const RECT* rect) {
  dc->FillSolidRect(rect, owner_ ? owner_->GetWindowColor() : ::GetSysColor(COLOR_WINDOW));
}

// Only the last pixel column of the margin is drawn; the rest keeps the background painted before.
void DefaultPropertyLook::DrawMargin(CDC* dc, const RECT* rect) {
  Line(dc, CategoryColor(), rect->right - 1, rect->top, rect->right - 1, rect->bottom);
}

void DefaultPropertyLook::DrawHelpBackground(CDC* dc, const RECT* rect) {
  Fill(dc, rect, ::GetSysColor(COLOR_BTNFACE));
}

// The splitter is six pixel rows high whatever bottom says: with top at 200 it covers rows 200 to
// 205.
void DefaultPropertyLook::DrawHelpSplitter(CDC* dc, int left, int top, int right, int) {
  const COLORREF colors[6] = {0xFFFFFF,
                              ::GetSysColor(COLOR_3DLIGHT),
                              0xFFFFFF,
                              ::GetSysColor(COLOR_3DLIGHT),
                              ::GetSysColor(COLOR_BTNSHADOW),
                              ::GetSysColor(COLOR_3DDKSHADOW)};
  for (int i = 0; i < 6; ++i) Line(dc, colors[i], left, top + i, right, top + i);
}

void DefaultPropertyLook::DrawCategoryBackground(CDC* dc, int left, int top, int right, int bottom,
                                                 ItemIterator it) {
  RECT r = {left, top, right, bottom};
  Fill(dc, &r, RowFillColor(it));
}

void DefaultPropertyLook::DrawSubCategoryBackground(CDC* dc, int left, int top, int right,
                                                    int bottom, ItemIterator it) {
  // The call is virtual, so a derived look that overrides the category background changes the
  // subcategories as well.
  DrawCategoryBackground(dc, left, top, right, bottom, it);
}

void DefaultPropertyLook::DrawTitleBarBackground(CDC* dc, int left, int top, int right,
                                                 int bottom) {
  RECT r = {left, top, right, bottom};
  Fill(dc, &r, ::GetSysColor(COLOR_BTNFACE));
}

// The edge takes the last three rows inside the bar, so the background has to be painted before
// it: with bottom at 24 these are rows 21, 22 and 23.
void DefaultPropertyLook::DrawTitleBarEdge(CDC* dc, int left, int, int right, int bottom) {
  Line(dc, 0xFFFFFF, left, bottom - 3, right, bottom - 3);
  Line(dc, ::GetSysColor(COLOR_3DLIGHT), left, bottom - 2, right, bottom - 2);
  Line(dc, ::GetSysColor(COLOR_BTNSHADOW), left, bottom - 1, right, bottom - 1);
}

// ---- ColoredPropertyLook ---------------------------------------------------------------------

void ColoredPropertyLook::FillBackground(CDC* dc, const RECT* rect) {
  // Fill is not used here because it would put the old background colour back, and value texts
  // drawn later rely on the DC keeping the fill colour.
  dc->FillSolidRect(rect, GetBackgroundColor());
}

// The frame is one pixel wide, which is what AdjustClientRect takes off each side.
void ColoredPropertyLook::DrawFrame(CDC* dc, const RECT* windowRect) {
  FrameIn(dc, windowRect, ShadeColor(CategoryColor(), 128));
}

void ColoredPropertyLook::DrawMargin(CDC* dc, const RECT* rect) { Fill(dc, rect, CategoryColor()); }

// The frame lies on the edge pixels of the fill, so it comes second.
void ColoredPropertyLook::DrawHelpBackground(CDC* dc, const RECT* rect) {
  Fill(dc, rect, ::GetSysColor(COLOR_BTNFACE));
  FrameIn(dc, rect, ::GetSysColor(COLOR_GRAYTEXT));
}

void ColoredPropertyLook::DrawHelpSplitter(CDC* dc, int left, int top, int right, int bottom) {
  RECT r = {left, top, right, bottom};
  Fill(dc, &r, ::GetSysColor(COLOR_BTNFACE));
}

void ColoredPropertyLook::DrawHelpText(CDC* dc, int left, int top, int right, int bottom,
                                       ItemIterator selected) {
  // One pixel on each side keeps the text off the frame that DrawHelpBackground draws.
  PropertyLook::DrawHelpText(dc, left + 1, top + 1, right - 1, bottom - 1, selected);
}

// RowFillColor would give an unselected category the window background, so the choice is made
// here. A selected category without the focus looks the same as an unselected one.
void ColoredPropertyLook::DrawCategoryBackground(CDC* dc, int left, int top, int right, int bottom,
                                                 ItemIterator it) {
  KVLPropertyItem* item = it.GetItem();
  RECT r = {left, top, right, bottom};
  Fill(dc, &r,
       item && item->IsSelected() && Focused() ? owner_->GetSelectionColor() : CategoryColor());
}

void ColoredPropertyLook::DrawSubCategoryBackground(CDC* dc, int left, int top, int right,
                                                    int bottom, ItemIterator it) {
  // With the tint off nothing is filled, not even for a selected row, and whatever was painted
  // before stays visible.
  if (!subCategoryTint_) return;
  KVLPropertyItem* item = it.GetItem();
  RECT r = {left, top, right, bottom};
  COLORREF c = ShadeColor(CategoryColor(), 223);
  // Selection outranks the tint; without the focus the full category colour still sets the row
  // apart from its shaded neighbours.
  if (item && item->IsSelected()) c = Focused() ? owner_->GetSelectionColor() : CategoryColor();
  Fill(dc, &r, c);
}

// Makes room for the frame: a proposed rectangle of 0, 0, 200, 100 becomes 1, 1, 199, 99.
void ColoredPropertyLook::AdjustClientRect(RECT* out, RECT proposed) {
  *out = RECT{proposed.left + 1, proposed.top + 1, proposed.right - 1, proposed.bottom - 1};
}

void ColoredPropertyLook::GetInnerListRect(RECT* out) {
  RECT r;
  GetListRect(&r);
  *out = RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
}

// This look leaves DrawTitleBarEdge at the empty base version, so the bar is a plain fill without
// a lower edge.
void ColoredPropertyLook::DrawTitleBarBackground(CDC* dc, int left, int top, int right,
                                                 int bottom) {
  RECT r = {left, top, right, bottom};
  Fill(dc, &r, ::GetSysColor(COLOR_BTNFACE));
}

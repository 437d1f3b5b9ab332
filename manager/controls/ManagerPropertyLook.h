// The look of the manager's property lists: a pale background, navy borders, category rows in
// the manager's blue, a filled triangle as expand glyph, row lines that follow the manager's
// item numbering, and check boxes for radio options too.
#pragma once

#include "PropertyLook.h"

class ManagerPropertyLook : public ColoredPropertyLook {
 public:
  static const COLORREF kBackground = 0xEAF7FB;
  static const COLORREF kBorder = 0x800000;
  static const COLORREF kDark = 0xC6875C;  // category fill and dark lines
  static const COLORREF kLight = 0xBBEAFB;
  static const COLORREF kGlyphFill = 0xB32A08;

  COLORREF GetBackgroundColor() override { return kBackground; }
  void FillBackground(CDC* dc, const RECT* rect) override;
  void DrawFrame(CDC* dc, const RECT* windowRect) override;
  void DrawHelpBackground(CDC* dc, const RECT* rect) override;
  void DrawCategoryBackground(CDC* dc, int left, int top, int right, int bottom,
                              ItemIterator it) override;
  void DrawExpandGlyph(CDC* dc, const RECT* row, ItemIterator it) override;
  void DrawGridLines(CDC* dc, const RECT* row, const RECT* nameRect, ItemIterator it) override;
  void DrawCheckBox(CDC* dc, const RECT* rect, bool on, bool enabled) override {
    PropertyLook::DrawCheckBox(dc, rect, on, enabled);
  }
  // Radio options are drawn as check boxes.
  void DrawRadioButton(CDC* dc, const RECT* rect, bool on, bool enabled) override {
    PropertyLook::DrawCheckBox(dc, rect, on, enabled);
  }
};

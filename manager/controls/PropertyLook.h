// Looks: the drawing objects of a property list. Every fill, line, glyph, frame and text style
// that can differ between appearances is a virtual operation here; the list window, the rows,
// the value painters and the in-place editors call them instead of drawing themselves.
#pragma once

#include "ItemTree.h"
#include "ThemeWrapper.h"
#include "afxdc.h"

// A forward declaration is enough here, since only pointers to the control are stored and passed.
class PropertiesCtrl;

// Base of the looks. Names, help text, glyphs, grid lines and buttons have working defaults, while
// backgrounds, margin, frame and title bar do nothing until a derived look overrides them. A new
// look therefore overrides just what differs, but has to supply the fills itself.
class PropertyLook {
 public:
  PropertyLook() = default;
  virtual ~PropertyLook() = default;
  // The list window owns its look through a base pointer; copying is ruled out, as a copy made
  // through that type would slice off the derived part.
  PropertyLook(const PropertyLook&) = delete;
  PropertyLook& operator=(const PropertyLook&) = delete;

  // The owner is only referred to and may be null; colours then come from the system or from a
  // fixed grey.
  virtual void SetOwner(PropertiesCtrl* owner) { owner_ = owner; }
  virtual COLORREF GetBackgroundColor();
  virtual void FillBackground(CDC* dc, const RECT* rect) {}
  virtual void DrawFrame(CDC* dc, const RECT* windowRect) {}
  virtual void DrawMargin(CDC* dc, const RECT* rect) {}
  virtual void DrawHelpBackground(CDC* dc, const RECT* rect) {}
  virtual void DrawHelpSplitter(CDC* dc, int left, int top, int right, int bottom) {}
  virtual void DrawHelpText(CDC* dc, int left, int top, int right, int bottom,
                            ItemIterator selected);
  virtual void DrawCategoryBackground(CDC* dc, int left, int top, int right, int bottom,
                                      ItemIterator it) {}
  virtual void DrawCategoryName(CDC* dc, const RECT* rect, ItemIterator it);
  virtual void DrawCategoryText(CDC* dc, const RECT* rect, ItemIterator it);
  virtual void DrawSubCategoryBackground(CDC* dc, int left, int top, int right, int bottom,
                                         ItemIterator it) {}
  virtual void DrawSubCategoryName(CDC* dc, const RECT* rect, ItemIterator it);
  // Forwards to the virtual category version, so overriding that one changes both.
  virtual void DrawSubCategoryText(CDC* dc, const RECT* rect, ItemIterator it) {
    DrawCategoryText(dc, rect, it);
  }
  virtual void DrawPropertyName(CDC* dc, const RECT* rect, ItemIterator it);
  virtual void DrawNameBackground(CDC* dc, const RECT* rect, ItemIterator it);
  virtual void DrawExpandGlyph(CDC* dc, const RECT* row, ItemIterator it);
  virtual void DrawGridLines(CDC* dc, const RECT* row, const RECT* nameRect, ItemIterator it);
  virtual void DrawCheckBox(CDC* dc, const RECT* rect, bool on, bool enabled);
  virtual void DrawRadioButton(CDC* dc, const RECT* rect, bool on, bool enabled);
  virtual void DrawPushButton(CDC* dc, const RECT* rect, bool pressed);
  virtual void DrawDropDownButton(CDC* dc, const RECT* rect, bool pressed);
  // A look that draws a frame has to take its width off here, and off GetInnerListRect as well, or
  // the content would cover the frame. The base draws none and keeps the proposal as it is.
  virtual void AdjustClientRect(RECT* out, RECT proposed) { *out = proposed; }
  virtual void GetListRect(RECT* out);
  // Goes through the virtual GetListRect, so an override of that is followed here too.
  virtual void GetInnerListRect(RECT* out) { GetListRect(out); }
  virtual bool LimitCategoryName() { return true; }
  virtual void DrawTitleBarBackground(CDC* dc, int left, int top, int right, int bottom) {}
  virtual void DrawTitleBarEdge(CDC* dc, int left, int top, int right, int bottom) {}
  virtual char GetPasswordChar();

  PropertiesCtrl* GetOwner() const { return owner_; }
  // The reference points into the look and is valid only as long as the look itself; do not keep
  // it across a change of look.
  ThemeWrapper& Theme() { return theme_; }

 protected:
  // The name of a row drawn as the looks draw names: transparent, single line, vertically
  // centred, ellipsis at the end.
  static void DrawNameText(CDC* dc, const CString& text, RECT rect);
  // Fills rect with a colour; the DC's background colour is restored afterwards.
  static void Fill(CDC* dc, const RECT* rect, COLORREF color);
  static void Line(CDC* dc, COLORREF color, int x0, int y0, int x1, int y1);
  // The owner's selection, category or background colour for a selected or other row.
  COLORREF RowFillColor(ItemIterator it);
  COLORREF CategoryColor() const;
  // False without an owner, so code may use owner_ without a further test once this has returned
  // true.
  bool Focused() const;

  // Not owned: the look never deletes it.
  PropertiesCtrl* owner_ = nullptr;
  // Its draw calls return true when they have painted the part, and false to ask for the classic
  // drawing.
  ThemeWrapper theme_;
};

// The plain look: rows lie on the window colour, the margin is a single line, and categories get
// the same background as properties. It has no frame, so it keeps the base client and inner
// rectangles.
class DefaultPropertyLook : public PropertyLook {
 public:
  void FillBackground(CDC* dc, const RECT* rect) override;
  void DrawMargin(CDC* dc, const RECT* rect) override;
  void DrawHelpBackground(CDC* dc, const RECT* rect) override;
  void DrawHelpSplitter(CDC* dc, int left, int top, int right, int bottom) override;
  void DrawCategoryBackground(CDC* dc, int left, int top, int right, int bottom,
                              ItemIterator it) override;
  void DrawSubCategoryBackground(CDC* dc, int left, int top, int right, int bottom,
                                 ItemIterator it) override;
  void DrawTitleBarBackground(CDC* dc, int left, int top, int right, int bottom) override;
  void DrawTitleBarEdge(CDC* dc, int left, int top, int right, int bottom) override;
};

// The tinted look: margin and category rows are filled with the category colour and subcategories
// with a shade of it. It draws a one-pixel frame around the list and the help area, and
// AdjustClientRect, GetInnerListRect and DrawHelpText each leave out that pixel; a wider frame
// would need all three changed together.
class ColoredPropertyLook : public PropertyLook {
 public:
  void FillBackground(CDC* dc, const RECT* rect) override;
  void DrawFrame(CDC* dc, const RECT* windowRect) override;
  void DrawMargin(CDC* dc, const RECT* rect) override;
  void DrawHelpBackground(CDC* dc, const RECT* rect) override;
  void DrawHelpSplitter(CDC* dc, int left, int top, int right, int bottom) override;
  void DrawHelpText(CDC* dc, int left, int top, int right, int bottom,
                    ItemIterator selected) override;
  void DrawCategoryBackground(CDC* dc, int left, int top, int right, int bottom,
                              ItemIterator it) override;
  void DrawSubCategoryBackground(CDC* dc, int left, int top, int right, int bottom,
                                 ItemIterator it) override;
  void AdjustClientRect(RECT* out, RECT proposed) override;
  void GetInnerListRect(RECT* out) override;
  bool LimitCategoryName() override { return false; }
  void DrawTitleBarBackground(CDC* dc, int left, int top, int right, int bottom) override;

 protected:
  // There is no setter; a derived look clears it to have subcategory rows left unfilled.
  bool subCategoryTint_ = true;
};

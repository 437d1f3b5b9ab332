// The row kinds besides the property row (KVLPropertyItem itself): the category (a bold
// heading), the sub-category (a plain heading nested under one) and the hot link (an
// underlined text the owner turns into an action). Their geometry, drawing, cursor and click;
// every colour and shape that can vary comes from the owner's look.
#pragma once

#include <string>

#include "PropertyItem.h"

class KVLCategoryItem : public KVLPropertyItem {
  DECLARE_DYNAMIC(KVLCategoryItem)

 public:
  KVLCategoryItem(int id, const CString& name, int imageIndex);
  void GetNameRect(RECT* out, const RECT* row, ItemIterator it) override;
  void Draw(CDC* dc, RECT row, ItemIterator it) override;
  int GetImageIndex() const { return imageIndex_; }

 private:
  int imageIndex_;
  std::string reservedText_;  // always empty here
};

class KVLSubCategoryItem : public KVLCategoryItem {
  DECLARE_DYNAMIC(KVLSubCategoryItem)

 public:
  KVLSubCategoryItem(int id, const CString& name, int imageIndex)
      : KVLCategoryItem(id, name, imageIndex) {}
  int GetIndent(ItemIterator it) override;
  void GetNameRect(RECT* out, const RECT* row, ItemIterator it) override;
  void Draw(CDC* dc, RECT row, ItemIterator it) override;
};

class KVLHotLinkItem : public KVLPropertyItem {
  DECLARE_DYNAMIC(KVLHotLinkItem)

 public:
  explicit KVLHotLinkItem(int id);
  void Draw(CDC* dc, RECT row, ItemIterator it) override;
  bool OnSetCursor(POINT* pt, RECT* row, ItemIterator it) override;
  void OnClick(ItemIterator* it, POINT* pt, RECT* row) override;
  // The clickable part of the row: the text's width at the right end of the name column.
  RECT GetHotLinkArea(const RECT* row, ItemIterator it);
};

// The 9 x 9 box of a row's expand glyph (inside the margin column at the top level).
RECT ExpandGlyphBox(const RECT& row, int level, int marginWidth);

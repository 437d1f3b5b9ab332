// The manager's look: its operations drawn into memory, and a list filled as the manager fills
// its aircraft list, painted in a real window and written to PNG for people to look at.
#include <vector>

#include "ControlFixture.h"
#include "ManagerPropertyLook.h"
#include "ValuePainters.h"
#include "ValueTags.h"

namespace {

// A 0xRRGGBB pixel of a capture as a COLORREF.
COLORREF At(const simhost::Raster& r, int x, int y) {
  const uint32_t px = r.at(x, y);
  return RGB((px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF);
}

int Count(const simhost::Raster& r, COLORREF c, int left, int top, int right, int bottom) {
  int n = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) n += At(r, x, y) == c;
  return n;
}

// A memory picture to draw look operations into, read back as COLORREFs.
class Canvas {
 public:
  Canvas(int w, int h) : w_(w), h_(h) {
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    dc_.CreateCompatibleDC(nullptr);
    dib_ = ::CreateDIBSection(dc_.m_hDC, &bi, DIB_RGB_COLORS, &bits_, nullptr, 0);
    old_ = ::SelectObject(dc_.m_hDC, dib_);
    dc_.FillSolidRect(0, 0, w, h, 0x123456);
  }
  ~Canvas() {
    ::SelectObject(dc_.m_hDC, old_);
    ::DeleteObject(dib_);
  }
  CDC* dc() { return &dc_; }
  COLORREF at(int x, int y) {
    ::GdiFlush();
    const uint32_t px = static_cast<const uint32_t*>(bits_)[y * w_ + x];
    return RGB((px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF);
  }
  std::vector<COLORREF> all() {
    std::vector<COLORREF> out;
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) out.push_back(at(x, y));
    return out;
  }

 private:
  int w_, h_;
  CDC dc_;
  HBITMAP dib_ = nullptr;
  HGDIOBJ old_ = nullptr;
  void* bits_ = nullptr;
};

class ManagerLookTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    if (IsSkipped()) return;
    look = new ManagerPropertyLook;
    ctrl->SetLook(look);
    ctrl->ShowMargin(false);
    ctrl->SetCategoryColor(0xC6875C, true);
    ctrl->SetSelectionColor(0xC8C8C8);
    LOGFONTA lf = {};
    lf.lfHeight = 16;
    lstrcpyA(lf.lfFaceName, "Arial");
    ctrl->SetListFont(::CreateFontIndirectA(&lf));
  }
  ManagerPropertyLook* look = nullptr;
};

TEST_F(ManagerLookTest, FillsAndFramesInTheManagersColours) {
  EXPECT_EQ(look->GetBackgroundColor(), 0xEAF7FBu);
  Canvas c(40, 20);
  const RECT all = {0, 0, 40, 20};
  look->FillBackground(c.dc(), &all);
  EXPECT_EQ(c.at(20, 10), 0xEAF7FBu);
  EXPECT_EQ(c.dc()->GetBkColor(), 0xEAF7FBu);  // left set for the text drawn next

  c.dc()->SetBkColor(0x010203);
  look->DrawCategoryBackground(c.dc(), 0, 0, 40, 10, ItemIterator());
  EXPECT_EQ(c.at(5, 5), 0xC6875Cu);
  EXPECT_EQ(c.at(5, 15), 0xEAF7FBu);
  EXPECT_EQ(c.dc()->GetBkColor(), 0x010203u);  // restored

  c.dc()->FillSolidRect(0, 0, 40, 20, 0x123456);
  look->DrawFrame(c.dc(), &all);
  EXPECT_EQ(c.at(0, 0), 0xEAF7FBu);
  EXPECT_EQ(c.at(39, 19), 0xEAF7FBu);
  EXPECT_EQ(c.at(1, 1), 0x123456u);  // the interior is not filled

  look->DrawHelpBackground(c.dc(), &all);
  EXPECT_EQ(c.at(0, 10), 0x800000u);
  EXPECT_EQ(c.at(39, 0), 0x800000u);
  EXPECT_EQ(c.at(20, 10), 0xEAF7FBu);
}

TEST_F(ManagerLookTest, RadioOptionsAreDrawnAsCheckBoxes) {
  const RECT box = {2, 2, 15, 15};
  for (bool on : {false, true}) {
    Canvas radio(17, 17), check(17, 17), plain(17, 17);
    look->DrawRadioButton(radio.dc(), &box, on, true);
    look->DrawCheckBox(check.dc(), &box, on, true);
    DefaultPropertyLook other;
    other.DrawRadioButton(plain.dc(), &box, on, true);
    EXPECT_EQ(radio.all(), check.all()) << on;
    EXPECT_NE(radio.all(), plain.all()) << on;  // the default look's radio is round
  }
}

TEST_F(ManagerLookTest, ExpandGlyphIsATrianglePointingDownOrRight) {
  ItemIterator cat, sub;
  ctrl->AddCategory(&cat, 1, "Select Aircraft");
  ctrl->AddSubCategory(&sub, &cat, 2, "CVT64");
  KVLPropertyItem* item = sub.GetItem();
  ASSERT_EQ(item->GetLevel(), 1);
  const RECT row = {0, 0, 60, 20};
  // Margin hidden (-1): right edge -1 - 4, moved right by 15 at level 1: the square is x 3 to
  // 9, y 7 to 13 (row height 20: 10 - 3).
  for (bool expanded : {true, false}) {
    item->SetExpanded(expanded);
    Canvas c(60, 20);
    look->DrawExpandGlyph(c.dc(), &row, sub);
    EXPECT_EQ(c.at(6, 9), 0xB32A08u) << expanded;              // inside both triangles
    EXPECT_EQ(c.at(3, 7), 0x000000u) << expanded;              // the black outline's corner
    EXPECT_EQ(c.at(9, 7), expanded ? 0x000000u : 0x123456u);   // top-right: only pointing down
    EXPECT_EQ(c.at(3, 13), expanded ? 0x123456u : 0x000000u);  // bottom-left: only pointing right
  }
  // A level further in moves 10 pixels right.
  ItemIterator deeper;
  ctrl->AddSubCategory(&deeper, &sub, 3, "Variation");
  Canvas c(60, 20);
  look->DrawExpandGlyph(c.dc(), &row, deeper);
  EXPECT_EQ(c.at(16, 9), 0xB32A08u);
  EXPECT_EQ(c.at(6, 9), 0x123456u);
}

TEST_F(ManagerLookTest, RowLinesFollowTheItemIds) {
  ItemIterator cat, row;
  ctrl->AddCategory(&cat, 1, "Select Aircraft");
  struct Case {
    int id;
    bool lines;
    COLORREF bottom;
    bool top;
  };
  const Case cases[] = {{109, false, 0, false},
                        {100, true, 0xC6875C, false},
                        {150, true, 0xBBEAFB, false},
                        {100005, true, 0xC6875C, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    ctrl->AddProperty(&row, &cat, k.id, "Row", TagCString, nullptr, nullptr);
    Canvas c(80, 22);
    const RECT r = {0, 0, 80, 20}, name = {0, 0, 40, 20};
    look->DrawGridLines(c.dc(), &r, &name, row);
    EXPECT_EQ(c.at(20, 20), k.lines ? k.bottom : 0x123456u);  // at the row's bottom
    EXPECT_EQ(c.at(20, 0), k.top ? 0xBBEAFBu : 0x123456u);
    EXPECT_EQ(c.at(0, 10), k.lines ? 0xC6875Cu : 0x123456u);   // dark left edge
    EXPECT_EQ(c.at(79, 10), k.lines ? 0xC6875Cu : 0x123456u);  // and right edge
    EXPECT_EQ(c.at(40, 10), k.lines ? 0xBBEAFBu : 0x123456u);  // level 1: the name divider
  }
}

TEST_F(ManagerLookTest, AListFilledAsTheManagerFillsIt) {
  ItemIterator cat, type, variation, row, link;
  ctrl->AddCategory(&cat, 1, "Select Aircraft");
  cat.GetItem()->SetTextColor(0xFFFFFF);
  ctrl->AddSubCategory(&type, &cat, 2, "CVT64");
  ctrl->AddSubCategory(&variation, &type, 100005, "CVT64 Trainer");
  static CString texts[] = {"Corvale", "CVT64", "Trainer", "N64VM"};
  const char* names[] = {"Manufacturer", "Type", "Variation", "Registration"};
  const int ids[] = {100, 150, 107, 160};
  for (int i = 0; i < 4; ++i) {
    ctrl->AddProperty(&row, &variation, ids[i], names[i], TagCString, &texts[i], nullptr);
    row.GetItem()->SetTextColor(0x646464);
  }
  ctrl->AddHotLink(&link, &type, 209, "Create a New Aircraft Variation", nullptr);
  link.GetItem()->SetTextColor(0xC00000);
  ctrl->SetNameColumnWidth(150);
  Repaint();
  PumpMessages();
  const simhost::Raster shot = Capture(List());
  SaveScreenshot(shot, "manager_look.png");
  const CRect catRow = Row(cat), varRow = Row(variation);
  EXPECT_GT(Count(shot, 0xC6875C, 0, catRow.top, shot.w, catRow.bottom), shot.w * 3);
  EXPECT_GT(Count(shot, 0xB32A08, 0, varRow.top, 40, varRow.bottom), 5);  // its glyph
  EXPECT_EQ(At(shot, shot.w - 10, Row(link).top + 3), 0xEAF7FBu);         // pale background
}

}  // namespace

// The vector font: generated glyph table, cell layout, background boxes, bold, height, rotation.
#include <gtest/gtest.h>

#include <cstring>

#include "render_fixture.h"

namespace {

// The tests check the glyph strings first, then the layout numbers kept in Gfx().text, and then
// drawn text. A style call fills in that shared layout, FontSetHeight adjusts it afterwards, and
// the draw calls read it, so the tests keep to that order. Many drawing tests make the same
// picture in two ways and compare the whole canvases, which pins down positions without listing
// pixels.
TEST(FontGlyphs, TableHoldsTheSimplexSetTheTriangleAndEmptyCells) {
  EXPECT_STREQ(kVectorFontGlyphs['A'], "I[RFJ[ RRFZ[ RMTWT");
  EXPECT_STREQ(kVectorFontGlyphs['0'], "H\\QFNGLJKOKRLWNZQ[S[VZXWYRYOXJVGSFQF");
  EXPECT_STREQ(kVectorFontGlyphs['.'], "NVRVQWRXSWRV");
  EXPECT_STREQ(kVectorFontGlyphs[127], "OXXROMOWXR RURPO RURPU RRRPQ RRRPS");
  EXPECT_STREQ(kVectorFontGlyphs[' '], "JZ");
  for (int c : {0, 10, 31, 128, 200, 255}) EXPECT_STREQ(kVectorFontGlyphs[c], "JZ") << c;
  for (int c = 33; c <= 126; ++c) {
    const char* g = kVectorFontGlyphs[c];
    // A length of two is an empty cell such as "JZ", so every printable character must have
    // strokes after its first pair.
    ASSERT_GT(std::strlen(g), 2u) << c;
    // The loop below steps by two characters, and an odd length would carry it over the
    // terminating zero.
    EXPECT_EQ(std::strlen(g) % 2, 0u) << c;
    for (const char* p = g + 2; *p; p += 2) {  // within -11..11 x -16..16, or a pen lift
      if (p[0] == ' ' && p[1] == 'R') continue;
      // Coordinates are stored as offsets from 'R': 'F' - 'R' is -12, twelve units above the
      // centre line.
      EXPECT_LE(std::abs(p[0] - 'R'), 11) << c;
      EXPECT_LE(std::abs(p[1] - 'R'), 16) << c;
    }
  }
}

TEST(FontLayout, SizeTwentySixGivesTwentyUnitCells) {
  Canvas::ResetRenderer();
  FontSetStyle(26, 0, 0.5f);
  const TextStyle& t = Gfx().text;
  EXPECT_FLOAT_EQ(t.xScale, 1);
  EXPECT_FLOAT_EQ(t.advance, 20);
  EXPECT_FLOAT_EQ(t.lineStep, 26);
  EXPECT_FLOAT_EQ(t.boxHeight, 30);
  EXPECT_EQ(t.flags, 0);
  // The factor of 2 doubles the vertical values, 30 to 60 and 26 to 52, while the width of a cell
  // stays at 20.
  FontSetHeight(2);
  EXPECT_FLOAT_EQ(t.yScale, 2);
  EXPECT_FLOAT_EQ(t.xScale, 1);
  EXPECT_FLOAT_EQ(t.advance, 20);
  EXPECT_FLOAT_EQ(t.boxHeight, 60);
  EXPECT_FLOAT_EQ(t.lineStep, 52);
}

TEST(FontLayout, CentredTextBoxSpansItsCells) {
  Canvas cv(200, 100);
  Gfx().fillColour = 0x0010;
  // The 0.5 puts half of the text's width left of x: two cells of 20 make 40, so the text starts
  // at 100 - 20 = 80.
  FontSetStyleEx(26, 0, 0.5f, kTextBox);
  FontDrawText(100, 50, "AB");  // cells 80..100 and 100..120, box edge 35..65
  // The box follows the pixel rule of the fills: columns 81..120 and rows 36..65 are taken, and
  // those on the left and top edges are not.
  EXPECT_EQ(cv.at(81, 63), 0x0010);
  EXPECT_EQ(cv.at(120, 63), 0x0010);
  EXPECT_EQ(cv.at(80, 63), 0);
  EXPECT_EQ(cv.at(121, 63), 0);
  EXPECT_EQ(cv.at(100, 36), 0x0010);
  EXPECT_EQ(cv.at(100, 35), 0);
  EXPECT_EQ(cv.at(100, 65), 0x0010);
  EXPECT_EQ(cv.at(100, 66), 0);
  // The 'A' is centred at 90: its apex (0, -12) is at (90, 38), its legs reach 82 and 98.
  EXPECT_GT(cv.blue(90, 38), cv.blue(86, 38));
  EXPECT_GT(cv.blue(90, 38), cv.blue(94, 38));
  // The box alone gives a blue of 16, so a value above 20 needs a glyph stroke on top of it.
  EXPECT_GT(cv.blue(82, 59), 20u);
  EXPECT_GT(cv.blue(98, 59), 20u);
}

TEST(FontLayout, HeightFactorStretchesGlyphsAndBoxNotCells) {
  auto litRows = [](const Canvas& cv) {
    int rows = 0;
    for (uint32_t y = 0; y < cv.height(); ++y) {
      bool lit = false;
      // One lit pixel is enough for a row to count, so the faint rows of a smoothed stroke end are
      // included.
      for (uint32_t x = 0; x < cv.width(); ++x) lit |= cv.at(int(x), int(y)) != 0;
      rows += lit;
    }
    return rows;
  };
  Canvas one(100, 120);
  FontSetStyle(26, 0, 0);
  FontDrawText(10, 60, "I");  // strokes y -12..9: 21 units
  Canvas two(100, 120);
  FontSetStyle(26, 0, 0);
  FontSetHeight(2);
  FontDrawText(10, 60, "I");
  // Smoothing may add up to four rows to the 21 units of the stroke, and the same margin applies
  // to the 42 units at double height.
  EXPECT_GE(litRows(one), 21);
  EXPECT_LE(litRows(one), 25);
  EXPECT_GE(litRows(two), 42);
  EXPECT_LE(litRows(two), 46);

  Canvas box(100, 120);
  Gfx().fillColour = 0x0010;
  FontSetStyleEx(26, 0, 0, kTextBox);
  FontSetHeight(2);
  FontDrawText(10, 60, "W");
  EXPECT_EQ(box.at(11, 31), 0x0010);  // box rows 31..90 (60 high), cell columns 11..30
  EXPECT_EQ(box.at(30, 90), 0x0010);
  // Column 31 stays empty because the height factor leaves the cell 20 wide; row 30 lies on the
  // top edge and is left out.
  EXPECT_EQ(box.at(31, 90), 0);
  EXPECT_EQ(box.at(11, 30), 0);
}

TEST(FontLayout, CharactersOutsideTheSetAdvanceOneEmptyCell) {
  Canvas a(200, 60);
  FontSetStyle(26, 0, 0);
  // The literal is split because a hex escape takes in every hex digit that follows, so "\x01A"
  // would be one character. The four cells start at 20, 40, 60 and 80, which puts 'A' at 40 and
  // 'B' at 80.
  FontDrawText(20, 30,
               "\x01"
               "A\xC8"
               "B");
  const auto ap = a.Pixels();
  Canvas b(200, 60);
  FontSetStyle(26, 0, 0);
  FontDrawText(40, 30, "A");
  FontDrawText(80, 30, "B");
  EXPECT_EQ(b.Pixels(), ap);
}

TEST(FontLayout, VerticalLayoutStepsDownByLineStep) {
  Canvas a(100, 120);
  FontSetStyleEx(26, 0, 0, kTextVertical);
  FontDrawText(20, 30, "AB");
  const auto ap = a.Pixels();
  Canvas b(100, 120);
  FontSetStyle(26, 0, 0);
  FontDrawText(20, 30, "A");
  // 56 is the starting y of 30 plus one line step of 26.
  FontDrawText(20, 56, "B");
  EXPECT_EQ(b.Pixels(), ap);
}

TEST(FontLayout, BoldIsDoubleOnlyAboveHalfScale) {
  for (float design : {200.0f, 150.0f}) {  // scale 0.5 (single) and 0.67 (double)
    Canvas plain(100, 100, design, design);
    FontSetStyle(26, 0, 0);
    FontDrawText(20, 50, "E");
    const auto pp = plain.Pixels();
    Canvas bold(100, 100, design, design);
    FontSetStyle(26, 1, 0);
    FontDrawText(20, 50, "E");
    // 100 pixels over 200 units is exactly 0.5, so this case tests the limit itself: bold there
    // must change nothing.
    if (design == 200.0f)
      EXPECT_EQ(bold.Pixels(), pp);
    else
      EXPECT_NE(bold.Pixels(), pp);
  }
}

TEST(FontLayout, TransformedTextAtZeroAngleMatchesPlainText) {
  Canvas a(200, 60);
  FontSetStyle(20, 1, 0.5f);
  FontDrawText(100, 30, "N33");
  const auto ap = a.Pixels();
  Canvas b(200, 60);
  GfxSetTransform(0, 100, 30);
  FontSetStyle(20, 1, 0.5f);
  FontDrawTextXf(100, 30, "N33");
  EXPECT_EQ(b.Pixels(), ap);

  Canvas turned(200, 60);  // a half turn about the text's centre keeps it inside its cell row
  GfxSetTransform(180, 100, 30);
  FontDrawTextXf(100, 30, "N33");
  // 'N' looks the same after a half turn, but the digits do not and they change sides, so the
  // picture has to differ.
  EXPECT_NE(turned.Pixels(), ap);
  EXPECT_EQ(turned.at(10, 30), 0);
  EXPECT_TRUE(turned.GuardsIntact());
}

TEST(FontLayout, TransformedBoxIsOneUnitTallerAtTheTop) {
  for (bool transformed : {false, true}) {
    Canvas cv(200, 100);
    Gfx().fillColour = 0x0010;
    Gfx().lineColour = GfxSpread(0x0010);  // an outline in the box's colour leaves it exact
    GfxSetTransform(0, 0, 0);
    FontSetStyleEx(26, 0, 0, kTextBox);
    if (transformed)
      FontDrawTextXf(10, 50, "-");  // top edge at 34: rows 35..65
    else
      FontDrawText(10, 50, "-");  // top edge at 35: rows 36..65
    // Both sides are bool: row 35 must hold the box colour in the transformed form and must not in
    // the plain one.
    EXPECT_EQ(cv.at(15, 35) == 0x0010, transformed);
    EXPECT_EQ(cv.at(15, 36), 0x0010);
    EXPECT_EQ(cv.at(15, 65), 0x0010);
    EXPECT_NE(cv.at(15, 66), 0x0010);  // at most the smoothed edge
  }
}

// Only the smooth box of the plain form is outlined in its own colour; the transformed box is
// outlined like any filled path, in lineColour.
TEST(FontLayout, TransformedBoxIsOutlinedInTheLineColour) {
  const uint16_t kBlue = 0x0010, kRed = 0x7C00;
  for (bool transformed : {false, true}) {
    Canvas cv(200, 100);
    Gfx().fillColour = kBlue;
    Gfx().lineColour = GfxSpread(kRed);
    GfxSetTransform(0, 0, 0);
    FontSetStyleEx(26, 0, 0, transformed ? kTextBox : kTextBoxSmooth);
    if (transformed)
      FontDrawTextXf(10, 50, " ");  // box rows 34..65, no strokes
    else
      FontDrawText(10, 50, " ");
    int reddish = 0;
    // The box colour has no red bits, so any red in bits 10 to 14 comes from the outline.
    for (int y = 30; y < 70; ++y) reddish += (cv.at(15, y) >> 10) != 0;
    if (transformed)
      EXPECT_GE(reddish, 4) << "top and bottom edges in lineColour";
    else
      EXPECT_EQ(reddish, 0) << "the smooth box keeps its own colour";
    EXPECT_EQ(cv.at(15, 50), kBlue) << transformed;
  }
}

TEST(FontLayout, NullTextDrawsNothing) {
  Canvas cv(50, 50);
  // The box style is on, so a null text that was still laid out could show up as a background.
  FontSetStyleEx(26, 1, 0, kTextBox);
  FontDrawText(10, 10, nullptr);
  FontDrawTextXf(10, 10, nullptr);
  EXPECT_EQ(cv.CountEqual(0), 2500);
}

}  // namespace

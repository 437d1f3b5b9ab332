// Anti-aliased lines: per-pixel coverage at known coordinates, profiles, symmetry, bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "render_fixture.h"

namespace {

// Blue channel of white blended onto black with coverage a: (31 x a) >> 5.
uint32_t Lit(uint32_t c, uint32_t tap) { return (31 * ((c * tap) >> 11)) >> 5; }

TEST(RenderLine, HorizontalLineAtScaleOneHasThreeRowsAndRampedEnds) {
  Canvas cv(40, 30);
  GfxLine({10, 10}, {20, 10});  // quality on: profile B
  // Columns 10..21 get 124, 252, 255 x 8, 132, 4; rows 9 and 11 take the taps 32/32 off centre.
  const uint32_t ramps[12] = {124, 252, 255, 255, 255, 255, 255, 255, 255, 255, 132, 4};
  // A pixel's brightness combines its column's ramp value with its row's tap, so the rows above
  // and below repeat the same ramp, only dimmer.
  const uint32_t side = Gfx().profileB[96];
  EXPECT_EQ(side, 122u);
  for (int i = 0; i < 12; ++i) {
    const int x = 10 + i;
    EXPECT_EQ(cv.blue(x, 10), Lit(ramps[i], 255)) << x;
    EXPECT_EQ(cv.blue(x, 9), Lit(ramps[i], side)) << x;
    EXPECT_EQ(cv.blue(x, 11), Lit(ramps[i], side)) << x;
    EXPECT_EQ(cv.at(x, 8), 0) << x;
    EXPECT_EQ(cv.at(x, 12), 0) << x;
    // 0x421 has the lowest bit of each five-bit channel set, so the product copies blue into green
    // and red.
    EXPECT_EQ(cv.at(x, 10), cv.blue(x, 10) * 0x421u) << "grey stays grey";
  }
  EXPECT_EQ(cv.at(9, 10), 0);
  EXPECT_EQ(cv.at(22, 10), 0);
  // 255 x 255 >> 11 is 31 and 31 x 31 >> 5 is 30, so even full coverage stays one below white.
  // With the side tap, 255 x 122 >> 11 is 15, which gives 14.
  EXPECT_EQ(cv.blue(15, 10), 30u);
  EXPECT_EQ(cv.blue(15, 9), 14u);
}

TEST(RenderLine, ShortLineDrawsTwoColumnsWithTheLowRamp) {
  Canvas cv(40, 30);
  GfxLineThin({10.25f, 10}, {10.5f, 10});
  // Fractions count in 128ths of a pixel: 0.5 is 64 and 0.25 is 32. The difference of 32 passes
  // the mask, and the added 4 makes 36, which both columns share.
  const uint32_t c = ((64 - 32) & 0x78) | 4;  // fR - fL from 0.5 and 0.25
  EXPECT_EQ(cv.blue(10, 10), Lit(c, 255));
  EXPECT_EQ(cv.blue(11, 10), Lit(c, 255));
  EXPECT_EQ(cv.at(12, 10), 0);
  EXPECT_EQ(cv.at(9, 10), 0);
}

TEST(RenderLine, SubPixelStartShiftsTheRamps) {
  Canvas cv(40, 30);
  GfxLineThin({10.5f, 10}, {14.25f, 10});  // fL = 64, fR = 32, n = 4
  // The start fraction is taken off the first two columns, giving 60 and 188, and the end fraction
  // is added to the last two, giving 164 and 36. With both fractions 0 the same sums give 124,
  // 252, 132 and 4.
  const uint32_t ramps[6] = {(120 - 64) | 4, (248 - 64) | 4, 255, 255, 128 + 32 + 4, 32 | 4};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(cv.blue(10 + i, 10), Lit(ramps[i], 255)) << i;
}

TEST(RenderLine, VerticalLineIsTheTransposeOfTheHorizontalOne) {
  Canvas h(40, 40);
  GfxLine({7.3f, 12.6f}, {29.9f, 13.4f});
  const auto hp = h.Pixels();
  Canvas v(40, 40);
  GfxLine({12.6f, 7.3f}, {13.4f, 29.9f});
  // The index reads row x, column y of the first image, which is the mirrored position.
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) ASSERT_EQ(v.at(x, y), hp[size_t(x) * 40 + y]) << x << "," << y;
}

TEST(RenderLine, EndPointOrderDoesNotMatter) {
  Canvas a(50, 50);
  GfxLine({3.2f, 40.1f}, {44.7f, 9.3f});
  const auto ap = a.Pixels();
  Canvas b(50, 50);
  GfxLine({44.7f, 9.3f}, {3.2f, 40.1f});
  EXPECT_EQ(b.Pixels(), ap);
}

TEST(RenderLine, QualityFlagPicksTheProfile) {
  // 200 design units on 100 pixels: scale 0.5 exactly, quality clear, GfxLine draws thin.
  Canvas thin(100, 100, 200, 200);
  EXPECT_EQ(Gfx().quality, 0);
  GfxLineThin({20, 30}, {180, 90});
  const auto tp = thin.Pixels();
  Canvas wide(100, 100, 200, 200);
  GfxLine({20, 30}, {180, 90});
  EXPECT_EQ(wide.Pixels(), tp);

  // 100 / 199 is about 0.503, just over the limit, so GfxLine now uses the other profile and must
  // differ from the thin line.
  Canvas q(100, 100, 199, 199);
  EXPECT_EQ(Gfx().quality, 1);
  GfxLine({20, 30}, {180, 90});
  const auto qp = q.Pixels();
  Canvas qt(100, 100, 199, 199);
  GfxLineThin({20, 30}, {180, 90});
  EXPECT_NE(qt.Pixels(), qp);
}

TEST(RenderLine, ZeroLengthAndNonFiniteLinesAreHarmless) {
  Canvas cv(20, 20);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  GfxLine({5, 5}, {5, 5});
  GfxLineThin({19, 19}, {19, 19});
  // Every ordered comparison with NaN is false, so a bounds test that only rejects values outside
  // the range would let it through.
  GfxLine({nan, 3}, {4, nan});
  GfxLine({-inf, 3}, {inf, 3});
  GfxLinePatterned({5, 5}, {5, 5});
  GfxLinePatterned({nan, 1}, {2, 3});
  EXPECT_EQ(cv.CountEqual(0), 400);
  EXPECT_TRUE(cv.GuardsIntact());
}

TEST(RenderLine, LinesAlongAndBeyondTheEdgesStayInsideTheImage) {
  Canvas cv(31, 17);
  const GfxPoint pts[] = {{0, 0},     {30, 0},   {30, 16},   {0, 16},     {-5, -5},   {40, 25},
                          {15, -3},   {15, 20},  {30.9f, 2}, {30.9f, 15}, {2, 16.9f}, {29, 16.9f},
                          {-1000, 8}, {1000, 8}, {8, -3000}, {9, 3000}};
  // The 16 points are paired in both orders and with themselves, giving 256 pairs. The values 30.9
  // and 16.9 sit in the last column and row, where a smoothed line's neighbour pixel would fall
  // outside.
  for (const GfxPoint& a : pts)
    for (const GfxPoint& b : pts) {
      GfxLine(a, b);
      GfxLineThin(a, b);
    }
  EXPECT_TRUE(cv.GuardsIntact());
  // The image must end up partly lit and partly black; otherwise intact guards could just mean
  // that nothing was drawn.
  EXPECT_GT(cv.CountEqual(0), 0);
  EXPECT_LT(cv.CountEqual(0), 31 * 17);
}

}  // namespace

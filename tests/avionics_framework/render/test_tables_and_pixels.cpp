// Tables, fixed-point rounding, the fast square root and the packed blend.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "render_fixture.h"

namespace {

TEST(RenderTables, ProfilesHoldTheGaussianBells) {
  Canvas::ResetRenderer();
  const RasterState& s = Gfx();
  struct Tap {
    int k;
    int a;
    int b;
  };
  for (Tap t : {Tap{16, 189, 211}, Tap{32, 81, 122}, Tap{48, 20, 50}}) {
    EXPECT_EQ(s.profileA[64 + t.k], t.a) << t.k;
    EXPECT_EQ(s.profileA[64 - t.k], t.a) << t.k;
    EXPECT_EQ(s.profileB[64 + t.k], t.b) << t.k;
  }
  EXPECT_EQ(s.profileA[63], 254);
  EXPECT_EQ(s.profileA[65], 254);
  EXPECT_EQ(s.profileA[64], 255);
  EXPECT_EQ(s.profileB[64], 255);
  EXPECT_EQ(s.profileA[0], 0);
  EXPECT_EQ(s.profileB[0], 0);
}

TEST(RenderTables, FastSquareRootIsTableExactAndClose) {
  Canvas::ResetRenderer();
  EXPECT_EQ(GfxFastSqrt(1.0f), 1.0f);
  EXPECT_EQ(GfxFastSqrt(4.0f), 2.0f);
  EXPECT_EQ(GfxFastSqrt(2.0f), std::sqrt(2.0f));  // entry 0
  EXPECT_EQ(GfxFastSqrt(0.25f), 0.5f);            // exponent below the bias
  EXPECT_EQ(GfxFastSqrt(0.0f), 0.0f);
  EXPECT_EQ(GfxFastSqrt(-3.0f), 0.0f);
  for (float f : {0.001f, 0.7f, 3.0f, 17.5f, 1234.5f, 3.3e7f}) {
    const float got = GfxFastSqrt(f), want = std::sqrt(f);
    EXPECT_NEAR(got, want, want / 256) << f;  // nine mantissa bits of index
  }
  // Values with the same top nine mantissa bits share one answer.
  EXPECT_EQ(GfxFastSqrt(3.0f), GfxFastSqrt(3.0039f));
}

TEST(RenderTables, RoundingIsToNearestEven) {
  struct Case {
    double v;
    int32_t want;
  };
  for (Case c :
       {Case{2.5, 2}, Case{3.5, 4}, Case{-1.5, -2}, Case{-0.4, 0}, Case{1048576.4, 1048576},
        Case{10.0 * 1048576, 10 << 20}, Case{-2047.75 * 1048576, -2147221504}})
    EXPECT_EQ(GfxRoundFixed(c.v), c.want) << c.v;
}

TEST(RenderPixels, Rgb555KeepsTheTopFiveBits) {
  EXPECT_EQ(GfxRgb555(0xFFFFFF), 0x7FFF);
  EXPECT_EQ(GfxRgb555(0xFF0000), 0x7C00);
  EXPECT_EQ(GfxRgb555(0x00FF00), 0x03E0);
  EXPECT_EQ(GfxRgb555(0x0000FF), 0x001F);
  EXPECT_EQ(GfxRgb555(0x0F1017), 0x0442);  // 1, 2, 2
  EXPECT_EQ(GfxSpread(0x7FFF), 0x3E07C1Fu);
}

TEST(RenderPixels, BlendNeverQuiteReachesTheLineColour) {
  const uint32_t white = GfxSpread(0x7FFF);
  EXPECT_EQ(GfxBlend(0x0000, white, 31), 0x7BDE);  // 30 of 31 in each channel
  EXPECT_EQ(GfxBlend(0x0000, white, 16), 0x3DEF);  // half way: 15
  EXPECT_EQ(GfxBlend(0x1234, white, 0), 0x1234);
  EXPECT_EQ(GfxBlend(0x7FFF, white, 31), 0x7FFF);
  // Towards a darker colour the packed difference borrows across the fields and still lands on
  // the expected values: half way from white to black is 15 in every channel.
  EXPECT_EQ(GfxBlend(0x7FFF, GfxSpread(0x0000), 16), 0x3DEF);
  EXPECT_EQ(GfxBlend(0x7FFF, GfxSpread(0x0000), 31), 0x0000);
}

}  // namespace

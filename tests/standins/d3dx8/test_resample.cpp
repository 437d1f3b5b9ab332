// Filters: box is the exact average of the covered pixels (so each mip level may be made from
// the largest one), point picks, linear blends, none crops or pads with transparent black.
#include <gtest/gtest.h>

#include "Resample.h"
#include "TestImages.h"

using namespace texpix;

TEST(Resample, BoxAveragesEachCoveredBlockPerChannel) {
  ArgbImage source = testimg::Picture(16, 8);
  for (uint32_t factor : {2u, 4u, 8u}) {
    ArgbImage out = Resample(source, 16 / factor, 8 / factor, Filter::Box);
    ASSERT_EQ(out.width, 16 / factor);
    for (uint32_t y = 0; y < out.height; ++y)
      for (uint32_t x = 0; x < out.width; ++x)
        for (int k = 0; k < 4; ++k) {
          double sum = 0;
          for (uint32_t v = 0; v < factor; ++v)
            for (uint32_t u = 0; u < factor; ++u)
              sum += source.at(x * factor + u, y * factor + v) >> (8 * k) & 255;
          int want = int(sum / (factor * factor) + 0.5);
          EXPECT_NEAR(int(out.at(x, y) >> (8 * k) & 255), want, 1)
              << factor << " " << x << "," << y;
        }
  }
}

TEST(Resample, BoxKeepsAlphaSeparateFromColour) {
  ArgbImage source(2, 1);
  source.pixels = {0x00FF0000u, 0xFF0000FFu};  // transparent red beside opaque blue
  EXPECT_EQ(Resample(source, 1, 1, Filter::Box).pixels[0], 0x80800080u);
}

TEST(Resample, PointLinearAndNone) {
  ArgbImage source(4, 1);
  source.pixels = {0xFF000000u, 0xFF404040u, 0xFF808080u, 0xFFC0C0C0u};
  EXPECT_EQ(Resample(source, 2, 1, Filter::Point).pixels,
            (std::vector<uint32_t>{0xFF404040u, 0xFFC0C0C0u}));
  ArgbImage up = Resample(source, 8, 1, Filter::Linear);
  EXPECT_EQ(up.pixels.front(), 0xFF000000u);  // edges clamp
  EXPECT_EQ(up.pixels.back(), 0xFFC0C0C0u);
  EXPECT_EQ(up.pixels[2], 0xFF303030u);  // x = 0.75: three quarters from 0x00 to 0x40
  ArgbImage cropped = Resample(source, 2, 2, Filter::None);
  EXPECT_EQ(cropped.pixels, (std::vector<uint32_t>{0xFF000000u, 0xFF404040u, 0, 0}));
}

TEST(Resample, FullMipCountReachesOnePixel) {
  EXPECT_EQ(FullMipCount(1, 1), 1u);
  EXPECT_EQ(FullMipCount(256, 256), 9u);
  EXPECT_EQ(FullMipCount(1024, 64), 11u);
  EXPECT_EQ(FullMipCount(250, 3), 8u);
}

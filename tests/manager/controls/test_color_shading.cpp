// The looks' colour shading: hue and saturation kept, lightness replaced.
#include <gtest/gtest.h>

#include <cmath>

#include "ColorShading.h"

TEST(ColorShading, ShadingKeepsHueAndSaturation) {
  const COLORREF shaded = ShadeColor(0xC6875C, 192);
  const HlsColor from = RgbToHls(0xC6875C), to = RgbToHls(shaded);
  EXPECT_NEAR(to.l, 192 / 255.0, 0.005);
  EXPECT_NEAR(to.h, from.h, 0.01);
  EXPECT_NEAR(to.s, from.s, 0.02);
  EXPECT_EQ(ShadeColor(0x808080, 255), 0xFFFFFFu);      // grey has no hue: all channels
  EXPECT_EQ(ShadeColor(0x0000FF, 102), 0x0000CCu);  // pure red stays red, darker
  for (COLORREF c : {0x000000u, 0xFFFFFFu, 0x123456u, 0xC6875Cu})
    EXPECT_EQ(HlsToRgb(RgbToHls(c)), c) << std::hex << c;
}

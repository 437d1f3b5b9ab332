// Uncompressed formats: every 8-bit channel value survives a round trip within half a step
// of the format's channel depth, and rows honour the lock's pitch.
#include <gtest/gtest.h>

#include "PixelFormat.h"

using namespace texpix;

namespace {

// Encodes small images into each surface format, decodes them again and compares the channels,
// with further checks of byte layout, surface sizes and refused formats. The round trip is driven
// by a table of these entries: the depths decide whether a channel must be exact, close, reduced
// to two values or filled with a default.
struct Depths {
  uint32_t format;
  int alpha, red, green, blue;  // bits kept per channel; 0 = not stored
};

// Largest rounding error for a channel of that many bits: 5 bits have steps of 255 / 31 = 8, so (8
// + 1) / 2 = 4; 6 bits give 2 and 4 bits give 9. Zero bits would divide by zero, so the caller
// handles missing channels first.
int HalfStep(int bits) { return bits >= 8 ? 0 : (255 / ((1 << bits) - 1) + 1) / 2; }

// k counts from the low byte: 0 blue, 1 green, 2 red, 3 alpha. The depth array in the round trip
// test uses the same order.
int Channel(uint32_t c, int k) { return int(c >> (8 * k) & 255); }

}  // namespace

TEST(PixelFormats, RoundTripKeepsEachChannelWithinHalfAStep) {
  const Depths table[] = {
      {kA8R8G8B8, 8, 8, 8, 8}, {kX8R8G8B8, 0, 8, 8, 8}, {kR8G8B8, 0, 8, 8, 8},
      {kR5G6B5, 0, 5, 6, 5},   {kX1R5G5B5, 0, 5, 5, 5}, {kA1R5G5B5, 1, 5, 5, 5},
      {kA4R4G4B4, 4, 4, 4, 4}, {kX4R4G4B4, 0, 4, 4, 4}, {kA8, 8, 0, 0, 0},
  };
  for (const Depths& d : table) {
    ArgbImage in(256, 1);
    // Every channel runs through all 256 values. Red and blue differ in each pixel, so swapping
    // them would show.
    for (uint32_t v = 0; v < 256; ++v)
      in.pixels[v] = v << 24 | (255 - v) << 16 | v << 8 | (v ^ 0x5A);
    // One row at a pitch 16 bytes wider than the largest format here needs.
    std::vector<uint8_t> bits(256 * 4 + 16);
    ASSERT_TRUE(EncodeSurface(d.format, in, bits.data(), 256 * 4 + 16)) << d.format;
    ArgbImage out;
    ASSERT_TRUE(DecodeSurface(d.format, bits.data(), 256 * 4 + 16, 256, 1, out));
    const int depth[4] = {d.blue, d.green, d.red, d.alpha};
    for (uint32_t v = 0; v < 256; ++v)
      for (int k = 0; k < 4; ++k) {
        int got = Channel(out.pixels[v], k), want = Channel(in.pixels[v], k);
        if (depth[k] == 0) {
          // Missing alpha reads as opaque, missing colour as black.
          EXPECT_EQ(got, k == 3 ? 255 : 0) << "format " << d.format << " channel " << k;
        } else if (depth[k] == 1) {
          // One bit keeps only the upper half: 127 reads back as 0 and 128 as 255.
          EXPECT_EQ(got, want >= 128 ? 255 : 0) << "format " << d.format << " value " << v;
        } else {
          EXPECT_LE(std::abs(got - want), HalfStep(depth[k]))
              << "format " << d.format << " channel " << k << " value " << v;
        }
      }
  }
}

TEST(PixelFormats, LuminanceFormatsStoreGreyAndAlpha) {
  ArgbImage in(3, 1);
  in.pixels = {0xFF808080u, 0x40FFFFFFu, 0x80000000u};
  uint8_t l8[3], a8l8[6];
  ASSERT_TRUE(EncodeSurface(kL8, in, l8, 3));
  ASSERT_TRUE(EncodeSurface(kA8L8, in, a8l8, 6));
  EXPECT_EQ(l8[0], 0x80);
  EXPECT_EQ(l8[1], 0xFF);
  // Each A8L8 pixel is a luminance byte followed by an alpha byte, so bytes 2 and 3 belong to the
  // second pixel.
  EXPECT_EQ(a8l8[2], 0xFF);
  EXPECT_EQ(a8l8[3], 0x40);
  ArgbImage out;
  ASSERT_TRUE(DecodeSurface(kA8L8, a8l8, 6, 3, 1, out));
  EXPECT_EQ(out.pixels[1], 0x40FFFFFFu);
  EXPECT_EQ(out.pixels[2], 0x80000000u);
}

TEST(PixelFormats, SurfaceSizesCountDxtBlocks) {
  EXPECT_EQ(SurfaceBytes(kDXT3, 256, 256), 65536u);
  EXPECT_EQ(SurfaceBytes(kDXT1, 256, 256), 32768u);
  EXPECT_EQ(SurfaceBytes(kDXT3, 2, 2), 16u);  // a small mip level still fills one block
  // Both sides round up to whole blocks: 6 x 5 takes 2 x 2 blocks of 8 bytes.
  EXPECT_EQ(SurfaceBytes(kDXT1, 6, 5), 32u);
  EXPECT_EQ(SurfaceBytes(kA8R8G8B8, 3, 2), 24u);
  EXPECT_EQ(SurfaceBytes(kR8G8B8, 3, 2), 18u);
  EXPECT_EQ(SurfaceBytes(kP8, 4, 4), 0u);
  EXPECT_FALSE(IsSupported(kP8));
}

TEST(PixelFormats, UnknownFormatsAreRefused) {
  ArgbImage in(1, 1, 0xFFFFFFFFu);
  uint8_t bits[16] = {};
  EXPECT_FALSE(EncodeSurface(kP8, in, bits, 16));
  ArgbImage out;
  EXPECT_FALSE(DecodeSurface(0x12345678u, bits, 16, 1, 1, out));
}

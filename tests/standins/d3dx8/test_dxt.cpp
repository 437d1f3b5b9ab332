// DXT blocks: the decoder against hand-made blocks, the encoder by round trips whose error
// stays within what the formats can store.
#include <gtest/gtest.h>

#include "Dxt.h"
#include "PixelFormat.h"
#include "TestImages.h"

using namespace texpix;

namespace {

// Indices 0, 1, 2, 3 in the first row, then all 0: 0b11100100 = 0xE4.
const uint8_t kIndicesRow0123[4] = {0xE4, 0x00, 0x00, 0x00};

}  // namespace

TEST(DxtDecode, Dxt1FourColourBlockInterpolatesThirds) {
  // c0 = pure red (0xF800) above c1 = pure blue (0x001F): four-colour mode.
  uint8_t block[8] = {0x00, 0xF8, 0x1F, 0x00};
  std::copy(kIndicesRow0123, kIndicesRow0123 + 4, block + 4);
  uint32_t out[16];
  DecodeDxt1Block(block, out);
  EXPECT_EQ(out[0], 0xFFFF0000u);
  EXPECT_EQ(out[1], 0xFF0000FFu);
  EXPECT_EQ(out[2], 0xFFAA0055u);  // 2/3 red + 1/3 blue
  EXPECT_EQ(out[3], 0xFF5500AAu);
  EXPECT_EQ(out[15], 0xFFFF0000u);
}

TEST(DxtDecode, Dxt1ThreeColourBlockHasTransparentBlack) {
  // c0 = blue below c1 = red: three colours and transparent black.
  uint8_t block[8] = {0x1F, 0x00, 0x00, 0xF8};
  std::copy(kIndicesRow0123, kIndicesRow0123 + 4, block + 4);
  uint32_t out[16];
  DecodeDxt1Block(block, out);
  EXPECT_EQ(out[0], 0xFF0000FFu);
  EXPECT_EQ(out[1], 0xFFFF0000u);
  EXPECT_EQ(out[2], 0xFF7F007Fu);  // the midpoint
  EXPECT_EQ(out[3], 0x00000000u);
}

TEST(DxtDecode, Dxt3HasExplicitAlphaAndAlwaysFourColours) {
  uint8_t block[16] = {};
  // Alpha nibbles of the first row: 0, 5, 10, 15.
  block[0] = 0x50;
  block[1] = 0xFA;
  // Colour: c0 <= c1 would mean three colours in DXT1, but not in DXT3.
  block[8] = 0x1F;
  block[9] = 0x00;
  block[10] = 0x00;
  block[11] = 0xF8;
  std::copy(kIndicesRow0123, kIndicesRow0123 + 4, block + 12);
  uint32_t out[16];
  DecodeDxt3Block(block, out);
  EXPECT_EQ(out[0], 0x000000FFu);
  EXPECT_EQ(out[1], 0x55FF0000u);
  EXPECT_EQ(out[2], 0xAA5500AAu);
  EXPECT_EQ(out[3], 0xFFAA0055u);
}

TEST(DxtEncode, Dxt3RoundTripStaysWithinTheFormatsError) {
  ArgbImage picture = testimg::Picture(64, 64);
  ArgbImage grey = testimg::GreyMap(64, 64);
  for (size_t i = 0; i < picture.pixels.size(); ++i)
    picture.pixels[i] = (picture.pixels[i] & 0x00FFFFFFu) | (grey.pixels[i] & 255) << 24;
  std::vector<uint8_t> bits(SurfaceBytes(kDXT3, 64, 64));
  ASSERT_TRUE(EncodeSurface(kDXT3, picture, bits.data(), 16 * 16));
  ArgbImage back;
  ASSERT_TRUE(DecodeSurface(kDXT3, bits.data(), 16 * 16, 64, 64, back));
  EXPECT_LE(testimg::MaxChannelError(picture, back, 0xFF000000u), 8);  // 4-bit alpha
  EXPECT_GT(testimg::ColourPsnr(picture, back), 30.0);
  EXPECT_LE(testimg::MaxChannelError(picture, back, 0x00FFFFFFu), 40);
}

TEST(DxtEncode, SolidBlocksComeBackExactWhereRgb565CanHoldTheColour) {
  for (uint32_t colour : {0xFF000000u, 0xFFFFFFFFu, 0xFFFF0000u, 0xFF84C610u}) {
    ArgbImage solid(4, 4, colour);
    uint8_t block[16];
    ASSERT_TRUE(EncodeSurface(kDXT3, solid, block, 16));
    ArgbImage back;
    ASSERT_TRUE(DecodeSurface(kDXT3, block, 16, 4, 4, back));
    EXPECT_EQ(back.pixels[0], colour) << std::hex << colour;
    EXPECT_EQ(testimg::MaxChannelError(solid, back), 0) << std::hex << colour;
  }
}

TEST(DxtEncode, SmallLevelsAndPitchesRoundTrip) {
  // Mip levels below a block (2 x 2, 1 x 1) and sizes that are not block multiples; the
  // locked pitch is wider than the blocks.
  for (uint32_t size : {1u, 2u, 6u}) {
    ArgbImage image(size, size);
    for (uint32_t i = 0; i < image.pixels.size(); ++i)
      image.pixels[i] = i % 2 ? 0xFFFFFFFFu : 0xFF000000u;
    const ptrdiff_t pitch = 64;
    std::vector<uint8_t> bits(pitch * 2, 0xCD);
    ASSERT_TRUE(EncodeSurface(kDXT3, image, bits.data(), pitch));
    ArgbImage back;
    ASSERT_TRUE(DecodeSurface(kDXT3, bits.data(), pitch, size, size, back));
    EXPECT_EQ(testimg::MaxChannelError(image, back), 0) << size;
    EXPECT_EQ(bits[pitch - 1], 0xCD);  // nothing written between the rows' blocks and the pitch
  }
}

TEST(DxtEncode, Dxt1AndDxt5RoundTrip) {
  ArgbImage picture = testimg::Picture(32, 32);
  for (uint32_t format : {uint32_t(kDXT1), uint32_t(kDXT5)}) {
    std::vector<uint8_t> bits(SurfaceBytes(format, 32, 32));
    ASSERT_TRUE(
        EncodeSurface(format, picture, bits.data(), ptrdiff_t(SurfaceRowBytes(format, 32))));
    ArgbImage back;
    ASSERT_TRUE(
        DecodeSurface(format, bits.data(), ptrdiff_t(SurfaceRowBytes(format, 32)), 32, 32, back));
    EXPECT_GT(testimg::ColourPsnr(picture, back), 30.0) << format;
    EXPECT_EQ(testimg::MaxChannelError(picture, back, 0xFF000000u), 0) << format;
  }
}

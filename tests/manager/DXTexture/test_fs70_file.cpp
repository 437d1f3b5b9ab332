// The simulator texture file's layout and the checks of its header before any size is used.
#include <gtest/gtest.h>

#include <cstring>

#include "core/Fs70File.h"
#include "core/PixelRows.h"

using namespace fs70;

namespace {

// Read as a little-endian number the letters come out reversed: the file holds 44 58 54 33, that
// is D, X, T, 3, lowest byte first.
constexpr uint32_t kDxt3 = 0x33545844;  // "DXT3"
constexpr uint32_t kDxt1 = 0x31545844;

// Stores the low byte first whatever the machine's own byte order: 65610 is 0x1004A and becomes 4A
// 00 01 00.
void Put32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}

// Starts from a well-formed header, then overwrites single fields at their file offsets, so a test
// can combine values that contradict each other. MakeHeader gets a byte count of 0 here, so
// ParseHeader has to work out the level's size from the dimensions.
std::array<uint8_t, kHeaderBytes> HeaderWith(uint32_t width, uint32_t height, uint16_t bpp,
                                             uint32_t compression) {
  auto h = MakeHeader(DataKind::Dxt3, width, height, 0);
  Put32(&h[18], width);
  Put32(&h[22], height);
  h[28] = uint8_t(bpp);
  h[29] = uint8_t(bpp >> 8);
  Put32(&h[30], compression);
  return h;
}

}  // namespace

// The pixel data starts right behind the header and the file size counts both: 74 + 65536 = 65610.
TEST(Fs70Header, OneLevelDxt3FileOf256SquareIsLaidOutByteForByte) {
  const uint8_t expected[74] = {'B',  'M',  0x4A, 0x00, 0x01, 0x00,          // file size 65610
                                0,    0,    0,    0,                         // reserved
                                74,   0,    0,    0,                         // data offset
                                40,   0,    0,    0,                         // info header size
                                0x00, 0x01, 0,    0,    0x00, 0x01, 0,   0,  // 256 x 256
                                1,    0,    16,   0,     // planes, bits per pixel
                                'D',  'X',  'T',  '3',   // compression
                                0x00, 0x00, 0x01, 0x00,  // image size 65536
                                0,    0,    0,    0,    0,    0,    0,   0,   0,    0, 0, 0,
                                0,    0,    0,    0,    'F',  'S',  '7', '0', 0x14, 0, 0, 0,
                                0,    4,    0,    0,    0,    0,    0,   0,   0,    0, 0, 0};
  auto header = MakeHeader(DataKind::Dxt3, 256, 256, 65536);
  EXPECT_EQ(0, std::memcmp(header.data(), expected, sizeof expected));

  auto argb = MakeHeader(DataKind::Argb32, 16, 8, 512);
  EXPECT_EQ(argb[28], 32);
  // The four compression bytes are ORed, which gives 0 just when each of them is 0.
  EXPECT_EQ(argb[30] | argb[31] | argb[32] | argb[33], 0);
  EXPECT_EQ(argb[2] | argb[3] << 8, 512 + 74);
}

// The level count asked for is an upper limit. For DXT the width alone ends the chain: 16 x 64
// stops at 4 x 16, though the height could still be halved. ARGB goes on with the height held at
// 1, so 16 x 8 ends with 2 x 1 and 1 x 1, 8 and 4 bytes.
TEST(Fs70Levels, DxtLevelsStopAtBlockWidthArgbLevelsGoToOnePixel) {
  struct Case {
    DataKind kind;
    uint32_t width, height, levelCount;
    std::vector<uint32_t> widths;
    uint64_t bytes;
  } cases[] = {
      {DataKind::Dxt3, 256, 256, 1, {256}, 65536},
      {DataKind::Dxt3, 256, 256, 9, {256, 128, 64, 32, 16, 8, 4}, 87376},
      {DataKind::Dxt3, 16, 64, 7, {16, 8, 4}, 1024 + 256 + 64},
      {DataKind::Argb32, 16, 8, 5, {16, 8, 4, 2, 1}, 512 + 128 + 32 + 8 + 4},
      {DataKind::Dxt3, 4, 4, 3, {4}, 16},
  };
  for (const Case& c : cases) {
    auto levels = WrittenLevels(c.kind, c.width, c.height, c.levelCount);
    std::vector<uint32_t> widths;
    uint64_t bytes = 0;
    for (const auto& level : levels) {
      widths.push_back(level.width);
      bytes += LevelBytes(c.kind, level.width, level.height);
    }
    EXPECT_EQ(widths, c.widths) << c.width << "x" << c.height;
    EXPECT_EQ(bytes, c.bytes) << c.width << "x" << c.height;
  }
  // DXT1 packs a 4 x 4 block into 8 bytes: 64 x 64 blocks make 32768. DXT3 takes 16 a block, and a
  // 2 x 1 level still fills a whole one.
  EXPECT_EQ(LevelBytes(DataKind::Dxt1, 256, 256), 32768u);
  EXPECT_EQ(LevelBytes(DataKind::Dxt3, 2, 1), 16u);
}

// The 8192 x 4096 row needs 32 MiB but claims a file of 4 GiB, so the size limit refuses it and
// not the file's length. The truncated row is one byte short, and the lying width asks for 262144
// bytes where 65536 follow.
TEST(Fs70Header, SizesAreCheckedAgainstTheFileAndTheBuffer) {
  struct Case {
    const char* name;
    std::array<uint8_t, kHeaderBytes> header;
    // Header bytes really read, which may be fewer than the array holds.
    size_t count;
    uint64_t fileLength;
    HeaderError expected;
  } cases[] = {
      {"dxt3", HeaderWith(256, 256, 16, kDxt3), 74, 74 + 65536, HeaderError::None},
      {"dxt1", HeaderWith(256, 256, 16, kDxt1), 74, 74 + 32768, HeaderError::None},
      {"32-bit", HeaderWith(16, 8, 32, 0), 74, 74 + 512, HeaderError::None},
      {"short header", HeaderWith(256, 256, 16, kDxt3), 60, 60, HeaderError::ShortHeader},
      {"24-bit", HeaderWith(16, 8, 24, 0), 74, 74 + 384, HeaderError::Unsupported},
      {"dxt5", HeaderWith(16, 16, 16, 0x35545844), 74, 74 + 256, HeaderError::Unsupported},
      {"zero width", HeaderWith(0, 256, 16, kDxt3), 74, 1 << 20, HeaderError::BadSize},
      {"top-down", HeaderWith(256, uint32_t(-256), 16, kDxt3), 74, 1 << 20, HeaderError::BadSize},
      {"huge", HeaderWith(0x40000000, 0x40000000, 16, kDxt3), 74, 1 << 20, HeaderError::BadSize},
      {"over 20 MiB", HeaderWith(8192, 4096, 16, kDxt3), 74, 1ull << 32, HeaderError::TooLarge},
      {"truncated data", HeaderWith(256, 256, 16, kDxt3), 74, 74 + 65535, HeaderError::ShortData},
      {"lying width", HeaderWith(1024, 256, 16, kDxt3), 74, 74 + 65536, HeaderError::ShortData},
  };
  for (const Case& c : cases) {
    Header parsed;
    EXPECT_EQ(ParseHeader(c.header.data(), c.count, c.fileLength, parsed), c.expected) << c.name;
  }
  // The length fits a 4 x 4 DXT3 file exactly, 74 + 16 = 90, so the first letter is the sole
  // reason to refuse it.
  auto notBitmap = HeaderWith(4, 4, 16, kDxt3);
  notBitmap[0] = 'X';
  Header parsed;
  EXPECT_EQ(ParseHeader(notBitmap.data(), 74, 90, parsed), HeaderError::NotBitmap);
  // The count has to be checked before any byte is read, or the null pointer would be followed.
  EXPECT_EQ(ParseHeader(nullptr, 0, 0, parsed), HeaderError::ShortHeader);
  auto ok = HeaderWith(256, 128, 16, kDxt1);
  // A file longer than its level needs is accepted; the length is a minimum. Half a byte per pixel
  // gives 256 x 128 / 2 = 16384.
  ASSERT_EQ(ParseHeader(ok.data(), 74, 1 << 20, parsed), HeaderError::None);
  EXPECT_EQ(parsed.kind, DataKind::Dxt1);
  EXPECT_EQ(parsed.levelBytes, 16384u);
}

TEST(PixelRows, AlphaFromBlueAndFlipHonourThePitches) {
  // 2 x 3 pixels, pitch 12 (4 bytes of padding per row).
  std::vector<uint8_t> pixels(36, 0x11), alpha(3 * 16, 0);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 2; ++x) {
      alpha[y * 16 + x * 4] = uint8_t(10 * y + x);  // blue
      // Green holds a different value from blue, so reading the wrong channel shows up as 0xEE.
      alpha[y * 16 + x * 4 + 1] = 0xEE;
      // The row number in blue marks each row for the flip below.
      pixels[y * 12 + x * 4] = uint8_t(y);
    }
  MergeAlphaFromBlue(pixels.data(), 12, alpha.data(), 16, 2, 3);
  EXPECT_EQ(pixels[3], 0);
  // Row 1, pixel 1, alpha byte: 10 * 1 + 1 = 11.
  EXPECT_EQ(pixels[12 + 4 + 3], 11);
  EXPECT_EQ(pixels[2 * 12 + 3], 20);
  EXPECT_EQ(pixels[8], 0x11);  // padding untouched
  FlipRows(pixels.data(), 12, 8, 3);
  EXPECT_EQ(pixels[0], 2);
  EXPECT_EQ(pixels[3], 20);
  EXPECT_EQ(pixels[12], 1);
  EXPECT_EQ(pixels[2 * 12 + 3], 0);
}

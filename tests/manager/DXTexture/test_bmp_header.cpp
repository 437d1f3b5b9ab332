// The BMP header check that guards the system's bitmap loader: every header field a loader
// trusts, against the file's length.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "core/BmpHeader.h"

namespace {

using bmpfile::Problem;

// Writes the value lowest byte first, as BMP fields are stored, whatever the byte order of the
// machine. The vector is not grown, so the caller must have at + 3 inside it.
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i));
}
void Put16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  b[at] = uint8_t(v);
  b[at + 1] = uint8_t(v >> 8);
}

// A whole BMP file: info header of 40 bytes, palette for 8 bits and below, padded rows.
std::vector<uint8_t> Bmp(int32_t width, int32_t height, uint16_t bpp) {
  // One four-byte entry for each possible pixel value: 8 bits give 256 * 4 = 1024 bytes, 16 bits
  // and more give none.
  const uint32_t palette = bpp <= 8 ? (1u << bpp) * 4 : 0;
  // Rows are padded to a multiple of four bytes: 13 pixels at 24 bits are 312 bits, (312 + 31) /
  // 32 * 4 = 40 bytes for 39 bytes of pixels.
  const uint32_t rowBytes = (uint32_t(width) * bpp + 31) / 32 * 4;
  // A negative height marks a top-down bitmap. The buffer is sized from its magnitude, while the
  // header field keeps the sign.
  const uint32_t rows = uint32_t(height < 0 ? -height : height);
  std::vector<uint8_t> b(54 + palette + rowBytes * rows, 0);
  b[0] = 'B';
  b[1] = 'M';
  Put32(b, 2, uint32_t(b.size()));
  Put32(b, 10, 54 + palette);
  Put32(b, 14, 40);
  Put32(b, 18, uint32_t(width));
  Put32(b, 22, uint32_t(height));
  // The compression field at 30 and the colour count at 46 keep their zeros, which mean
  // uncompressed and a full palette.
  Put16(b, 26, 1);
  Put16(b, 28, bpp);
  return b;
}

// Passes the vector's size both as the bytes handed over and as the file's length. The cases where
// the two differ call Check directly.
Problem CheckWhole(const std::vector<uint8_t>& b, bmpfile::Info* info = nullptr) {
  return bmpfile::Check(b.data(), b.size(), b.size(), info);
}

TEST(BmpHeader, TakesTheBitmapsTheLoaderReads) {
  // A width of 13 needs row padding at each depth here but 32, so a size worked out without the
  // padding would not match the file.
  for (uint16_t bpp : {1, 4, 8, 16, 24, 32}) {
    bmpfile::Info info;
    EXPECT_EQ(CheckWhole(Bmp(13, 7, bpp), &info), Problem::None) << bpp;
    EXPECT_EQ(info.bitsPerPixel, bpp);
  }
  bmpfile::Info info;
  ASSERT_EQ(CheckWhole(Bmp(16, -8, 24), &info), Problem::None);  // top-down
  EXPECT_EQ(info.height, -8);
  // 16 * 3 = 48 is already a multiple of four, so the rows have no padding, and the minus sign of
  // the height must not reach the byte count.
  EXPECT_EQ(info.dataBytes, 16u * 3 * 8);
  EXPECT_EQ(info.dataOffset, 54u);
  // Bit fields with their three masks after a 40-byte header; a core (12-byte) header.
  std::vector<uint8_t> fields = Bmp(4, 4, 16);
  Put32(fields, 30, 3);
  // The twelve bytes move the pixels from 54 to 66, so the data offset has to follow. The masks
  // stay zero and the size field at 2 still gives the old length, yet the file is expected to
  // pass.
  fields.insert(fields.begin() + 54, 12, 0);
  Put32(fields, 10, 66);
  EXPECT_EQ(CheckWhole(fields), Problem::None);
  // 14 bytes of file header, 12 of core header and two rows of 4 * 3 = 12 bytes, 50 in total.
  std::vector<uint8_t> core(14 + 12 + 4 * 3 * 2, 0);
  core[0] = 'B';
  core[1] = 'M';
  Put32(core, 10, 26);
  Put32(core, 14, 12);
  // Width and height take only 16 bits each in a core header, so planes and depth sit at 22 and 24
  // instead of 26 and 28.
  Put16(core, 18, 4);
  Put16(core, 20, 2);
  Put16(core, 22, 1);
  Put16(core, 24, 24);
  EXPECT_EQ(CheckWhole(core), Problem::None);
}

TEST(BmpHeader, RefusesWhatWouldLeadTheLoaderPastTheFile) {
  // 54 + 192 * 64 = 12342 bytes. Doubling the height asks for 24630, and cutting a page leaves
  // 8246.
  const std::vector<uint8_t> good = Bmp(64, 64, 24);
  struct Case {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> damage;
    // The exact reason counts, also where one change breaks several rules: 30000 x 30000 at 24
    // bits needs 2.7 billion bytes, far beyond the file, but must be answered with BadSize and not
    // Truncated.
    Problem problem;
  } cases[] = {
      {"cut by a page", [](std::vector<uint8_t>& b) { b.resize(b.size() - 4096); },
       Problem::Truncated},
      {"one byte short", [](std::vector<uint8_t>& b) { b.pop_back(); }, Problem::Truncated},
      {"headers only", [](std::vector<uint8_t>& b) { b.resize(54); }, Problem::Truncated},
      {"inside the info header", [](std::vector<uint8_t>& b) { b.resize(30); }, Problem::Truncated},
      {"empty", [](std::vector<uint8_t>& b) { b.clear(); }, Problem::Truncated},
      {"not BM", [](std::vector<uint8_t>& b) { b[0] = 'X'; }, Problem::NotBitmap},
      {"height doubled", [](std::vector<uint8_t>& b) { Put32(b, 22, 128); }, Problem::Truncated},
      {"offset past the end", [](std::vector<uint8_t>& b) { Put32(b, 10, 0xFFFFFFF0u); },
       Problem::Truncated},
      {"offset inside the headers", [](std::vector<uint8_t>& b) { Put32(b, 10, 20); },
       Problem::BadLayout},
      {"header size 41", [](std::vector<uint8_t>& b) { Put32(b, 14, 41); }, Problem::Unsupported},
      {"header size 2^32 - 1", [](std::vector<uint8_t>& b) { Put32(b, 14, 0xFFFFFFFFu); },
       Problem::Unsupported},
      {"two planes", [](std::vector<uint8_t>& b) { Put16(b, 26, 2); }, Problem::Unsupported},
      {"7 bits", [](std::vector<uint8_t>& b) { Put16(b, 28, 7); }, Problem::Unsupported},
      {"RLE8", [](std::vector<uint8_t>& b) { Put32(b, 30, 1); }, Problem::Unsupported},
      {"JPEG", [](std::vector<uint8_t>& b) { Put32(b, 30, 4); }, Problem::Unsupported},
      {"bit fields at 24 bits", [](std::vector<uint8_t>& b) { Put32(b, 30, 3); },
       Problem::Unsupported},
      {"DXT3 FourCC", [](std::vector<uint8_t>& b) { Put32(b, 30, 0x33545844); },
       Problem::Unsupported},
      {"width 0", [](std::vector<uint8_t>& b) { Put32(b, 18, 0); }, Problem::BadSize},
      {"negative width", [](std::vector<uint8_t>& b) { Put32(b, 18, uint32_t(-64)); },
       Problem::BadSize},
      {"height 0", [](std::vector<uint8_t>& b) { Put32(b, 22, 0); }, Problem::BadSize},
      {"height INT_MIN", [](std::vector<uint8_t>& b) { Put32(b, 22, 0x80000000u); },
       Problem::BadSize},
      {"width 2^31 - 1", [](std::vector<uint8_t>& b) { Put32(b, 18, 0x7FFFFFFF); },
       Problem::BadSize},
      {"30000 x 30000", [](std::vector<uint8_t>& b) { Put32(b, 18, 30000), Put32(b, 22, 30000); },
       Problem::BadSize},
  };
  for (const Case& c : cases) {
    // Each case damages a fresh copy, so the changes do not add up.
    std::vector<uint8_t> b = good;
    c.damage(b);
    EXPECT_EQ(CheckWhole(b), c.problem) << c.what;
  }
  // A palette the file cannot hold, and more entries than the depth allows.
  std::vector<uint8_t> grey = Bmp(4, 4, 8);
  // Leaves 100 of the palette's 1024 bytes, while the data offset still says 1078.
  std::vector<uint8_t> paletteCut(grey.begin(), grey.begin() + 54 + 100);
  EXPECT_EQ(CheckWhole(paletteCut), Problem::Truncated);
  // The field at 46 counts the palette entries in use. Eight bits can address 256, so 257 is the
  // first count that is too high.
  Put32(grey, 46, 257);
  EXPECT_EQ(CheckWhole(grey), Problem::BadLayout);
  // Fewer bytes handed over than the headers need count as cut short, whatever the length.
  EXPECT_EQ(bmpfile::Check(good.data(), 20, good.size(), nullptr), Problem::Truncated);
  // No bytes are handed over although the length says 100, so the answer has to come without
  // reading through the null pointer.
  EXPECT_EQ(bmpfile::Check(nullptr, 0, 100, nullptr), Problem::Truncated);
  for (Problem p : {Problem::Truncated, Problem::NotBitmap, Problem::Unsupported, Problem::BadSize,
                    Problem::BadLayout})
    EXPECT_GT(std::strlen(bmpfile::ProblemText(p)), 10u);
}

}  // namespace

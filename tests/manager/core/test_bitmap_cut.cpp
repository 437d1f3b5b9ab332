/*
 * Cuts rectangles out of small pictures made in memory and checks the resulting BMP file byte by
 * byte. Each pixel's value follows from its position, so a wrong offset, row length or row order
 * gives a mismatch. A refused cut has to return false and leave the output as it was.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "BitmapCut.h"

namespace {

// Reads a little-endian number. The top byte is cast before the shift, as shifting a value of 128
// or more by 24 would not fit a signed int.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

// A template whose pixel at (x, row) encodes its own position.
struct Template {
  // Rows are rounded up to whole groups of four bytes: 6 pixels of 24 bits are 144 bits, (144 +
  // 31) / 32 = 5 groups, so the stride is 20.
  Template(int w, int h, int bpp)
      : width(w), height(h), bpp(bpp), stride(((w * bpp + 31) / 32) * 4) {
    pixels.assign(static_cast<size_t>(stride) * h, 0);
    for (int r = 0; r < h; ++r)
      for (int x = 0; x < w; ++x)
        for (int c = 0; c < bpp / 8; ++c)
          pixels[r * stride + x * (bpp / 8) + c] = static_cast<uint8_t>(x + 16 * r + 100 * c);
  }
  // The image borrows the pixel memory, so the Template has to outlive it.
  TemplateImage Image() const {
    TemplateImage i;
    i.pixels = pixels.data();
    i.width = width;
    i.height = height;
    i.stride = stride;
    i.bitsPerPixel = bpp;
    return i;
  }
  int width, height, bpp, stride;
  std::vector<uint8_t> pixels;
};

}  // namespace

TEST(BitmapCut, Cuts24BitRectangleIntoAPaddedBmp) {
  Template t(8, 6, 24);
  std::vector<uint8_t> file;
  ASSERT_TRUE(CutBitmapFile(t.Image(), 2, 1, 3, 4, &file));
  const uint32_t imageSize = 12 * 4;  // 9 bytes a row, padded to 12
  ASSERT_EQ(file.size(), 54 + imageSize);
  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(file[1], 'M');
  EXPECT_EQ(U32(file, 2), 54 + imageSize);
  EXPECT_EQ(U32(file, 10), 54u);
  EXPECT_EQ(U32(file, 14), 40u);
  EXPECT_EQ(U32(file, 18), 3u);
  EXPECT_EQ(U32(file, 22), 4u);
  EXPECT_EQ(file[26] | file[27] << 8, 1);
  EXPECT_EQ(file[28] | file[29] << 8, 24);
  EXPECT_EQ(U32(file, 30), 0u);
  EXPECT_EQ(U32(file, 34), imageSize);
  // The file's rows come in the template's memory order: row 0 of the file is row 1 of the
  // template, as top is 1.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 3; ++c)
      EXPECT_EQ(0, std::memcmp(&file[54 + r * 12 + c * 3],
                               &t.pixels[(1 + r) * t.stride + (2 + c) * 3], 3))
          << r << "," << c;
}

TEST(BitmapCut, EightBitTemplateBecomesGrey) {
  Template t(5, 3, 8);
  std::vector<uint8_t> file;
  ASSERT_TRUE(CutBitmapFile(t.Image(), 4, 2, 1, 1, &file));
  const uint8_t v = t.pixels[2 * t.stride + 4];
  EXPECT_EQ(file[54], v);
  EXPECT_EQ(file[55], v);
  EXPECT_EQ(file[56], v);
}

TEST(BitmapCut, RefusesRectanglesOutsideThePicture) {
  Template t(6, 4, 24);  // stride 20 > 18: room past the right edge inside the memory
  // The first case needs columns 5 and 6 of a picture 6 wide. In the last one left + width is
  // 2147483700, more than an int holds, so a plain sum could wrap to a negative number and pass
  // the check.
  struct Case {
    int left, top, width, height;
  } cases[] = {{5, 0, 2, 1}, {0, 3, 1, 2}, {-1, 0, 1, 1}, {0, -1, 1, 1},
               {0, 0, 0, 1}, {0, 0, 1, 0}, {0, 0, 7, 1},  {2147483600, 0, 100, 1}};
  std::vector<uint8_t> file = {1, 2, 3};
  for (const Case& c : cases) {
    EXPECT_FALSE(CutBitmapFile(t.Image(), c.left, c.top, c.width, c.height, &file))
        << c.left << "," << c.top;
    EXPECT_EQ(file.size(), 3u);
  }
  EXPECT_TRUE(CutBitmapFile(t.Image(), 0, 0, 6, 4, &file));
  Template sixteen(4, 4, 16);
  EXPECT_FALSE(CutBitmapFile(sixteen.Image(), 0, 0, 1, 1, &file));
}

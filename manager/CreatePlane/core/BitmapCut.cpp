/*
 * Builds a BMP file in memory from a rectangle of raw pixel memory. CutBitmapFile checks the depth
 * and rectangle, then hands MakeBmp24File a callback that fetches one source pixel at a time.
 * Source and output rows run in the same memory order, so nothing is flipped.
 */
#include "BitmapCut.h"

namespace {

// Low byte first, as BMP headers require: 0x1234 is stored as 34 12.
void Put16(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  out[at] = static_cast<uint8_t>(v);
  out[at + 1] = static_cast<uint8_t>(v >> 8);
}

void Put32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  Put16(out, at, v & 0xFFFF);
  Put16(out, at + 2, v >> 16);
}

}  // namespace

// Width 5 needs 120 bits: (120 + 31) / 32 = 4 whole words, so 16 bytes, one of them padding.
int Bmp24RowBytes(int width) { return ((width * 24 + 31) / 32) * 4; }

std::vector<uint8_t> MakeBmp24File(
    int width, int height, const std::function<void(int x, int row, uint8_t bgr[3])>& pixel) {
  const uint32_t rowBytes = static_cast<uint32_t>(Bmp24RowBytes(width));
  const uint32_t imageSize = rowBytes * static_cast<uint32_t>(height);
  // The zero fill supplies the row padding and the header fields not set below.
  std::vector<uint8_t> out(54 + imageSize, 0);
  out[0] = 'B';
  out[1] = 'M';
  Put32(out, 2, 54 + imageSize);
  Put32(out, 10, 54);
  Put32(out, 14, 40);
  Put32(out, 18, static_cast<uint32_t>(width));
  Put32(out, 22, static_cast<uint32_t>(height));
  Put16(out, 26, 1);
  Put16(out, 28, 24);
  Put32(out, 34, imageSize);
  for (int r = 0; r < height; ++r)
    for (int c = 0; c < width; ++c) pixel(c, r, &out[54 + r * rowBytes + c * 3]);
  return out;
}

bool CutBitmapFile(const TemplateImage& image, int left, int top, int width, int height,
                   std::vector<uint8_t>* file) {
  const int bytesPerPixel = image.bitsPerPixel / 8;
  if (image.bitsPerPixel != 8 && image.bitsPerPixel != 24 && image.bitsPerPixel != 32) return false;
  // The bounds test that follows subtracts, so left + width is never formed and cannot overflow.
  // For a 256-wide image and width 64, the largest left is 192.
  if (!image.pixels || width <= 0 || height <= 0 || left < 0 || top < 0) return false;
  // Inside the picture, not just inside its memory: a rectangle past the right edge would
  // otherwise pick up pixels of the next row.
  if (left > image.width - width || top > image.height - height) return false;
  // Widened before multiplying, so a huge width cannot wrap around and pass.
  if (static_cast<long long>(image.width) * bytesPerPixel > image.stride) return false;
  *file = MakeBmp24File(width, height, [&](int c, int r, uint8_t bgr[3]) {
    const uint8_t* p = image.pixels + static_cast<size_t>(top + r) * image.stride +
                       static_cast<size_t>(left + c) * bytesPerPixel;
    if (bytesPerPixel == 1) {
      bgr[0] = bgr[1] = bgr[2] = p[0];
    } else {
      bgr[0] = p[0];
      bgr[1] = p[1];
      bgr[2] = p[2];
    }
  });
  return true;
}

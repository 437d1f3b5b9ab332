/*
 * Changes the pixel rows of a locked surface in place, finding rows by their pitch and leaving the
 * padding after them untouched.
 */
#include "PixelRows.h"

#include <algorithm>

namespace fs70 {

void MergeAlphaFromBlue(uint8_t* pixels, ptrdiff_t pitch, const uint8_t* alpha,
                        ptrdiff_t alphaPitch, uint32_t width, uint32_t height) {
  for (uint32_t y = 0; y < height; ++y) {
    uint8_t* row = pixels + ptrdiff_t(y) * pitch;
    const uint8_t* alphaRow = alpha + ptrdiff_t(y) * alphaPitch;
    for (uint32_t x = 0; x < width; ++x) row[4 * x + 3] = alphaRow[4 * x];
  }
}

void FlipRows(uint8_t* bits, ptrdiff_t pitch, size_t rowBytes, uint32_t rows) {
  // Five rows swap 0 with 4 and 1 with 3 while the middle row stays; zero rows or one row swap
  // nothing.
  for (uint32_t top = 0, bottom = rows; top + 1 < bottom; ++top) {
    --bottom;
    std::swap_ranges(bits + ptrdiff_t(top) * pitch, bits + ptrdiff_t(top) * pitch + rowBytes,
                     bits + ptrdiff_t(bottom) * pitch);
  }
}

}  // namespace fs70

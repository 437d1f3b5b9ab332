// A small RGB raster and the few drawing operations the stand-in host's renderer needs. No Win32
// here: bitmaps arrive as packed DIB bytes (the body of an RT_BITMAP resource).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace simhost {

// Pixels are 0x00RRGGBB; pure black (0) is the host's transparent colour.
struct Raster {
  int w = 0, h = 0;
  std::vector<uint32_t> px;

  Raster() = default;
  Raster(int width, int height, uint32_t fill = 0)
      : w(width),
        h(height),
        px(size_t(width > 0 ? width : 0) * size_t(height > 0 ? height : 0), fill) {}
  bool empty() const { return w <= 0 || h <= 0; }
  uint32_t at(int x, int y) const { return px[size_t(y) * w + x]; }
  void set(int x, int y, uint32_t c) {
    if (x >= 0 && y >= 0 && x < w && y < h) px[size_t(y) * w + x] = c;
  }
};

// Decodes a packed DIB (BITMAPINFOHEADER, palette, bits) of 1, 4, 8, 16 (555), 24 or 32 bits,
// uncompressed. False with a reason on anything else or on truncated data.
bool DecodePackedDib(const uint8_t* data, size_t size, Raster* out, std::string* error);

// Reads an RGB1555 pixel block (the format of a DIB-section image handed to gauges).
Raster FromRgb1555(const uint8_t* bits, int w, int h, int pitch);
// The opposite, for filling a DIB section with a resource bitmap.
void ToRgb1555(const Raster& src, uint8_t* bits, int w, int h, int pitch);

// A pixel of a gauge's picture that none of its elements drew: where the gauge is composed on
// its window, whatever lies below shows through (a gauge's own opaque black does not).
constexpr uint32_t kUncovered = 0xFF000000u;

// Copies src with its top-left at (dx, dy), clipped; black source pixels are skipped when
// `transparent`.
void Blit(Raster& dst, const Raster& src, int dx, int dy, bool transparent);
// The same, skipping the kUncovered pixels of src.
void BlitCovered(Raster& dst, const Raster& src, int dx, int dy);

// Draws src rotated by `radians` (clockwise on screen) about its point (pivot_x, pivot_y), which
// lands on dst point (at_x, at_y). Points are continuous: pixel (i, j) covers [i, i+1) x [j, j+1),
// so the centre of pixel (i, j) is (i + 0.5, j + 0.5). Black is always transparent: the corners of
// a rotated bitmap must not cover what lies below.
void BlitRotated(Raster& dst, const Raster& src, double pivot_x, double pivot_y, double at_x,
                 double at_y, double radians);

// Nearest-neighbour scale to w x h.
Raster Scaled(const Raster& src, int w, int h);

// 24-bit RGB bytes, top row first.
std::vector<uint8_t> ToRgb24(const Raster& r);
bool WritePng(const std::string& path, const Raster& r, std::string* error);

}  // namespace simhost

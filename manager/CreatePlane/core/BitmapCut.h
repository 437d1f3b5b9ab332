// Cutting one rectangle of a paint template into a 24-bit BMP file. Win32-free: the caller
// hands over the template's pixel memory as Windows keeps a DIB section (rows in memory order,
// bottom row first for an ordinary BMP), and gets the complete file's bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

struct TemplateImage {
  const uint8_t* pixels = nullptr;  // stride x height bytes
  int width = 0;
  int height = 0;
  int stride = 0;  // bytes per row
  int bitsPerPixel = 0;
};

// Bytes of one 24-bit row, padded to a multiple of 4.
int Bmp24RowBytes(int width);

// A 24-bit BMP file (14-byte file header, 40-byte info header, bottom-up rows). pixel(x, row)
// gives blue, green, red of column x of memory row `row` (row 0 = the bottom row).
std::vector<uint8_t> MakeBmp24File(
    int width, int height, const std::function<void(int x, int row, uint8_t bgr[3])>& pixel);

// Rows top .. top + height - 1 (memory order) and columns left .. left + width - 1 of the
// template as a 24-bit BMP file; an 8-bit template's byte becomes a grey pixel (its palette is
// a grey ramp), a 32-bit template gives its blue, green and red. False, with file untouched,
// when the rectangle is empty or reaches outside the template, or for another depth.
bool CutBitmapFile(const TemplateImage& image, int left, int top, int width, int height,
                   std::vector<uint8_t>* file);

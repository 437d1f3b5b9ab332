// Pixel formats of Direct3D 8 surfaces (the D3DFORMAT numbers) and their conversion to and from
// 32-bit ARGB images. Win32-free, so the codecs also build natively for tests and benchmarks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace texpix {

constexpr uint32_t FourCC(char a, char b, char c, char d) {
  return uint32_t(uint8_t(a)) | uint32_t(uint8_t(b)) << 8 | uint32_t(uint8_t(c)) << 16 |
         uint32_t(uint8_t(d)) << 24;
}

// Same values as D3DFORMAT.
enum Format : uint32_t {
  kUnknown = 0,
  kR8G8B8 = 20,
  kA8R8G8B8 = 21,
  kX8R8G8B8 = 22,
  kR5G6B5 = 23,
  kX1R5G5B5 = 24,
  kA1R5G5B5 = 25,
  kA4R4G4B4 = 26,
  kA8 = 28,
  kX4R4G4B4 = 30,
  kP8 = 41,
  kL8 = 50,
  kA8L8 = 51,
  kDXT1 = FourCC('D', 'X', 'T', '1'),
  kDXT2 = FourCC('D', 'X', 'T', '2'),
  kDXT3 = FourCC('D', 'X', 'T', '3'),
  kDXT4 = FourCC('D', 'X', 'T', '4'),
  kDXT5 = FourCC('D', 'X', 'T', '5'),
};

// An image of 0xAARRGGBB pixels, rows top to bottom. In memory each pixel is the byte sequence
// B, G, R, A: the layout of an A8R8G8B8 surface.
struct ArgbImage {
  uint32_t width = 0;
  uint32_t height = 0;
  std::vector<uint32_t> pixels;

  ArgbImage() = default;
  ArgbImage(uint32_t w, uint32_t h, uint32_t fill = 0)
      : width(w), height(h), pixels(size_t(w) * h, fill) {}
  uint32_t& at(uint32_t x, uint32_t y) { return pixels[size_t(y) * width + x]; }
  uint32_t at(uint32_t x, uint32_t y) const { return pixels[size_t(y) * width + x]; }
};

bool IsDxt(uint32_t format);
// Formats this codec reads and writes (P8 is not among them: it needs a palette).
bool IsSupported(uint32_t format);
bool HasAlpha(uint32_t format);
uint32_t BytesPerPixel(uint32_t format);  // 0 for DXT and unknown formats
uint32_t DxtBlockBytes(uint32_t format);  // 8 for DXT1, 16 for DXT2..5, 0 otherwise

// Rows of a surface as locked: pixel rows, or rows of 4x4 blocks for DXT.
uint32_t SurfaceRows(uint32_t format, uint32_t height);
// Bytes of one tightly packed row (as counted by SurfaceRows).
uint64_t SurfaceRowBytes(uint32_t format, uint32_t width);
// Bytes of a tightly packed w x h surface; 0 for an unknown format.
uint64_t SurfaceBytes(uint32_t format, uint32_t width, uint32_t height);

// Reads a locked surface (pitch bytes from row to row) into out, which gets w x h pixels.
bool DecodeSurface(uint32_t format, const uint8_t* bits, ptrdiff_t pitch, uint32_t width,
                   uint32_t height, ArgbImage& out);
// Writes the image into a locked surface of its size; DXT formats are compressed.
bool EncodeSurface(uint32_t format, const ArgbImage& image, uint8_t* bits, ptrdiff_t pitch);

// Grey level of a colour (ITU-R BT.601 weights), as L8 stores it.
uint8_t Luminance(uint32_t argb);

}  // namespace texpix

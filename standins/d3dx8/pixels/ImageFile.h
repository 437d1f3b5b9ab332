// Image files as D3DX reads them: kind and pixel format from the file's own header, pixels
// through stb_image (BMP, JPG, PNG, TGA, PPM/PGM), and the 24-bit BMP writer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "PixelFormat.h"

namespace texpix {

// Same values as D3DXIMAGE_FILEFORMAT.
enum class FileKind : uint32_t { Bmp = 0, Jpg = 1, Tga = 2, Png = 3, Dds = 4, Ppm = 5, Dib = 6 };

struct ImageInfo {
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t format = kUnknown;  // the file's own pixel format (P8 for palette images)
  FileKind kind = FileKind::Bmp;
};

constexpr uint32_t kMaxImageDimension = 16384;

// False when the data is no image this layer can decode: unknown kinds, DDS, BMP files with a
// compression other than none or bit fields (the simulator's DXT BMP files among them), and
// images larger than kMaxImageDimension.
bool ReadImageInfo(const uint8_t* data, size_t size, ImageInfo& info);
bool DecodeImage(const uint8_t* data, size_t size, ArgbImage& image);

// A complete 24-bit BMP file (rows bottom-up, padded to 4 bytes); alpha is dropped.
std::vector<uint8_t> EncodeBmp24(const ArgbImage& image);

}  // namespace texpix

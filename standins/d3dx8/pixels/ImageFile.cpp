/*
 * Identifies image files held in memory, decodes them to ARGB pixels and writes 24-bit BMP files.
 * stb_image does the parsing and decoding; ReadImageInfo adds the file kind and a matching pixel
 * format, which for a BMP has to be worked out from its header. DecodeImage runs ReadImageInfo
 * first, so a file refused there is never decoded. EncodeBmp24 is independent of both and builds
 * its file byte by byte.
 */
#include "ImageFile.h"

#include <cstring>

#define STBI_NO_STDIO
#define STBI_ONLY_BMP
#define STBI_ONLY_JPEG
#define STBI_ONLY_PNG
#define STBI_ONLY_TGA
#define STBI_ONLY_PNM
// Makes stb_image refuse images with a longer side.
#define STBI_MAX_DIMENSIONS 16384
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace texpix {
namespace {

uint32_t Le16(const uint8_t* p) { return uint32_t(p[0] | p[1] << 8); }
uint32_t Le32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
void PutLe16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
void PutLe32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

// Pixel format of a BMP file from its info header; kUnknown for files D3DX does not read.
uint32_t BmpFormat(const uint8_t* data, size_t size) {
  // The file header takes 14 bytes and the smallest info header 12.
  if (size < 14 + 12) return kUnknown;
  uint32_t headerSize = Le32(data + 14);
  if (headerSize == 12) {  // OS/2 core header: no compression field
    uint32_t bpp = Le16(data + 14 + 10);
    return bpp <= 8 ? kP8 : bpp == 24 ? kR8G8B8 : kUnknown;
  }
  if (headerSize < 40 || size < 14 + 40) return kUnknown;
  const uint8_t* h = data + 14;
  uint32_t bpp = Le16(h + 14), compression = Le32(h + 16);
  if (compression != 0 && compression != 3) return kUnknown;  // RLE, JPEG, PNG, FourCCs
  // The pixel rows must be in the file: a header claiming a large image in a small file is
  // refused before anything is allocated for it.
  int64_t height = int32_t(Le32(h + 8));
  // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, and (120 + 31) / 32 * 4 = 16
  // bytes.
  uint64_t rowBytes = (uint64_t(Le32(h + 4)) * bpp + 31) / 32 * 4;
  if (uint64_t(Le32(data + 10)) + rowBytes * uint64_t(height < 0 ? -height : height) > size)
    return kUnknown;
  // The masks follow the first 40 header bytes: red at 40, green at 44, blue at 48. The alpha mask
  // at 52 is read only when the header is at least 56 bytes long.
  bool masks = compression == 3 && size >= 14 + 40 + 12;
  uint32_t green = masks ? Le32(h + 44) : 0;
  uint32_t alpha = compression == 3 && headerSize >= 56 && size >= 14 + 56 ? Le32(h + 52) : 0;
  switch (bpp) {
    case 1:
    case 4:
    case 8:
      return compression == 0 ? kP8 : kUnknown;
    case 16:
      // Six green bits mark the 5-6-5 layout. Uncompressed files have green and alpha at 0 here
      // and so come out as kX1R5G5B5.
      if (green == 0x07E0) return kR5G6B5;
      return alpha == 0x8000 ? kA1R5G5B5 : kX1R5G5B5;
    case 24:
      return compression == 0 ? kR8G8B8 : kUnknown;
    case 32:
      return alpha == 0xFF000000u ? kA8R8G8B8 : kX8R8G8B8;
    default:
      return kUnknown;
  }
}

uint32_t FormatForChannels(int channels) {
  switch (channels) {
    case 1:
      return kL8;
    case 2:
      return kA8L8;
    case 3:
      return kR8G8B8;
    default:
      return kA8R8G8B8;
  }
}

}  // namespace

bool ReadImageInfo(const uint8_t* data, size_t size, ImageInfo& info) {
  // The signature tests below read up to 4 bytes, and stb_image takes the length as an int.
  if (!data || size < 4 || size > size_t(INT32_MAX)) return false;
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(data, int(size), &w, &h, &channels)) return false;
  // INT32_MIN has no positive counterpart; it stays negative and fails the next test.
  if (h < 0 && h != INT32_MIN) h = -h;  // a BMP stored top-down
  if (w <= 0 || h <= 0 || uint32_t(w) > kMaxImageDimension || uint32_t(h) > kMaxImageDimension)
    return false;
  info.width = uint32_t(w);
  info.height = uint32_t(h);
  // The kind comes from the leading bytes. TGA has no signature there and is what remains at the
  // end, so DDS must be ruled out before it. When the result is false, info may already be partly
  // filled.
  if (data[0] == 'B' && data[1] == 'M') {
    info.kind = FileKind::Bmp;
    info.format = BmpFormat(data, size);
  } else if (data[0] == 0xFF && data[1] == 0xD8) {
    info.kind = FileKind::Jpg;
    info.format = channels == 1 ? kL8 : kR8G8B8;
  } else if (std::memcmp(data, "\x89PNG", 4) == 0) {
    info.kind = FileKind::Png;
    info.format = FormatForChannels(channels);
  } else if (data[0] == 'P' && (data[1] == '5' || data[1] == '6')) {
    info.kind = FileKind::Ppm;
    info.format = channels == 1 ? kL8 : kR8G8B8;
  } else if (std::memcmp(data, "DDS ", 4) == 0) {
    return false;
  } else {
    info.kind = FileKind::Tga;
    info.format = FormatForChannels(channels);
  }
  return info.format != kUnknown;
}

bool DecodeImage(const uint8_t* data, size_t size, ArgbImage& image) {
  ImageInfo info;
  if (!ReadImageInfo(data, size, info)) return false;
  int w = 0, h = 0, channels = 0;
  stbi_uc* rgba = stbi_load_from_memory(data, int(size), &w, &h, &channels, 4);
  if (!rgba) return false;
  image = ArgbImage(uint32_t(w), uint32_t(h));
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    const stbi_uc* p = rgba + 4 * i;
    // stb_image delivers the bytes in the order red, green, blue, alpha, here packed with alpha on
    // top.
    image.pixels[i] = uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
  }
  stbi_image_free(rgba);
  return true;
}

std::vector<uint8_t> EncodeBmp24(const ArgbImage& image) {
  uint32_t rowBytes = (image.width * 3 + 3) & ~3u;
  uint32_t imageSize = rowBytes * image.height;
  std::vector<uint8_t> out;
  out.reserve(54 + imageSize);
  out.push_back('B');
  out.push_back('M');
  PutLe32(out, 54 + imageSize);
  PutLe32(out, 0);
  PutLe32(out, 54);
  PutLe32(out, 40);
  PutLe32(out, image.width);
  PutLe32(out, image.height);  // positive: rows bottom-up
  PutLe16(out, 1);
  PutLe16(out, 24);
  PutLe32(out, 0);
  PutLe32(out, imageSize);
  for (int i = 0; i < 4; ++i) PutLe32(out, 0);
  // The bottom row goes first, to match the positive height. Testing before the decrement lets the
  // unsigned y reach 0 and stop, and a height of 0 writes no rows.
  for (uint32_t y = image.height; y-- > 0;) {
    size_t start = out.size();
    for (uint32_t x = 0; x < image.width; ++x) {
      uint32_t c = image.at(x, y);
      out.push_back(uint8_t(c));
      out.push_back(uint8_t(c >> 8));
      out.push_back(uint8_t(c >> 16));
    }
    // Pads relative to the row's start, because the 54 header bytes are not a multiple of 4
    // themselves.
    out.resize(start + rowBytes, 0);
  }
  return out;
}

}  // namespace texpix

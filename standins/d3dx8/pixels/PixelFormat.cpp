/*
 * Converts pixels between Direct3D surface layouts and 32-bit ARGB, and works out how large such
 * surfaces are. Decoding and encoding both walk a surface row by row: plain formats pass one pixel
 * at a time through DecodePixel or EncodePixel, DXT formats one 4x4 block at a time through the
 * block codecs of Dxt.h. BytesPerPixel and IsDxt decide which formats count as supported, so a
 * plain format added there also needs its case in both pixel switches, which otherwise yield 0 or
 * write nothing. No state is kept between calls.
 */
#include "PixelFormat.h"

#include <cstring>

#include "Dxt.h"

namespace texpix {
namespace {

inline uint32_t Argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
  return a << 24 | r << 16 | g << 8 | b;
}
// The top bits are repeated in the freed low bits, so both ends of the range are reached: 0 stays
// 0, 16 becomes 128 | 4 = 132 and 31 becomes 248 | 7 = 255.
inline uint32_t Expand5(uint32_t v) { return v << 3 | v >> 2; }
inline uint32_t Expand6(uint32_t v) { return v << 2 | v >> 4; }
// 17 is 255 / 15, so 15 becomes 255 and 8 becomes 136.
inline uint32_t Expand4(uint32_t v) { return v * 17; }
// 8-bit channel to n bits with rounding to the nearest level.
inline uint32_t Reduce(uint32_t v, uint32_t maxLevel) { return (v * maxLevel + 127) / 255; }

inline uint16_t Load16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
inline void Store16(uint8_t* p, uint32_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
}
// Copied rather than cast because a pixel pointer need not be aligned. The value takes the host's
// byte order, so 0xAARRGGBB matches B, G, R, A in memory on little-endian machines.
inline uint32_t Load32(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}
inline void Store32(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }

uint32_t DecodePixel(uint32_t format, const uint8_t* p) {
  switch (format) {
    case kA8R8G8B8:
      return Load32(p);
    case kX8R8G8B8:
      // The unused byte may hold anything, so alpha is forced to opaque.
      return Load32(p) | 0xFF000000u;
    case kR8G8B8:
      return Argb(255, p[2], p[1], p[0]);
    case kR5G6B5: {
      uint32_t v = Load16(p);
      return Argb(255, Expand5(v >> 11), Expand6(v >> 5 & 63), Expand5(v & 31));
    }
    case kX1R5G5B5:
    case kA1R5G5B5: {
      uint32_t v = Load16(p);
      // The whole || expression is the condition of ?:, so X1R5G5B5 is opaque whatever its top bit
      // says.
      uint32_t a = format == kX1R5G5B5 || (v & 0x8000) ? 255 : 0;
      return Argb(a, Expand5(v >> 10 & 31), Expand5(v >> 5 & 31), Expand5(v & 31));
    }
    case kA4R4G4B4:
    case kX4R4G4B4: {
      uint32_t v = Load16(p);
      uint32_t a = format == kX4R4G4B4 ? 255 : Expand4(v >> 12);
      return Argb(a, Expand4(v >> 8 & 15), Expand4(v >> 4 & 15), Expand4(v & 15));
    }
    case kA8:
      // Only alpha is stored; the colour comes back as black.
      return uint32_t(p[0]) << 24;
    case kL8:
      return Argb(255, p[0], p[0], p[0]);
    case kA8L8:
      return Argb(p[1], p[0], p[0], p[0]);
    default:
      return 0;
  }
}

void EncodePixel(uint32_t format, uint32_t c, uint8_t* p) {
  uint32_t a = c >> 24, r = c >> 16 & 255, g = c >> 8 & 255, b = c & 255;
  switch (format) {
    case kA8R8G8B8:
      Store32(p, c);
      break;
    case kX8R8G8B8:
      Store32(p, c | 0xFF000000u);
      break;
    case kR8G8B8:
      p[0] = uint8_t(b);
      p[1] = uint8_t(g);
      p[2] = uint8_t(r);
      break;
    case kR5G6B5:
      // Reduce rounds instead of cutting off: red 200 gives (200 * 31 + 127) / 255 = 24, which
      // Expand5 later turns into 198.
      Store16(p, Reduce(r, 31) << 11 | Reduce(g, 63) << 5 | Reduce(b, 31));
      break;
    case kX1R5G5B5:
    case kA1R5G5B5: {
      // One bit of alpha: 128 and above count as opaque, 127 and below as transparent.
      uint32_t alphaBit = format == kX1R5G5B5 || a >= 128 ? 0x8000 : 0;
      Store16(p, alphaBit | Reduce(r, 31) << 10 | Reduce(g, 31) << 5 | Reduce(b, 31));
      break;
    }
    case kA4R4G4B4:
    case kX4R4G4B4: {
      uint32_t a4 = format == kX4R4G4B4 ? 15 : Reduce(a, 15);
      Store16(p, a4 << 12 | Reduce(r, 15) << 8 | Reduce(g, 15) << 4 | Reduce(b, 15));
      break;
    }
    case kA8:
      p[0] = uint8_t(a);
      break;
    case kL8:
      p[0] = Luminance(c);
      break;
    case kA8L8:
      p[0] = Luminance(c);
      p[1] = uint8_t(a);
      break;
    default:
      break;
  }
}

// The 16 pixels of the block at (bx, by); pixels beyond the image repeat its last row/column,
// so the small levels of a mip chain (2 x 2, 1 x 1) compress to their own colours.
void GatherBlock(const ArgbImage& image, uint32_t bx, uint32_t by, uint32_t out[16]) {
  for (uint32_t y = 0; y < 4; ++y) {
    // A 2 x 2 image reads rows 0, 1, 1, 1. The image must have at least one row and one column, or
    // the subtraction of 1 wraps around; EncodeSurface returns early for empty images.
    uint32_t sy = by * 4 + y < image.height ? by * 4 + y : image.height - 1;
    for (uint32_t x = 0; x < 4; ++x) {
      uint32_t sx = bx * 4 + x < image.width ? bx * 4 + x : image.width - 1;
      out[y * 4 + x] = image.at(sx, sy);
    }
  }
}

}  // namespace

// The weights add up to 256, so the shift by 8 divides by their sum and 128 rounds to nearest:
// white gives 65408 >> 8 = 255, pure red gives 19763 >> 8 = 77.
uint8_t Luminance(uint32_t c) {
  uint32_t r = c >> 16 & 255, g = c >> 8 & 255, b = c & 255;
  return uint8_t((77 * r + 150 * g + 29 * b + 128) >> 8);
}

bool IsDxt(uint32_t format) {
  return format == kDXT1 || format == kDXT2 || format == kDXT3 || format == kDXT4 ||
         format == kDXT5;
}

uint32_t BytesPerPixel(uint32_t format) {
  switch (format) {
    case kA8R8G8B8:
    case kX8R8G8B8:
      return 4;
    case kR8G8B8:
      return 3;
    case kR5G6B5:
    case kX1R5G5B5:
    case kA1R5G5B5:
    case kA4R4G4B4:
    case kX4R4G4B4:
    case kA8L8:
      return 2;
    case kA8:
    case kL8:
      return 1;
    default:
      return 0;
  }
}

uint32_t DxtBlockBytes(uint32_t format) {
  if (format == kDXT1) return 8;
  return IsDxt(format) ? 16 : 0;
}

bool IsSupported(uint32_t format) { return BytesPerPixel(format) != 0 || IsDxt(format); }

// DXT1 counts as having alpha because its blocks can mark pixels transparent. Formats with an
// unused X channel, L8 and unknown formats do not.
bool HasAlpha(uint32_t format) {
  switch (format) {
    case kA8R8G8B8:
    case kA1R5G5B5:
    case kA4R4G4B4:
    case kA8:
    case kA8L8:
    case kDXT1:
    case kDXT2:
    case kDXT3:
    case kDXT4:
    case kDXT5:
      return true;
    default:
      return false;
  }
}

uint32_t SurfaceRows(uint32_t format, uint32_t height) {
  // Rounded up, so a partly filled block row still counts: height 5 gives 2 rows, height 1 gives
  // 1.
  return IsDxt(format) ? (height + 3) / 4 : height;
}

uint64_t SurfaceRowBytes(uint32_t format, uint32_t width) {
  // A DXT1 row 10 pixels wide takes 3 blocks, 24 bytes. Widening before the multiplication keeps
  // the product in 64 bits.
  if (IsDxt(format)) return uint64_t((width + 3) / 4) * DxtBlockBytes(format);
  return uint64_t(width) * BytesPerPixel(format);
}

uint64_t SurfaceBytes(uint32_t format, uint32_t width, uint32_t height) {
  return SurfaceRowBytes(format, width) * SurfaceRows(format, height);
}

bool DecodeSurface(uint32_t format, const uint8_t* bits, ptrdiff_t pitch, uint32_t width,
                   uint32_t height, ArgbImage& out) {
  // On failure the caller's image is left untouched.
  if (!IsSupported(format) || !bits) return false;
  out = ArgbImage(width, height);
  if (!IsDxt(format)) {
    uint32_t bpp = BytesPerPixel(format);
    for (uint32_t y = 0; y < height; ++y) {
      // The offset is computed in signed arithmetic, so a negative pitch steps backwards through
      // memory from bits.
      const uint8_t* row = bits + ptrdiff_t(y) * pitch;
      uint32_t* dst = &out.pixels[size_t(y) * width];
      for (uint32_t x = 0; x < width; ++x) dst[x] = DecodePixel(format, row + size_t(x) * bpp);
    }
    return true;
  }
  uint32_t blockBytes = DxtBlockBytes(format);
  uint32_t block[16];
  for (uint32_t by = 0; by < SurfaceRows(format, height); ++by) {
    // For DXT the pitch leads from one row of blocks to the next, which is four pixel rows.
    const uint8_t* row = bits + ptrdiff_t(by) * pitch;
    for (uint32_t bx = 0; bx < (width + 3) / 4; ++bx) {
      const uint8_t* src = row + size_t(bx) * blockBytes;
      // DXT2 has the block layout of DXT3, and DXT4 that of DXT5; they differ in that their
      // colours are premultiplied by alpha. The codec is chosen by layout alone, with no step here
      // for the premultiplication.
      if (format == kDXT1)
        DecodeDxt1Block(src, block);
      else if (format == kDXT2 || format == kDXT3)
        DecodeDxt3Block(src, block);
      else
        DecodeDxt5Block(src, block);
      // Blocks on the right and bottom edges can reach past the image, so only pixels inside it
      // are copied: at width 6 the second block supplies columns 4 and 5.
      for (uint32_t y = 0; y < 4 && by * 4 + y < height; ++y)
        for (uint32_t x = 0; x < 4 && bx * 4 + x < width; ++x)
          out.at(bx * 4 + x, by * 4 + y) = block[y * 4 + x];
    }
  }
  return true;
}

bool EncodeSurface(uint32_t format, const ArgbImage& image, uint8_t* bits, ptrdiff_t pitch) {
  if (!IsSupported(format) || !bits) return false;
  // Nothing to write, and GatherBlock needs at least one pixel to repeat.
  if (image.width == 0 || image.height == 0) return true;
  if (!IsDxt(format)) {
    uint32_t bpp = BytesPerPixel(format);
    for (uint32_t y = 0; y < image.height; ++y) {
      uint8_t* row = bits + ptrdiff_t(y) * pitch;
      const uint32_t* src = &image.pixels[size_t(y) * image.width];
      for (uint32_t x = 0; x < image.width; ++x) EncodePixel(format, src[x], row + size_t(x) * bpp);
    }
    return true;
  }
  uint32_t blockBytes = DxtBlockBytes(format);
  uint32_t block[16];
  for (uint32_t by = 0; by < SurfaceRows(format, image.height); ++by) {
    uint8_t* row = bits + ptrdiff_t(by) * pitch;
    for (uint32_t bx = 0; bx < (image.width + 3) / 4; ++bx) {
      GatherBlock(image, bx, by, block);
      uint8_t* dst = row + size_t(bx) * blockBytes;
      if (format == kDXT1)
        EncodeDxt1Block(block, dst);
      else if (format == kDXT2 || format == kDXT3)
        EncodeDxt3Block(block, dst);
      else
        EncodeDxt5Block(block, dst);
    }
  }
  return true;
}

}  // namespace texpix

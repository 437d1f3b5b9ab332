/*
 * Decides from a BMP file's first bytes and its length whether the file holds the palette, masks
 * and pixel rows its headers promise. Check works from the front, reading a field after count has
 * been shown to cover it, and returns the first problem found; ProblemText turns that into a
 * sentence. Sizes are summed in 64 bits so that large header values cannot wrap past the length
 * tests.
 */
#include "BmpHeader.h"

namespace bmpfile {
namespace {

uint32_t Get16(const uint8_t* p) { return uint32_t(p[0] | p[1] << 8); }
uint32_t Get32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

bool KnownHeaderSize(uint32_t size) {
  return size == 12 || size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

}  // namespace

const char* ProblemText(Problem problem) {
  switch (problem) {
    case Problem::None:
      return "No error";
    case Problem::Truncated:
      return "The file is cut short: it holds less than its headers say";
    case Problem::NotBitmap:
      return "The file is not a BMP file";
    case Problem::Unsupported:
      return "The bitmap's format is not supported (only uncompressed bitmaps are)";
    case Problem::BadSize:
      return "The bitmap's width or height is not valid";
    case Problem::BadLayout:
      return "The bitmap's headers are damaged";
  }
  return "Unknown error";
}

Problem Check(const uint8_t* bytes, size_t count, uint64_t fileLength, Info* info) {
  Info i;
  // More bytes than the file has contradicts the length, so the input counts as empty and comes
  // back as Truncated.
  if (!bytes || count > fileLength) count = 0;
  if (count < 2 || fileLength < 2) return Problem::Truncated;
  if (bytes[0] != 'B' || bytes[1] != 'M') return Problem::NotBitmap;
  if (count < 18) return Problem::Truncated;
  i.headerSize = Get32(bytes + 14);
  if (!KnownHeaderSize(i.headerSize)) return Problem::Unsupported;
  const uint64_t headerEnd = 14 + uint64_t(i.headerSize);
  if (count < headerEnd) return Problem::Truncated;
  const uint8_t* h = bytes + 14;
  uint32_t planes, paletteEntries = 0, paletteEntryBytes = 4, masksBytes = 0;
  // The 12-byte header has unsigned 16-bit sizes, 3-byte palette entries and no compression field,
  // so compression stays 0.
  if (i.headerSize == 12) {
    i.width = int32_t(Get16(h + 4));
    i.height = int32_t(Get16(h + 6));
    planes = Get16(h + 8);
    i.bitsPerPixel = uint16_t(Get16(h + 10));
    paletteEntryBytes = 3;
  } else {
    i.width = int32_t(Get32(h + 4));
    i.height = int32_t(Get32(h + 8));
    planes = Get16(h + 12);
    i.bitsPerPixel = uint16_t(Get16(h + 14));
    i.compression = Get32(h + 16);
    paletteEntries = Get32(h + 32);
  }
  const uint32_t bpp = i.bitsPerPixel;
  if (planes != 1) return Problem::Unsupported;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
    return Problem::Unsupported;
  if (i.compression == 3) {
    if (bpp != 16 && bpp != 32) return Problem::Unsupported;
    // The larger headers have room for the masks inside, so nothing is added for them.
    if (i.headerSize == 40) masksBytes = 12;  // the three masks follow the header
  } else if (i.compression != 0) {
    return Problem::Unsupported;
  }
  if (bpp <= 8) {
    const uint32_t most = 1u << bpp;
    // Zero stands for the full palette, which is 256 entries at 8 bits.
    if (paletteEntries == 0) paletteEntries = most;
    if (paletteEntries > most) return Problem::BadLayout;
  } else {
    paletteEntries = 0;  // a colour table of a true-colour image is not read
  }
  if (i.width <= 0 || i.height == 0 || i.height == INT32_MIN) return Problem::BadSize;
  const uint64_t rows = uint64_t(i.height < 0 ? -int64_t(i.height) : int64_t(i.height));
  if (uint64_t(i.width) > kMaxDimension || rows > kMaxDimension) return Problem::BadSize;
  // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, and (120 + 31) / 32 * 4 gives 16
  // bytes.
  const uint64_t rowBytes = (uint64_t(i.width) * bpp + 31) / 32 * 4;
  i.dataBytes = rowBytes * rows;
  if (i.dataBytes > kMaxPixelBytes) return Problem::BadSize;

  const uint64_t tablesEnd = headerEnd + masksBytes + uint64_t(paletteEntries) * paletteEntryBytes;
  if (fileLength < tablesEnd) return Problem::Truncated;
  i.dataOffset = Get32(bytes + 10);
  if (i.dataOffset < headerEnd + masksBytes) return Problem::BadLayout;
  // The offset is compared first so that the subtraction cannot wrap below zero.
  if (fileLength < uint64_t(i.dataOffset) || fileLength - i.dataOffset < i.dataBytes)
    return Problem::Truncated;
  if (info) *info = i;
  return Problem::None;
}

}  // namespace bmpfile

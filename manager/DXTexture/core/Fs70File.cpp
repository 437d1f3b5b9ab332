/*
 * Builds and checks the 74-byte header of the simulator's texture files and does the size
 * arithmetic for their levels. RowBytes and RowCount are the base: LevelBytes multiplies them, and
 * ParseHeader uses the result to test a file's length before a caller reads its data. For writing,
 * WrittenLevels chooses the levels and MakeHeader describes their total size. Number fields are
 * read and written byte by byte, lowest first, so the code does not depend on the machine's byte
 * order or alignment.
 */
#include "Fs70File.h"

#include <algorithm>
#include <cstring>

namespace fs70 {
namespace {

// The first letter lands in the lowest byte, as Get32 reads it from the file, so the constants
// compare directly with the compression field.
constexpr uint32_t FourCC(char a, char b, char c, char d) {
  return uint32_t(uint8_t(a)) | uint32_t(uint8_t(b)) << 8 | uint32_t(uint8_t(c)) << 16 |
         uint32_t(uint8_t(d)) << 24;
}
constexpr uint32_t kDxt1 = FourCC('D', 'X', 'T', '1');
constexpr uint32_t kDxt3 = FourCC('D', 'X', 'T', '3');

void Put16(uint8_t* p, uint32_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
}
void Put32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}
uint32_t Get16(const uint8_t* p) { return uint32_t(p[0] | p[1] << 8); }
uint32_t Get32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

}  // namespace

// DXT widths round up to whole blocks: 6 pixels take (6 + 3) / 4 = 2 blocks, which is 16 bytes in
// DXT1 and 32 in DXT3.
uint64_t RowBytes(DataKind kind, uint32_t width) {
  switch (kind) {
    case DataKind::Dxt1:
      return uint64_t((width + 3) / 4) * 8;
    case DataKind::Dxt3:
      return uint64_t((width + 3) / 4) * 16;
    default:
      return uint64_t(width) * 4;
  }
}

uint32_t RowCount(DataKind kind, uint32_t height) {
  return kind == DataKind::Argb32 ? height : (height + 3) / 4;
}

uint64_t LevelBytes(DataKind kind, uint32_t width, uint32_t height) {
  return RowBytes(kind, width) * RowCount(kind, height);
}

std::vector<LevelSize> WrittenLevels(DataKind kind, uint32_t width, uint32_t height,
                                     uint32_t levelCount) {
  std::vector<LevelSize> levels;
  // The limit of 32 keeps the shifts below within the width of uint32_t.
  for (uint32_t level = 0; level < levelCount && level < 32; ++level) {
    // Level 0 is kept however narrow it is. A 16 x 16 DXT3 texture with five levels gives 16, 8
    // and 4; the next is dropped because the one above it is 4 wide.
    if (level > 0 && kind != DataKind::Argb32 && levels.back().width <= 4) break;
    levels.push_back({std::max(1u, width >> level), std::max(1u, height >> level)});
  }
  return levels;
}

std::array<uint8_t, kHeaderBytes> MakeHeader(DataKind kind, uint32_t width, uint32_t height,
                                             uint32_t dataBytes) {
  std::array<uint8_t, kHeaderBytes> h{};
  bool dxt = kind != DataKind::Argb32;
  h[0] = 'B';
  h[1] = 'M';
  Put32(&h[2], dataBytes + kHeaderBytes);
  Put32(&h[10], kHeaderBytes);
  Put32(&h[14], 40);
  Put32(&h[18], width);
  Put32(&h[22], height);
  Put16(&h[26], 1);
  Put16(&h[28], dxt ? 16 : 32);
  Put32(&h[30], kind == DataKind::Dxt1 ? kDxt1 : kind == DataKind::Dxt3 ? kDxt3 : 0);
  Put32(&h[34], dataBytes);
  std::memcpy(&h[54], "FS70", 4);
  h[58] = 0x14;
  h[63] = 4;
  return h;
}

const char* HeaderErrorText(HeaderError error) {
  switch (error) {
    case HeaderError::None:
      return "No error";
    case HeaderError::ShortHeader:
      return "The file is too short for a texture header";
    case HeaderError::NotBitmap:
      return "The file is not a BMP file";
    case HeaderError::Unsupported:
      return "The texture is neither DXT1, DXT3 nor 32-bit";
    case HeaderError::BadSize:
      return "The texture size in the header is not valid";
    case HeaderError::TooLarge:
      return "The texture is larger than 20 MiB";
    case HeaderError::ShortData:
      return "The file holds less texture data than its header says";
  }
  return "Unknown error";
}

bool HasExtensionTag(const uint8_t* bytes, size_t count) {
  return bytes && count >= 58 && bytes[0] == 'B' && bytes[1] == 'M' &&
         Get32(bytes + 10) == kHeaderBytes && std::memcmp(bytes + 54, "FS70", 4) == 0;
}

// Fills header as it goes, so a refused file can leave it partly set; use its values only after
// None.
HeaderError ParseHeader(const uint8_t* bytes, size_t count, uint64_t fileLength, Header& header) {
  if (!bytes || count < kHeaderBytes || fileLength < kHeaderBytes) return HeaderError::ShortHeader;
  if (bytes[0] != 'B' || bytes[1] != 'M') return HeaderError::NotBitmap;
  header.width = Get32(bytes + 18);
  header.height = Get32(bytes + 22);
  header.bitsPerPixel = Get16(bytes + 28);
  header.compression = Get32(bytes + 30);
  header.imageSize = Get32(bytes + 34);
  if (header.compression == kDxt1)
    header.kind = DataKind::Dxt1;
  else if (header.compression == kDxt3)
    header.kind = DataKind::Dxt3;
  else if (header.compression == 0 && header.bitsPerPixel == 32)
    header.kind = DataKind::Argb32;
  else
    return HeaderError::Unsupported;
  // Sizes are unsigned here: a negative (top-down) height reads as huge and is refused.
  if (header.width == 0 || header.height == 0 || header.width > kMaxDimension ||
      header.height > kMaxDimension)
    return HeaderError::BadSize;
  header.levelBytes = LevelBytes(header.kind, header.width, header.height);
  // A 2048 x 2048 level of 32-bit data is 16 MiB and passes; 4096 x 4096 is 64 MiB and does not,
  // though DXT3 at that size is again 16 MiB.
  if (header.levelBytes > kMaxLevelBytes) return HeaderError::TooLarge;
  // The subtraction cannot wrap, since lengths below 74 were refused at the top.
  if (fileLength - kHeaderBytes < header.levelBytes) return HeaderError::ShortData;
  return HeaderError::None;
}

}  // namespace fs70

// The simulator's texture file: a BMP file header and info header describing DXT or 32-bit data,
// the "FS70" extension block, then the texture levels, largest first, as raw surface bytes.
// Win32-free: the file layout, level sizes and header checks.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fs70 {

constexpr uint32_t kHeaderBytes = 74;  // file header 14 + info header 40 + tag 4 + block 16
constexpr uint32_t kMaxLevelBytes = 0x1400000;  // largest level a reader accepts (20 MiB)
constexpr uint32_t kMaxDimension = 16384;

enum class DataKind { Dxt1, Dxt3, Argb32 };

// Surface bytes of a w x h level: DXT in 4 x 4 blocks (8 or 16 bytes), 32-bit 4 per pixel.
uint64_t LevelBytes(DataKind kind, uint32_t width, uint32_t height);
uint64_t RowBytes(DataKind kind, uint32_t width);   // one row of pixels or of blocks
uint32_t RowCount(DataKind kind, uint32_t height);  // rows of pixels or of blocks

struct LevelSize {
  uint32_t width;
  uint32_t height;
};
// Which of a texture's levels its file holds: every level of 32-bit data; DXT levels while the
// level above is wider than 4 (the simulator reads no DXT level narrower than a block).
std::vector<LevelSize> WrittenLevels(DataKind kind, uint32_t width, uint32_t height,
                                     uint32_t levelCount);

// The 74 header bytes for dataBytes of level data (kind Dxt3 or Argb32; Dxt1 is read only).
std::array<uint8_t, kHeaderBytes> MakeHeader(DataKind kind, uint32_t width, uint32_t height,
                                             uint32_t dataBytes);

struct Header {
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t bitsPerPixel = 0;
  uint32_t compression = 0;
  uint32_t imageSize = 0;
  DataKind kind = DataKind::Dxt3;
  uint64_t levelBytes = 0;  // bytes of the largest level, which follow the header
};

enum class HeaderError {
  None,
  ShortHeader,  // the file ends inside the 74 header bytes
  NotBitmap,    // no "BM" file type
  Unsupported,  // neither DXT1, DXT3 nor uncompressed 32-bit data
  BadSize,      // width or height zero, negative or above kMaxDimension
  TooLarge,     // the largest level exceeds kMaxLevelBytes
  ShortData,    // the file holds less than the largest level after the header
};
const char* HeaderErrorText(HeaderError error);

// Whether the first `count` bytes carry the simulator's own form: the "FS70" tag after the BMP
// headers and the data at offset 74 (the form this system writes).
bool HasExtensionTag(const uint8_t* bytes, size_t count);

// Reads the header from the first `count` bytes of a file of fileLength bytes and checks the
// largest level's size against the file and the reader's buffer.
HeaderError ParseHeader(const uint8_t* bytes, size_t count, uint64_t fileLength, Header& header);

}  // namespace fs70

/*
 * Locates the format and sample chunks of a RIFF image and normalises the format into a fixed-size
 * buffer. ParseWaveImage copies nothing: its parts point into the image, which must therefore
 * outlive them. BuildWaveFormat takes those parts and makes its own copy.
 */
#include "sounds/wave_image.h"

#include <cstring>

#include "wave_format_check.h"

namespace {

// Reads byte by byte, so the chunk need not be aligned.
uint32_t Le32(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t Le16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

bool IdIs(const unsigned char* p, const char* id) { return std::memcmp(p, id, 4) == 0; }

const uint16_t kFormatPcm = 1;
const uint32_t kMinFormat = 14;  // WAVEFORMAT: tag, channels, rate, bytes/s, block align

}  // namespace

int ParseWaveImage(const void* image, size_t imageSize, WaveImageParts* out) {
  if (!image || !out || imageSize < 12) return 0;
  const unsigned char* p = static_cast<const unsigned char*>(image);
  if (!IdIs(p, "RIFF") || !IdIs(p + 8, "WAVE")) return 0;
  // The RIFF size counts from byte 8; a size claiming more than the image holds is cut short.
  const uint64_t formEnd = uint64_t(Le32(p + 4)) + 8;
  const uint64_t end = formEnd < imageSize ? formEnd : imageSize;
  bool haveFormat = false, haveData = false;
  // Offsets are 64-bit so that adding a 32-bit chunk size cannot wrap round and send the walk
  // backwards.
  uint64_t pos = 12;
  while (pos + 8 <= end) {
    const unsigned char* chunk = p + pos;
    const uint64_t size = Le32(chunk + 4);
    const uint64_t body = pos + 8;
    const bool fits = wave_check::ChunkInside(body, size, formEnd, imageSize);
    if (!haveFormat && IdIs(chunk, "fmt ")) {
      if (!fits || size < kMinFormat) return 0;
      out->format = chunk + 8;
      out->formatSize = uint32_t(size);
      haveFormat = true;
    } else if (!haveData && IdIs(chunk, "data")) {
      if (!fits) return 0;
      out->data = chunk + 8;
      out->dataSize = uint32_t(size);
      haveData = true;
    }
    if (haveFormat && haveData) return 1;
    // With the chunk at 12 and a size of 5, the body starts at 20 and the next chunk at 26.
    pos = body + size + (size & 1);  // odd chunks carry one pad byte
  }
  return 0;
}

int BuildWaveFormat(const WaveImageParts& parts, WaveFormatBytes* out) {
  if (!out || !parts.format || parts.formatSize < kMinFormat) return 0;
  std::memset(out->bytes, 0, sizeof out->bytes);
  const uint32_t base = parts.formatSize < 16 ? parts.formatSize : 16;
  std::memcpy(out->bytes, parts.format, base);
  if (Le16(parts.format) == kFormatPcm || parts.formatSize < kWaveFormatExSize) return 1;
  const uint32_t extra = Le16(parts.format + 16);
  // The size test above keeps this subtraction from going below zero: a 40-byte format leaves room
  // for 22 extra bytes.
  if (extra > parts.formatSize - kWaveFormatExSize || extra > kWaveFormatExMaxExtra) return 0;
  std::memcpy(out->bytes + 16, parts.format + 16, 2 + extra);
  return 1;
}

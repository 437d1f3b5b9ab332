// Reads a whole WAVE image (a mapped file or a raw-data resource) in place: where its format
// and its samples are. No Win32 here, so the parser also builds natively for the sanitizers.
#pragma once

#include <cstddef>
#include <cstdint>

struct WaveImageParts {
  const unsigned char* format;  // the "fmt " chunk's bytes (a WAVEFORMAT and what follows)
  uint32_t formatSize;          // at least 14
  const unsigned char* data;    // the "data" chunk's samples
  uint32_t dataSize;
};

// 1 when `image` holds "RIFF", a size, "WAVE" and both a "fmt " chunk of at least 14 bytes and
// a "data" chunk, all inside the image; 0 otherwise (`out` is then unspecified). Chunks are
// walked up to the end the RIFF size gives, and never past `imageSize`, whatever a size claims.
int ParseWaveImage(const void* image, size_t imageSize, WaveImageParts* out);

// The format as DirectSound wants it: a WAVEFORMATEX (18 bytes) followed by its cbSize extra
// bytes. Formats of 14 or 16 bytes are widened with zeros; PCM never carries extra bytes. A
// non-PCM format whose extra bytes would run past its chunk is refused.
enum { kWaveFormatExSize = 18, kWaveFormatExMaxExtra = 64 };
struct WaveFormatBytes {
  unsigned char bytes[kWaveFormatExSize + kWaveFormatExMaxExtra];
};
int BuildWaveFormat(const WaveImageParts& parts, WaveFormatBytes* out);

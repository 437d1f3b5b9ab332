// What a sound buffer may be made from: both sound layers (the aircraft library's wave player and
// the avionics framework's) check a WAVE image's format and data chunk with these rules before
// they hand it to DirectSound, so that a file with an absurd format (a rate DirectSound divides
// by, thousands of channels, block sizes that contradict the rate) never reaches it, and so that
// both layers take or refuse the same files. Win32-free and header-only: the two layers live in
// different libraries.
#pragma once

#include <cstddef>
#include <cstdint>

namespace wave_check {

enum : uint16_t { kTagPcm = 1, kTagFloat = 3, kTagExtensible = 0xFFFE };
constexpr uint32_t kMinRate = 100;     // DSBFREQUENCY_MIN
constexpr uint32_t kMaxRate = 200000;  // DSBFREQUENCY_MAX
constexpr uint16_t kMaxChannels = 8;   // 7.1, the most a WAVEFORMATEXTENSIBLE speaker mask names
constexpr uint32_t kMinDataBytes = 4;  // DSBSIZE_MIN
constexpr uint32_t kMaxDataBytes = 0x0FFFFFFF;  // DSBSIZE_MAX

struct Format {
  uint16_t tag;
  uint16_t channels;
  uint32_t samplesPerSec;
  uint32_t avgBytesPerSec;
  uint16_t blockAlign;
  uint16_t bitsPerSample;  // 0 for a 14-byte WAVEFORMAT
};

// The fields of the "fmt " chunk's bytes (little-endian); size must be at least 14.
inline Format ReadFormat(const unsigned char* bytes, size_t size) {
  auto u16 = [&](size_t at) { return uint16_t(bytes[at] | bytes[at + 1] << 8); };
  auto u32 = [&](size_t at) { return uint32_t(u16(at)) | uint32_t(u16(at + 2)) << 16; };
  Format f = {u16(0), u16(2), u32(4), u32(8), u16(12), 0};
  if (size >= 16) f.bitsPerSample = u16(14);
  return f;
}

// Null when a buffer can be made in this format; otherwise what is wrong with it.
inline const char* FormatProblem(const Format& f) {
  if (f.channels == 0 || f.channels > kMaxChannels) return "channel count out of range";
  if (f.samplesPerSec < kMinRate || f.samplesPerSec > kMaxRate) return "sample rate out of range";
  if (f.blockAlign == 0 || f.avgBytesPerSec == 0) return "no block size or byte rate";
  const bool linear = f.tag == kTagPcm || f.tag == kTagFloat || f.tag == kTagExtensible;
  if (!linear) {
    // A compressed format's sizes cannot be worked out, only bounded: no block holds less than
    // one sample of each channel, and a second holds no more blocks than samples.
    if (f.tag == 0) return "unknown format tag";
    if (f.blockAlign < f.channels) return "block size below one sample per channel";
    if (uint64_t(f.avgBytesPerSec) > uint64_t(f.samplesPerSec) * f.blockAlign)
      return "byte rate above one block per sample";
    return nullptr;
  }
  const uint16_t bits = f.bitsPerSample;
  const bool bitsOk = f.tag == kTagFloat ? (bits == 32 || bits == 64)
                                         : (bits == 8 || bits == 16 || bits == 24 || bits == 32);
  if (!bitsOk) return "bits per sample not supported";
  if (f.blockAlign != uint32_t(f.channels) * bits / 8) return "block size does not match";
  if (uint64_t(f.avgBytesPerSec) != uint64_t(f.samplesPerSec) * f.blockAlign)
    return "byte rate does not match";
  return nullptr;
}

// Whether a chunk whose body starts at bodyOffset and holds size bytes lies inside the RIFF form
// (which ends at formEnd: its body's offset plus the RIFF size) and inside the image. A RIFF size
// that cuts into a chunk refuses it, whatever bytes follow in the image.
inline bool ChunkInside(uint64_t bodyOffset, uint64_t size, uint64_t formEnd, uint64_t imageSize) {
  const uint64_t end = formEnd < imageSize ? formEnd : imageSize;
  return bodyOffset <= end && size <= end - bodyOffset;
}

// Null when a buffer can hold the data chunk's size; otherwise what is wrong with it.
inline const char* DataProblem(uint64_t dataBytes) {
  if (dataBytes < kMinDataBytes) return "too few samples";
  if (dataBytes > kMaxDataBytes) return "more samples than a buffer holds";
  return nullptr;
}

}  // namespace wave_check

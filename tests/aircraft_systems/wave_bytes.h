// WAVE images built chunk by chunk for the sound tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct WaveBytes {
  std::vector<unsigned char> bytes;

  WaveBytes& U32(uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<unsigned char>(v >> (8 * i)));
    return *this;
  }
  WaveBytes& U16(uint16_t v) {
    bytes.push_back(static_cast<unsigned char>(v));
    bytes.push_back(static_cast<unsigned char>(v >> 8));
    return *this;
  }
  WaveBytes& Id(const char* id) {
    bytes.insert(bytes.end(), id, id + 4);
    return *this;
  }
  // A chunk with its size and body, padded to an even length unless `pad` is false.
  WaveBytes& Chunk(const char* id, const std::vector<unsigned char>& body, bool pad = true) {
    Id(id).U32(static_cast<uint32_t>(body.size()));
    bytes.insert(bytes.end(), body.begin(), body.end());
    if (pad && (body.size() & 1)) bytes.push_back(0);
    return *this;
  }
};

// A PCM "fmt " body (16 bytes), cut to `size` bytes or widened with zeros.
inline std::vector<unsigned char> PcmFormat(uint16_t channels, uint32_t rate, uint16_t bits,
                                            size_t size = 16) {
  WaveBytes f;
  const uint16_t align = static_cast<uint16_t>(channels * bits / 8);
  f.U16(1).U16(channels).U32(rate).U32(rate * align).U16(align).U16(bits);
  f.bytes.resize(size, 0);
  return f.bytes;
}

inline std::vector<unsigned char> Samples(size_t n, unsigned char first) {
  std::vector<unsigned char> s(n);
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<unsigned char>(first + i * 7);
  return s;
}

// "RIFF", the size of everything after it (or `riffSize` when given), "WAVE", then `chunks`.
inline std::vector<unsigned char> RiffWave(const WaveBytes& chunks, int64_t riffSize = -1) {
  WaveBytes w;
  w.Id("RIFF").U32(riffSize >= 0 ? static_cast<uint32_t>(riffSize)
                                 : static_cast<uint32_t>(chunks.bytes.size() + 4));
  w.Id("WAVE");
  w.bytes.insert(w.bytes.end(), chunks.bytes.begin(), chunks.bytes.end());
  return w.bytes;
}

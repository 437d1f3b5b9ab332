/*
 * Builds whole BMP and WAVE files in memory, appending little-endian fields to a byte vector. The
 * two WAVE encoders each prepare a format body and a data body, and Riff wraps them into chunks
 * and patches the total size at the end. ADPCM coding runs through one ImaState, which has to see
 * the samples in playing order. Sizes and formats are taken as given, so the caller must pass
 * pixel and sample buffers that match them.
 */
#include "file_formats.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace artgen {

namespace {

// Only the low 16 bits are written, so a negative sample passed as uint16_t keeps its two's
// complement form.
void Put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
void PutTag(std::vector<uint8_t>& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}

// Scaling by 32767 keeps the range symmetric: -1 becomes -32767, and -32768 is not produced.
int16_t ToS16(float s) {
  s = std::min(1.0f, std::max(-1.0f, s));
  return static_cast<int16_t>(std::lround(s * 32767.0f));
}

// A RIFF WAVE file around a format chunk body, an optional fact sample count and the data.
std::vector<uint8_t> Riff(const std::vector<uint8_t>& fmt, long factSamples,
                          const std::vector<uint8_t>& data) {
  std::vector<uint8_t> b;
  PutTag(b, "RIFF");
  Put32(b, 0);  // patched below
  PutTag(b, "WAVE");
  PutTag(b, "fmt ");
  Put32(b, static_cast<uint32_t>(fmt.size()));
  // Both format bodies built below have an even length (16 and 20 bytes), so this chunk needs no
  // pad byte.
  b.insert(b.end(), fmt.begin(), fmt.end());
  // A negative count leaves the fact chunk out, as for PCM.
  if (factSamples >= 0) {
    PutTag(b, "fact");
    Put32(b, 4);
    Put32(b, static_cast<uint32_t>(factSamples));
  }
  PutTag(b, "data");
  Put32(b, static_cast<uint32_t>(data.size()));
  b.insert(b.end(), data.begin(), data.end());
  if (data.size() & 1) b.push_back(0);  // chunks are word-aligned
  // The RIFF size leaves out its own tag and size field but includes the pad byte, which the data
  // chunk's size does not. A 16-byte format and 3 data bytes make 48 bytes in all, so 40 is
  // stored.
  uint32_t riff = static_cast<uint32_t>(b.size() - 8);
  for (int i = 0; i < 4; ++i) b[4 + i] = (riff >> (8 * i)) & 0xFF;
  return b;
}

// Indexed by the 4-bit code. Bit 3 is the sign, so the second half repeats the first: small
// differences shrink the step, large ones widen it quickly.
const int kImaIndex[16] = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};
const int kImaStep[89] = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,   21,    23,
    25,    28,    31,    34,    37,    41,    45,    50,    55,    60,    66,   73,    80,
    88,    97,    107,   118,   130,   143,   157,   173,   190,   209,   230,  253,   279,
    307,   337,   371,   408,   449,   494,   544,   598,   658,   724,   796,  876,   963,
    1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,  2272,  2499,  2749, 3024,  3327,
    3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,  9493, 10442, 11487,
    12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

// The predictor is the value a decoder will have reached, not the last input sample, so coding
// errors do not build up.
struct ImaState {
  int predictor = 0, index = 0;
};

// Approximates the difference by step, step/2 and step/4, one code bit each. From a fresh state
// (step 7), sample 10 sets bit 4 with 3 left, then bit 2 with 0 left. The code is 6, the predictor
// becomes 10 and the index 6, where the step is 13.
uint8_t ImaEncode(ImaState& st, int sample) {
  int step = kImaStep[st.index];
  int diff = sample - st.predictor;
  uint8_t code = 0;
  if (diff < 0) {
    code = 8;
    diff = -diff;
  }
  // A decoder adds this eighth of a step for every code, so it must be part of delta here too.
  int delta = step >> 3;
  if (diff >= step) {
    code |= 4;
    diff -= step;
    delta += step;
  }
  if (diff >= step >> 1) {
    code |= 2;
    diff -= step >> 1;
    delta += step >> 1;
  }
  if (diff >= step >> 2) {
    code |= 1;
    delta += step >> 2;
  }
  st.predictor += (code & 8) ? -delta : delta;
  st.predictor = std::min(32767, std::max(-32768, st.predictor));
  st.index = std::min(88, std::max(0, st.index + kImaIndex[code]));
  return code;
}

}  // namespace

std::vector<uint8_t> EncodeBmp24(int width, int height, const std::vector<uint8_t>& rgb) {
  // Rows are padded to a multiple of four bytes: width 5 needs 15 bytes and takes 16.
  const uint32_t stride = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
  const uint32_t imageSize = stride * static_cast<uint32_t>(height);
  std::vector<uint8_t> b;
  b.reserve(54 + imageSize);
  b.push_back('B');
  b.push_back('M');
  Put32(b, 54 + imageSize);
  Put32(b, 0);
  Put32(b, 54);
  Put32(b, 40);
  Put32(b, static_cast<uint32_t>(width));
  Put32(b, static_cast<uint32_t>(height));  // positive: bottom-up
  Put16(b, 1);
  Put16(b, 24);
  Put32(b, 0);  // BI_RGB
  Put32(b, imageSize);
  Put32(b, 2835);  // 72 dpi
  Put32(b, 2835);
  Put32(b, 0);
  Put32(b, 0);
  // Input rows run top-down, the file's bottom-up, so the last row is written first.
  for (int y = height - 1; y >= 0; --y) {
    const uint8_t* row = &rgb[static_cast<size_t>(y) * width * 3];
    for (int x = 0; x < width; ++x) {
      b.push_back(row[x * 3 + 2]);  // BGR
      b.push_back(row[x * 3 + 1]);
      b.push_back(row[x * 3]);
    }
    for (uint32_t p = static_cast<uint32_t>(width) * 3; p < stride; ++p) b.push_back(0);
  }
  return b;
}

std::vector<uint8_t> EncodeWavePcm(const std::vector<float>& samples, int channels, int rate,
                                   int bits) {
  const int bytes = bits / 8;
  std::vector<uint8_t> fmt;
  Put16(fmt, 1);  // WAVE_FORMAT_PCM
  Put16(fmt, static_cast<uint32_t>(channels));
  Put32(fmt, static_cast<uint32_t>(rate));
  Put32(fmt, static_cast<uint32_t>(rate * channels * bytes));
  Put16(fmt, static_cast<uint32_t>(channels * bytes));
  Put16(fmt, static_cast<uint32_t>(bits));
  std::vector<uint8_t> data;
  for (float s : samples) {
    int16_t v = ToS16(s);
    // The high byte is moved to the unsigned range: silence gives 128, full scale 255 and 0.
    if (bits == 8)
      data.push_back(static_cast<uint8_t>((v >> 8) + 128));  // 8-bit is unsigned
    else
      Put16(data, static_cast<uint16_t>(v));
  }
  return Riff(fmt, -1, data);
}

std::vector<uint8_t> EncodeWaveImaAdpcm(const std::vector<float>& samples, int rate) {
  // Blocks grow with the rate: 22050 Hz gives 512 bytes holding 1017 samples, and rates under
  // 22050 give 256 bytes holding 505.
  const int blockAlign = 256 * std::max(1, rate / 11025);
  const int perBlock = (blockAlign - 4) * 2 + 1;  // header sample + two per byte
  std::vector<uint8_t> fmt;
  Put16(fmt, 0x11);  // WAVE_FORMAT_IMA_ADPCM
  Put16(fmt, 1);
  Put32(fmt, static_cast<uint32_t>(rate));
  Put32(fmt, static_cast<uint32_t>(static_cast<long long>(rate) * blockAlign / perBlock));
  Put16(fmt, static_cast<uint32_t>(blockAlign));
  Put16(fmt, 4);
  Put16(fmt, 2);  // cbSize: the extra bytes that follow
  Put16(fmt, static_cast<uint32_t>(perBlock));
  std::vector<uint8_t> data;
  ImaState st;
  for (size_t start = 0; start < samples.size(); start += perBlock) {
    // Block header: the first sample verbatim, the step index, a reserved byte.
    int first = ToS16(samples[start]);
    // Each block restarts from an exact sample, while the step index carries over from the block
    // before.
    st.predictor = first;
    Put16(data, static_cast<uint16_t>(static_cast<int16_t>(first)));
    data.push_back(static_cast<uint8_t>(st.index));
    data.push_back(0);
    for (int i = 1; i < perBlock; i += 2) {
      size_t a = start + i, b = start + i + 1;
      // Padding with silence keeps the last block full-sized; the fact chunk holds the true sample
      // count.
      int sa = a < samples.size() ? ToS16(samples[a]) : 0;  // the last block is padded
      int sb = b < samples.size() ? ToS16(samples[b]) : 0;
      // The earlier sample must be encoded first, since each call changes the state; it goes into
      // the low four bits.
      uint8_t lo = ImaEncode(st, sa);
      uint8_t hi = ImaEncode(st, sb);
      data.push_back(static_cast<uint8_t>(lo | (hi << 4)));
    }
  }
  return Riff(fmt, static_cast<long>(samples.size()), data);
}

}  // namespace artgen

// libFuzzer harness: any byte string as a WAVE image (a sound file or resource). The parser and
// the format check must stay inside the image, and what they accept must be what DirectSound
// can take.
#include <cstdint>
#include <cstring>
#include <vector>

#include "sounds/wave_image.h"
#include "wave_format_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // An exact-size copy, so a read past the end is caught by the address sanitizer.
  std::vector<unsigned char> image(data, data + size);
  WaveImageParts parts = {};
  if (!ParseWaveImage(image.data(), image.size(), &parts)) return 0;
  const unsigned char* begin = image.data();
  const unsigned char* end = begin + image.size();
  if (parts.format < begin || parts.formatSize < 14 ||
      parts.formatSize > size_t(end - parts.format))
    __builtin_trap();
  if (parts.data < begin || parts.dataSize > size_t(end - parts.data)) __builtin_trap();
  WaveFormatBytes format;
  if (!BuildWaveFormat(parts, &format)) return 0;
  const wave_check::Format f = wave_check::ReadFormat(format.bytes, sizeof format.bytes);
  if (wave_check::FormatProblem(f) || wave_check::DataProblem(parts.dataSize)) return 0;
  // Taken: every number DirectSound divides by or multiplies with is in its range.
  if (f.channels == 0 || f.blockAlign == 0 || f.avgBytesPerSec == 0 ||
      f.samplesPerSec < wave_check::kMinRate || f.samplesPerSec > wave_check::kMaxRate)
    __builtin_trap();
  volatile unsigned char sum = 0;
  for (uint32_t i = 0; i < parts.dataSize; i += 97) sum = sum + parts.data[i];
  return 0;
}

// Checks a BMP file's headers against the file's length before the system's bitmap loader (or
// the texture reader) is given the file: a header that promises more rows, palette entries or
// masks than the file holds would make the loader read past its end. Win32-free.
#pragma once

#include <cstddef>
#include <cstdint>

namespace bmpfile {

constexpr uint32_t kMaxDimension = 32768;
constexpr uint64_t kMaxPixelBytes = 1u << 30;   // more than any paint template needs
constexpr size_t kHeadBytes = 14 + 124 + 1024;  // file header, largest info header, palette

enum class Problem {
  None,
  Truncated,    // the file ends inside its headers, palette, masks or pixel rows
  NotBitmap,    // no "BM" file type
  Unsupported,  // header kind, planes, bits per pixel or compression the loader does not take
  BadSize,      // width or height zero, negative width, or too large
  BadLayout,    // the pixel data would start inside the headers
};
// A sentence saying what is wrong ("The file is cut short ..."), for error reports.
const char* ProblemText(Problem problem);

struct Info {
  uint32_t headerSize = 0;  // 12 (core) or 40 and above
  int32_t width = 0;
  int32_t height = 0;  // negative: rows stored top-down
  uint16_t bitsPerPixel = 0;
  uint32_t compression = 0;  // 0 none, 3 bit fields
  uint32_t dataOffset = 0;
  uint64_t dataBytes = 0;  // padded rows x rows
};

// Checks the first `count` bytes of a file of fileLength bytes (count at least
// min(kHeadBytes, fileLength) for a full check; fewer bytes report Truncated). Takes
// uncompressed images of 1, 4, 8, 16, 24 or 32 bits and 16/32-bit bit-field images.
Problem Check(const uint8_t* bytes, size_t count, uint64_t fileLength, Info* info);

}  // namespace bmpfile

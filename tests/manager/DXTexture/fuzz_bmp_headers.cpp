// libFuzzer harness: any byte string as a BMP file, a paint template or a simulator ("FS70")
// texture file. Whatever the two header checks accept must lie inside the file, and cutting a
// rectangle out of an accepted template must stay inside its pixels.
#include <cstdint>
#include <vector>

#include "BitmapCut.h"
#include "core/BmpHeader.h"
#include "core/Fs70File.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // An exact-size copy, so a read past the end is caught by the address sanitizer.
  std::vector<uint8_t> file(data, data + size);
  fs70::Header header;
  if (fs70::ParseHeader(file.data(), file.size(), file.size(), header) == fs70::HeaderError::None &&
      fs70::kHeaderBytes + header.levelBytes > file.size())
    __builtin_trap();
  fs70::HasExtensionTag(file.data(), file.size());

  bmpfile::Info info;
  if (bmpfile::Check(file.data(), file.size(), file.size(), &info) != bmpfile::Problem::None)
    return 0;
  if (uint64_t(info.dataOffset) + info.dataBytes > file.size()) __builtin_trap();
  if (info.bitsPerPixel != 8 && info.bitsPerPixel != 24 && info.bitsPerPixel != 32) return 0;
  // The template as the system holds it: its rows in file order from the data offset.
  TemplateImage image;
  image.pixels = file.data() + info.dataOffset;
  image.width = info.width;
  image.height = info.height < 0 ? -info.height : info.height;
  image.stride = int((uint64_t(info.width) * info.bitsPerPixel + 31) / 32 * 4);
  image.bitsPerPixel = info.bitsPerPixel;
  // A rectangle taken from the file's own bytes, as a type file would give one.
  const uint8_t* r = file.data() + 2;  // the size field, free to be anything
  const int left = r[0] % 70 - 3, top = r[1] % 70 - 3, width = r[2] % 70 - 3,
            height = r[3] % 70 - 3;
  std::vector<uint8_t> out;
  CutBitmapFile(image, left, top, width, height, &out);
  return 0;
}

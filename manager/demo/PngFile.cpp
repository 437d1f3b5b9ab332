#include "PngFile.h"

#include "FolderFiles.h"

// Local to this file: the tests that link the demo's support have their own copy.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

bool WritePngFile(const CString& path, int width, int height, const std::vector<uint8_t>& rgb) {
  if (width <= 0 || height <= 0 || rgb.size() < static_cast<size_t>(width) * height * 3)
    return false;
  std::vector<uint8_t> png;
  stbi_write_png_to_func(
      [](void* c, void* d, int n) {
        auto* out = static_cast<std::vector<uint8_t>*>(c);
        out->insert(out->end(), static_cast<uint8_t*>(d), static_cast<uint8_t*>(d) + n);
      },
      &png, width, height, 3, rgb.data(), width * 3);
  return !png.empty() && WriteFileBytes(path, png);
}

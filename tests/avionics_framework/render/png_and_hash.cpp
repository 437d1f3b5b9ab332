// Hash and optional PNG output of test pictures.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "render_fixture.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

// Takes the low byte of each pixel first whatever the machine's byte order, so equal pixels hash
// alike everywhere. Width and height do not enter the hash.
uint32_t Fnv1a(const std::vector<uint16_t>& pixels) {
  uint32_t h = 2166136261u;
  for (uint16_t p : pixels)
    for (int i = 0; i < 2; ++i) {
      h ^= (p >> (8 * i)) & 0xFF;
      h *= 16777619u;
    }
  return h;
}

void MaybeWritePng(const char* name, const std::vector<uint16_t>& pixels, uint32_t w, uint32_t h) {
  const char* dir = std::getenv("QVX_RENDER_PNG_DIR");
  if (!dir || !*dir) return;
  std::vector<unsigned char> rgb;
  rgb.reserve(pixels.size() * 3);
  for (uint16_t p : pixels) {
    for (int shift : {10, 5, 0}) {
      const unsigned c = (p >> shift) & 31;
      // Repeating the top bits in the low three stretches 0..31 over 0..255: 31 gives 248 | 7 =
      // 255, 16 gives 128 | 4 = 132.
      rgb.push_back(static_cast<unsigned char>(c << 3 | c >> 2));
    }
  }
  const std::string path = std::string(dir) + "/" + name + ".png";
  if (!stbi_write_png(path.c_str(), int(w), int(h), 3, rgb.data(), int(w * 3)))
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
}

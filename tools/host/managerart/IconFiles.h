// Icon (.ico) and cursor (.cur) files as the resource compiler embeds them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace managerart {

// One picture: rows top to bottom, 4 bytes (R, G, B, A) per pixel.
struct RgbaImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

// An icon file with one 32-bit entry per image (alpha channel plus the AND mask, which is set
// where alpha is below half, for systems that ignore the alpha channel).
std::vector<uint8_t> EncodeIcon(const std::vector<RgbaImage>& images);

// A cursor file with one 16-colour entry (the standard VGA palette; each opaque pixel takes
// the nearest of its colours, pixels with alpha below half are transparent) and its hot spot.
std::vector<uint8_t> EncodeCursor16(const RgbaImage& image, int hotX, int hotY);

}  // namespace managerart

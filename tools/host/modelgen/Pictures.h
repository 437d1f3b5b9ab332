// The demo aircraft's pictures: each variation's fuselage and wing textures (in the
// simulator's 32-bit texture form), the aircraft's own canopy glass (a plain 24-bit BMP, as
// the simulator also reads them) and the preview's background back.jpg.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace modelgen {

struct Livery {
  std::string folder;        // texture folder in the aircraft's folder
  std::string registration;  // painted on the rear fuselage
  uint32_t main, accent;     // 0xRRGGBB
};

const std::vector<Livery>& DemoLiveries();

// Rows top to bottom, 3 bytes (R, G, B) per pixel.
std::vector<uint8_t> PaintFuselage(const Livery& livery, int width, int height);
std::vector<uint8_t> PaintWing(const Livery& livery, int width, int height);
std::vector<uint8_t> PaintBackground(int width, int height);
std::vector<uint8_t> PaintGlass(int width, int height);

// A simulator texture file holding one 32-bit level of the picture.
std::vector<uint8_t> SimulatorTexture(const std::vector<uint8_t>& rgb, int width, int height);
std::vector<uint8_t> Jpeg(const std::vector<uint8_t>& rgb, int width, int height);
std::vector<uint8_t> Bmp24(const std::vector<uint8_t>& rgb, int width, int height);

}  // namespace modelgen

/*
 * Builds BMP-style files in memory and writes each in one go, and makes and compares the pictures
 * that go into them. Pixels are 0xAARRGGBB words, so pushing the low byte first gives the blue,
 * green, red order of BMP data. The pictures depend only on their size, so a test can make the
 * same one again as its expected result.
 */
#include "TestImages.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace testimg {
namespace {

void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

// Writes the 14-byte file header and the 40-byte info header, hence 54. With a 1024-byte palette
// the pixel data starts at 1078.
std::vector<uint8_t> BmpHeaders(uint32_t width, uint32_t height, uint32_t bpp,
                                uint32_t paletteBytes, uint32_t imageBytes) {
  std::vector<uint8_t> out{'B', 'M'};
  Put32(out, 54 + paletteBytes + imageBytes);
  Put32(out, 0);
  Put32(out, 54 + paletteBytes);
  Put32(out, 40);
  Put32(out, width);
  Put32(out, height);
  Put16(out, 1);
  Put16(out, bpp);
  Put32(out, 0);
  Put32(out, imageBytes);
  Put32(out, 2835);
  Put32(out, 2835);
  // An 8-bit file declares all 256 palette entries; 0 suits 24-bit files, which have none.
  Put32(out, bpp == 8 ? 256 : 0);
  Put32(out, 0);
  return out;
}

}  // namespace

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) throw std::runtime_error("cannot open " + path);
  std::vector<uint8_t> bytes;
  uint8_t buffer[65536];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0)
    bytes.insert(bytes.end(), buffer, buffer + got);
  std::fclose(f);
  return bytes;
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot create " + path);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

void WriteBmp24(const std::string& path, const texpix::ArgbImage& image) {
  // BMP rows are padded to a multiple of four bytes: 10 pixels take 30 bytes, stored as 32.
  uint32_t row = (image.width * 3 + 3) & ~3u;
  auto out = BmpHeaders(image.width, image.height, 24, 0, row * image.height);
  // Tests y before lowering it, so the unsigned counter visits row 0 and then stops.
  for (uint32_t y = image.height; y-- > 0;) {
    size_t start = out.size();
    for (uint32_t x = 0; x < image.width; ++x) {
      uint32_t c = image.at(x, y);
      out.push_back(uint8_t(c));
      out.push_back(uint8_t(c >> 8));
      out.push_back(uint8_t(c >> 16));
    }
    out.resize(start + row, 0);
  }
  WriteFile(path, out);
}

void WriteGreyBmp8(const std::string& path, const texpix::ArgbImage& image) {
  uint32_t row = (image.width + 3) & ~3u;
  auto out = BmpHeaders(image.width, image.height, 8, 1024, row * image.height);
  // Entry i is the grey i, i, i with a zero fourth byte, so a pixel's index is also its
  // brightness.
  for (uint32_t i = 0; i < 256; ++i) Put32(out, i * 0x010101u);
  for (uint32_t y = image.height; y-- > 0;) {
    size_t start = out.size();
    for (uint32_t x = 0; x < image.width; ++x) out.push_back(uint8_t(image.at(x, y)));
    out.resize(start + row, 0);
  }
  WriteFile(path, out);
}

// The pixel offset is 74: 54 header bytes, the 4-byte tag and a 16-byte block. The info header
// still gives its own size as 40.
std::vector<uint8_t> SimulatorHeader(uint32_t width, uint32_t height, uint32_t bitsPerPixel,
                                     uint32_t compression, uint32_t dataBytes) {
  std::vector<uint8_t> out{'B', 'M'};
  Put32(out, dataBytes + 74);
  Put32(out, 0);
  Put32(out, 74);
  Put32(out, 40);
  Put32(out, width);
  Put32(out, height);
  Put16(out, 1);
  Put16(out, bitsPerPixel);
  Put32(out, compression);
  Put32(out, dataBytes);
  // The fields so far take 38 bytes; this zeroes the remaining 16 of the info header.
  out.resize(54, 0);
  for (char c : std::string("FS70")) out.push_back(uint8_t(c));
  std::vector<uint8_t> block(16, 0);
  block[0] = 0x14;
  block[5] = 4;
  out.insert(out.end(), block.begin(), block.end());
  return out;
}

void WriteSimulatorFile(const std::string& path, uint32_t width, uint32_t height,
                        uint32_t bitsPerPixel, uint32_t compression,
                        const std::vector<uint8_t>& data) {
  auto out = SimulatorHeader(width, height, bitsPerPixel, compression, uint32_t(data.size()));
  out.insert(out.end(), data.begin(), data.end());
  WriteFile(path, out);
}

texpix::ArgbImage Picture(uint32_t width, uint32_t height) {
  texpix::ArgbImage image(width, height);
  for (uint32_t y = 0; y < height; ++y)
    for (uint32_t x = 0; x < width; ++x) {
      // Spreads 0 to 255 over the width, reaching 255 in the last column; a width of 1 divides by
      // 1 instead of 0.
      uint32_t r = x * 255 / (width > 1 ? width - 1 : 1);
      uint32_t g = y * 255 / (height > 1 ? height - 1 : 1);
      uint32_t b = ((x / 8 + y / 8) % 2) ? 200 : 40;  // a checker of hard edges
      image.at(x, y) = 0xFF000000u | r << 16 | g << 8 | b;
    }
  return image;
}

texpix::ArgbImage GreyMap(uint32_t width, uint32_t height) {
  texpix::ArgbImage image(width, height);
  for (uint32_t y = 0; y < height; ++y)
    for (uint32_t x = 0; x < width; ++x) {
      // Steps of 3 across and 7 down, wrapping at 256, make a swapped or shifted row show up.
      uint32_t v = (y * 7 + x * 3) % 256;
      image.at(x, y) = 0xFF000000u | v * 0x010101u;
    }
  return image;
}

texpix::ArgbImage FlipVertically(const texpix::ArgbImage& image) {
  texpix::ArgbImage out(image.width, image.height);
  for (uint32_t y = 0; y < image.height; ++y)
    for (uint32_t x = 0; x < image.width; ++x) out.at(x, y) = image.at(x, image.height - 1 - y);
  return out;
}

int MaxChannelError(const texpix::ArgbImage& a, const texpix::ArgbImage& b, uint32_t mask) {
  // A size mismatch returns 1048576, far above the largest real difference of 255, so a tolerance
  // check fails.
  if (a.width != b.width || a.height != b.height) return 1 << 20;
  int worst = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i)
    for (int k = 0; k < 4; ++k) {
      // Channel k counts if its mask byte has a bit set: 0xFF000000 compares alpha alone.
      if (!((mask >> (8 * k)) & 255)) continue;
      int d = std::abs(int(a.pixels[i] >> (8 * k) & 255) - int(b.pixels[i] >> (8 * k) & 255));
      if (d > worst) worst = d;
    }
  return worst;
}

// Both images must have the same size, as b is indexed by a's pixel count. Alpha is left out.
double ColourPsnr(const texpix::ArgbImage& a, const texpix::ArgbImage& b) {
  double sum = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i)
    for (int k = 0; k < 3; ++k) {
      double d = double(a.pixels[i] >> (8 * k) & 255) - double(b.pixels[i] >> (8 * k) & 255);
      sum += d * d;
    }
  double mse = sum / (a.pixels.size() * 3.0);
  // Identical images would divide by zero, so they score 99. A mean squared error of 65.025 gives
  // 30 dB.
  return mse == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

}  // namespace testimg

/*
 * Builds .ico and .cur files in memory as byte vectors, least significant byte first. Each picture
 * becomes a block of info header, palette (cursor only), colour rows and AND mask; Directory then
 * puts the table of entries in front, because it needs the finished size of every block to work
 * out the offsets. The pixel buffer of an image must hold width * height * 4 bytes, since it is
 * indexed straight from those dimensions.
 */
#include "IconFiles.h"

namespace managerart {
namespace {

// Shifts rather than copying memory, so the byte order does not depend on the host. Bits above the
// low 16 are dropped.
void Put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}

// Low half first: 0x11223344 goes out as 44 33 22 11.
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// The standard 16-colour palette, as R, G, B.
const uint8_t kVga[16][3] = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                             {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                             {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                             {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};

// Smallest squared distance in RGB. The comparison is strict, so a tie goes to the lower index:
// (64, 64, 64) is equally far from black and from (128, 128, 128) and becomes 0, black.
int Nearest(const uint8_t* rgb) {
  int best = 0, bestDistance = 1 << 30;
  for (int i = 0; i < 16; ++i) {
    int d = 0;
    for (int k = 0; k < 3; ++k) d += (rgb[k] - kVga[i][k]) * (rgb[k] - kVga[i][k]);
    if (d < bestDistance) bestDistance = d, best = i;
  }
  return best;
}

bool Transparent(const RgbaImage& image, int x, int y) {
  return image.rgba[(static_cast<size_t>(y) * image.width + x) * 4 + 3] < 128;
}

// The 1-bit AND mask, bottom-up, rows padded to 32 bits: 1 = transparent.
void PutMask(std::vector<uint8_t>& b, const RgbaImage& image) {
  // Rounds up to whole 32-bit words: width 16 or 32 gives 4 bytes, width 33 gives 8.
  const int stride = (image.width + 31) / 32 * 4;
  for (int y = image.height - 1; y >= 0; --y) {
    // Starts at zero, so opaque pixels and the padding need no write. The leftmost pixel is the
    // top bit: x = 10 sets 0x20 in byte 1.
    std::vector<uint8_t> row(stride, 0);
    for (int x = 0; x < image.width; ++x)
      if (Transparent(image, x, y)) row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    b.insert(b.end(), row.begin(), row.end());
  }
}

// BITMAPINFOHEADER of an icon or cursor image: the height counts the colour and the mask part.
void PutInfoHeader(std::vector<uint8_t>& b, const RgbaImage& image, int bits, uint32_t bytes) {
  Put32(b, 40);
  Put32(b, static_cast<uint32_t>(image.width));
  Put32(b, static_cast<uint32_t>(image.height * 2));
  Put16(b, 1);
  Put16(b, static_cast<uint32_t>(bits));
  Put32(b, 0);
  Put32(b, bytes);
  // Resolution and colour counts. A zero count of used colours means the full palette for the bit
  // depth, so a 4-bit image must bring all 16 entries.
  for (int i = 0; i < 4; ++i) Put32(b, 0);
}

std::vector<uint8_t> IconImage32(const RgbaImage& image) {
  // Has to agree with the stride in PutMask. For 32 x 32 it is 128, and the header gets 4096 + 128
  // = 4224.
  const uint32_t maskBytes = (image.width + 31) / 32 * 4 * image.height;
  std::vector<uint8_t> b;
  PutInfoHeader(b, image, 32, image.width * image.height * 4 + maskBytes);
  for (int y = image.height - 1; y >= 0; --y)
    for (int x = 0; x < image.width; ++x) {
      const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
      // Stored as B, G, R, A. Four bytes per pixel keep each row aligned without padding.
      b.insert(b.end(), {p[2], p[1], p[0], p[3]});
    }
  PutMask(b, image);
  return b;
}

std::vector<uint8_t> CursorImage4(const RgbaImage& image) {
  const int stride = (image.width * 4 + 31) / 32 * 4;
  const uint32_t maskBytes = (image.width + 31) / 32 * 4 * image.height;
  std::vector<uint8_t> b;
  PutInfoHeader(b, image, 4, stride * image.height + maskBytes);
  // Same order as kVga, because the pixels store indices into it.
  for (const auto& c : kVga) b.insert(b.end(), {c[2], c[1], c[0], 0});
  for (int y = image.height - 1; y >= 0; --y) {
    std::vector<uint8_t> row(stride, 0);
    for (int x = 0; x < image.width; ++x) {
      // Transparent pixels are black in the colour part: the AND mask keeps the screen there.
      const int index = Transparent(image, x, y)
                            ? 0
                            : Nearest(&image.rgba[(static_cast<size_t>(y) * image.width + x) * 4]);
      // Two pixels per byte, the left one in the high half: indices 15 and 1 give 0xF1.
      row[x / 2] |= static_cast<uint8_t>(x % 2 ? index : index << 4);
    }
    b.insert(b.end(), row.begin(), row.end());
  }
  PutMask(b, image);
  return b;
}

// The file: ICONDIR, its entries, then the images. Icons give planes and bit count in an
// entry, cursors the hot spot.
std::vector<uint8_t> Directory(int type, const std::vector<RgbaImage>& images,
                               const std::vector<std::vector<uint8_t>>& data, int colours,
                               int field1, int field2) {
  std::vector<uint8_t> b;
  Put16(b, 0);
  Put16(b, static_cast<uint32_t>(type));
  Put16(b, static_cast<uint32_t>(images.size()));
  // The first image follows the 6-byte header and the 16-byte entries: 38 for two images.
  uint32_t offset = 6 + 16 * static_cast<uint32_t>(images.size());
  for (size_t i = 0; i < images.size(); ++i) {
    // One byte each; 256 wraps to 0, which the format reads as 256.
    b.push_back(static_cast<uint8_t>(images[i].width));
    b.push_back(static_cast<uint8_t>(images[i].height));
    b.push_back(static_cast<uint8_t>(colours));
    b.push_back(0);
    Put16(b, static_cast<uint32_t>(field1));
    Put16(b, static_cast<uint32_t>(field2));
    Put32(b, static_cast<uint32_t>(data[i].size()));
    Put32(b, offset);
    offset += static_cast<uint32_t>(data[i].size());
  }
  // Must keep the order of the entries, whose offsets were summed in that order.
  for (const auto& d : data) b.insert(b.end(), d.begin(), d.end());
  return b;
}

}  // namespace

std::vector<uint8_t> EncodeIcon(const std::vector<RgbaImage>& images) {
  std::vector<std::vector<uint8_t>> data;
  for (const RgbaImage& image : images) data.push_back(IconImage32(image));
  return Directory(1, images, data, 0, 1, 32);
}

std::vector<uint8_t> EncodeCursor16(const RgbaImage& image, int hotX, int hotY) {
  return Directory(2, {image}, {CursorImage4(image)}, 16, hotX, hotY);
}

}  // namespace managerart

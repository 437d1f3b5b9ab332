/*
 * Turns bitmap bytes into rasters, combines rasters and writes them out as PNG. DIB rows,
 * whichever way up they are stored, and 1555 blocks both become top-row-first 0x00RRGGBB pixels,
 * so the drawing code never deals with source formats. The blit functions change their destination
 * in place and clip to it, while scaling and conversion return new buffers. The PNG encoder is
 * compiled here without its own file access, so WritePng hands it a callback.
 */
#include "raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

#include <cstdio>

namespace simhost {
namespace {

// The top byte is widened before its shift: as a promoted int, a value of 128 or more would move
// into the sign bit.
uint32_t Le32(const uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}
uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
// Repeats the top three bits in the low ones so the full range is reached: 31 gives 248 | 7 = 255,
// 16 gives 132, 0 stays 0.
uint32_t Expand5(uint32_t v) { return (v << 3) | (v >> 2); }

}  // namespace

// `*out` is assigned only after every check has passed, so a failed decode leaves it as it was.
// `error` may be null.
bool DecodePackedDib(const uint8_t* data, size_t size, Raster* out, std::string* error) {
  auto fail = [&](const char* why) {
    if (error) *error = why;
    return false;
  };
  if (!data || size < 40) return fail("bitmap too small for its header");
  const uint32_t header_size = Le32(data);
  if (header_size < 40 || header_size > size) return fail("bad bitmap header size");
  const int32_t w = int32_t(Le32(data + 4));
  const int32_t raw_h = int32_t(Le32(data + 8));
  const uint16_t bpp = Le16(data + 14);
  const uint32_t compression = Le32(data + 16);
  uint32_t colours = Le32(data + 32);
  // The lower bound on the height also keeps the negation below from overflowing.
  if (w <= 0 || raw_h == 0 || w > 16384 || raw_h > 16384 || raw_h < -16384)
    return fail("bad bitmap dimensions");
  if (compression != 0) return fail("compressed bitmaps are not supported");
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
    return fail("unsupported bit depth");
  const bool top_down = raw_h < 0;
  const int h = top_down ? -raw_h : raw_h;
  // A zero count means a full palette: 16 entries at 4 bits, 256 at 8.
  if (bpp <= 8 && colours == 0) colours = 1u << bpp;
  if (bpp > 8) colours = 0;
  const size_t palette_at = header_size;
  const size_t bits_at = palette_at + size_t(colours) * 4;
  // Rows are padded to whole 32-bit units: 5 pixels of 24 bits are 120 bits, which take 16 bytes.
  const size_t stride = ((size_t(w) * bpp + 31) / 32) * 4;
  // The order matters: `size - bits_at` would wrap if the palette ran past the end. Dividing by
  // the stride avoids multiplying it by the height.
  if (colours > 256 || bits_at > size || (size - bits_at) / stride < size_t(h))
    return fail("bitmap data truncated");
  Raster r(w, h);
  for (int y = 0; y < h; ++y) {
    // With a positive height the bottom row comes first, so y = 0 of a 10-row image reads stored
    // row 9.
    const uint8_t* row = data + bits_at + stride * size_t(top_down ? y : h - 1 - y);
    for (int x = 0; x < w; ++x) {
      uint32_t c = 0;
      if (bpp <= 8) {
        const unsigned bit = unsigned(x) * bpp;
        // The leftmost pixel sits in the highest bits. At 4 bits, x = 2 starts at bit 8 and takes
        // the upper half of byte 1 (shift 4); x = 3 takes the lower half (shift 0).
        const unsigned index = (row[bit / 8] >> (8 - bpp - bit % 8)) & ((1u << bpp) - 1);
        // An index beyond a shortened palette leaves the pixel black instead of reading into the
        // pixel data.
        if (index < colours) {
          const uint8_t* q = data + palette_at + index * 4;  // B, G, R, reserved
          c = (uint32_t(q[2]) << 16) | (q[1] << 8) | q[0];
        }
      } else if (bpp == 16) {
        const uint16_t v = Le16(row + x * 2);
        c = (Expand5((v >> 10) & 31) << 16) | (Expand5((v >> 5) & 31) << 8) | Expand5(v & 31);
      } else {
        const uint8_t* q = row + x * (bpp / 8);
        c = (uint32_t(q[2]) << 16) | (q[1] << 8) | q[0];
      }
      r.px[size_t(y) * w + x] = c;
    }
  }
  *out = std::move(r);
  return true;
}

// `pitch` is the byte distance between rows. No buffer length is passed, so the caller must supply
// `h` full rows.
Raster FromRgb1555(const uint8_t* bits, int w, int h, int pitch) {
  Raster r(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint16_t v = Le16(bits + size_t(y) * pitch + x * 2);
      r.px[size_t(y) * w + x] =
          (Expand5((v >> 10) & 31) << 16) | (Expand5((v >> 5) & 31) << 8) | Expand5(v & 31);
    }
  return r;
}

// Keeps the top five bits of each channel: 0xFF8000 becomes 0x7E00, stored low byte first. Values
// widened by Expand5 come back unchanged. Where src is smaller than w x h, the remaining
// destination pixels are left alone.
void ToRgb1555(const Raster& src, uint8_t* bits, int w, int h, int pitch) {
  for (int y = 0; y < h && y < src.h; ++y)
    for (int x = 0; x < w && x < src.w; ++x) {
      const uint32_t c = src.at(x, y);
      const uint16_t v =
          uint16_t((((c >> 19) & 31) << 10) | (((c >> 11) & 31) << 5) | ((c >> 3) & 31));
      bits[size_t(y) * pitch + x * 2] = uint8_t(v);
      bits[size_t(y) * pitch + x * 2 + 1] = uint8_t(v >> 8);
    }
}

// Clipping is done per pixel, so dx and dy may be negative or lie beyond dst. The black test
// covers the whole word, so a kUncovered pixel is copied even when `transparent` is set.
void Blit(Raster& dst, const Raster& src, int dx, int dy, bool transparent) {
  for (int y = 0; y < src.h; ++y) {
    const int ty = dy + y;
    if (ty < 0 || ty >= dst.h) continue;
    for (int x = 0; x < src.w; ++x) {
      const int tx = dx + x;
      if (tx < 0 || tx >= dst.w) continue;
      const uint32_t c = src.px[size_t(y) * src.w + x];
      if (transparent && c == 0) continue;
      dst.px[size_t(ty) * dst.w + tx] = c;
    }
  }
}

void BlitCovered(Raster& dst, const Raster& src, int dx, int dy) {
  for (int y = 0; y < src.h; ++y) {
    const int ty = dy + y;
    if (ty < 0 || ty >= dst.h) continue;
    for (int x = 0; x < src.w; ++x) {
      const int tx = dx + x;
      const uint32_t c = src.px[size_t(y) * src.w + x];
      if (tx >= 0 && tx < dst.w && c != kUncovered) dst.px[size_t(ty) * dst.w + tx] = c;
    }
  }
}

// Walks destination pixels and looks up the source for each, so a turned bitmap has no holes, as
// forward mapping could leave.
void BlitRotated(Raster& dst, const Raster& src, double pivot_x, double pivot_y, double at_x,
                 double at_y, double radians) {
  if (src.empty() || dst.empty()) return;
  const double c = std::cos(radians), s = std::sin(radians);
  // Bounding box of the rotated bitmap on dst.
  double min_x = 1e18, min_y = 1e18, max_x = -1e18, max_y = -1e18;
  const double corners[4][2] = {
      {0, 0}, {double(src.w), 0}, {0, double(src.h)}, {double(src.w), double(src.h)}};
  for (const auto& k : corners) {
    const double rx = k[0] - pivot_x, ry = k[1] - pivot_y;
    // With y pointing down this turns clockwise: at 90 degrees a point one to the right of the
    // pivot lands one below it.
    const double x = at_x + rx * c - ry * s, y = at_y + rx * s + ry * c;
    min_x = std::min(min_x, x), max_x = std::max(max_x, x);
    min_y = std::min(min_y, y), max_y = std::max(max_y, y);
  }
  const int x0 = std::max(0, int(std::floor(min_x))),
            x1 = std::min(dst.w - 1, int(std::ceil(max_x)));
  const int y0 = std::max(0, int(std::floor(min_y))),
            y1 = std::min(dst.h - 1, int(std::ceil(max_y)));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // Inverse-map the destination pixel centre into the source bitmap.
      const double dx = x + 0.5 - at_x, dy = y + 0.5 - at_y;
      // The rotation is undone by its transpose, then the pivot is added back.
      const double sx = dx * c + dy * s + pivot_x, sy = -dx * s + dy * c + pivot_y;
      // Floor, not a plain cast: -0.3 would truncate to 0 and smear the edge pixel outside the
      // bitmap.
      const int ix = int(std::floor(sx)), iy = int(std::floor(sy));
      if (ix < 0 || iy < 0 || ix >= src.w || iy >= src.h) continue;
      const uint32_t p = src.px[size_t(iy) * src.w + ix];
      if (p != 0) dst.px[size_t(y) * dst.w + x] = p;
    }
}

// Halving 4 columns picks 0 and 2; doubling 2 gives 0, 0, 1, 1. Pixels are picked, not blended, so
// kUncovered survives for BlitCovered.
Raster Scaled(const Raster& src, int w, int h) {
  if (src.w == w && src.h == h) return src;
  Raster r(w, h);
  if (src.empty()) return r;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      r.px[size_t(y) * w + x] = src.at(int(int64_t(x) * src.w / w), int(int64_t(y) * src.h / h));
  return r;
}

// Rows are packed without padding, which is the `w * 3` stride WritePng passes on. The top byte is
// dropped, so kUncovered comes out black.
std::vector<uint8_t> ToRgb24(const Raster& r) {
  std::vector<uint8_t> out(r.px.size() * 3);
  for (size_t i = 0; i < r.px.size(); ++i) {
    out[i * 3] = uint8_t(r.px[i] >> 16);
    out[i * 3 + 1] = uint8_t(r.px[i] >> 8);
    out[i * 3 + 2] = uint8_t(r.px[i]);
  }
  return out;
}

bool WritePng(const std::string& path, const Raster& r, std::string* error) {
  if (r.empty()) {
    if (error) *error = "nothing to write (empty image)";
    return false;
  }
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    if (error) *error = "cannot create " + path;
    return false;
  }
  const std::vector<uint8_t> rgb = ToRgb24(r);
  bool write_ok = true;
  // The encoder's callback returns nothing, so a short write is noted in the flag behind `ctx`.
  auto sink = [](void* ctx, void* data, int size) {
    auto* s = static_cast<std::pair<FILE*, bool*>*>(ctx);
    if (std::fwrite(data, 1, size_t(size), s->first) != size_t(size)) *s->second = false;
  };
  std::pair<FILE*, bool*> ctx{f, &write_ok};
  const int encoded = stbi_write_png_to_func(sink, &ctx, r.w, r.h, 3, rgb.data(), r.w * 3);
  // Closed before the result is judged, since buffered bytes may fail only at this flush; a
  // partial file is then removed.
  const bool closed = std::fclose(f) == 0;
  if (!encoded || !write_ok || !closed) {
    if (error) *error = "cannot write " + path;
    std::remove(path.c_str());
    return false;
  }
  return true;
}

}  // namespace simhost

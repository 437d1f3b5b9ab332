/*
 * Scales an ARGB image to a new size by one of several routes. A source that already has the size
 * is copied, filter None or an empty size leads to a plain crop or pad, and a box reduction by
 * whole-number ratios is averaged in integers. Everything else runs as two passes, horizontal then
 * vertical, over the index and weight lists that AxisTaps prepares for each axis.
 */
#include "Resample.h"

#include <algorithm>
#include <cmath>

namespace texpix {
namespace {

// One source sample's share in a destination pixel; the shares of one destination pixel add up to
// 1 apart from rounding, so flat colours keep their value.
struct Tap {
  uint32_t index;
  float weight;
};

// For every destination index along one axis, the source indices and weights that make it.
std::vector<std::vector<Tap>> AxisTaps(uint32_t from, uint32_t to, Filter filter) {
  std::vector<std::vector<Tap>> taps(to);
  // Source pixels per destination pixel. Both sizes must be nonzero, which Resample checks before
  // it comes here.
  double scale = double(from) / to;
  for (uint32_t i = 0; i < to; ++i) {
    if (filter == Filter::Point) {
      // Takes the source pixel under the destination pixel's centre: from 4 to 2, the centres 0.5
      // and 1.5 scale to 1 and 3. The minimum keeps the index inside the source.
      auto s = uint32_t(std::min<double>(from - 1, std::floor((i + 0.5) * scale)));
      taps[i].push_back({s, 1.0f});
    } else if (filter == Filter::Linear || to > from) {
      // A box filter that enlarges also ends up here. From 2 to 4, i = 1 lies at 1.5 * 0.5 - 0.5 =
      // 0.25, so the weights are 0.75 and 0.25; i = 0 would lie at -0.25 and is clamped to the
      // first pixel.
      double x = std::clamp((i + 0.5) * scale - 0.5, 0.0, double(from - 1));
      auto s0 = uint32_t(x);
      uint32_t s1 = std::min(s0 + 1, from - 1);
      float f = float(x - s0);
      taps[i].push_back({s0, 1.0f - f});
      // At the last source pixel s1 equals s0 and f is 0, so the first tap already has the full
      // weight.
      if (s1 != s0) taps[i].push_back({s1, f});
    } else {  // box: the area the destination pixel covers, weighted by overlap
      // From 3 to 2 the first pixel covers 0 to 1.5: source 0 overlaps by 1 and source 1 by 0.5,
      // which over 1.5 gives weights 2/3 and 1/3.
      double begin = i * scale, end = (i + 1) * scale;
      for (auto s = uint32_t(begin); s < from && s < end; ++s) {
        double overlap = std::min<double>(end, s + 1) - std::max<double>(begin, s);
        if (overlap > 0) taps[i].push_back({s, float(overlap / scale)});
      }
    }
  }
  return taps;
}

inline uint32_t Channel(float v) { return uint32_t(std::clamp(std::lround(v), 0L, 255L)); }

// Box filter for whole-number ratios (every mip level from the largest): integer sums, each
// channel rounded to the nearest value.
ArgbImage IntegerBox(const ArgbImage& source, uint32_t width, uint32_t height) {
  const uint32_t fx = source.width / width, fy = source.height / height, count = fx * fy;
  ArgbImage out(width, height);
  // Four running sums for each destination column, in the order B, G, R, A, cleared for every
  // destination row.
  std::vector<uint32_t> sums(size_t(width) * 4);
  for (uint32_t y = 0; y < height; ++y) {
    std::fill(sums.begin(), sums.end(), 0);
    for (uint32_t v = 0; v < fy; ++v) {
      const uint32_t* row = &source.pixels[size_t(y * fy + v) * source.width];
      for (uint32_t x = 0; x < width; ++x)
        for (uint32_t u = 0; u < fx; ++u) {
          uint32_t c = row[x * fx + u];
          uint32_t* s = &sums[size_t(x) * 4];
          s[0] += c & 255;
          s[1] += c >> 8 & 255;
          s[2] += c >> 16 & 255;
          s[3] += c >> 24;
        }
    }
    for (uint32_t x = 0; x < width; ++x) {
      const uint32_t* s = &sums[size_t(x) * 4];
      uint32_t c = 0;
      // Adding half the count rounds to nearest: four samples with sum 10 give (10 + 2) / 4 = 3.
      // An average cannot exceed 255, so each channel stays within its byte.
      for (int k = 0; k < 4; ++k) c |= (s[k] + count / 2) / count << (8 * k);
      out.at(x, y) = c;
    }
  }
  return out;
}

ArgbImage CropOrPad(const ArgbImage& source, uint32_t width, uint32_t height) {
  ArgbImage out(width, height, 0);
  for (uint32_t y = 0; y < std::min(height, source.height); ++y)
    std::copy_n(&source.pixels[size_t(y) * source.width], std::min(width, source.width),
                &out.pixels[size_t(y) * width]);
  return out;
}

}  // namespace

ArgbImage Resample(const ArgbImage& source, uint32_t width, uint32_t height, Filter filter) {
  if (width == source.width && height == source.height) return source;
  // Must come before the ratio tests and AxisTaps, which divide by these sizes.
  if (filter == Filter::None || source.width == 0 || source.height == 0 || width == 0 ||
      height == 0)
    return CropOrPad(source, width, height);
  if (filter == Filter::Box && width <= source.width && height <= source.height &&
      source.width % width == 0 && source.height % height == 0)
    return IntegerBox(source, width, height);

  auto xTaps = AxisTaps(source.width, width, filter);
  auto yTaps = AxisTaps(source.height, height, filter);
  // Horizontal pass into float channels, then the vertical pass.
  std::vector<float> rows(size_t(width) * source.height * 4);
  // Runs over every source row, since the vertical pass may draw on any of them. The results stay
  // floats so that rounding happens once, at the end.
  for (uint32_t y = 0; y < source.height; ++y) {
    const uint32_t* src = &source.pixels[size_t(y) * source.width];
    float* dst = &rows[size_t(y) * width * 4];
    for (uint32_t x = 0; x < width; ++x) {
      float acc[4] = {0, 0, 0, 0};
      for (const Tap& t : xTaps[x]) {
        uint32_t c = src[t.index];
        for (int k = 0; k < 4; ++k) acc[k] += t.weight * float(c >> (8 * k) & 255);
      }
      std::copy_n(acc, 4, dst + size_t(x) * 4);
    }
  }
  ArgbImage out(width, height);
  for (uint32_t y = 0; y < height; ++y) {
    for (uint32_t x = 0; x < width; ++x) {
      float acc[4] = {0, 0, 0, 0};
      for (const Tap& t : yTaps[y]) {
        const float* p = &rows[(size_t(t.index) * width + x) * 4];
        for (int k = 0; k < 4; ++k) acc[k] += t.weight * p[k];
      }
      uint32_t c = 0;
      for (int k = 0; k < 4; ++k) c |= Channel(acc[k]) << (8 * k);
      out.at(x, y) = c;
    }
  }
  return out;
}

// Halves the larger side, rounding down, until it is 1: 256 x 64 has 9 levels, and 5 x 3 has 3 (5,
// 2, 1). A size of 0 x 0 gives 1.
uint32_t FullMipCount(uint32_t width, uint32_t height) {
  uint32_t levels = 1;
  for (uint32_t size = std::max(width, height); size > 1; size >>= 1) ++levels;
  return levels;
}

}  // namespace texpix

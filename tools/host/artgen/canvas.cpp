/*
 * Draws by testing sample points rather than tracing outlines. Each convenience shape works out a
 * bounding box and an inside-test and hands both to Fill, whose first overload counts covered
 * samples per pixel and blends the paint into px_. That buffer is the only state, so a later call
 * lies on top of an earlier one and call order is the layering. ToRgb8 and ToRgba8 only read it,
 * turning premultiplied floats back into plain colours, and can be called at any point.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {
constexpr int kSub = 4;  // samples per axis
constexpr float kPi = 3.14159265358979f;

float Clamp255(float v) { return std::min(255.0f, std::max(0.0f, v)); }

// A box wholly off the canvas comes out with x1 <= x0 or y1 <= y0, and Fill's loops then do not
// run.
Box Clip(const Box& b, int w, int h) {
  return {std::max(0, b.x0), std::max(0, b.y0), std::min(w, b.x1), std::min(h, b.y1)};
}

// The extra pixel on each side is slack: too large a box costs only some failed tests, too small a
// one would cut off the shape's edge.
Box Around(float x0, float y0, float x1, float y1) {
  return {static_cast<int>(std::floor(std::min(x0, x1))) - 1,
          static_cast<int>(std::floor(std::min(y0, y1))) - 1,
          static_cast<int>(std::ceil(std::max(x0, x1))) + 1,
          static_cast<int>(std::ceil(std::max(y0, y1))) + 1};
}

// Projects the point onto the segment and clamps t to its ends, so beyond an end the distance is
// to that end point. This gives Line round caps. A zero-length segment takes t = 0 and acts as a
// single point, which Line draws as a dot.
float SegmentDistance(float px, float py, float x0, float y0, float x1, float y1) {
  float dx = x1 - x0, dy = y1 - y0;
  float len2 = dx * dx + dy * dy;
  float t = len2 > 0 ? ((px - x0) * dx + (py - y0) * dy) / len2 : 0.0f;
  t = std::min(1.0f, std::max(0.0f, t));
  float ex = px - (x0 + t * dx), ey = py - (y0 + t * dy);
  return std::sqrt(ex * ex + ey * ey);
}
}  // namespace

Rgb Mix(const Rgb& a, const Rgb& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Scale(const Rgb& c, float k) {
  return {Clamp255(c.r * k), Clamp255(c.g * k), Clamp255(c.b * k)};
}

// The minus sign in DirY is there because y grows downwards: 0 degrees gives (0, -1), 90 gives (1,
// 0).
float DirX(float degrees) { return std::sin(degrees * kPi / 180.0f); }
float DirY(float degrees) { return -std::cos(degrees * kPi / 180.0f); }

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), px_(static_cast<size_t>(width) * height * 4, 0.0f) {}

void Canvas::Fill(const Box& bounds, const Shape& shape, const Paint& paint, float opacity) {
  Box b = Clip(bounds, width_, height_);
  for (int y = b.y0; y < b.y1; ++y) {
    for (int x = b.x0; x < b.x1; ++x) {
      int hits = 0;
      for (int sy = 0; sy < kSub; ++sy)
        for (int sx = 0; sx < kSub; ++sx)
          if (shape(x + (sx + 0.5f) / kSub, y + (sy + 0.5f) / kSub)) ++hits;
      // Paint is asked for a colour only when some sample is covered.
      if (hits == 0) continue;
      // Coverage moves in sixteenths: 8 of 16 samples at opacity 1 give a = 0.5.
      float a = opacity * hits / float(kSub * kSub);
      // One colour per pixel, taken at its centre even if only a corner is covered, so a paint
      // must cope with points just outside its shape.
      Rgb c = paint(x + 0.5f, y + 0.5f);
      float* p = &px_[(static_cast<size_t>(y) * width_ + x) * 4];
      // Source-over blending on premultiplied values. Red 240 at a = 0.5 over an empty pixel
      // stores 120 with alpha 0.5, and dividing the two later gives 240 again.
      p[0] = Clamp255(c.r) * a + p[0] * (1 - a);
      p[1] = Clamp255(c.g) * a + p[1] * (1 - a);
      p[2] = Clamp255(c.b) * a + p[2] * (1 - a);
      p[3] = a + p[3] * (1 - a);
    }
  }
}

void Canvas::Fill(const Box& bounds, const Shape& shape, const Rgb& colour, float opacity) {
  Fill(
      bounds, shape, [colour](float, float) { return colour; }, opacity);
}

void Canvas::Disc(float cx, float cy, float r, const Paint& paint, float opacity) {
  Fill(
      Around(cx - r, cy - r, cx + r, cy + r),
      [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; }, paint,
      opacity);
}

void Canvas::Ring(float cx, float cy, float r0, float r1, const Rgb& colour, float opacity) {
  Fill(
      Around(cx - r1, cy - r1, cx + r1, cy + r1),
      [=](float x, float y) {
        float d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        return d2 >= r0 * r0 && d2 <= r1 * r1;
      },
      colour, opacity);
}

void Canvas::Rect(float x0, float y0, float x1, float y1, const Paint& paint, float opacity) {
  // The test is half-open, so two rectangles sharing an edge never both claim a sample.
  Fill(
      Around(x0, y0, x1, y1),
      [=](float x, float y) { return x >= x0 && x < x1 && y >= y0 && y < y1; }, paint, opacity);
}

void Canvas::Line(float x0, float y0, float x1, float y1, float width, const Rgb& colour,
                  float opacity) {
  float h = width / 2;
  Fill(
      Around(x0 - h, y0 - h, x1 + h, y1 + h),
      [=](float x, float y) { return SegmentDistance(x, y, x0, y0, x1, y1) <= h; }, colour,
      opacity);
}

void Canvas::Polygon(const std::vector<float>& xy, const Paint& paint, float opacity) {
  if (xy.size() < 6) return;
  float minx = xy[0], maxx = xy[0], miny = xy[1], maxy = xy[1];
  for (size_t i = 0; i + 1 < xy.size(); i += 2) {
    minx = std::min(minx, xy[i]);
    maxx = std::max(maxx, xy[i]);
    miny = std::min(miny, xy[i + 1]);
    maxy = std::max(maxy, xy[i + 1]);
  }
  size_t n = xy.size() / 2;
  // The test holds xy by reference, which is enough because Fill is done with it before returning.
  Fill(
      Around(minx, miny, maxx, maxy),
      [&xy, n](float x, float y) {
        bool in = false;  // even-odd rule
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
          float xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
          // The first condition is true only if the edge's ends lie on different sides of y, so yj
          // - yi cannot be zero in the division.
          if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
        }
        return in;
      },
      paint, opacity);
}

void Canvas::Arc(float cx, float cy, float r, float a0, float a1, float width, const Rgb& colour) {
  float lo = std::min(a0, a1), hi = std::max(a0, a1);
  float r0 = r - width / 2, r1 = r + width / 2;
  Fill(
      Around(cx - r1, cy - r1, cx + r1, cy + r1),
      [=](float x, float y) {
        float dx = x - cx, dy = y - cy;
        float d2 = dx * dx + dy * dy;
        if (d2 < r0 * r0 || d2 > r1 * r1) return false;
        float a = std::atan2(dx, -dy) * 180.0f / kPi;  // 0 = up, clockwise
        // atan2 yields -180..180 while callers may pass angles beyond that, so whole turns are
        // tried. For a band from 170 to 190, a point at -175 matches as 185.
        for (float k = -720; k <= 720; k += 360)
          if (a + k >= lo && a + k <= hi) return true;
        return false;
      },
      colour);
}

std::vector<uint8_t> Canvas::ToRgb8() const {
  std::vector<uint8_t> out(static_cast<size_t>(width_) * height_ * 3, 0);
  for (size_t i = 0, n = static_cast<size_t>(width_) * height_; i < n; ++i) {
    const float* p = &px_[i * 4];
    if (p[3] < 0.5f) continue;  // stays black: transparent
    uint8_t c[3];
    for (int k = 0; k < 3; ++k) {
      float v = p[k] / p[3];  // un-premultiply so edges keep their colour, not a dark fringe
      c[k] = static_cast<uint8_t>(std::lround(Clamp255(v)));
    }
    // Pure black means transparent, so a covered black pixel is lifted by one step.
    if (c[0] == 0 && c[1] == 0 && c[2] == 0) c[0] = c[1] = c[2] = 1;
    out[i * 3] = c[0];
    out[i * 3 + 1] = c[1];
    out[i * 3 + 2] = c[2];
  }
  return out;
}

std::vector<uint8_t> Canvas::ToRgba8() const {
  std::vector<uint8_t> out(static_cast<size_t>(width_) * height_ * 4, 0);
  for (size_t i = 0, n = static_cast<size_t>(width_) * height_; i < n; ++i) {
    const float* p = &px_[i * 4];
    // Skipping empty pixels also avoids dividing by a zero alpha.
    if (p[3] <= 0.0f) continue;
    for (int k = 0; k < 3; ++k)
      out[i * 4 + k] = static_cast<uint8_t>(std::lround(Clamp255(p[k] / p[3])));
    out[i * 4 + 3] = static_cast<uint8_t>(std::lround(std::min(1.0f, p[3]) * 255.0f));
  }
  return out;
}

}  // namespace artgen

// An RGBA drawing surface with anti-aliased shapes, for the build-time art.
//
// Colours are premultiplied floats (0..255 per channel, alpha 0..1). Shapes are given as
// inside-tests and painted with 4x4 supersampling, so edges come out smooth at any size.
// Writing out: opaque pixels keep their colour; where the art leaves the background uncovered
// the pixel becomes pure black, the host's transparent colour.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace artgen {

struct Rgb {
  float r = 0, g = 0, b = 0;
};

Rgb Mix(const Rgb& a, const Rgb& b, float t);  // t = 0 gives a, 1 gives b
Rgb Scale(const Rgb& c, float k);              // brighter (k > 1) or darker, clamped

// Inside-test at a point (pixel centres are at x + 0.5, y + 0.5).
using Shape = std::function<bool(float x, float y)>;
// Colour at a point; lets one fill carry a gradient or texture.
using Paint = std::function<Rgb(float x, float y)>;

struct Box {
  int x0, y0, x1, y1;  // half-open pixel bounds
};

class Canvas {
 public:
  Canvas(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Paints `paint` over the pixels of `bounds` covered by `shape`, with the given opacity.
  void Fill(const Box& bounds, const Shape& shape, const Paint& paint, float opacity = 1.0f);
  void Fill(const Box& bounds, const Shape& shape, const Rgb& colour, float opacity = 1.0f);

  // Convenience shapes (angles in degrees, 0 = up, clockwise).
  void Disc(float cx, float cy, float r, const Paint& paint, float opacity = 1.0f);
  void Ring(float cx, float cy, float r0, float r1, const Rgb& colour, float opacity = 1.0f);
  void Rect(float x0, float y0, float x1, float y1, const Paint& paint, float opacity = 1.0f);
  void Line(float x0, float y0, float x1, float y1, float width, const Rgb& colour,
            float opacity = 1.0f);
  void Polygon(const std::vector<float>& xy, const Paint& paint, float opacity = 1.0f);
  void Arc(float cx, float cy, float r, float a0, float a1, float width, const Rgb& colour);

  // Final 8-bit RGB, rows top to bottom. Pixels covered less than half are pure black
  // (transparent to the host); covered pixels never are (they become (1,1,1) at darkest).
  std::vector<uint8_t> ToRgb8() const;
  // 8-bit RGBA with the coverage as alpha (colours un-premultiplied), rows top to bottom: for
  // icons and cursors, which carry their own transparency.
  std::vector<uint8_t> ToRgba8() const;

 private:
  int width_, height_;
  std::vector<float> px_;  // r, g, b (premultiplied), a
};

// Points on a circle for the angle convention above.
float DirX(float degrees);
float DirY(float degrees);

}  // namespace artgen

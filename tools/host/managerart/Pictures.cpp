#include "Pictures.h"

#include <cmath>

#include "canvas.h"
#include "font5x7.h"

namespace managerart {
namespace {

using artgen::Align;
using artgen::Canvas;
using artgen::Rgb;

Rgb Hex(uint32_t rgb) {
  return {float(rgb >> 16 & 0xFF), float(rgb >> 8 & 0xFF), float(rgb & 0xFF)};
}

// The manager's colours (its lists use the same: navy borders, steel-blue categories, cream).
const Rgb kNavy = Hex(0x14286E);
const Rgb kSteel = Hex(0x5C87C6);
const Rgb kSky = Hex(0xBCE0FE);
const Rgb kCream = Hex(0xFBF7EA);
const Rgb kWhite = Hex(0xFFFFFF);
// The dialog background's gradient, top to bottom; pictures placed on it use its colour at
// their place for their corners.
const Rgb kBackTop = Hex(0xDDE8F4);
const Rgb kBackBottom = Hex(0xB4C8E2);

artgen::Paint Vertical(const Rgb& top, const Rgb& bottom, float y0, float y1) {
  return [=](float, float y) { return artgen::Mix(top, bottom, (y - y0) / (y1 - y0)); };
}

artgen::Paint Horizontal(const Rgb& left, const Rgb& right, float x0, float x1) {
  return [=](float x, float) { return artgen::Mix(left, right, (x - x0) / (x1 - x0)); };
}

// Inside a rectangle with rounded corners of radius r.
artgen::Shape RoundRect(float x0, float y0, float x1, float y1, float r) {
  return [=](float x, float y) {
    if (x < x0 || x >= x1 || y < y0 || y >= y1) return false;
    const float cx = x < x0 + r ? x0 + r : (x > x1 - r ? x1 - r : x);
    const float cy = y < y0 + r ? y0 + r : (y > y1 - r ? y1 - r : y);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
  };
}

void FillRound(Canvas& c, float x0, float y0, float x1, float y1, float r,
               const artgen::Paint& paint, float opacity = 1.0f) {
  c.Fill({int(x0) - 1, int(y0) - 1, int(x1) + 2, int(y1) + 2}, RoundRect(x0, y0, x1, y1, r), paint,
         opacity);
}

// A rounded frame of the given thickness.
void FrameRound(Canvas& c, float x0, float y0, float x1, float y1, float r, float t,
                const Rgb& colour) {
  auto outer = RoundRect(x0, y0, x1, y1, r);
  auto inner = RoundRect(x0 + t, y0 + t, x1 - t, y1 - t, r - t > 0 ? r - t : 0);
  c.Fill(
      {int(x0) - 1, int(y0) - 1, int(x1) + 2, int(y1) + 2},
      [=](float x, float y) { return outer(x, y) && !inner(x, y); }, colour);
}

RgbImage Finish(const Canvas& c) { return {c.Width(), c.Height(), c.ToRgb8()}; }

// A twin-engine aircraft seen from above, nose along `heading` (degrees, 0 = up, clockwise),
// `span` pixels from wing tip to wing tip, centred on (cx, cy).
void Twin(Canvas& c, float cx, float cy, float span, float heading, const Rgb& colour,
          float opacity = 1.0f) {
  // Half outlines (right side) in units of the span, nose at -y.
  static const std::vector<std::vector<float>> kParts = {
      // fuselage
      {0.0f, -0.50f, 0.040f, -0.45f, 0.058f, -0.33f, 0.060f, 0.02f, 0.036f, 0.36f, 0.014f, 0.47f,
       0.0f, 0.48f},
      // wing, tapered towards the tip
      {0.05f, -0.13f, 0.50f, -0.07f, 0.50f, -0.02f, 0.05f, 0.04f},
      // tailplane
      {0.02f, 0.36f, 0.19f, 0.395f, 0.19f, 0.44f, 0.02f, 0.45f},
      // engine nacelle
      {0.190f, -0.27f, 0.222f, -0.22f, 0.228f, 0.05f, 0.190f, 0.12f, 0.152f, 0.05f, 0.158f, -0.22f},
  };
  const float a = heading * 3.14159265f / 180.0f;
  const float cs = std::cos(a), sn = std::sin(a);
  auto place = [&](float x, float y, std::vector<float>& out) {
    out.push_back(cx + span * (x * cs - y * sn));
    out.push_back(cy + span * (x * sn + y * cs));
  };
  for (size_t p = 0; p < kParts.size(); ++p) {
    const std::vector<float>& half = kParts[p];
    const bool symmetric = p == 0 || p == 2;  // one outline across the middle
    for (float side : {1.0f, -1.0f}) {
      if (symmetric && side < 0) break;
      std::vector<float> xy;
      for (size_t i = 0; i + 1 < half.size(); i += 2) place(side * half[i], half[i + 1], xy);
      if (symmetric)
        for (size_t i = half.size(); i >= 2; i -= 2) place(-half[i - 2], half[i - 1], xy);
      c.Polygon(
          xy, [colour](float, float) { return colour; }, opacity);
    }
  }
}

}  // namespace

RgbImage ButtonFace(bool pressed) {
  const int w = 136, h = 36;  // wide enough for "Preview Aircraft" in bold Arial 16
  Canvas c(w, h);
  // The corners show the dialog's background where the buttons stand (near its bottom).
  c.Rect(0, 0, w, h, [](float, float) { return artgen::Mix(kBackTop, kBackBottom, 0.9f); });
  const float x0 = 1, y0 = 1, x1 = w - 1, y1 = h - 1, r = 7;
  if (pressed) {
    FillRound(c, x0, y0, x1, y1, r, Vertical(Hex(0xA9C2E2), Hex(0xE4EEF8), y0, y1));
    // A shadow along the top edge: the face lies lower than its frame.
    c.Fill({0, 0, w, 6}, RoundRect(x0 + 1, y0 + 1, x1 - 1, y0 + 5, r - 1), Hex(0x7C98C0), 0.5f);
  } else {
    FillRound(c, x0, y0, x1, y1, r, Vertical(kWhite, Hex(0xC9DCF1), y0, y1));
    // A gloss on the upper half.
    FillRound(
        c, x0 + 2, y0 + 2, x1 - 2, y0 + (y1 - y0) / 2, r - 2, [](float, float) { return kWhite; },
        0.55f);
  }
  FrameRound(c, x0, y0, x1, y1, r, 1.4f, kNavy);
  return Finish(c);
}

RgbImage DialogBackground() {
  const int w = 320, h = 172;
  Canvas c(w, h);
  c.Rect(0, 0, w, h, Vertical(kBackTop, kBackBottom, 0, h));
  // A soft light behind the preview area (the right part) and a darker band under the lists.
  const float gx = w * 0.68f, gy = h * 0.42f, gr = h * 0.75f;
  c.Rect(0, 0, w, h, [=](float x, float y) {
    const float d = std::sqrt((x - gx) * (x - gx) + (y - gy) * (y - gy)) / gr;
    const float t = d >= 1 ? 0 : 0.22f * (1 - d) * (1 - d);
    return artgen::Mix(artgen::Mix(kBackTop, kBackBottom, y / h), kWhite, t);
  });
  c.Rect(
      0, h * 0.92f, w, h, [](float, float) { return kSteel; }, 0.10f);
  return Finish(c);
}

RgbImage HeaderPicture() {
  const int w = 340, h = 84;
  Canvas c(w, h);
  c.Rect(0, 0, w, h, [](float, float) { return kBackTop; });
  const float x0 = 1, y0 = 2, x1 = w - 1, y1 = h - 2, r = 10;
  FillRound(c, x0, y0, x1, y1, r, Horizontal(Hex(0x0E2262), kSteel, x0, x1));
  // Sky light towards the bottom right and a thin horizon line.
  c.Fill({0, 0, w, h}, RoundRect(x0, y0 + (y1 - y0) * 0.55f, x1, y1, r),
         Vertical(kSteel, kSky, y0 + (y1 - y0) * 0.55f, y1), 0.35f);
  // The aircraft climbing away towards the top right, with its trail.
  const float ax = w - 72, ay = 40;
  for (int i = 0; i < 3; ++i)
    c.Line(ax - 70 + i * 3, ay + 38 - i * 2, ax - 16, ay + 12, 1.2f, kSky, 0.25f + 0.1f * i);
  Twin(c, ax + 1.5f, ay + 1.5f, 62, 62, Hex(0x0A1848), 0.35f);  // shadow
  Twin(c, ax, ay, 62, 62, kWhite);
  artgen::DrawText(c, 18, 14, 4.0f, kWhite, "VELMARO", Align::kLeft);
  artgen::DrawText(c, 19, 52, 1.6f, kSky, "AIRCRAFT VARIATION MANAGER", Align::kLeft);
  FrameRound(c, x0, y0, x1, y1, r, 1.4f, kNavy);
  return Finish(c);
}

RgbImage CreatedPicture() {
  const int w = 314, h = 48;
  Canvas c(w, h);
  c.Rect(0, 0, w, h, [](float, float) { return artgen::Mix(kBackTop, kBackBottom, 0.88f); });
  const float x0 = 1, y0 = 2, x1 = w - 1, y1 = h - 2, r = 8;
  FillRound(c, x0, y0, x1, y1, r, Vertical(kWhite, kCream, y0, y1));
  // A round green badge with a check mark.
  const float bx = 24, by = h / 2.0f;
  c.Disc(bx, by, 15, Vertical(Hex(0x5CC25C), Hex(0x1E7A2A), by - 15, by + 15));
  c.Line(bx - 7, by + 0.5f, bx - 2, by + 6, 3.6f, kWhite);
  c.Line(bx - 2, by + 6, bx + 8, by - 6, 3.6f, kWhite);
  artgen::DrawText(c, 50, 10, 1.9f, kNavy, "NEW VARIATION CREATED", Align::kLeft);
  artgen::DrawText(c, 51, 30, 1.2f, kSteel, "IT IS LISTED UNDER ITS AIRCRAFT", Align::kLeft);
  FrameRound(c, x0, y0, x1, y1, r, 1.2f, kNavy);
  return Finish(c);
}

RgbaImage ApplicationIcon(int size) {
  Canvas c(size, size);
  const float s = size / 32.0f;
  FillRound(c, 1 * s, 1 * s, 31 * s, 31 * s, 6 * s,
            Vertical(Hex(0x7AA6DE), Hex(0x173A86), 0, size));
  FrameRound(c, 1 * s, 1 * s, 31 * s, 31 * s, 6 * s, size >= 32 ? 1.2f : 1.0f, kNavy);
  Twin(c, 16 * s, 16.5f * s, 27 * s, 45, kWhite);
  return {size, size, c.ToRgba8()};
}

RgbaImage DragCursor() {
  const int size = 32;
  Canvas c(size, size);
  // A four-way arrow centred on the hot spot (7, 7): black outline, white inside.
  const float hx = 7.5f, hy = 7.5f;
  auto arrows = [&](float grow, const Rgb& colour) {
    for (int k = 0; k < 4; ++k) {
      const float dx[4] = {0, 1, 0, -1}, dy[4] = {-1, 0, 1, 0};
      const float px = -dy[k], py = dx[k];  // across the arrow
      const float tip = 7.2f + grow, base = 3.6f, half = 3.2f + grow;
      std::vector<float> head = {hx + dx[k] * tip,
                                 hy + dy[k] * tip,
                                 hx + dx[k] * base + px * half,
                                 hy + dy[k] * base + py * half,
                                 hx + dx[k] * base - px * half,
                                 hy + dy[k] * base - py * half};
      c.Polygon(head, [colour](float, float) { return colour; });
      c.Line(hx, hy, hx + dx[k] * base, hy + dy[k] * base, 1.6f + 2 * grow, colour);
    }
  };
  arrows(1.0f, Hex(0x000000));
  arrows(0.0f, kWhite);
  // A turning arrow below and to the right: the drag turns the model.
  c.Arc(19, 19, 7.5f, 100, 350, 3.6f, Hex(0x000000));
  c.Arc(19, 19, 7.5f, 100, 350, 1.6f, kWhite);
  std::vector<float> head = {19 - 4.5f, 11.5f - 4, 19 + 3.5f, 11.5f, 19 - 4.5f, 11.5f + 4};
  c.Polygon(head, [](float, float) { return Hex(0x000000); });
  std::vector<float> inner = {19 - 3, 11.5f - 2, 19 + 1.5f, 11.5f, 19 - 3, 11.5f + 2};
  c.Polygon(inner, [](float, float) { return kWhite; });
  return {size, size, c.ToRgba8()};
}

}  // namespace managerart

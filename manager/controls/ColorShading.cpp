/*
 * Changes a colour's lightness by converting it to hue, lightness and saturation, replacing the
 * lightness and converting back. Pure red shaded to 204 has l = 0.8, so m2 = 1 and m1 = 0.6, which
 * gives red 255 and green and blue 153.
 */
#include "ColorShading.h"

#include <algorithm>
#include <cmath>

namespace {

double Hue(double m1, double m2, double h) {
  // The callers shift the hue by a third either way, so one turn up or down brings it back into
  // 0..1.
  if (h < 0) h += 1;
  if (h > 1) h -= 1;
  if (6 * h < 1) return m1 + (m2 - m1) * 6 * h;
  if (2 * h < 1) return m2;
  if (3 * h < 2) return m1 + (m2 - m1) * (2.0 / 3.0 - h) * 6;
  return m1;
}

unsigned Channel(double v) { return static_cast<unsigned>(std::lround(v * 255.0)); }

}  // namespace

HlsColor RgbToHls(COLORREF c) {
  const double r = (c & 0xFF) / 255.0, g = ((c >> 8) & 0xFF) / 255.0,
               b = ((c >> 16) & 0xFF) / 255.0;
  const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
  HlsColor out = {0, (mx + mn) / 2, 0};
  // Equal channels have no hue; returning here also avoids dividing by a zero d.
  if (mx == mn) return out;
  const double d = mx - mn;
  out.s = out.l < 0.5 ? d / (mx + mn) : d / (2 - mx - mn);
  if (r == mx)
    out.h = (g - b) / d;
  else if (g == mx)
    out.h = (b - r) / d + 2;
  else
    out.h = (r - g) / d + 4;
  out.h /= 6;
  // Reds with more blue than green come out negative: (255, 0, 128) gives about -0.08, stored as
  // 0.92.
  if (out.h < 0) out.h += 1;
  return out;
}

COLORREF HlsToRgb(const HlsColor& c) {
  double r, g, b;
  if (c.s == 0) {
    r = g = b = c.l;
  } else {
    const double m2 = c.l <= 0.5 ? c.l * (1 + c.s) : c.l + c.s - c.l * c.s;
    const double m1 = 2 * c.l - m2;
    r = Hue(m1, m2, c.h + 1.0 / 3.0);
    g = Hue(m1, m2, c.h);
    b = Hue(m1, m2, c.h - 1.0 / 3.0);
  }
  return static_cast<COLORREF>(Channel(r) | Channel(g) << 8 | Channel(b) << 16);
}

COLORREF ShadeColor(COLORREF color, int lightness) {
  HlsColor hls = RgbToHls(color);
  hls.l = lightness / 255.0;
  return HlsToRgb(hls);
}

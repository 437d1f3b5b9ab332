#include "cairo_painter.h"

#include <cstring>

namespace {

// Line widths close to our stamps: the wide and narrow bells cover about 1.6 and 1.3 pixels.
constexpr double kWide = 1.6, kThin = 1.3;
constexpr double kPi = 3.14159265358979;

void Colour(cairo_t* cr, uint32_t rgb) {
  cairo_set_source_rgb(cr, ((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0,
                       (rgb & 255) / 255.0);
}

void Polygon(cairo_t* cr, const GfxPoint* pts, int n) {
  cairo_move_to(cr, pts[0].x, pts[0].y);
  for (int i = 1; i < n; ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
}

void Rotate(cairo_t* cr, float angleDeg, GfxPoint c) {
  cairo_translate(cr, c.x, c.y);
  cairo_rotate(cr, angleDeg * kPi / 180);
  cairo_translate(cr, -c.x, -c.y);
}

// Fills the polygon turned by angleDeg about c, then outlines it when outlineWidth > 0.
void RotatedFill(cairo_t* cr, const GfxPoint* pts, int n, uint32_t rgb, float angleDeg, GfxPoint c,
                 cairo_fill_rule_t rule, double outlineWidth) {
  cairo_save(cr);
  Rotate(cr, angleDeg, c);
  Colour(cr, rgb);
  cairo_set_fill_rule(cr, rule);
  Polygon(cr, pts, n);
  if (outlineWidth > 0) {
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, outlineWidth);
    cairo_stroke(cr);
  } else {
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

}  // namespace

void CairoPainter::Clear(uint32_t rgb) {
  Colour(cr_, rgb);
  cairo_paint(cr_);
}

void CairoPainter::Line(GfxPoint a, GfxPoint b, uint32_t rgb, bool wide) {
  Colour(cr_, rgb);
  cairo_set_line_width(cr_, wide ? kWide : kThin);
  cairo_move_to(cr_, a.x, a.y);
  cairo_line_to(cr_, b.x, b.y);
  cairo_stroke(cr_);
}

void CairoPainter::ConvexPolygon(const GfxPoint* pts, int n, uint32_t rgb, float angleDeg,
                                 GfxPoint c, bool outline) {
  RotatedFill(cr_, pts, n, rgb, angleDeg, c, CAIRO_FILL_RULE_WINDING, outline ? kWide : 0);
}

void CairoPainter::OutsideOf(const GfxPoint* pts, int n, uint32_t rgb) {
  Colour(cr_, rgb);
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_rectangle(cr_, 0, 0, 430, 430);
  Polygon(cr_, pts, n);
  cairo_fill(cr_);
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
  Polygon(cr_, pts, n);
  cairo_set_line_width(cr_, kWide);
  cairo_stroke(cr_);
}

void CairoPainter::GeneralPolygon(const GfxPoint* pts, int n, uint32_t rgb, float angleDeg,
                                  GfxPoint c, bool evenOdd) {
  RotatedFill(cr_, pts, n, rgb, angleDeg, c,
              evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING, kThin);
}

// The 16-bit pattern as on/off runs of one design unit per bit.
static void SetDashes(cairo_t* cr, uint16_t pattern) {
  double dashes[17];
  int count = 0;
  int bit = 0;
  if (!(pattern & 1)) dashes[count++] = 0;  // cairo starts with ink
  while (bit < 16) {
    const int value = (pattern >> bit) & 1;
    int run = 0;
    while (bit < 16 && ((pattern >> bit) & 1) == value) {
      ++run;
      ++bit;
    }
    dashes[count++] = run;
  }
  if (count % 2) dashes[count++] = 0;
  cairo_set_dash(cr, dashes, count, 0);
}

void CairoPainter::DashedCircle(GfxPoint c, float radius, float startAngle, uint16_t pattern,
                                uint32_t rgb) {
  Colour(cr_, rgb);
  SetDashes(cr_, pattern);
  cairo_set_line_width(cr_, kThin);
  cairo_arc(cr_, c.x, c.y, radius, startAngle - kPi / 2, startAngle + 1.5 * kPi);
  cairo_stroke(cr_);
  cairo_set_dash(cr_, nullptr, 0, 0);
}

void CairoPainter::DashedLine(GfxPoint a, GfxPoint b, uint16_t pattern, uint32_t rgb) {
  Colour(cr_, rgb);
  SetDashes(cr_, pattern);
  cairo_set_line_width(cr_, kThin);
  cairo_move_to(cr_, a.x, a.y);
  cairo_line_to(cr_, b.x, b.y);
  cairo_stroke(cr_);
  cairo_set_dash(cr_, nullptr, 0, 0);
}

void CairoPainter::Circle(GfxPoint c, float radius, uint32_t rgb) {
  Colour(cr_, rgb);
  cairo_set_line_width(cr_, kWide);
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, c.x, c.y, radius, 0, 2 * kPi);
  cairo_stroke(cr_);
}

void CairoPainter::Text(float x, float y, const char* text, float size, bool bold, float hAlign,
                        uint32_t rgb, uint32_t boxRgb, bool box) {
  const float scale = size / 26, advance = 20 * scale, n = float(std::strlen(text));
  const float left = x - hAlign * advance * n;
  if (box) {
    Colour(cr_, boxRgb);
    cairo_rectangle(cr_, left, y - 0.75 * advance, advance * n, 1.5 * advance);
    cairo_fill(cr_);
  }
  // The same Hershey strokes as ours, all in one path; bold as a wider pen.
  float ox = left + advance / 2;
  for (const char* c = text; *c; ++c, ox += advance) {
    const char* g = kVectorFontGlyphs[static_cast<unsigned char>(*c)];
    bool penDown = false;
    for (const char* p = g + 2; p[0] && p[1]; p += 2) {
      if (p[0] == ' ' && p[1] == 'R') {
        penDown = false;
        continue;
      }
      const double px = ox + (p[0] - 'R') * scale, py = y + (p[1] - 'R') * scale;
      if (penDown)
        cairo_line_to(cr_, px, py);
      else
        cairo_move_to(cr_, px, py);
      penDown = true;
    }
  }
  Colour(cr_, rgb);
  cairo_set_line_width(cr_, bold ? kWide + 0.5 : kWide);
  cairo_stroke(cr_);
}

/*
 * Draws the scene's lines, polygons, circles and text as cairo paths on one borrowed context.
 * Apart from Clear, each drawing method builds a path and then fills or strokes it, which leaves
 * the path empty for the next call. Anti-aliasing, fill rule and dashes persist in the context, so
 * a method that changes them puts them back: between calls the context is anti-aliased, with the
 * winding rule and solid lines. FillMode and StrokeMode switch anti-aliasing around fills in
 * matched mode and do nothing otherwise.
 */
#include "cairo_painter.h"

#include <cstring>

#include "peer_geometry.h"

namespace {

// Line widths close to our stamps: the wide and narrow bells cover about 1.6 and 1.3 pixels.
constexpr double kWide = 1.6, kThin = 1.3;
constexpr double kPi = 3.14159265358979;

void Colour(cairo_t* cr, uint32_t rgb) {
  cairo_set_source_rgb(cr, ((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0,
                       (rgb & 255) / 255.0);
}

// Needs n of at least 1. The sub-path stays open: cairo closes it for a fill, but a stroke draws
// the closing edge only if the last point repeats the first, as ChordCircle's does.
void Polygon(cairo_t* cr, const GfxPoint* pts, int n) {
  cairo_move_to(cr, pts[0].x, pts[0].y);
  for (int i = 1; i < n; ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
}

// cairo applies the latest transform to a point first: c goes to the origin, the turn happens
// there, then c goes back. At 90 degrees c + (1, 0) lands on c + (0, 1), clockwise on screen.
void Rotate(cairo_t* cr, float angleDeg, GfxPoint c) {
  cairo_translate(cr, c.x, c.y);
  cairo_rotate(cr, angleDeg * kPi / 180);
  cairo_translate(cr, -c.x, -c.y);
}

}  // namespace

void CairoPainter::FillMode() {
  if (matched_) cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
}

void CairoPainter::StrokeMode() {
  if (matched_) cairo_set_antialias(cr_, CAIRO_ANTIALIAS_DEFAULT);
}

// Fills the polygon turned by angleDeg about c, then outlines it when outlineWidth > 0.
void CairoPainter::RotatedFill(const GfxPoint* pts, int n, uint32_t rgb, float angleDeg, GfxPoint c,
                               cairo_fill_rule_t rule, double outlineWidth) {
  // Save and restore confine the rotation, fill rule, anti-aliasing and line width to this
  // polygon.
  cairo_save(cr_);
  Rotate(cr_, angleDeg, c);
  Colour(cr_, rgb);
  cairo_set_fill_rule(cr_, rule);
  Polygon(cr_, pts, n);
  FillMode();
  if (outlineWidth > 0) {
    // A plain fill would empty the path; preserving it lets the stroke follow the same edge.
    cairo_fill_preserve(cr_);
    StrokeMode();
    cairo_set_line_width(cr_, outlineWidth);
    cairo_stroke(cr_);
  } else {
    cairo_fill(cr_);
  }
  cairo_restore(cr_);
}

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
  RotatedFill(pts, n, rgb, angleDeg, c, CAIRO_FILL_RULE_WINDING, outline ? kWide : 0);
}

// Even-odd leaves the polygon's inside untouched: a point there lies in both the rectangle and the
// polygon (2, even), one outside only in the rectangle (1, odd). The fill uses up the path, so the
// polygon is built again for the outline; keeping the old path would also stroke the frame's
// border.
void CairoPainter::OutsideOf(const GfxPoint* pts, int n, uint32_t rgb) {
  Colour(cr_, rgb);
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_rectangle(cr_, 0, 0, 430, 430);
  Polygon(cr_, pts, n);
  FillMode();
  cairo_fill(cr_);
  StrokeMode();
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
  Polygon(cr_, pts, n);
  cairo_set_line_width(cr_, kWide);
  cairo_stroke(cr_);
}

void CairoPainter::GeneralPolygon(const GfxPoint* pts, int n, uint32_t rgb, float angleDeg,
                                  GfxPoint c, bool evenOdd) {
  RotatedFill(pts, n, rgb, angleDeg, c,
              evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING, kThin);
}

static void SetDashes(cairo_t* cr, uint16_t pattern) {
  const std::vector<double> runs = DashRuns(pattern);
  cairo_set_dash(cr, runs.data(), int(runs.size()), 0);
}

void CairoPainter::DashedCircle(GfxPoint c, float radius, float startAngle, uint16_t pattern,
                                uint32_t rgb) {
  Colour(cr_, rgb);
  SetDashes(cr_, pattern);
  cairo_set_line_width(cr_, kThin);
  if (matched_) {
    const std::vector<GfxPoint> chords = ChordCircle(c, radius, startAngle);
    Polygon(cr_, chords.data(), int(chords.size()));
  } else {
    // cairo measures angles from the x axis and startAngle counts from up, hence the quarter turn;
    // the end is one full turn later, so the dashes start where the chords would.
    cairo_arc(cr_, c.x, c.y, radius, startAngle - kPi / 2, startAngle + 1.5 * kPi);
  }
  cairo_stroke(cr_);
  // The dash stays set in the context; without this reset the next Line or Circle would be dashed
  // too.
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
  if (matched_) {
    const std::vector<GfxPoint> chords = ChordCircle(c, radius, 0);
    Polygon(cr_, chords.data(), int(chords.size()));
  } else {
    cairo_arc(cr_, c.x, c.y, radius, 0, 2 * kPi);
  }
  cairo_stroke(cr_);
}

// Every character takes the same advance, and y is the middle of the text. At size 26 scale is 1
// and advance 20, so three characters with hAlign 0.5 at x = 100 start at 70, have their centres
// at 80, 100 and 120, and get a box 60 wide from y - 15 to y + 15.
void CairoPainter::Text(float x, float y, const char* text, float size, bool bold, float hAlign,
                        uint32_t rgb, uint32_t boxRgb, bool box) {
  const float scale = size / 26, advance = 20 * scale, n = float(std::strlen(text));
  const float left = x - hAlign * advance * n;
  if (box) {
    Colour(cr_, boxRgb);
    cairo_rectangle(cr_, left, y - 0.75 * advance, advance * n, 1.5 * advance);
    FillMode();
    cairo_fill(cr_);
    StrokeMode();
  }
  // The same Hershey strokes as ours, all in one path; bold as a wider pen.
  float ox = left + advance / 2;
  for (const char* c = text; *c; ++c, ox += advance) {
    const char* g = kVectorFontGlyphs[static_cast<unsigned char>(*c)];
    bool penDown = false;
    // Each pair is an x and y offset from 'R': "PT" means 2 left and 2 down, times scale. The pair
    // " R" lifts the pen and must be caught first, or it would draw a stroke to 50 units left of
    // the centre.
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

/*
 * Turns each drawing call into an AGG path in pixel coordinates and sends it through one shared
 * rasterizer into the caller's RGB555 pixels. The public methods build or rotate the path, and the
 * engine then fills it with hard edges, strokes it smoothly or dashes it before stroking. Each
 * fill or stroke resets the rasterizer and sets its filling rule, so nothing is left over from the
 * call before. Shapes are painted at once, so later calls cover earlier ones.
 */
#include "agg_painter.h"

#include <agg_conv_dash.h>
#include <agg_conv_stroke.h>
#include <agg_conv_transform.h>
#include <agg_path_storage.h>
#include <agg_pixfmt_rgb_packed.h>
#include <agg_rasterizer_scanline_aa.h>
#include <agg_renderer_base.h>
#include <agg_renderer_scanline.h>
#include <agg_rendering_buffer.h>
#include <agg_scanline_bin.h>
#include <agg_scanline_u.h>
#include <agg_trans_affine.h>

#include <cstring>
#include <vector>

#include "peer_geometry.h"

namespace {

// The same pen widths as the cairo painter.
constexpr double kWide = 1.6, kThin = 1.3;
constexpr double kPi = 3.14159265358979;

agg::rgba8 Colour(uint32_t rgb) {
  return agg::rgba8((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255);
}

// Needs at least one point. It starts a new subpath and doesn't close it: a fill closes it by
// itself, but a stroke stays open unless the last point repeats the first.
void Polygon(agg::path_storage& path, const GfxPoint* pts, int n) {
  path.move_to(pts[0].x, pts[0].y);
  for (int i = 1; i < n; ++i) path.line_to(pts[i].x, pts[i].y);
}

// Moves c to the origin, turns, and moves back; each *= is applied after the steps before it. With
// c at (215, 215) and 90 degrees, (315, 215) goes to (215, 315), which is clockwise with y
// pointing down.
agg::trans_affine Rotation(float angleDeg, GfxPoint c) {
  agg::trans_affine m = agg::trans_affine_translation(-c.x, -c.y);
  m *= agg::trans_affine_rotation(angleDeg * kPi / 180);
  m *= agg::trans_affine_translation(c.x, c.y);
  return m;
}

}  // namespace

// buffer, pixels and base each keep a pointer to the one before, so their order of declaration
// matters and an Engine must not be copied or moved.
struct AggPainter::Engine {
  agg::rendering_buffer buffer;
  agg::pixfmt_rgb555 pixels;
  agg::renderer_base<agg::pixfmt_rgb555> base;
  agg::rasterizer_scanline_aa<> raster;
  agg::scanline_u8 smooth;
  agg::scanline_bin binary;

  // Rows follow each other without padding, two bytes per pixel, with the first row at the top.
  // The pixels stay the caller's and must outlive the painter.
  Engine(uint16_t* bits, unsigned w, unsigned h)
      : buffer(reinterpret_cast<agg::int8u*>(bits), w, h, int(w * 2)),
        pixels(buffer),
        base(pixels) {}

  template <class Source>
  void Fill(Source& src, uint32_t rgb, bool evenOdd = false) {
    raster.reset();
    raster.filling_rule(evenOdd ? agg::fill_even_odd : agg::fill_non_zero);
    raster.add_path(src);
    agg::render_scanlines_bin_solid(raster, binary, base, Colour(rgb));
  }
  template <class Source>
  void Stroke(Source& src, double width, uint32_t rgb) {
    agg::conv_stroke<Source> stroke(src);
    stroke.width(width);
    raster.reset();
    // An even-odd fill may have run before. Under that rule a stroke that overlaps itself would
    // show holes.
    raster.filling_rule(agg::fill_non_zero);
    raster.add_path(stroke);
    agg::render_scanlines_aa_solid(raster, smooth, base, Colour(rgb));
  }
  template <class Source>
  void Dashed(Source& src, uint16_t pattern, uint32_t rgb) {
    agg::conv_dash<Source> dash(src);
    const std::vector<double> runs = DashRuns(pattern);
    // Takes the runs in pairs, a dash and the gap after it; a last run without a partner is left
    // out.
    for (size_t i = 0; i + 1 < runs.size(); i += 2) dash.add_dash(runs[i], runs[i + 1]);
    Stroke(dash, kThin, rgb);
  }
};

AggPainter::AggPainter(uint16_t* pixels, unsigned width, unsigned height)
    : e_(new Engine(pixels, width, height)) {}
// Defined here because unique_ptr can only delete Engine where the type is complete.
AggPainter::~AggPainter() = default;

void AggPainter::Clear(uint32_t rgb) { e_->base.clear(Colour(rgb)); }

void AggPainter::Line(GfxPoint a, GfxPoint b, uint32_t rgb, bool wide) {
  agg::path_storage path;
  path.move_to(a.x, a.y);
  path.line_to(b.x, b.y);
  e_->Stroke(path, wide ? kWide : kThin, rgb);
}

void AggPainter::ConvexPolygon(const GfxPoint* pts, int n, uint32_t rgb, float angleDeg, GfxPoint c,
                               bool outline) {
  agg::path_storage path;
  Polygon(path, pts, n);
  agg::trans_affine m = Rotation(angleDeg, c);
  // The transform is applied whenever the path is read, so path and m must live until both the
  // fill and the stroke are done.
  agg::conv_transform<agg::path_storage> turned(path, m);
  e_->Fill(turned, rgb);
  if (outline) e_->Stroke(turned, kWide, rgb);
}

void AggPainter::OutsideOf(const GfxPoint* pts, int n, uint32_t rgb) {
  agg::path_storage frame;
  frame.move_to(0, 0);
  frame.line_to(430, 0);
  frame.line_to(430, 430);
  frame.line_to(0, 430);
  frame.close_polygon();
  // The polygon joins the 430 x 430 frame in one path. Under the even-odd rule its inside counts
  // as crossed twice and stays unpainted. The outline below uses its own path so that the frame
  // isn't stroked.
  Polygon(frame, pts, n);
  e_->Fill(frame, rgb, true);
  agg::path_storage outline;
  Polygon(outline, pts, n);
  e_->Stroke(outline, kWide, rgb);
}

void AggPainter::GeneralPolygon(const GfxPoint* pts, int n, uint32_t rgb, float angleDeg,
                                GfxPoint c, bool evenOdd) {
  agg::path_storage path;
  Polygon(path, pts, n);
  agg::trans_affine m = Rotation(angleDeg, c);
  agg::conv_transform<agg::path_storage> turned(path, m);
  e_->Fill(turned, rgb, evenOdd);
  e_->Stroke(turned, kThin, rgb);
}

void AggPainter::DashedCircle(GfxPoint c, float radius, float startAngle, uint16_t pattern,
                              uint32_t rgb) {
  const std::vector<GfxPoint> chords = ChordCircle(c, radius, startAngle);
  agg::path_storage path;
  Polygon(path, chords.data(), int(chords.size()));
  e_->Dashed(path, pattern, rgb);
}

void AggPainter::Circle(GfxPoint c, float radius, uint32_t rgb) {
  const std::vector<GfxPoint> chords = ChordCircle(c, radius, 0);
  agg::path_storage path;
  Polygon(path, chords.data(), int(chords.size()));
  e_->Stroke(path, kWide, rgb);
}

void AggPainter::DashedLine(GfxPoint a, GfxPoint b, uint16_t pattern, uint32_t rgb) {
  agg::path_storage path;
  path.move_to(a.x, a.y);
  path.line_to(b.x, b.y);
  e_->Dashed(path, pattern, rgb);
}

void AggPainter::Text(float x, float y, const char* text, float size, bool bold, float hAlign,
                      uint32_t rgb, uint32_t boxRgb, bool box) {
  // Glyphs are drawn in units of size / 26, with 20 units per character. Size 26 gives a scale of
  // 1, so three characters are 60 pixels wide.
  const float scale = size / 26, advance = 20 * scale, n = float(std::strlen(text));
  // hAlign is the share of the width that lies left of x: 0 starts at x, 0.5 centres on it, 1 ends
  // there.
  const float left = x - hAlign * advance * n;
  if (box) {
    agg::path_storage rect;
    const GfxPoint corners[5] = {{left, y - 0.75f * advance},
                                 {left + advance * n, y - 0.75f * advance},
                                 {left + advance * n, y + 0.75f * advance},
                                 {left, y + 0.75f * advance},
                                 {left, y - 0.75f * advance}};
    Polygon(rect, corners, 5);
    e_->Fill(rect, boxRgb);
  }
  // The same Hershey strokes as ours, all in one path; bold as a wider pen.
  agg::path_storage path;
  // Glyph coordinates are relative to the middle of the character cell, so the first origin lies
  // half an advance in.
  float ox = left + advance / 2;
  for (const char* c = text; *c; ++c, ox += advance) {
    // The cast keeps characters above 127 from becoming negative indexes.
    const char* g = kVectorFontGlyphs[static_cast<unsigned char>(*c)];
    bool penDown = false;
    // Skips the first two characters, then reads coordinate pairs. Testing both halves stops the
    // loop at the end of the string even if a pair is incomplete.
    for (const char* p = g + 2; p[0] && p[1]; p += 2) {
      if (p[0] == ' ' && p[1] == 'R') {
        penDown = false;
        continue;
      }
      // The letter R stands for zero, so T means 2 units to the right or down.
      const double px = ox + (p[0] - 'R') * scale, py = y + (p[1] - 'R') * scale;
      if (penDown)
        path.line_to(px, py);
      else
        path.move_to(px, py);
      penDown = true;
    }
  }
  e_->Stroke(path, bold ? kWide + 0.5 : kWide, rgb);
}

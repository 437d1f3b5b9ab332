/*
 * Draws boxes, polygons, rings, lines and text through the renderer and the font, and turns angles
 * and distances into readout text. Colour, text style, path and dash pattern sit in the shared
 * state behind Gfx(), so a caller picks the colour with UseColour before a shape, and the style
 * with TextStyleSet before TextAt, which takes its own colour. The drawing helpers call the
 * renderer first and then report the primitive to g_drawSink when one is set, with colours read
 * from that same state.
 */
#include "draw_kit.h"

#include <cmath>
#include <cstdio>

#include "clock.h"
#include "det_math.h"
#include "sn3308_display.h"
#include "vector_font.h"

DrawLayerTrace g_drawLayerTrace;
const DrawSink* g_drawSink;

static bool g_frameDrawing;
bool FrameDrawing() { return g_frameDrawing; }
void SetFrameDrawing(bool on) { g_frameDrawing = on; }

namespace {

constexpr double kDegToRad = 0.017453292519943295;

// Widens 5-bit channels to 8 bits by repeating their top three bits below, so 31 becomes 255 and
// 16 becomes 132.
uint32_t Rgb24(uint16_t v) {
  const uint32_t r = (v >> 10) & 31, g = (v >> 5) & 31, b = v & 31;
  return (r << 3 | r >> 2) << 16 | (g << 3 | g >> 2) << 8 | (b << 3 | b >> 2);
}
// The line colour keeps its channel bits spread over both 16-bit halves; folding the halves
// together gives the plain 15-bit colour.
uint32_t LineRgb() {
  const uint32_t s = Gfx().lineColour;
  return Rgb24(uint16_t((s | s >> 16) & 0x7FFF));
}
uint32_t FillRgb() { return Rgb24(Gfx().fillColour); }

bool Clockwise(const GfxPoint* p, int n) {
  double area = 0;  // screen y points down: a positive sum runs clockwise on the screen
  for (int i = 0; i < n; ++i) {
    const GfxPoint& a = p[i];
    const GfxPoint& b = p[(i + 1) % n];
    area += double(a.x) * b.y - double(b.x) * a.y;
  }
  return area >= 0;
}

// Adds the points in clockwise order, reversing them if needed, then closes the path with
// whichever point went in first. Needs room for n + 1 points, which FillPolygon checks.
void PathFrom(const GfxPoint* pts, int n) {
  GfxPathBegin();
  if (Clockwise(pts, n)) {
    for (int i = 0; i < n; ++i) GfxPathAdd(pts[i].x, pts[i].y);
  } else {
    for (int i = n - 1; i >= 0; --i) GfxPathAdd(pts[i].x, pts[i].y);
  }
  GfxPathAdd(Gfx().path[0].x, Gfx().path[0].y);
}

}  // namespace

void UseColour(int32_t paletteIndex) {
  // An index outside the palette falls back to entry 0 instead of reading past the tables.
  const int32_t i = paletteIndex >= 0 && paletteIndex < kDisplayPaletteSize ? paletteIndex : 0;
  Gfx().lineColour = g_sn3308.colourLine[i];
  Gfx().fillColour = g_sn3308.colourFill[i];
}

void FillPolygon(const GfxPoint* pts, int n, bool transformed) {
  if (n < 3 || n > int(kPathCapacity) - 1) return;
  PathFrom(pts, n);
  if (transformed)
    GfxPathFillStrokeXf();
  else
    GfxPathFillStroke();
  if (g_drawSink) {  // the path now holds the (transformed) clockwise polygon
    const RasterState& st = Gfx();
    g_drawSink->polygon(st.path, st.pathCount, FillRgb());
  }
}

void FillBox(float x0, float y0, float x1, float y1) {
  const GfxPoint p[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  FillPolygon(p, 4, false);
}

void FillBoxXf(float x0, float y0, float x1, float y1) {
  const GfxPoint p[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  FillPolygon(p, 4, true);
}

void SinCosDeg(double deg, double* s, double* c) { detmath::SinCos(deg * kDegToRad, s, c); }

// atan from + - * / and sqrt only (all exact in IEEE arithmetic), so great-circle legs land on
// the same pixels whichever C library is linked.
double DetAtan(double x) {
  if (!std::isfinite(x))
    return std::isnan(x) ? 0.0 : (x > 0 ? detmath::kPi / 2 : -detmath::kPi / 2);
  const bool negative = x < 0;
  double a = negative ? -x : x;
  // Above 1 the reciprocal is used, as atan(a) = pi/2 - atan(1/a): for x = -2 the series works on
  // 0.5 and gives 0.4636, which becomes 1.1071 and then -1.1071.
  const bool inverted = a > 1.0;
  if (inverted) a = 1.0 / a;
  // Two halvings: atan(a) = 2 atan(a / (1 + sqrt(1 + a^2))), |a| <= 0.2 after them.
  for (int i = 0; i < 2; ++i) a = a / (1.0 + std::sqrt(1.0 + a * a));
  const double a2 = a * a;
  double term = a, sum = 0;
  // With a at most 0.2, the first term left out is near 2e-22, below double precision.
  for (int k = 0; k < 14; ++k) {
    sum += term / double(2 * k + 1);
    term *= -a2;
  }
  double r = 4.0 * sum;
  if (inverted) r = detmath::kPi / 2 - r;
  return negative ? -r : r;
}

void RingOutline(float cx, float cy, float radius, bool transformed, bool wide) {
  GfxPoint ring[13];
  // Starts at the top and runs clockwise in 30 degree steps; k = 12 repeats the top point to close
  // the ring.
  for (int k = 0; k <= 12; ++k) {
    double s, c;
    SinCosDeg(k * 30.0, &s, &c);
    ring[k] = {cx + radius * float(s), cy - radius * float(c)};
    if (transformed) ring[k] = GfxTransformPoint(ring[k]);
  }
  KitPolyline(ring, 13, wide);
}

void LineXf(GfxPoint a, GfxPoint b, bool wide) {
  KitLine(GfxTransformPoint(a), GfxTransformPoint(b), wide);
}

void KitLine(GfxPoint a, GfxPoint b, bool wide) {
  if (wide)
    GfxLine(a, b);
  else
    GfxLineThin(a, b);
  // GfxLine is thin at low scale too; the sink gets what was asked for.
  if (g_drawSink) g_drawSink->line(a, b, LineRgb(), wide);
}

void KitClippedLine(GfxPoint a, GfxPoint b) {
  if (GfxClipLine(&a, &b)) KitLine(a, b, true);
}

void KitDashedLine(GfxPoint a, GfxPoint b) {
  GfxLinePatterned(a, b);
  if (g_drawSink) {
    // The renderer gets the full line, while the sink gets copies clipped here.
    GfxPoint p = a, q = b;
    if (GfxClipLine(&p, &q)) g_drawSink->dashedLine(p, q, Gfx().dashPattern, LineRgb());
  }
}

void KitCircle(GfxPoint c, float radius) {
  GfxCircle(c, radius);
  if (g_drawSink) g_drawSink->circle(c, radius, LineRgb());
}

void KitCircleDashed(GfxPoint c, float startAngle, float radius) {
  GfxCircleDashed(c, startAngle, radius);
  if (g_drawSink) g_drawSink->dashedCircle(c, radius, startAngle, Gfx().dashPattern, LineRgb());
}

void KitPolyline(const GfxPoint* pts, int n, bool wide) {
  // No closing point is added, so n may fill the whole path, unlike in FillPolygon.
  if (n < 2 || n > int(kPathCapacity)) return;
  GfxPathBegin();
  for (int i = 0; i < n; ++i) GfxPathAdd(pts[i].x, pts[i].y);
  GfxPathStroke(wide ? 1 : 0);
  if (g_drawSink)
    for (int i = 0; i + 1 < n; ++i) g_drawSink->line(pts[i], pts[i + 1], LineRgb(), wide);
}

// Does not reorder the points as FillPolygon does, so the caller must pass them clockwise.
void KitOutside(const GfxPoint* pts, int n) {
  if (n < 3 || n > int(kPathCapacity) - 1) return;
  GfxPathBegin();
  for (int i = 0; i < n; ++i) GfxPathAdd(pts[i].x, pts[i].y);
  GfxPathAdd(pts[0].x, pts[0].y);
  GfxPathFillOutsideStroke();
  if (g_drawSink) g_drawSink->outside(Gfx().path, Gfx().pathCount, Rgb24(Gfx().outsideColour));
}

void TextStyleSet(float size, bool bold, int32_t align, bool box, float heightFactor) {
  const float h = align == kAlignLeft ? 0.0f : align == kAlignCentre ? 0.5f : 1.0f;
  FontSetStyleEx(size, bold ? 1 : 0, h, box ? kTextBox : 0);
  if (heightFactor != 1.0f) FontSetHeight(heightFactor);
}

void TextAt(int32_t colour, float x, float y, const char* text) {
  UseColour(colour);
  // UseColour has just set the fill to the text's colour, which would hide the glyphs in their
  // box. The fill stays black afterwards, so a later shape needs its own UseColour.
  if (Gfx().text.flags & (kTextBox | kTextBoxSmooth))
    Gfx().fillColour = g_sn3308.colourFill[kColourBlack];
  FontDrawText(x, y, text);
  if (g_drawSink && text) g_drawSink->text(x, y, text, Gfx().text, LineRgb(), FillRgb());
}

float TextLineHeight() { return Gfx().text.boxHeight; }
float TextLineSpacing() { return Gfx().text.lineStep; }
float TextAdvance() { return Gfx().text.advance; }

// Puts the caller's text style back afterwards, but leaves the colour changed.
void DegreeSign(int32_t colour, float x, float y) {
  const TextStyle saved = Gfx().text;
  FontSetStyle(7, 0, 0.5f);
  TextAt(colour, x, y, "O");
  Gfx().text = saved;
}

// Bit 0x200 flips every 512 ms, so a full blink takes 1024 ms.
bool BlinkOn() { return (NowMs() & 0x200) != 0; }

int32_t AngleShown(float v) {
  if (!std::isfinite(v)) return 360;
  // The remainder keeps the sign, hence the correction below: -90 becomes 270, while 359.6 rounds
  // to 360, wraps to 0 and shows as 360.
  int32_t a = int32_t(std::floor(double(v) + 0.5)) % 360;
  if (a < 0) a += 360;
  return a == 0 ? 360 : a;
}

void FormatAngle(float v, char* out, size_t size) {
  std::snprintf(out, size, "%03d", int(AngleShown(v)));
}

// Because the format is chosen first, 9.996 still prints two decimals, as "10.00nm". A value that
// is not finite prints as zero.
void FormatDistance(float nm, char* out, size_t size) {
  if (!std::isfinite(nm)) nm = 0;
  if (nm < 10.0f)
    std::snprintf(out, size, "%2.2fnm", double(nm));
  else if (nm < 100.0f)
    std::snprintf(out, size, "%3.1fnm", double(nm));
  else
    std::snprintf(out, size, "%3.fnm", double(nm));
}

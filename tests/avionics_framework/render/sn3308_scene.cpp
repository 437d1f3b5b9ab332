/*
 * Issues one fixed instrument picture as a series of painter calls and implements the painter that
 * passes them to the renderer. RenderSn3308Frame prepares the frame and target, runs the scene
 * through a RendererPainter, then copies the result out and ends the frame. Later shapes cover
 * earlier ones, so the order of calls is part of the picture. RendererPainter keeps no state: its
 * drawing calls first load colours, and where needed transform, pattern or path, into the one
 * RasterState behind Gfx().
 */
#include "sn3308_scene.h"

#include <cstdio>
#include <initializer_list>

#include "det_math.h"

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr uint32_t kWhite = 0xFFFFFF, kAmber = 0xFFB000, kCyan = 0x00FFFF, kGreen = 0x00FF00,
                   kMagenta = 0xFF00FF, kGrey = 0x404040, kBlack = 0x000000, kYellow = 0xFFFF00;
const GfxPoint kCentre{215, 215};

// Library-independent sine and cosine, so the golden hashes match on every platform.
float Sin(float t) {
  double s, c;
  detmath::SinCos(t, &s, &c);
  return float(s);
}
float Cos(float t) {
  double s, c;
  detmath::SinCos(t, &s, &c);
  return float(c);
}

// Repeats the first corner to close the outline. The corners run clockwise on screen, as
// ConvexPolygon requires, only while x0 < x1 and y0 < y1.
void Box(GfxPoint* out, float x0, float y0, float x1, float y1) {
  out[0] = {x0, y0};
  out[1] = {x1, y0};
  out[2] = {x1, y1};
  out[3] = {x0, y1};
  out[4] = {x0, y0};
}

}  // namespace

void DrawSn3308Scene(ScenePainter& p, float heading) {
  p.Clear(kBlack);

  // Everything outside the rose, 36 vertices, in grey.
  GfxPoint rose[37];
  // Point 36 lands on point 0 again and closes the outline. Angles run clockwise from the top: i =
  // 9 gives (390, 215).
  for (int i = 0; i <= 36; ++i) {
    const float t = i * 10 * kPi / 180;
    rose[i] = {215 + 175 * Sin(t), 215 - 175 * Cos(t)};
  }
  // Has to come before the heading bug and the message, which reach outside the rose and would be
  // painted over.
  p.OutsideOf(rose, 37, kGrey);

  p.DashedCircle(kCentre, 100, heading * kPi / 180, 0x0FFF, kGreen);
  p.DashedCircle(kCentre, 150, heading * kPi / 180, 0x1F1F, kMagenta);
  p.Circle(kCentre, 60, kCyan);

  // 72 ticks: 30-degree ticks 22 long, 10-degree 14, 5-degree 6.
  static const float kTickLen[6] = {153, 169, 161, 169, 161, 169};
  for (int i = 0; i < 72; ++i) {
    GfxPoint tick[5];
    // The outer end stays at y = 40 and the table sets the inner one: i = 2 (10 degrees) ends at
    // 215 - 161 = 54, so it is 14 long.
    Box(tick, 213.3f, 40, 216.7f, 215 - kTickLen[i % 6]);
    p.ConvexPolygon(tick, 5, kWhite, i * 5.0f - heading, kCentre, false);
  }
  // 36 labels every 10 degrees.
  for (int i = 0; i < 36; ++i) {
    char label[4];
    std::snprintf(label, sizeof label, "%d", i);
    const char* text = i == 0 ? "N" : i == 9 ? "E" : i == 18 ? "S" : i == 27 ? "W" : label;
    const float t = (i * 10 - heading) * kPi / 180;
    // Only the position turns with the card; the text gets no angle and stays upright.
    p.Text(215 + 135 * Sin(t), 215 - 135 * Cos(t), text, i % 3 ? 14.0f : 18.0f, i % 3 == 0, 0.5f,
           kWhite, kBlack, false);
  }

  // Heading bug and course pointer: filled, outlined polygons under rotation.
  const GfxPoint bugL[5] = {{213.5f, 42}, {190, 42}, {190, 30.5f}, {209.5f, 30.5f}, {213.5f, 42}};
  const GfxPoint bugR[5] = {{216.5f, 42}, {220.5f, 30.5f}, {240, 30.5f}, {240, 42}, {216.5f, 42}};
  // The bug marks 47 degrees on the card, so it stands at the top when heading is 47. The 3 units
  // between its halves then leave the lubber line at x = 215 visible.
  p.ConvexPolygon(bugL, 5, kAmber, 47 - heading, kCentre, true);
  p.ConvexPolygon(bugR, 5, kAmber, 47 - heading, kCentre, true);
  GfxPoint shaft[5], bar[5], tail[5];
  Box(shaft, 211.5f, 59, 218.5f, 116);
  Box(bar, 200.5f, 77, 229.5f, 84);
  Box(tail, 211.5f, 314, 218.5f, 352);
  const float course = 123 - heading;
  p.ConvexPolygon(shaft, 5, kCyan, course, kCentre, true);
  p.ConvexPolygon(bar, 5, kCyan, course, kCentre, true);
  p.ConvexPolygon(tail, 5, kCyan, course, kCentre, true);
  const GfxPoint toFrom[4] = {{190, 116}, {200, 86}, {210, 116}, {190, 116}};
  p.ConvexPolygon(toFrom, 4, kWhite, course, kCentre, true);

  // One general fill: a five-pointed star, non-zero winding, turned with the card.
  GfxPoint star[6];
  for (int i = 0; i <= 5; ++i) {
    // Taking every second point visits 0, 2, 4, 1, 3, 0, so the edges cross. Non-zero winding
    // fills the middle, which even-odd would leave open.
    const float t = (i * 2 % 5) * 2 * kPi / 5;
    star[i] = {300 + 30 * Sin(t), 300 - 30 * Cos(t)};
  }
  p.GeneralPolygon(star, 6, kMagenta, -heading, kCentre, false);

  // Aircraft symbol and lubber line.
  for (float x : {214.0f, 215.0f, 216.0f}) p.Line({x, 207}, {x, 226}, kWhite, false);
  for (int i = 0; i < 4; ++i) p.Line({204, 220.25f + i}, {226, 220.25f + i}, kWhite, false);
  p.Line({210, 226}, {220, 226}, kWhite, true);
  p.Line({215, 38}, {215, 68}, kWhite, false);

  p.Text(215, 10, "CHECK GPS MODE", 16, true, 0.5f, kYellow, kBlack, true);
}

// Our renderer.
namespace {

void SetFill(uint32_t rgb) { Gfx().fillColour = GfxRgb555(rgb); }
// Blending takes the line colour in its spread form, while fills store the plain RGB555 value.
void SetLine(uint32_t rgb) { Gfx().lineColour = GfxSpread(GfxRgb555(rgb)); }

void LoadPath(const GfxPoint* pts, int n) {
  GfxPathBegin();
  for (int i = 0; i < n; ++i) GfxPathAdd(pts[i].x, pts[i].y);
}

}  // namespace

// The colour argument has no effect; the background is the clear colour already in the renderer
// state.
void RendererPainter::Clear(uint32_t) {}  // GfxSetTarget cleared the frame

void RendererPainter::Line(GfxPoint a, GfxPoint b, uint32_t rgb, bool wide) {
  SetLine(rgb);
  if (wide)
    GfxLine(a, b);
  else
    GfxLineThin(a, b);
}

void RendererPainter::ConvexPolygon(const GfxPoint* pts, int n, uint32_t rgb, float angleDeg,
                                    GfxPoint c, bool outline) {
  SetFill(rgb);
  SetLine(rgb);
  GfxSetTransform(angleDeg, c.x, c.y);
  LoadPath(pts, n);
  if (outline) {
    GfxPathFillStrokeXf();
  } else {
    // GfxPathFill draws the points as they stand, so they are rotated in place first. Without this
    // all 72 ticks would land on top of each other.
    for (int i = 0; i < Gfx().pathCount; ++i) Gfx().path[i] = GfxTransformPoint(Gfx().path[i]);
    GfxPathFill();
  }
}

void RendererPainter::OutsideOf(const GfxPoint* pts, int n, uint32_t rgb) {
  // The outside fill reads its own colour field, not fillColour.
  Gfx().outsideColour = GfxRgb555(rgb);
  SetLine(rgb);
  LoadPath(pts, n);
  GfxPathFillOutsideStroke();
}

void RendererPainter::GeneralPolygon(const GfxPoint* pts, int n, uint32_t rgb, float angleDeg,
                                     GfxPoint c, bool evenOdd) {
  SetFill(rgb);
  SetLine(rgb);
  GfxSetTransform(angleDeg, c.x, c.y);
  LoadPath(pts, n);
  GfxPathFillRuleXf(evenOdd);
}

void RendererPainter::DashedCircle(GfxPoint c, float radius, float startAngle, uint16_t pattern,
                                   uint32_t rgb) {
  SetLine(rgb);
  // Also sets the dash phase back to 0, so a circle does not carry on the rhythm of the one
  // before.
  GfxSetLinePattern(pattern, 1.0f);
  GfxCircleDashed(c, startAngle, radius);
}

void RendererPainter::Circle(GfxPoint c, float radius, uint32_t rgb) {
  SetLine(rgb);
  GfxCircle(c, radius);
}

void RendererPainter::Text(float x, float y, const char* text, float size, bool bold, float hAlign,
                           uint32_t rgb, uint32_t boxRgb, bool box) {
  FontSetStyleEx(size, bold, hAlign, box ? kTextBox : 0);
  // Glyphs take the line colour and the box behind them the fill colour.
  SetFill(boxRgb);
  SetLine(rgb);
  FontDrawText(x, y, text);
}

void RenderSn3308Frame(uint16_t* bits, int pitch, unsigned w, unsigned h, float heading) {
  GfxSetDesignSizeClip(430, 430);
  GfxBeginFrame(w, h);
  // Clears the target, so it must come before the scene.
  GfxSetTarget(bits, pitch, 0);
  RendererPainter painter;
  DrawSn3308Scene(painter, heading);
  GfxCopyToSurface(bits, pitch);
  GfxEndFrame();
}

/*
 * Paints an attitude face back to front: the sphere picture, the moving horizon with its ladder,
 * the bank scale, the optional command bars and last the parts fixed to the aircraft. Shapes are
 * built as paths in the global renderer state, where colours and transform stay set until the next
 * change. The Xf calls apply that transform and the plain ones do not, so the order of transform,
 * colour and path calls matters.
 */
#include "ki256_draw.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "ki256_model.h"
#include "raster_state.h"
#include "vector_font.h"

namespace {

const double kDegToRad = 0.017453292519943295;
const float kCx = 200.0f, kCy = 200.0f;
const float kWindowRadius = 151.0f;
// The ladder offsets in DrawHorizon are written out with this factor: 5 degrees is 11.5, 10 is 23
// and 20 is 46, so a change here must be made there too.
const float kPixelsPerDegree = 2.3f;

uint16_t g_sphere[kKi256SphereSide * kKi256SphereStride];
bool g_sphereReady = false;

void Colours(uint16_t fill, uint16_t line) {
  RasterState& g = Gfx();
  g.fillColour = fill;
  g.lineColour = GfxSpread(line);
}

// Takes both x values first, then both y values; the first corner is repeated to close the
// outline.
void Rect(float x0, float x1, float y0, float y1, bool xf) {
  GfxPathBegin();
  GfxPathAdd(x0, y0);
  GfxPathAdd(x1, y0);
  GfxPathAdd(x1, y1);
  GfxPathAdd(x0, y1);
  GfxPathAdd(x0, y0);
  if (xf)
    GfxPathFillStrokeXf();
  else
    GfxPathFillStroke();
}

// A closed polygon from n points (the first one is repeated at the end).
void Polygon(const GfxPoint* p, int n, bool xf) {
  GfxPathBegin();
  for (int i = 0; i < n; ++i) GfxPathAdd(p[i].x, p[i].y);
  GfxPathAdd(p[0].x, p[0].y);
  if (xf)
    GfxPathFillStrokeXf();
  else
    GfxPathFillStroke();
}

void ThinLineXf(float x0, float x1, float y) {
  GfxPathBegin();
  GfxPathAdd(x0, y);
  GfxPathAdd(x1, y);
  GfxPathStrokeXf(0);
}

// An arc point beyond the window circle moves onto it along its ray from the centre.
void AddArcPoint(float x, float y) {
  const float dx = x - kCx, dy = y - kCy;
  const float d = GfxFastSqrt(dx * dx + dy * dy);
  // Points inside stay as they are, and the test also keeps a zero distance out of the division.
  // With the horizon at y 200, the 55 degree sky point lies about 161 from the centre and is
  // scaled by 151 / 161.
  if (d > kWindowRadius) {
    const float k = kWindowRadius / d;
    x = kCx + dx * k;
    y = kCy + dy * k;
  }
  GfxPathAdd(x, y);
}

void DrawHorizon(double pitch, double bank) {
  GfxSetTransform(static_cast<float>(bank), kCx, kCy);
  const float off = kPixelsPerDegree * static_cast<float>(pitch);
  const float yh = kCy - off;
  // Half the width of the window circle at the horizon's height. The pitch clamp in Ki256Draw
  // keeps the root real: at 25 degrees off is 57.5 and h is about 139.6.
  const float h = std::sqrt(kWindowRadius * kWindowRadius - off * off);

  Colours(0x4298, 0x3A55);  // sky
  GfxPathBegin();
  GfxPathAdd(kCx - h, yh);
  for (int m = -55; m <= 55; m += 5) {
    const double r = m * kDegToRad;
    AddArcPoint(kCx + 196.0f * float(std::sin(r)), yh + 98.0f - 196.0f * float(std::cos(r)));
  }
  GfxPathAdd(kCx + h, yh);
  GfxPathAdd(kCx - h, yh);
  GfxPathFillStrokeXf();

  Colours(0x3949, 0x3528);  // ground
  GfxPathBegin();
  GfxPathAdd(kCx + h, yh);
  // Mirrors the sky arc, with its centre 98 above the horizon instead of below; the points run
  // from right to left to follow on from the right end of the horizon.
  for (int m = 125; m <= 235; m += 5) {
    const double r = m * kDegToRad;
    AddArcPoint(kCx + 196.0f * float(std::sin(r)), yh - 98.0f - 196.0f * float(std::cos(r)));
  }
  GfxPathAdd(kCx - h, yh);
  GfxPathAdd(kCx + h, yh);
  GfxPathFillStrokeXf();

  Colours(0x77BE, 0x77BE);
  Rect(kCx - h, kCx + h, yh - 1.0f, yh + 1.0f, true);
  GfxPoint marker[12];
  for (int i = 0; i < 12; ++i) {
    const double r = i * 30.0 * kDegToRad;
    marker[i] = GfxPoint{kCx + 5.0f * float(std::sin(r)), yh - 5.0f * float(std::cos(r))};
  }
  Polygon(marker, 12, true);

  // Pitch ladder: 5, 15, 25 short; 10 and 20 long with their numbers.
  const float shortD[] = {11.5f, 34.5f, 57.5f};
  for (float d : shortD) {
    ThinLineXf(182.0f, 218.0f, yh - d);
    ThinLineXf(182.0f, 218.0f, yh + d);
  }
  ThinLineXf(168.0f, 232.0f, yh - 23.0f);
  ThinLineXf(168.0f, 232.0f, yh + 23.0f);
  ThinLineXf(155.0f, 245.0f, yh - 46.0f);
  ThinLineXf(155.0f, 245.0f, yh + 46.0f);
  FontSetStyle(12.0f, 0, 0.5f);
  FontSetHeight(1.4f);
  for (float sign : {-1.0f, 1.0f}) {
    FontDrawTextXf(156.0f, yh + sign * 23.0f, "10");
    FontDrawTextXf(244.0f, yh + sign * 23.0f, "10");
    FontDrawTextXf(140.0f, yh + sign * 46.0f, "20");
    FontDrawTextXf(260.0f, yh + sign * 46.0f, "20");
  }
}

void DrawBankScale(double bank) {
  Colours(0x77BE, 0x77BE);
  struct Mark {
    float a, x0, x1, y0;
  };
  const Mark marks[] = {{-10, 199.5f, 200.5f, 22}, {10, 199.5f, 200.5f, 22},
                        {-20, 199.5f, 200.5f, 22}, {20, 199.5f, 200.5f, 22},
                        {-30, 199, 201, 16},       {30, 199, 201, 16},
                        {-60, 199, 201, 16},       {60, 199, 201, 16},
                        {-90, 199, 201, 5},        {90, 199, 201, 5}};
  for (const Mark& m : marks) {
    // Each mark is laid out at the top and swung into place by its own angle plus the bank. Its
    // inner end at y 46 lies 154 from the centre, just outside the 151 window.
    GfxSetTransform(static_cast<float>(bank) + m.a, kCx, kCy);
    Rect(m.x0, m.x1, m.y0, 46.0f, true);
  }
  // The loop leaves the last mark's 90 degrees in the transform, so the pointer needs the plain
  // bank set again.
  GfxSetTransform(static_cast<float>(bank), kCx, kCy);
  const GfxPoint pointer[] = {{200, 45}, {186, 15}, {214, 15}};
  Polygon(pointer, 3, true);
}

GfxPoint Add(GfxPoint p, float dx, float dy) { return GfxPoint{p.x + dx, p.y + dy}; }

void DrawCommandBars(const Ki256DrawArgs& a) {
  // The bar angle in degrees is used directly as pixels: stowed bars sit 150 lower, and a pitch
  // error of +10 adds 23.
  const float yc =
      200.0f + static_cast<float>(a.barAngle) + kPixelsPerDegree * static_cast<float>(a.pitchError);
  // Wrapping comes before clamping so the bars turn the short way: bank 170 against command -170
  // is 340, which becomes -20 rather than +30.
  const double r = Ki256Clamp(Ki256Wrap180(a.bank - a.rollCommand), -30.0, 30.0);
  GfxSetTransform(static_cast<float>(r), kCx, yc);

  // The arms hang from anchors that turn with the bars but are drawn upright.
  Colours(0x414D, 0x3108);
  // Only the anchor is turned here. The arm corners are offsets added afterwards and drawn without
  // the transform, which would otherwise turn the anchor a second time.
  const GfxPoint A = GfxTransformPoint(GfxPoint{302.0f, yc + 14.5f});
  const GfxPoint armA1[] = {A, Add(A, 2, 0), Add(A, 15, 98), Add(A, 13, 98)};
  const GfxPoint armA2[] = {Add(A, 13, 98), Add(A, 118, -28), Add(A, 120, -28), Add(A, 15, 98)};
  Polygon(armA1, 4, false);
  Polygon(armA2, 4, false);
  const GfxPoint B = GfxTransformPoint(GfxPoint{98.0f, yc + 14.5f});
  const GfxPoint armB1[] = {Add(B, -2, 0), B, Add(B, -13, 98), Add(B, -15, 98)};
  const GfxPoint armB2[] = {Add(B, -15, 98), Add(B, -120, -28), Add(B, -118, -28), Add(B, -13, 98)};
  Polygon(armB1, 4, false);
  Polygon(armB2, 4, false);

  Colours(0x7FAA, 0x7FAA);
  const GfxPoint t1[] = {{307, yc + 11}, {307, yc + 18}, {296.5f, yc + 18}};
  const GfxPoint t2[] = {{93, yc + 11}, {103.5f, yc + 18}, {93, yc + 18}};
  const GfxPoint t3[] = {{215, yc + 3.0337f}, {307, yc + 6}, {289, yc + 18}};
  const GfxPoint t4[] = {{185, yc + 3.0337f}, {111, yc + 18}, {93, yc + 6}};
  for (const GfxPoint* t : {t1, t2, t3, t4}) Polygon(t, 3, true);
}

void DrawFixedParts() {
  Colours(0x77BE, 0x77BE);
  const GfxPoint post[] = {{200.5f, 6}, {200.5f, 47}, {214, 77},
                           {186, 77},   {199.5f, 47}, {199.5f, 6}};
  Polygon(post, 6, false);
  Colours(0x414D, 0x312A);
  Rect(198.6f, 201.4f, 219.0f, 267.0f, false);
  Colours(0x7EEA, 0x28EA);
  const GfxPoint symbol[] = {{200, 201}, {289, 219}, {111, 219}};
  Polygon(symbol, 3, false);

  Colours(0x2108, 0x2108);
  // Two strokes one unit apart make the line thicker, as the two circles below do for the rim.
  for (float dy : {0.0f, 1.0f}) {
    GfxPathBegin();
    GfxPathAdd(20, 297 + dy);
    GfxPathAdd(170, 266 + dy);
    GfxPathAdd(230, 266 + dy);
    GfxPathAdd(380, 297 + dy);
    GfxPathStroke(1);
  }
  GfxCircle(GfxPoint{kCx, kCy}, 195.0f);
  GfxCircle(GfxPoint{kCx, kCy}, 194.0f);
}

}  // namespace

const uint16_t* Ki256SphereImage() {
  if (!g_sphereReady) {
    // Sky over ground with a white horizon line; the moving horizon is drawn on top, so the
    // picture only has to fill the window's rim where the turned ladder does not reach.
    const int side = kKi256SphereSide;
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        uint16_t p = y < side / 2 ? 0x4298 : 0x3949;
        // With 256 rows the line covers rows 127 and 128, one on each side of the middle.
        if (y == side / 2 || y == side / 2 - 1) p = 0x77BE;
        g_sphere[y * kKi256SphereStride + x] = p;
      }
    g_sphereReady = true;
  }
  return g_sphere;
}

ImageDesc Ki256SphereDesc() {
  ImageDesc d{};
  d.pixels = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(Ki256SphereImage()));
  d.width = kKi256SphereSide;
  d.height = kKi256SphereSide;
  // Pitch counts bytes while the stride counts two-byte pixels: 256 * 2 = 512.
  d.pitch = kKi256SphereStride * 2;
  return d;
}

void Ki256Draw(const Ki256DrawArgs& a, Ki256ImageDrawFn imageDraw, const ImageDesc* target) {
  if (imageDraw && target && target->pixels) {
    const ImageDesc sphere = Ki256SphereDesc();
    imageDraw(&sphere, target, static_cast<float>(a.bank));
  }
  const double p = Ki256Clamp(a.pitch, -kKi256PitchLimit, kKi256PitchLimit);
  DrawHorizon(p, a.bank);
  DrawBankScale(a.bank);
  if (a.flightDirector) DrawCommandBars(a);
  DrawFixedParts();
}

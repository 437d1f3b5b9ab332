/*
 * Paints the HSI's card area as two generated pictures with vector shapes on top. The pictures and
 * the scaled glyph points sit in static buffers, built once by the first call of Ki525BuildImages,
 * which Ki525DrawCard makes before it draws. Functions that draw a part set a colour and, if the
 * part turns, a rotation about the card centre, then send closed or open paths to the renderer.
 * Colour and transform are shared renderer state that lasts until the next change, and later
 * shapes cover earlier ones.
 */
#include "ki525_draw.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "ki525_glyphs.h"
#include "raster_state.h"

namespace {

const float kCx = 216.0f, kCy = 213.0f;
const float kGlyphScale = 0.9f;
const float kLabelBaseline = 93.0f;
const float kDeviationUnits = 80.0f;  // full scale: the fifth dot

const uint16_t kOrange = 0x7E65;
const uint16_t kYellow = 0x7FA6;
const uint16_t kBugEdge = 0x69E4;
const uint16_t kBugOutline = 0x7ECD;

// Static because the descriptors from Ki525BuildImages go on pointing into these two buffers after
// the call.
uint16_t g_background[kKi525BackgroundWidth * kKi525BackgroundHeight];
uint16_t g_pointer[kKi525PointerSide * kKi525PointerSide];
GfxPoint g_glyphs[kKi525GlyphCount][64];
int g_glyphCounts[kKi525GlyphCount];
bool g_built = false;

uint32_t Address(const uint16_t* p) {
  return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p));
}

// Sets fill and outline together, since the shape helpers use both.
void Colour(uint16_t c) {
  RasterState& g = Gfx();
  g.fillColour = c;
  g.lineColour = GfxSpread(c);
}

float Angle(double a) { return static_cast<float>(a); }

// The instrument's face around the card: a dark grey plate with a black well for the card.
void FillBackground() {
  const float r2 = 172.0f * 172.0f;
  for (unsigned y = 0; y < kKi525BackgroundHeight; ++y)
    for (unsigned x = 0; x < kKi525BackgroundWidth; ++x) {
      // Measured from the pixel's centre, hence the half, and compared as squares to avoid a
      // square root.
      const float dx = x + 0.5f - kCx, dy = y + 0.5f - kCy;
      const float d2 = dx * dx + dy * dy;
      uint16_t p = 0x0C63;  // plate
      if (d2 < r2)
        p = 0x0421;  // well
      else if (d2 < 176.0f * 176.0f)
        p = 0x1CE7;  // its rim
      g_background[y * kKi525BackgroundWidth + x] = p;
    }
}

// The disc under the course pointer: black with a faint ring inside the dots; pixel 0 (outside the
// disc) is transparent to the image copy.
void FillPointerDisc() {
  const float c = kKi525PointerSide / 2.0f;
  for (unsigned y = 0; y < kKi525PointerSide; ++y)
    for (unsigned x = 0; x < kKi525PointerSide; ++x) {
      const float dx = x + 0.5f - c, dy = y + 0.5f - c;
      const float d = std::sqrt(dx * dx + dy * dy);
      uint16_t p = 0;
      // The ring overwrites the disc, so its test comes second. A radius of 127 stays just inside
      // the 256-wide square, whose corners keep 0.
      if (d < 127.0f) p = 0x0421;
      if (d >= 96.0f && d < 97.5f) p = 0x14A5;
      g_pointer[y * kKi525PointerSide + x] = p;
    }
}

void Build() {
  FillBackground();
  FillPointerDisc();
  for (int g = 0; g < kKi525GlyphCount; ++g) {
    const Ki525GlyphList list = Ki525GlyphOutline(static_cast<Ki525Glyph>(g));
    // The full count is kept while the copy stops at 64 points, so an outline must not exceed 64;
    // the longest, the 6, has 55.
    g_glyphCounts[g] = list.count;
    for (int i = 0; i < list.count && i < 64; ++i)
      g_glyphs[g][i] = GfxPoint{list.points[i].x * kGlyphScale, list.points[i].y * kGlyphScale};
  }
  g_built = true;
}

// Takes both x values, then both y values. The first corner is added again to close the outline.
void RectXf(float x0, float x1, float y0, float y1) {
  GfxPathBegin();
  GfxPathAdd(x0, y0);
  GfxPathAdd(x1, y0);
  GfxPathAdd(x1, y1);
  GfxPathAdd(x0, y1);
  GfxPathAdd(x0, y0);
  GfxPathFillStrokeXf();
}

void Rect(float x0, float x1, float y0, float y1) {
  GfxPathBegin();
  GfxPathAdd(x0, y0);
  GfxPathAdd(x1, y0);
  GfxPathAdd(x1, y1);
  GfxPathAdd(x0, y1);
  GfxPathAdd(x0, y0);
  GfxPathFillStroke();
}

void PolygonXf(const GfxPoint* p, int n) {
  GfxPathBegin();
  for (int i = 0; i < n; ++i) GfxPathAdd(p[i].x, p[i].y);
  GfxPathAdd(p[0].x, p[0].y);
  GfxPathFillStrokeXf();
}

void Polygon(const GfxPoint* p, int n) {
  GfxPathBegin();
  for (int i = 0; i < n; ++i) GfxPathAdd(p[i].x, p[i].y);
  GfxPathAdd(p[0].x, p[0].y);
  GfxPathFillStroke();
}

// A non-convex outline through the transform, filled by the non-zero rule with a thin outline.
void GeneralXf(const GfxPoint* p, int n) {
  GfxPathBegin();
  for (int i = 0; i < n; ++i) GfxPathAdd(p[i].x, p[i].y);
  GfxPathAdd(p[0].x, p[0].y);
  GfxPathFillRuleXf(0);
}

// h is half the diagonal: 4.25 gives a diamond 8.5 units across. With xf it follows the current
// transform, otherwise it stays fixed.
void Diamond(float x, float y, float h, bool xf) {
  const GfxPoint d[] = {{x - h, y}, {x, y - h}, {x + h, y}, {x, y + h}};
  if (xf)
    PolygonXf(d, 4);
  else
    Polygon(d, 4);
}

// x is the glyph's middle. Glyph y points up and design y down, so y is subtracted: a 16-unit
// figure scales to 14.4 and reaches from 93 up to 78.6. The caller must set colour and transform
// first.
void Glyph(Ki525Glyph g, float x) {
  GfxPathBegin();
  for (int i = 0; i < g_glyphCounts[g]; ++i)
    GfxPathAdd(x + g_glyphs[g][i].x, kLabelBaseline - g_glyphs[g][i].y);
  GfxPathFillRuleXf(0);
}

// Each mark is laid out at the top of the card, then turned by its own angle less the heading,
// which brings the current heading to the top. On heading 90 the E turns by 0 and the N by -90, to
// the left.
void DrawCard(double cardHeading) {
  Colour(kKi525TickColour);
  for (int k = 0; k < 360; k += 5) {
    GfxSetTransform(Angle(k - cardHeading), kCx, kCy);
    // The 90-degree test must come first, because those angles are multiples of 10 too.
    if (k % 90 == 0)
      RectXf(214.2f, 217.8f, 50.0f, 60.0f);
    else if (k % 10 == 0)
      RectXf(215.7f, 216.3f, 50.0f, 68.0f);
    else
      RectXf(215.7f, 216.3f, 50.0f, 58.0f);
  }
  struct Label {
    int angle;
    Ki525Glyph first, second;  // second = kKi525GlyphCount: one glyph
  };
  const Label labels[] = {
      {0, kGlyphN, kKi525GlyphCount},   {30, kGlyph3, kKi525GlyphCount},
      {60, kGlyph6, kKi525GlyphCount},  {90, kGlyphE, kKi525GlyphCount},
      {120, kGlyph1, kGlyph2},          {150, kGlyph1, kGlyph5},
      {180, kGlyphS, kKi525GlyphCount}, {210, kGlyph2, kGlyph1},
      {240, kGlyph2, kGlyph4},          {270, kGlyphW, kKi525GlyphCount},
      {300, kGlyph3, kGlyph0},          {330, kGlyph3, kGlyph3},
  };
  for (const Label& l : labels) {
    GfxSetTransform(Angle(l.angle - cardHeading), kCx, kCy);
    if (l.second == kKi525GlyphCount) {
      Glyph(l.first, 216.0f);
    } else if (l.angle == 120 || l.angle == 150) {
      // The figure 1 is narrow, so 12 and 15 are set 10 units apart instead of 14; both spacings
      // centre on 216.
      Glyph(l.first, 211.0f);
      Glyph(l.second, 221.0f);
    } else {
      Glyph(l.first, 209.0f);
      Glyph(l.second, 223.0f);
    }
  }
}

// The bug is at the top when it equals the card heading; bug 120 on heading 90 stands 30 degrees
// to the right.
void DrawHeadingBug(double bug, double cardHeading) {
  GfxSetTransform(Angle(bug - cardHeading), kCx, kCy);
  Colour(kOrange);
  RectXf(198.0f, 234.0f, 43.0f, 46.25f);
  RectXf(198.0f, 201.25f, 43.0f, 58.25f);
  RectXf(230.75f, 234.0f, 43.0f, 58.25f);
  const GfxPoint p1[] = {{198, 55}, {210, 57.05f}, {210, 60.3f}, {198, 58.25f}};
  const GfxPoint p2[] = {{222, 57.05f}, {234, 55}, {234, 58.25f}, {222, 60.3f}};
  const GfxPoint p3[] = {{210, 57.05f}, {216, 65}, {216, 70.25f}, {214, 69.75f}, {208.25f, 59.75f}};
  const GfxPoint p4[] = {{222, 57.05f}, {223.75f, 59.75f}, {218, 69.75f}, {216, 70.25f}, {216, 65}};
  PolygonXf(p1, 4);
  PolygonXf(p2, 4);
  PolygonXf(p3, 5);
  PolygonXf(p4, 5);
  // These open strokes go over the filled pieces, so they must come after them.
  Colour(kBugEdge);
  GfxPathBegin();
  GfxPathAdd(198, 43);
  GfxPathAdd(234, 43);
  GfxPathStrokeXf(1);
  Colour(kBugOutline);
  const GfxPoint edge[] = {{198, 58.05f}, {208.25f, 59.55f}, {214, 69.55f}, {216, 70.05f},
                           {218, 69.55f}, {223.75f, 59.55f}, {234, 58.05f}};
  GfxPathBegin();
  for (const GfxPoint& p : edge) GfxPathAdd(p.x, p.y);
  GfxPathStrokeXf(1);
}

void GlideslopeMark(float x, float y) {
  Rect(x - 8.5f, x + 8.5f, y - 0.5f, y + 0.5f);
  Diamond(x, y, 4.25f, false);
}

void DrawDeviationScales(double course, double cardHeading) {
  Colour(kKi525TickColour);
  GfxSetTransform(Angle(course - cardHeading), kCx, kCy);
  const float dots[] = {136, 152, 168, 184, 200, 232, 248, 264, 280, 296};
  for (float x : dots) {
    RectXf(x - 0.5f, x + 0.5f, 204.5f, 221.5f);
    Diamond(x, 213.0f, 4.25f, true);
  }
  // Three of the four marks on each side. The lowest, at y 293, is left to Ki525DrawCard, which
  // draws it even when the card is covered.
  for (float x : {34.0f, 398.0f})
    for (float y : {133.0f, 173.0f, 253.0f}) GlideslopeMark(x, y);
}

void DrawCoursePointer(const Ki525DrawArgs& a) {
  Colour(kKi525TickColour);
  // These angles leave out heading and course, so the marks stay fixed. There is none at 0, where
  // the lubber mark stands.
  for (int r : {90, 135, 180, 225, 270}) {
    GfxSetTransform(Angle(r), kCx, kCy);
    RectXf(215.0f, 217.0f, 10.0f, 40.0f);
  }
  for (int r : {315, 45}) {
    GfxSetTransform(Angle(r), kCx, kCy);
    RectXf(215.0f, 217.0f, 4.0f, 23.0f);
  }
  // NaN compares unequal to 0.0, so without the second test it would draw a TO arrow. FROM is the
  // same arrow turned by 180 degrees.
  if (a.toFrom != 0.0 && !std::isnan(a.toFrom)) {
    GfxSetTransform(Angle(a.course - a.cardHeading + (a.toFrom < 0.0 ? 180.0 : 0.0)), kCx, kCy);
    const GfxPoint arrow[] = {{196, 189}, {216, 161}, {236, 189}};
    PolygonXf(arrow, 3);
  }
  Colour(kYellow);
  GfxSetTransform(Angle(a.course - a.cardHeading), kCx, kCy);
  const GfxPoint head[] = {{213, 128},    {213, 107}, {204.5f, 107}, {208.5f, 98},
                           {213, 87.5f},  {216, 75},  {219, 87.5f},  {223.5f, 98},
                           {227.5f, 107}, {219, 107}, {219, 128}};
  GeneralXf(head, 11);
  const GfxPoint tail[] = {{213, 298}, {219, 298}, {219, 323}, {217, 351}, {215, 351}, {213, 323}};
  PolygonXf(tail, 6);
  // The bar slides sideways in the course's own frame: latDev 0.5 gives 40 units and puts its
  // middle at 256, halfway between the dots at 248 and 264.
  const float u = kDeviationUnits * static_cast<float>(a.latDev);
  RectXf(213.0f + u, 219.0f + u, 135.0f, 291.0f);
}

// Positive gsDev moves both pointers down. The stowed value 4/3 gives 106.7 units, so their middle
// lies at 319.7, below the last mark at 293.
void DrawGlideslopePointers(double gsDev) {
  Colour(kYellow);
  const float t = kDeviationUnits * static_cast<float>(gsDev);
  const GfxPoint left[] = {{13, 204 + t}, {36, 208 + t}, {36, 218 + t}, {13, 222 + t}};
  const GfxPoint right[] = {{396, 208 + t}, {419, 204 + t}, {419, 222 + t}, {396, 218 + t}};
  Polygon(left, 4);
  Polygon(right, 4);
}

// Drawn without a transform, so these parts stay still while the card turns.
void DrawLubberAndAircraft() {
  Colour(kKi525TickColour);
  const GfxPoint lubber[] = {{223, 5},      {219.5f, 15}, {217.2f, 24}, {217.2f, 131},
                             {214.8f, 131}, {214.8f, 24}, {212.5f, 15}, {209, 5}};
  Polygon(lubber, 8);
  Colour(kOrange);
  Rect(184.0f, 248.0f, 211.5f, 214.5f);
  Rect(205.5f, 226.5f, 253.5f, 256.5f);
  Rect(214.5f, 217.5f, 193.0f, 263.0f);
}

// A value the host hands in may be NaN or huge; the drawing gets a finite one.
double Finite(double v, double fallback) { return std::isfinite(v) ? v : fallback; }

}  // namespace

Ki525Images Ki525BuildImages() {
  if (!g_built) Build();
  Ki525Images im{};
  im.background.pixels = Address(g_background);
  im.background.width = kKi525BackgroundWidth;
  im.background.height = kKi525BackgroundHeight;
  // Pitch is in bytes, at two bytes per pixel.
  im.background.pitch = kKi525BackgroundWidth * 2;
  im.pointer.pixels = Address(g_pointer);
  im.pointer.width = kKi525PointerSide;
  im.pointer.height = kKi525PointerSide;
  im.pointer.pitch = kKi525PointerSide * 2;
  return im;
}

void Ki525DrawCard(const Ki525DrawArgs& in, Ki525ImageCopyFn imageCopy, Ki525ImageDrawFn imageDraw,
                   const ImageDesc* target) {
  const Ki525Images images = Ki525BuildImages();
  Ki525DrawArgs a = in;
  a.cardHeading = Finite(a.cardHeading, 0.0);
  a.course = Finite(a.course, 0.0);
  a.bug = Finite(a.bug, 0.0);
  a.latDev = Finite(a.latDev, 0.0);
  // A bad glideslope value falls back to the stowed position, because 0 would show the pointers
  // centred, as if on the glideslope.
  a.gsDev = Finite(a.gsDev, 4.0 / 3.0);
  const bool shown = a.cover != 0.0;
  const bool pictures = target && target->pixels;

  if (imageCopy && pictures) imageCopy(&images.background, target);
  if (shown && imageDraw && pictures) {
    // Scales the disc's window from the design space to the target's size. A 432 x 390 target
    // gives centre (216, 213) and half sides of 166: a 332 x 332 window with its corner at (50,
    // 47).
    const int cx = target->width / 2, cy = target->height * 213 / 390;
    const int hw = target->width * 166 / 432, hh = target->height * 166 / 390;
    ImageDesc card = *target;
    const int x0 = cx - hw > 0 ? cx - hw : 0, y0 = cy - hh > 0 ? cy - hh : 0;
    // Byte offset of the window's corner; with pitch 864 it is 47 * 864 + 50 * 2 = 40708. The two
    // limits below keep the window within the target's right and bottom edges.
    card.pixels = target->pixels + static_cast<uint32_t>(y0 * target->pitch + x0 * 2);
    card.width = static_cast<uint16_t>(2 * hw);
    card.height = static_cast<uint16_t>(2 * hh);
    if (x0 + card.width > target->width) card.width = static_cast<uint16_t>(target->width - x0);
    if (y0 + card.height > target->height) card.height = static_cast<uint16_t>(target->height - y0);
    imageDraw(&images.pointer, &card, Angle(a.course - a.cardHeading));
  }
  if (shown) {
    DrawCard(a.cardHeading);
    DrawHeadingBug(a.bug, a.cardHeading);
    DrawDeviationScales(a.course, a.cardHeading);
  }
  // Set again because nothing has chosen a colour yet when the card is covered.
  Colour(kKi525TickColour);
  GlideslopeMark(34.0f, 293.0f);
  GlideslopeMark(398.0f, 293.0f);
  // The course pointer goes over the scales, and the aircraft symbol comes last so that it stays
  // above the deviation bar.
  if (shown) DrawCoursePointer(a);
  DrawGlideslopePointers(a.gsDev);
  if (shown) DrawLubberAndAircraft();
}

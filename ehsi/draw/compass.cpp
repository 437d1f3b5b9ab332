// The compass: rose and arc masks, ticks and labels, the fixed marks, heading bug, course pointer,
// deviation bar, bearing pointers, aircraft symbol and lubber mark.
#include <cmath>
#include <initializer_list>

#include "draw_kit.h"
#include "layers.h"
#include "sn3308_display.h"
#include "vector_font.h"

namespace {

// Draws the compass in layers, each a function that names itself to DrawLayer, picks a colour and
// then fills shapes. Most moving parts are defined upright and turned by GfxSetTransform about
// (215, 215) for the rose or (215, 345) for the arc. Both circles peak at y 40, since 215 - 175
// and 345 - 305 are equal, so the two views share many coordinates. Colour and transform stay in
// force from one call to the next, so helpers that change them affect whatever is filled
// afterwards.
const char* const kCardLabels[12] = {"N", "3",  "6",  "E", "12", "15",
                                     "S", "21", "24", "W", "30", "33"};
// Tick bottoms as 215 - L: 30-degree ticks 22 long, 10-degree 14, 5-degree 6.
const float kTickL[6] = {153, 169, 161, 169, 161, 169};

float Clamp1(float v) {
  // NaN fails both comparisons and ends as 0, which centres the bar; infinities are already caught
  // as -1 or 1.
  return v < -1.0f ? -1.0f : v > 1.0f ? 1.0f : (std::isfinite(v) ? v : 0.0f);
}

void Ticks(float cx, float cy, bool arcOnly) {
  UseColour(g_sn3308.cardOffset != 0.0f ? kColourAmber : kColourWhite);
  const float heading = DisplayedHeading();
  for (int i = 0; i < 72; ++i) {
    const float rel = Wrap180(double(i) * 5.0 - heading);
    if (arcOnly && std::fabs(rel) > 35.0f) continue;
    GfxSetTransform(rel, cx, cy);
    // The tick runs inward from the rim at y 40: for i = 0 the bottom is 40 + (215 - 153 - 40) =
    // 62.
    FillBoxXf(213.3f, 40.0f, 216.7f, 40.0f + (215.0f - kTickL[i % 6] - 40.0f));
  }
  const float labelRadius = arcOnly ? 255.0f : 135.0f;
  TextStyleSet(arcOnly ? 20.0f : 18.0f, true, kAlignCentre, false, 1.2f);
  for (int i = 0; i < 12; ++i) {
    const float rel = Wrap180(double(i) * 30.0 - heading);
    if (arcOnly && std::fabs(rel) > 35.0f) continue;
    double s, c;
    SinCosDeg(rel, &s, &c);
    // Labels are positioned by sine and cosine, with 0 at the top and angles clockwise: on the
    // rose at heading 0, "E" lands at (350, 215).
    TextAt(g_sn3308.cardOffset != 0.0f ? kColourAmber : kColourWhite, cx + labelRadius * float(s),
           cy - labelRadius * float(c), kCardLabels[i]);
  }
}

void OutsideMask(const GfxPoint* pts, int n) {
  UseColour(kColourBlack);
  // Taken from colourFill, which DisplayColoursSet rebuilds at each brightness change, so the mask
  // uses the same dimmed palette as the rest.
  Gfx().outsideColour = g_sn3308.colourFill[kColourBlack];
  KitOutside(pts, n);
}

// The two notched halves of the heading bug, rotated by angle about (215, cy).
void BugShapes(float angle, float cy, bool small) {
  UseColour(kColourAmber);
  GfxSetTransform(angle, 215, cy);
  // The small shape is for the parked bug of the arc. Its y of -7 is 352 from the pivot at 345;
  // turned by 30 degrees it comes down to about y 40, at x 391.
  if (!small) {
    const GfxPoint left[4] = {{213.5f, 42}, {190, 42}, {190, 30.5f}, {209.5f, 30.5f}};
    const GfxPoint right[4] = {{216.5f, 42}, {220.5f, 30.5f}, {240, 30.5f}, {240, 42}};
    FillPolygon(left, 4, true);
    FillPolygon(right, 4, true);
  } else {
    const GfxPoint left[4] = {{214.25f, -7}, {202.5f, -7}, {202.5f, -13}, {212.25f, -13}};
    const GfxPoint right[4] = {{215.75f, -7}, {217.75f, -13}, {227.5f, -13}, {227.5f, -7}};
    FillPolygon(left, 4, true);
    FillPolygon(right, 4, true);
  }
}

void ToFromTriangle(float courseAngle, float cy) {
  if (g_sn3308.cdiToFrom == 0.0f) return;
  UseColour(kColourWhite);
  // TO (1) adds 0 degrees and FROM (-1) takes off 180, which moves the triangle to the opposite
  // side of the centre, pointing the other way.
  GfxSetTransform(courseAngle + (g_sn3308.cdiToFrom - 1.0f) * 90.0f, 215, cy);
  const GfxPoint tri[3] = {{190, 116}, {200, 86}, {210, 116}};
  FillPolygon(tri, 3, true);
}

void HeadShaftAndBar() {
  // Relies on the caller's colour and transform, so both must be set first.
  FillBoxXf(211.5f, 59, 218.5f, 116);
  FillBoxXf(200.5f, 77, 229.5f, 84);
}

}  // namespace

CompassView CurrentView() {
  const bool arc = ActiveModeSet().modeArc == 1;
  // 175 and 305 are the radii that RoseMask and ArcMask use about the same centres. A modeArc
  // value other than 1 gives the rose.
  return arc ? CompassView{215, 345, 305, 291, true} : CompassView{215, 215, 175, 161, false};
}

int32_t CourseColour() {
  // The GPS switch is tested first, as in CdiSelect, so the colour matches the source of the
  // deviation.
  return g_sn3308.frame.gpsSwitch == 1 ? kColourCyan : KindColour(SourceKind(CurrentSource()));
}

void RoseMask() {
  DrawLayer("RoseMask");
  GfxPoint pts[36];
  for (int i = 0; i < 36; ++i) {
    double s, c;
    SinCosDeg(i * 10.0, &s, &c);
    // The chords between points 10 degrees apart cut less than one pixel inside the true circle.
    pts[i] = {215 + 175 * float(s), 215 - 175 * float(c)};
  }
  OutsideMask(pts, 36);
}

void ArcMask() {
  DrawLayer("ArcMask");
  GfxPoint pts[10];
  int n = 0;
  // Eight rim points from -35 to 35 plus two bottom corners fill pts exactly; a finer step needs a
  // larger array. The last x is about 390, and 430 minus it mirrors the corner to about 40.
  for (int a = -35; a <= 35; a += 10) {
    double s, c;
    SinCosDeg(a, &s, &c);
    pts[n++] = {215 + 305 * float(s), 345 - 305 * float(c)};
  }
  const float xEnd = pts[n - 1].x;
  pts[n++] = {xEnd, 376};
  pts[n++] = {430 - xEnd, 376};
  OutsideMask(pts, n);
}

void RoseTicks() {
  DrawLayer("RoseTicks");
  Ticks(215, 215, false);
}

void ArcTicks() {
  DrawLayer("ArcTicks");
  Ticks(215, 345, true);
}

void RoseMarks() {
  DrawLayer("RoseMarks");
  UseColour(kColourWhite);
  const GfxPoint c{215, 215};
  KitLine({c.x + 177, c.y}, {c.x + 187, c.y});
  KitLine({c.x, c.y + 177}, {c.x, c.y + 187});
  KitLine({c.x - 177, c.y}, {c.x - 187, c.y});
  // Diagonal offsets for the same radii as the straight marks: 125.16 times the square root of 2
  // is 177, and 132.23 gives 187. The top has no mark here; LubberMark draws there.
  const float a = 125.16f, b = 132.23f;
  for (int sx = -1; sx <= 1; sx += 2)
    for (int sy = -1; sy <= 1; sy += 2)
      KitLine({c.x + sx * a, c.y + sy * a}, {c.x + sx * b, c.y + sy * b});
}

void HeadingBugRose() {
  DrawLayer("HeadingBugRose");
  BugShapes(Wrap180(double(g_sn3308.headingBug) - DisplayedHeading()), 215, false);
}

void HeadingBugArc() {
  DrawLayer("HeadingBugArc");
  const float a = Wrap180(double(g_sn3308.headingBug) - DisplayedHeading());
  // A bug outside the visible arc is parked at 30 degrees on the nearer side: bug 120 with heading
  // 60 gives 60, so the small shape sits at the right.
  if (a >= -35 && a <= 35)
    BugShapes(a, 345, false);
  else
    BugShapes(a < -35 ? -30.0f : 30.0f, 345, true);
}

void CoursePointerRose() {
  DrawLayer("CoursePointerRose");
  const float a = Wrap180(double(g_sn3308.course) - DisplayedHeading());
  UseColour(CourseColour());
  GfxSetTransform(a, 215, 215);
  HeadShaftAndBar();
  FillBoxXf(211.5f, 314, 218.5f, 352);
  // Comes last because it switches the colour to white and may turn the transform.
  ToFromTriangle(a, 215);
}

void CoursePointerArc() {
  DrawLayer("CoursePointerArc");
  const float a = Wrap180(double(g_sn3308.course) - DisplayedHeading());
  UseColour(CourseColour());
  const float abs = std::fabs(a);
  // Up to 35 degrees the head is in view, beyond 145 the tail; between them a small marker is
  // parked at 30 degrees on the course's side.
  if (abs <= 35) {
    GfxSetTransform(a, 215, 345);
    HeadShaftAndBar();
    ToFromTriangle(a, 345);
  } else if (abs <= 145) {
    GfxSetTransform(a < 0 ? -30.0f : 30.0f, 215, 345);
    FillBoxXf(213.25f, 4, 216.75f, 29);
    FillBoxXf(207.75f, 13, 222.25f, 16.5f);
  } else {
    GfxSetTransform(a, 215, 345);
    // At 180 degrees this box turns up to y 78 to 116. FROM then cancels the half turn, so its
    // triangle appears in the arc as well, while a TO triangle falls below it.
    FillBoxXf(211.5f, 574, 218.5f, 612);
    ToFromTriangle(a, 345);
  }
}

void CdiRose() {
  DrawLayer("CdiRose");
  const Sn3308Display& d = g_sn3308;
  GfxSetTransform(Wrap180(double(d.course) - DisplayedHeading()), 215, 215);
  // Two dots on each side of 215, at 36 and 72 pixels.
  static const float kDots[4] = {143, 179, 251, 287};
  UseColour(kColourWhite);
  if ((d.cdiLateralFlags & 5) == 1)
    for (float x : kDots) RingOutline(x, 215, 4, true, true);
  if ((d.cdiVerticalFlags & 5) == 1)
    for (float y : kDots) RingOutline(215, y, 4, true, true);
  const int32_t colour =
      d.frame.gpsSwitch == 1 ? kColourCyan : KindColour(SourceKind(CurrentSource()));
  UseColour(colour);
  // Full deflection of 1 moves the bar 72 pixels, onto the outer dot; -0.5 puts it at 179, the
  // inner left dot.
  if ((d.cdiLateralFlags & 6) == 2) {
    const float v = 215 + 72 * Clamp1(d.cdiLateral);
    FillBoxXf(v - 3.5f, 124, v + 3.5f, 309);
  }
  // The vertical bar also needs a visible lateral bar without the back-course bit: 3 & 0x0E is 2,
  // but 11 & 0x0E is 10.
  if ((d.cdiVerticalFlags & 6) == 2 && (d.cdiLateralFlags & 0x0E) == 2) {
    const float w = 215 + 72 * Clamp1(d.cdiVertical);
    FillBoxXf(121, w - 3.5f, 309, w + 3.5f);
  }
}

static void BearingPointer(int32_t pointer, float angle, const CompassView& v) {
  const float t = v.cy - v.radius, u = v.cy + v.radius;
  UseColour(KindColour(BearingSourceKind(pointer)));
  // No heading is subtracted here, so the angle has to come in relative to the top of the view.
  // Wrapping it makes the limits of 35 and 145 work on both sides.
  const float a = Wrap180(angle);
  const float abs = std::fabs(a);
  bool head = true, tail = true;
  if (v.arc) {
    head = abs <= 35;
    tail = abs >= 145;
    if (!head && !tail) {  // parked chevron
      GfxSetTransform(a < 0 ? -30.0f : 30.0f, 215, v.cy);
      if (pointer == 1) {
        const GfxPoint l[4] = {{215, -7}, {215, -4.5f}, {203, 8}, {203, 5.5f}};
        const GfxPoint r[4] = {{215, -7}, {227, 5.5f}, {227, 8}, {215, -4.5f}};
        FillPolygon(l, 4, true);
        FillPolygon(r, 4, true);
      } else {
        const GfxPoint l[4] = {{212, 1}, {212, 3.5f}, {203, 13}, {203, 10.5f}};
        const GfxPoint r[4] = {{218, 1}, {227, 10.5f}, {227, 13}, {218, 3.5f}};
        FillPolygon(l, 4, true);
        FillPolygon(r, 4, true);
      }
      return;
    }
  }
  GfxSetTransform(a, 215, v.cy);
  // Pointer 1 has halves that meet at x 215 and a single tail bar; pointer 2 leaves a gap from 210
  // to 220 and has two tail bars.
  if (pointer == 1) {
    if (head) {
      const GfxPoint l[4] = {{215, t - 8}, {215, t + 1}, {188, t + 28}, {188, t + 18}};
      const GfxPoint r[4] = {{215, t - 8}, {242, t + 18}, {242, t + 28}, {215, t + 1}};
      FillPolygon(l, 4, true);
      FillPolygon(r, 4, true);
    }
    if (tail) FillBoxXf(211.5f, u - 14, 218.5f, u + 8);
  } else {
    if (head) {
      const GfxPoint l[4] = {{210, t + 7}, {210, t + 16}, {188, t + 38}, {188, t + 29}};
      const GfxPoint r[4] = {{220, t + 7}, {242, t + 29}, {242, t + 38}, {220, t + 16}};
      FillPolygon(l, 4, true);
      FillPolygon(r, 4, true);
    }
    if (tail) {
      FillBoxXf(202, u - 30, 210, u - 6);
      FillBoxXf(220, u - 30, 228, u - 6);
    }
  }
}

void BearingPointer1(float angle, const CompassView& v) {
  DrawLayer("BearingPointer1");
  BearingPointer(1, angle, v);
}

void BearingPointer2(float angle, const CompassView& v) {
  DrawLayer("BearingPointer2");
  BearingPointer(2, angle, v);
}

void AircraftSymbol(float cy) {
  DrawLayer("AircraftSymbol");
  UseColour(kColourWhite);
  // Three neighbouring strokes make a thick fuselage. Only cy varies between views, and the symbol
  // takes no angle.
  for (float x : {214.0f, 216.0f, 215.0f}) KitLine({x, cy - 8}, {x, cy + 11});
  for (int i = 0; i < 4; ++i) KitLine({204, cy + 5.25f + i}, {226, cy + 5.25f + i});
  KitLine({210, cy + 11}, {220, cy + 11});
  KitLine({212, cy + 12}, {218, cy + 12});
}

void LubberMark() {
  DrawLayer("LubberMark");
  UseColour(kColourWhite);
  // The tip at y 38 sits just above the rim at y 40, so one position serves both views.
  const GfxPoint tri[3] = {{215, 38}, {211, 26}, {219, 26}};
  FillPolygon(tri, 3, false);
  KitLine({215, 38}, {215, 68}, false);
}

// Anti-aliased and dashed lines, line clipping, circles and the rotation transform.
//
// A line is stamped one major-axis step at a time with three pixels across it, weighted by a
// Gaussian profile sampled at the centre line's 1/32-pixel position; both ends ramp over two
// pixels by their sub-pixel positions. Everything inside the loop is 12.20 integer arithmetic
// (unsigned where it may wrap, so far-off coordinates stay defined).
#include <cmath>

#include "det_math.h"
#include "raster_state.h"

namespace {

inline int32_t Fix(float v, float fixScale) { return GfxRoundFixed(v * fixScale); }

// How a line is stepped: along x (device slope below 1) or along y, and the minor-axis
// advance per major-axis pixel in 12.20.
struct LineStep {
  bool xMajor;
  int32_t slope;
};

LineStep StepFor(const RasterState& s, float dx, float dy) {
  LineStep st;
  st.xMajor = std::fabs(dy) < std::fabs(dx) * s.aspect;
  const float q = st.xMajor ? dy / (dx * s.aspect) : (dx * s.aspect) / dy;
  st.slope = GfxRoundFixed(static_cast<double>(q) * 1048576.0);
  return st;
}

inline uint16_t* PixelAt(const RasterState& s, uint32_t x, uint32_t y) {
  return reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(s.target) +
                                     static_cast<size_t>(y) * s.pitch) +
         x;
}

inline void Blend(const RasterState& s, uint32_t x, uint32_t y, uint32_t a) {
  if (a == 0) return;  // leaves the pixel as it is
  uint16_t* p = PixelAt(s, x, y);
  *p = GfxBlend(*p, s.lineColour, a);
}

// Three pixels across the line at major position `major`, the centre line at `minor` (12.20,
// already less half a pixel). The first pixel decides whether anything is drawn; the other two
// are checked as well so a line on the last row or column never writes past the image.
inline void Stamp(const RasterState& s, bool xMajor, uint32_t major, uint32_t minor, uint32_t c,
                  const uint8_t* profile) {
  const uint32_t cell = static_cast<uint32_t>(static_cast<int32_t>(minor) >> 20);
  const uint32_t sub = (minor & 0xFFFFF) >> 15;
  const uint32_t majorLimit = xMajor ? s.widthPx : s.heightPx;
  const uint32_t minorLimit = xMajor ? s.heightPx : s.widthPx;
  if (major >= majorLimit || cell >= minorLimit) return;
  const uint32_t taps[3] = {profile[kProfileCentre + 16 + sub], profile[kProfileCentre - 16 + sub],
                            profile[kProfileCentre - 48 + sub]};
  for (uint32_t i = 0; i < 3; ++i) {
    if (cell + i >= minorLimit) break;
    const uint32_t a = (c * taps[i]) >> 11;
    if (xMajor)
      Blend(s, major, cell + i, a);
    else
      Blend(s, cell + i, major, a);
  }
}

// Intensity of step i of a segment with n whole major-axis pixels (n + 2 steps in all).
inline uint32_t RampByte(int32_t n, int32_t i, uint32_t fL, uint32_t fR) {
  uint32_t c;
  if (n >= 2) {
    if (i == 0)
      c = 120 - fL;
    else if (i == 1)
      c = 248 - fL;
    else if (i < n)
      c = 255;
    else if (i == n)
      c = 128 + fR;
    else
      c = fR;
  } else if (n == 1) {
    c = i == 0 ? 120 - fL : i == 1 ? fR - fL + 128 : fR;
  } else {
    c = (fR - fL) & 0x78;
  }
  return (c | 4) & 0xFF;
}

// Stamps the segment between two device points (12.20, major/minor order given by `st`).
void StampSegment(const RasterState& s, LineStep st, int32_t ax, int32_t ay, int32_t bx, int32_t by,
                  const uint8_t* profile) {
  int32_t aMaj = st.xMajor ? ax : ay, aMin = st.xMajor ? ay : ax;
  int32_t bMaj = st.xMajor ? bx : by;
  if (aMaj > bMaj) {
    const int32_t t = aMaj;
    aMaj = bMaj;
    bMaj = t;
    aMin = st.xMajor ? by : bx;
  }
  const int32_t n = (bMaj >> 20) - (aMaj >> 20);
  const uint32_t fL = 8 * ((static_cast<uint32_t>(aMaj) >> 16) & 15);
  const uint32_t fR = 8 * ((static_cast<uint32_t>(bMaj) >> 16) & 15);
  const int64_t lead = (static_cast<int64_t>((aMaj & 0xFFFFF) >> 10) * st.slope) >> 10;
  uint32_t minor = static_cast<uint32_t>(aMin) - static_cast<uint32_t>(lead) - 0x80000u;
  uint32_t major = static_cast<uint32_t>(aMaj >> 20);
  for (int32_t i = 0; i < n + 2; ++i) {
    Stamp(s, st.xMajor, major, minor, RampByte(n, i, fL, fR), profile);
    minor += static_cast<uint32_t>(st.slope);
    ++major;
  }
}

void AntiAliasedLine(GfxPoint p0, GfxPoint p1, const uint8_t* profile) {
  const RasterState& s = Gfx();
  if (!s.target) return;
  const float dx = p0.x - p1.x, dy = p0.y - p1.y;
  // A point has no direction (and its two ramp columns would have no visible coverage); a
  // non-finite end has no place on the screen.
  if ((dx == 0.0f && dy == 0.0f) || !std::isfinite(dx) || !std::isfinite(dy)) return;
  StampSegment(s, StepFor(s, dx, dy), Fix(p0.x, s.fixScaleX), Fix(p0.y, s.fixScaleY),
               Fix(p1.x, s.fixScaleX), Fix(p1.y, s.fixScaleY), profile);
}

inline bool Beyond(float diff) { return std::signbit(diff); }

// Moves p to the given x on the line through a and b (or y when `alongY`).
void MoveTo(GfxPoint* p, GfxPoint a, GfxPoint b, float edge, bool alongY) {
  if (alongY) {
    p->x = a.x + (edge - a.y) * (b.x - a.x) / (b.y - a.y);
    p->y = edge;
  } else {
    p->y = a.y + (edge - a.x) * (b.y - a.y) / (b.x - a.x);
    p->x = edge;
  }
}

// One axis of the clip: codes for p0 at the low edge, p0 at the high edge, p1 at the high edge,
// p1 at the low edge. Returns false when both lie beyond the same edge.
bool ClipAxis(GfxPoint* p0, GfxPoint* p1, bool alongY, float lo, float hi, int codeP0Lo,
              int codeP0Hi, int codeP1Hi, int codeP1Lo, int* code) {
  const GfxPoint a = *p0, b = *p1;
  const float a0 = alongY ? a.y : a.x, b0 = alongY ? b.y : b.x;
  if (Beyond(a0 - lo)) {
    if (Beyond(b0 - lo)) return false;
    MoveTo(p0, a, b, lo, alongY);
    *code |= codeP0Lo;
    if (Beyond(hi - b0)) {
      MoveTo(p1, a, b, hi, alongY);
      *code |= codeP1Hi;
    }
  } else if (Beyond(hi - a0)) {
    if (Beyond(hi - b0)) return false;
    MoveTo(p0, a, b, hi, alongY);
    *code |= codeP0Hi;
    if (Beyond(b0 - lo)) {
      MoveTo(p1, a, b, lo, alongY);
      *code |= codeP1Lo;
    }
  } else if (Beyond(hi - b0)) {
    MoveTo(p1, a, b, hi, alongY);
    *code |= codeP1Hi;
  } else if (Beyond(b0 - lo)) {
    MoveTo(p1, a, b, lo, alongY);
    *code |= codeP1Lo;
  }
  return true;
}

inline GfxPoint ArcPoint(GfxPoint c, float r, float t, float ySign) {
  double sn, cs;
  detmath::SinCos(t, &sn, &cs);
  return GfxPoint{c.x + r * static_cast<float>(sn), c.y + ySign * r * static_cast<float>(cs)};
}

// Chord angle for a radius: 2 pi design units of arc, kept between 10 and 36 degrees.
float ChordStep(float radius) {
  const float kMin = static_cast<float>(detmath::kPi / 18.0);
  const float kMax = static_cast<float>(detmath::kPi / 5.0);
  float step = static_cast<float>(2.0 * detmath::kPi) / radius;
  if (!(step >= kMin)) step = kMin;
  if (step > kMax) step = kMax;
  return step;
}

constexpr int kMaxChords = 37;  // 2 pi / 10 degrees, plus the closing chord

}  // namespace

void GfxLine(GfxPoint p0, GfxPoint p1) {
  const RasterState& s = Gfx();
  AntiAliasedLine(p0, p1, s.quality ? s.profileB : s.profileA);
}

void GfxLineThin(GfxPoint p0, GfxPoint p1) { AntiAliasedLine(p0, p1, Gfx().profileA); }

void GfxSetLinePattern(uint16_t pattern, float period) {
  RasterState& s = Gfx();
  s.dashPattern = pattern;
  s.dashPhase = 0;
  s.dashStep = static_cast<uint16_t>(GfxRoundFixed(4096.0f / period));
}

int GfxClipLine(GfxPoint* p0, GfxPoint* p1) {
  const RasterState& s = Gfx();
  int code = 0;
  if (!ClipAxis(p0, p1, false, s.clipX0, s.clipX1, 0x08, 0x04, 0x40, 0x80, &code)) return 0;
  if (!ClipAxis(p0, p1, true, s.clipY0, s.clipY1, 0x02, 0x01, 0x10, 0x20, &code)) return 0;
  return 0x100 | code;
}

void GfxLinePatterned(GfxPoint p0, GfxPoint p1) {
  RasterState& s = Gfx();
  const float dx = p1.x - p0.x, dy = p1.y - p0.y;
  const float length = GfxFastSqrt(dx * dx + dy * dy);
  uint32_t phase = s.dashPhase;
  // The stored phase moves on by the whole segment, so the next segment continues the rhythm.
  const uint64_t advance =
      (static_cast<uint64_t>(static_cast<uint32_t>(GfxRoundFixed(length * 4096.0f))) *
       s.dashStep) >>
      12;
  s.dashPhase = static_cast<uint16_t>(phase + advance);
  if (!s.target || !(length > 0.0f)) return;

  GfxPoint a = p0, b = p1;
  const int code = GfxClipLine(&a, &b);
  if (!code) return;
  const float ux = dx / length, uy = dy / length;
  if (code & 0x0F) {  // the start moved: keep the dashes where the unclipped line has them
    const float gx = a.x - p0.x, gy = a.y - p0.y;
    const int32_t g = GfxRoundFixed(GfxFastSqrt(gx * gx + gy * gy));
    a.x = p0.x + ux * static_cast<float>(g);
    a.y = p0.y + uy * static_cast<float>(g);
    phase += static_cast<uint32_t>(g) * s.dashStep;
  }
  const float cx = b.x - a.x, cy = b.y - a.y;
  int64_t remaining = GfxRoundFixed(GfxFastSqrt(cx * cx + cy * cy) * 1048576.0f);

  const LineStep st = StepFor(s, -dx, -dy);
  const uint32_t stepX = static_cast<uint32_t>(Fix(ux, s.fixScaleX));
  const uint32_t stepY = static_cast<uint32_t>(Fix(uy, s.fixScaleY));
  uint32_t x = static_cast<uint32_t>(Fix(a.x, s.fixScaleX));
  uint32_t y = static_cast<uint32_t>(Fix(a.y, s.fixScaleY));
  uint32_t runX = 0, runY = 0;
  bool inRun = false;
  while (remaining > 0) {
    const bool ink = (s.dashPattern >> ((phase >> 12) & 15)) & 1;
    if (ink && !inRun) {
      runX = x;
      runY = y;
      inRun = true;
    } else if (!ink && inRun) {
      StampSegment(s, st, static_cast<int32_t>(runX), static_cast<int32_t>(runY),
                   static_cast<int32_t>(x), static_cast<int32_t>(y), s.profileA);
      inRun = false;
    }
    phase += s.dashStep;
    x += stepX;
    y += stepY;
    remaining -= 1 << 20;
  }
  if (inRun)
    StampSegment(s, st, static_cast<int32_t>(runX), static_cast<int32_t>(runY),
                 Fix(b.x, s.fixScaleX), Fix(b.y, s.fixScaleY), s.profileA);
}

void GfxCircle(GfxPoint centre, float radius) {
  const float step = ChordStep(radius);
  const float full = static_cast<float>(2.0 * detmath::kPi);
  const GfxPoint start{centre.x, centre.y + radius};
  GfxPoint prev = start;
  for (int k = 1; k < kMaxChords; ++k) {
    const float t = step * static_cast<float>(k);
    if (!(t < full)) break;
    const GfxPoint next = ArcPoint(centre, radius, t, 1.0f);
    GfxPoint a = prev, b = next;
    if (GfxClipLine(&a, &b)) GfxLine(a, b);
    prev = next;
  }
  GfxPoint a = prev, b = start;
  if (GfxClipLine(&a, &b)) GfxLine(a, b);
}

void GfxCircleDashed(GfxPoint centre, float startAngle, float radius) {
  const float step = ChordStep(radius);
  const float end = startAngle + static_cast<float>(2.0 * detmath::kPi);
  GfxPoint prev = ArcPoint(centre, radius, startAngle, -1.0f);
  for (int k = 1; k < kMaxChords; ++k) {
    const float t = startAngle + step * static_cast<float>(k);
    if (!(t < end)) break;
    const GfxPoint next = ArcPoint(centre, radius, t, -1.0f);
    GfxLinePatterned(prev, next);
    prev = next;
  }
  GfxLinePatterned(prev, ArcPoint(centre, radius, end, -1.0f));
}

void GfxSetTransform(float angleDeg, float cx, float cy) {
  RasterState& s = Gfx();
  double sn, cs;
  detmath::SinCos(angleDeg * (detmath::kPi / 180.0), &sn, &cs);
  s.xfAngleDeg = angleDeg;
  s.xfCx = cx;
  s.xfCy = cy;
  s.xfCos = static_cast<float>(cs);
  s.xfSin = static_cast<float>(sn);
}

GfxPoint GfxTransformPoint(GfxPoint p) {
  const RasterState& s = Gfx();
  const float x = p.x - s.xfCx, y = p.y - s.xfCy;
  return GfxPoint{s.xfCx + x * s.xfCos - y * s.xfSin, s.xfCy + x * s.xfSin + y * s.xfCos};
}

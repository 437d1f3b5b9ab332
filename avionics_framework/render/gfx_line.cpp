// Anti-aliased and dashed lines, line clipping, circles and the rotation transform.
//
// A line is stamped one major-axis step at a time with three pixels across it, weighted by a
// Gaussian profile sampled at the centre line's 1/32-pixel position; both ends ramp over two
// pixels by their sub-pixel positions. Everything inside the loop is 12.20 integer arithmetic
// (unsigned where it may wrap, so far-off coordinates stay defined).
#include <algorithm>
#include <cmath>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

inline void BlendPixel(uint16_t* p, uint32_t colour, uint32_t a) {
  if (a != 0) *p = GfxBlend(*p, colour, a);  // a = 0 leaves the pixel as it is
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
    BlendPixel(xMajor ? PixelAt(s, major, cell + i) : PixelAt(s, cell + i, major), s.lineColour, a);
  }
}

// Ramp bytes of a segment with n whole major-axis pixels (n + 2 steps in all): steps 0 and 1
// take head[0..1], steps n and n + 1 take tail[0..1], every step between them 255.
struct Ramp {
  uint32_t head[2], tail[2];
};

Ramp RampFor(int32_t n, uint32_t fL, uint32_t fR) {
  Ramp r;
  if (n >= 2) {
    r = Ramp{{120 - fL, 248 - fL}, {128 + fR, fR}};
  } else if (n == 1) {  // three steps: head[0], then head[1] == tail[0], then tail[1]
    r = Ramp{{120 - fL, fR - fL + 128}, {fR - fL + 128, fR}};
  } else {
    const uint32_t c = (fR - fL) & 0x78;
    r = Ramp{{c, c}, {c, c}};
  }
  for (uint32_t& c : r.head) c = (c | 4) & 0xFF;
  for (uint32_t& c : r.tail) c = (c | 4) & 0xFF;
  return r;
}

inline uint32_t RampAt(const Ramp& r, int32_t n, int32_t i) {
  if (i < 2) return r.head[i];
  if (i >= n) return r.tail[i - n];
  return 255;
}

// The stamp of steps known to lie wholly inside the image: no bounds checks, one row address
// per step and the pixels across the line reached by a fixed stride.
#ifdef __SSE2__
// The three pixels of a step blended at once, each in its own 32-bit lane, with GfxBlend's
// arithmetic to the bit: the spread pixel, (line - d) x a modulo 2^32 built from 16-bit
// products, the shift, the mask and the fold back to RGB555. A pixel whose alpha is 0 keeps
// its value (bit 15 included), as BlendPixel leaves it.
template <bool kXMajor>
void StampInside(const RasterState& s, uint32_t major, uint32_t minor, int32_t slope, int32_t n,
                 int32_t first, int32_t end, const Ramp& ramp, const uint8_t* profile) {
  uint8_t* const base = reinterpret_cast<uint8_t*>(s.target);
  const size_t pitch = static_cast<size_t>(s.pitch);
  const int k = profile == s.profileB ? 1 : 0;
  const uint16_t(*const taps)[4] = s.stampTaps[k];
  const uint16_t(*const fullAlpha)[4] = s.stampAlphaFull[k];
  const __m128i zero = _mm_setzero_si128();
  const __m128i spreadMask = _mm_set1_epi32(static_cast<int>(kSpreadMask));
  const __m128i low16 = _mm_set1_epi32(0xFFFF);
  const __m128i line = _mm_set1_epi32(static_cast<int>(s.lineColour));
  // One step: the three pixels across the line at `major`, alphas in 16-bit lanes 0..2.
  auto stamp = [&](__m128i a) {
    const uint32_t cell = minor >> 20;  // inside: never negative
    uint8_t* p = kXMajor ? base + cell * pitch + major * 2 : base + major * pitch + cell * 2;
    uint16_t* p0 = reinterpret_cast<uint16_t*>(p);
    uint16_t* p1 = reinterpret_cast<uint16_t*>(p + (kXMajor ? pitch : 2));
    uint16_t* p2 = reinterpret_cast<uint16_t*>(p + (kXMajor ? 2 * pitch : 4));
    __m128i px;
    if (kXMajor) {
      px = _mm_insert_epi16(_mm_cvtsi32_si128(*p0), *p1, 1);
    } else {
      uint32_t pair;
      std::memcpy(&pair, p0, sizeof pair);
      px = _mm_cvtsi32_si128(static_cast<int>(pair));
    }
    px = _mm_insert_epi16(px, *p2, 2);
    const __m128i wide = _mm_unpacklo_epi16(px, zero);
    const __m128i d = _mm_and_si128(_mm_or_si128(wide, _mm_slli_epi32(wide, 16)), spreadMask);
    const __m128i diff = _mm_sub_epi32(line, d);
    const __m128i aa = _mm_unpacklo_epi16(a, a);
    const __m128i product =
        _mm_add_epi32(_mm_mullo_epi16(diff, aa), _mm_slli_epi32(_mm_mulhi_epu16(diff, aa), 16));
    const __m128i v = _mm_and_si128(_mm_add_epi32(d, _mm_srli_epi32(product, 5)), spreadMask);
    const __m128i folded = _mm_or_si128(_mm_and_si128(v, low16), _mm_srli_epi32(v, 16));
    const __m128i blended = _mm_packs_epi32(folded, folded);  // every lane below 0x8000
    const __m128i keep = _mm_cmpeq_epi16(a, zero);
    const __m128i out = _mm_or_si128(_mm_and_si128(keep, px), _mm_andnot_si128(keep, blended));
    if (kXMajor) {
      *p0 = static_cast<uint16_t>(_mm_extract_epi16(out, 0));
      *p1 = static_cast<uint16_t>(_mm_extract_epi16(out, 1));
    } else {
      const uint32_t pair = static_cast<uint32_t>(_mm_cvtsi128_si32(out));
      std::memcpy(p0, &pair, sizeof pair);
    }
    *p2 = static_cast<uint16_t>(_mm_extract_epi16(out, 2));
    minor += static_cast<uint32_t>(slope);
    ++major;
  };
  auto ramped = [&](uint32_t c) {
    const __m128i tap =
        _mm_loadl_epi64(reinterpret_cast<const __m128i*>(taps[(minor & 0xFFFFF) >> 15]));
    stamp(_mm_srli_epi16(_mm_mullo_epi16(tap, _mm_set1_epi16(static_cast<short>(c))), 11));
  };
  // The ramp's steps as RampAt gives them: two head steps, full weight up to step n, the tail.
  int32_t i = first;
  for (; i < end && i < 2; ++i) ramped(ramp.head[i]);
  for (const int32_t full = std::min(end, n); i < full; ++i)
    stamp(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(fullAlpha[(minor & 0xFFFFF) >> 15])));
  for (; i < end; ++i) ramped(ramp.tail[i - n]);
}
#else
template <bool kXMajor>
void StampInside(const RasterState& s, uint32_t major, uint32_t minor, int32_t slope, int32_t n,
                 int32_t first, int32_t end, const Ramp& ramp, const uint8_t* profile) {
  uint8_t* const base = reinterpret_cast<uint8_t*>(s.target);
  const size_t pitch = static_cast<size_t>(s.pitch);
  const size_t across = kXMajor ? pitch : 2;  // bytes from one pixel of the stamp to the next
  const uint32_t colour = s.lineColour;
  for (int32_t i = first; i < end; ++i, minor += static_cast<uint32_t>(slope), ++major) {
    const uint32_t cell = minor >> 20;  // inside: never negative
    const uint32_t sub = (minor & 0xFFFFF) >> 15;
    const uint32_t c = RampAt(ramp, n, i);
    uint8_t* p = kXMajor ? base + cell * pitch + major * 2 : base + major * pitch + cell * 2;
    const uint8_t* tap = profile + kProfileCentre - 48 + sub;
    BlendPixel(reinterpret_cast<uint16_t*>(p), colour, (c * tap[64]) >> 11);
    BlendPixel(reinterpret_cast<uint16_t*>(p + across), colour, (c * tap[32]) >> 11);
    BlendPixel(reinterpret_cast<uint16_t*>(p + 2 * across), colour, (c * tap[0]) >> 11);
  }
}
#endif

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
  const uint32_t minor0 = static_cast<uint32_t>(aMin) - static_cast<uint32_t>(lead) - 0x80000u;
  const int32_t major0 = aMaj >> 20;
  const Ramp ramp = RampFor(n, fL, fR);

  // Steps whose column (row) lies in the image; the others draw nothing.
  const int64_t majorLimit = st.xMajor ? s.widthPx : s.heightPx;
  const int64_t minorLimit = st.xMajor ? s.heightPx : s.widthPx;
  const int32_t first = static_cast<int32_t>(std::max<int64_t>(0, -int64_t{major0}));
  const int32_t end = static_cast<int32_t>(std::min<int64_t>(n + 2, majorLimit - major0));
  if (first >= end) return;
  const uint32_t minorFirst =
      minor0 + static_cast<uint32_t>(first) * static_cast<uint32_t>(st.slope);
  // The centre line moves monotonically: when both end steps have all three pixels inside, so
  // has every step between them.
  const int64_t m0 = int64_t{static_cast<int32_t>(minorFirst)};
  const int64_t m1 = m0 + int64_t{end - 1 - first} * st.slope;
  const int64_t lo = std::min(m0, m1), hi = std::max(m0, m1);
  const uint32_t major = static_cast<uint32_t>(major0 + first);
  if (lo >= 0 && (hi >> 20) + 3 <= minorLimit) {
    if (st.xMajor)
      StampInside<true>(s, major, minorFirst, st.slope, n, first, end, ramp, profile);
    else
      StampInside<false>(s, major, minorFirst, st.slope, n, first, end, ramp, profile);
    return;
  }
  uint32_t minor = minorFirst;
  for (int32_t i = first; i < end; ++i) {
    Stamp(s, st.xMajor, major + static_cast<uint32_t>(i - first), minor, RampAt(ramp, n, i),
          profile);
    minor += static_cast<uint32_t>(st.slope);
  }
}

// A point has no direction (and its two ramp columns would have no visible coverage); a
// non-finite end has no place on the screen.
inline bool Drawable(float dx, float dy) {
  return !(dx == 0.0f && dy == 0.0f) && std::isfinite(dx) && std::isfinite(dy);
}

void AntiAliasedLine(GfxPoint p0, GfxPoint p1, const uint8_t* profile) {
  const RasterState& s = Gfx();
  if (!s.target) return;
  const float dx = p0.x - p1.x, dy = p0.y - p1.y;
  if (!Drawable(dx, dy)) return;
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

void GfxStrokePolyline(const GfxPoint* pts, int count, int wide) {
  const RasterState& s = Gfx();
  if (!s.target || count < 2) return;
  const uint8_t* profile = wide && s.quality ? s.profileB : s.profileA;
  // Each vertex goes to device units once, for the segment it ends and the one it starts.
  int32_t x0 = Fix(pts[0].x, s.fixScaleX), y0 = Fix(pts[0].y, s.fixScaleY);
  for (int k = 1; k < count; ++k) {
    const int32_t x1 = Fix(pts[k].x, s.fixScaleX), y1 = Fix(pts[k].y, s.fixScaleY);
    const float dx = pts[k - 1].x - pts[k].x, dy = pts[k - 1].y - pts[k].y;
    if (Drawable(dx, dy)) StampSegment(s, StepFor(s, dx, dy), x0, y0, x1, y1, profile);
    x0 = x1;
    y0 = y1;
  }
}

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

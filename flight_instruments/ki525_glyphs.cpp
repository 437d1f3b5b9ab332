#include "ki525_glyphs.h"

#include <cmath>

#include "det_math.h"

// The curved figures are strokes of constant width turned into closed outlines: the left side of
// the centre line forwards, then the right side backwards. The non-zero rule fills the band even
// where it crosses itself (the loop of the 6) and leaves enclosed counters open. E, N and W are
// straight outlines. The renderer's own sine keeps the outlines, and so the card's
// pixels, the same in every build.

const int kKi525GlyphVertexCounts[kKi525GlyphCount] = {51, 11, 34, 53, 11, 42, 55, 13, 11, 49, 14};

namespace {

const double kPi = 3.14159265358979323846;
const float kHalfStroke = 0.9f;         // glyph units; the figures are drawn 8 wide and 14 tall
const float kStretchY = 16.0f / 14.0f;  // then stretched to 16 tall: the card's narrow face
const int kMaxCentre = 32;
const int kMaxOutline = 64;

struct CentreLine {
  GfxPoint p[kMaxCentre];
  int n = 0;
  void Add(float x, float y) { p[n++] = GfxPoint{x, y}; }
  // An arc about (cx, cy) from a0 to a1 degrees (counter-clockwise positive), `count` points
  // including both ends.
  void Arc(float cx, float cy, float r, double a0, double a1, int count) {
    for (int i = 0; i < count; ++i) {
      const double a = (a0 + (a1 - a0) * i / (count - 1)) * kPi / 180.0;
      double s, c;
      detmath::SinCos(a, &s, &c);
      Add(cx + r * float(c), cy + r * float(s));
    }
  }
};

struct Outline {
  GfxPoint p[kMaxOutline];
  int n = 0;
  void Add(GfxPoint q) { p[n++] = q; }
};

GfxPoint Normal(GfxPoint a, GfxPoint b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float len = std::sqrt(dx * dx + dy * dy);
  return len > 0.0f ? GfxPoint{-dy / len, dx / len} : GfxPoint{0.0f, 0.0f};
}

// The offset of vertex i on one side: the mitre of its two segments, its length held to twice
// the half width so that sharp corners do not spike.
GfxPoint Offset(const CentreLine& c, int i, float side) {
  GfxPoint n;
  if (i == 0) {
    n = Normal(c.p[0], c.p[1]);
  } else if (i == c.n - 1) {
    n = Normal(c.p[i - 1], c.p[i]);
  } else {
    const GfxPoint n0 = Normal(c.p[i - 1], c.p[i]), n1 = Normal(c.p[i], c.p[i + 1]);
    GfxPoint m{n0.x + n1.x, n0.y + n1.y};
    const float len = std::sqrt(m.x * m.x + m.y * m.y);
    if (len < 1e-3f) {
      m = n0;
    } else {
      m.x /= len;
      m.y /= len;
      float k = 1.0f / std::fmax(m.x * n0.x + m.y * n0.y, 0.5f);
      m.x *= k;
      m.y *= k;
    }
    n = m;
  }
  return GfxPoint{c.p[i].x + side * kHalfStroke * n.x, c.p[i].y + side * kHalfStroke * n.y};
}

// Left side forwards, an optional mid point on the end cap, right side backwards, closed.
void Stroke(const CentreLine& c, bool capPoint, Outline* out) {
  for (int i = 0; i < c.n; ++i) out->Add(Offset(c, i, 1.0f));
  if (capPoint) out->Add(c.p[c.n - 1]);
  for (int i = c.n - 1; i >= 0; --i) out->Add(Offset(c, i, -1.0f));
  out->Add(out->p[0]);
}

// A ring: the outer ellipse one way, the inner one the other way, joined at angle 0 so the two
// joining edges lie on each other.
void Ring(float cx, float cy, float rx, float ry, int perRing, Outline* out) {
  for (int i = 0; i < perRing; ++i) {
    double s, c;
    detmath::SinCos(2.0 * kPi * i / (perRing - 1), &s, &c);
    out->Add(GfxPoint{cx + (rx + kHalfStroke) * float(c), cy + (ry + kHalfStroke) * float(s)});
  }
  for (int i = 0; i < perRing; ++i) {
    double s, c;
    detmath::SinCos(-2.0 * kPi * i / (perRing - 1), &s, &c);
    out->Add(GfxPoint{cx + (rx - kHalfStroke) * float(c), cy + (ry - kHalfStroke) * float(s)});
  }
  out->Add(out->p[0]);
}

void Copy(const GfxPoint* src, int n, Outline* out) {
  for (int i = 0; i < n; ++i) out->Add(src[i]);
}

void Build(Ki525Glyph g, Outline* out) {
  CentreLine c;
  switch (g) {
    case kGlyph0:
      Ring(0.0f, 7.0f, 3.1f, 6.1f, 25, out);
      return;
    case kGlyph1:
      c.Add(-2.0f, 10.5f);
      c.Add(-0.9f, 11.8f);
      c.Add(0.3f, 13.1f);
      c.Add(0.3f, 7.0f);
      c.Add(0.3f, 0.9f);
      break;
    case kGlyph2:
      c.Arc(0.0f, 10.0f, 3.1f, 160.0, -35.0, 13);
      c.Add(-1.2f, 3.6f);
      c.Add(-3.1f, 0.9f);
      c.Add(3.1f, 0.9f);
      Stroke(c, true, out);
      return;
    case kGlyph3:
      c.Arc(0.0f, 10.4f, 2.7f, 150.0, -100.0, 13);
      c.Arc(0.0f, 4.0f, 3.1f, 100.0, -150.0, 13);
      break;
    case kGlyph4:
      c.Add(3.1f, 4.0f);
      c.Add(-3.1f, 4.0f);
      c.Add(1.5f, 13.1f);
      c.Add(1.5f, 7.0f);
      c.Add(1.5f, 0.9f);
      break;
    case kGlyph5:
      c.Add(3.0f, 13.1f);
      c.Add(-2.5f, 13.1f);
      c.Add(-2.9f, 7.9f);
      c.Arc(-0.1f, 4.6f, 3.3f, 125.0, -145.0, 17);
      Stroke(c, true, out);
      return;
    case kGlyph6: {
      const GfxPoint tail[] = {{2.8f, 12.3f},  {1.8f, 13.0f},  {0.5f, 13.1f}, {-0.9f, 12.7f},
                               {-2.1f, 11.6f}, {-2.8f, 10.0f}, {-3.1f, 8.0f}, {-3.1f, 5.6f}};
      for (const GfxPoint& p : tail) c.Add(p.x, p.y);
      c.Arc(0.0f, 4.3f, 3.1f, 180.0, 520.0, 19);
      break;
    }
    case kGlyphE: {
      const GfxPoint e[] = {{-3.5f, 0.0f},  {3.5f, 0.0f},  {3.5f, 1.8f},  {-1.7f, 1.8f},
                            {-1.7f, 6.1f},  {2.8f, 6.1f},  {2.8f, 7.9f},  {-1.7f, 7.9f},
                            {-1.7f, 12.2f}, {3.5f, 12.2f}, {3.5f, 14.0f}, {-3.5f, 14.0f},
                            {-3.5f, 0.0f}};
      Copy(e, 13, out);
      return;
    }
    case kGlyphN: {
      const GfxPoint n[] = {{-3.5f, 0.0f},  {-1.8f, 0.0f},  {-1.8f, 10.2f}, {1.8f, 0.0f},
                            {3.5f, 0.0f},   {3.5f, 14.0f},  {1.8f, 14.0f},  {1.8f, 3.8f},
                            {-1.8f, 14.0f}, {-3.5f, 14.0f}, {-3.5f, 0.0f}};
      Copy(n, 11, out);
      return;
    }
    case kGlyphS:
      c.Arc(0.0f, 10.1f, 3.0f, 30.0, 270.0, 12);
      c.Arc(0.0f, 3.9f, 3.0f, 90.0, -150.0, 12);
      break;
    case kGlyphW: {
      const GfxPoint w[] = {{-4.2f, 14.0f}, {-2.5f, 14.0f}, {-1.5f, 3.8f}, {-0.8f, 10.0f},
                            {0.8f, 10.0f},  {1.5f, 3.8f},   {2.5f, 14.0f}, {4.2f, 14.0f},
                            {2.3f, 0.0f},   {0.8f, 0.0f},   {0.0f, 6.2f},  {-0.8f, 0.0f},
                            {-2.3f, 0.0f},  {-4.2f, 14.0f}};
      Copy(w, 14, out);
      return;
    }
    case kKi525GlyphCount:
      return;
  }
  Stroke(c, false, out);
}

Outline g_outlines[kKi525GlyphCount];
bool g_built = false;

}  // namespace

Ki525GlyphList Ki525GlyphOutline(Ki525Glyph g) {
  if (!g_built) {
    for (int i = 0; i < kKi525GlyphCount; ++i) {
      Build(static_cast<Ki525Glyph>(i), &g_outlines[i]);
      for (int k = 0; k < g_outlines[i].n; ++k) g_outlines[i].p[k].y *= kStretchY;
    }
    g_built = true;
  }
  if (g < 0 || g >= kKi525GlyphCount) return Ki525GlyphList{nullptr, 0};
  return Ki525GlyphList{g_outlines[g].p, g_outlines[g].n};
}

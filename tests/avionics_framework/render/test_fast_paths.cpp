// The renderer's fast paths against simple references on random input: lines stamped without
// per-pixel bounds checks (three pixels at once in SSE2, polylines converted once per vertex)
// against a plain stamp that checks and blends every pixel, and fills that empty only the span
// rows an earlier fill wrote (edges stepped in 32 bits where they fit) against fills that empty
// every row first.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "render_fixture.h"

namespace {

// The line as written down: every step through the reference stamp with its bounds checks.
void ReferenceLine(GfxPoint p0, GfxPoint p1, bool wide) {
  const RasterState& s = Gfx();
  const uint8_t* profile = wide && s.quality ? s.profileB : s.profileA;
  const float dx = p0.x - p1.x, dy = p0.y - p1.y;
  if ((dx == 0.0f && dy == 0.0f) || !std::isfinite(dx) || !std::isfinite(dy)) return;
  const bool xMajor = std::fabs(dy) < std::fabs(dx) * s.aspect;
  const float q = xMajor ? dy / (dx * s.aspect) : (dx * s.aspect) / dy;
  const int32_t slope = GfxRoundFixed(static_cast<double>(q) * 1048576.0);
  const int32_t ax = GfxRoundFixed(p0.x * s.fixScaleX), ay = GfxRoundFixed(p0.y * s.fixScaleY);
  const int32_t bx = GfxRoundFixed(p1.x * s.fixScaleX), by = GfxRoundFixed(p1.y * s.fixScaleY);
  int32_t aMaj = xMajor ? ax : ay, aMin = xMajor ? ay : ax, bMaj = xMajor ? bx : by;
  if (aMaj > bMaj) {
    std::swap(aMaj, bMaj);
    aMin = xMajor ? by : bx;
  }
  const int32_t n = (bMaj >> 20) - (aMaj >> 20);
  const uint32_t fL = 8 * ((uint32_t(aMaj) >> 16) & 15), fR = 8 * ((uint32_t(bMaj) >> 16) & 15);
  const int64_t lead = (int64_t((aMaj & 0xFFFFF) >> 10) * slope) >> 10;
  uint32_t minor = uint32_t(aMin) - uint32_t(lead) - 0x80000u;
  uint32_t major = uint32_t(aMaj >> 20);
  const uint32_t majorLimit = xMajor ? s.widthPx : s.heightPx;
  const uint32_t minorLimit = xMajor ? s.heightPx : s.widthPx;
  for (int32_t i = 0; i < n + 2; ++i, minor += uint32_t(slope), ++major) {
    uint32_t c;
    if (n >= 2)
      c = i == 0 ? 120 - fL : i == 1 ? 248 - fL : i < n ? 255 : i == n ? 128 + fR : fR;
    else if (n == 1)
      c = i == 0 ? 120 - fL : i == 1 ? fR - fL + 128 : fR;
    else
      c = (fR - fL) & 0x78;
    c = (c | 4) & 0xFF;
    const uint32_t cell = uint32_t(int32_t(minor) >> 20), sub = (minor & 0xFFFFF) >> 15;
    if (major >= majorLimit || cell >= minorLimit) continue;
    const uint32_t taps[3] = {profile[80 + sub], profile[48 + sub], profile[16 + sub]};
    for (uint32_t k = 0; k < 3 && cell + k < minorLimit; ++k) {
      const uint32_t a = (c * taps[k]) >> 11;
      const uint32_t x = xMajor ? major : cell + k, y = xMajor ? cell + k : major;
      uint16_t* p =
          reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(s.target) + size_t(y) * s.pitch) +
          x;
      if (a) *p = GfxBlend(*p, s.lineColour, a);
    }
  }
}

struct Sizes {
  uint32_t w, h;
  float dw, dh;
};

std::string Describe(const Sizes& z, uint32_t run, int draw, const std::string& what,
                     const Canvas& got, const Canvas& want) {
  std::ostringstream o;
  o << "run " << run << " draw " << draw << " image " << z.w << "x" << z.h << " design " << z.dw
    << "x" << z.dh << " " << what << "\n";
  for (uint32_t y = 0; y < z.h; ++y)
    for (uint32_t x = 0; x < z.w; ++x)
      if (got.at(int(x), int(y)) != want.at(int(x), int(y))) {
        char line[96];
        std::snprintf(line, sizeof line, "  pixel (%u, %u): fast %04x, reference %04x\n", x, y,
                      got.at(int(x), int(y)), want.at(int(x), int(y)));
        o << line;
      }
  return o.str();
}

// Random pixels in both canvases; `mask` 0xFFFF also sets the bit RGB555 leaves unused, which a
// blend drops and a pixel left alone keeps.
void Scatter(Canvas& a, Canvas& b, std::mt19937& rng, uint16_t mask = 0x7FFF) {
  for (uint32_t y = 0; y < a.height(); ++y)
    for (uint32_t x = 0; x < a.width(); ++x) {
      const uint16_t v = uint16_t(rng() & mask);
      a.bits()[y * (a.pitch() / 2) + x] = v;
      b.bits()[y * (b.pitch() / 2) + x] = v;
    }
}

const Sizes kSizes[] = {{61, 47, 61, 47}, {40, 90, 80, 60}, {120, 33, 50, 50}, {17, 17, 40, 40}};

TEST(RenderFastPaths, LinesMatchThePlainStampOnRandomInput) {
  for (uint32_t run = 1; run <= 40; ++run) {
    std::mt19937 rng(run);
    const Sizes& z = kSizes[run % 4];
    std::uniform_real_distribution<float> px(-0.3f * z.dw, 1.3f * z.dw),
        py(-0.3f * z.dh, 1.3f * z.dh);
    Canvas fast(z.w, z.h, z.dw, z.dh), ref(z.w, z.h, z.dw, z.dh);
    Scatter(fast, ref, rng, 0xFFFF);
    for (int d = 0; d < 60; ++d) {
      GfxPoint p0{px(rng), py(rng)}, p1{px(rng), py(rng)};
      if (d % 5 == 0) p1 = {p0.x + (rng() % 7) * 0.37f - 1.1f, p0.y + (rng() % 5) * 0.29f};
      const bool wide = rng() & 1;
      Gfx().lineColour = GfxSpread(uint16_t(rng() & 0x7FFF));
      Gfx().target = fast.bits();
      if (wide)
        GfxLine(p0, p1);
      else
        GfxLineThin(p0, p1);
      Gfx().target = ref.bits();
      ReferenceLine(p0, p1, wide);
      char what[128];
      std::snprintf(what, sizeof what, "%s line (%.9g, %.9g) - (%.9g, %.9g)",
                    wide ? "wide" : "thin", p0.x, p0.y, p1.x, p1.y);
      ASSERT_EQ(fast.Pixels(), ref.Pixels()) << Describe(z, run, d, what, fast, ref);
    }
    // Strokes of short polylines (glyph-sized steps, a repeated point among them) against the
    // same segments one by one.
    for (int d = 0; d < 20; ++d) {
      GfxPoint pts[6];
      pts[0] = {px(rng), py(rng)};
      for (int k = 1; k < 6; ++k)
        pts[k] = k == 3 ? pts[2]
                        : GfxPoint{pts[k - 1].x + (rng() % 9) * 0.45f - 1.8f,
                                   pts[k - 1].y + (rng() % 9) * 0.45f - 1.8f};
      const int wide = rng() & 1;
      Gfx().lineColour = GfxSpread(uint16_t(rng() & 0x7FFF));
      Gfx().target = fast.bits();
      GfxPathBegin();
      for (const GfxPoint& p : pts) GfxPathAdd(p.x, p.y);
      GfxPathStroke(wide);
      Gfx().target = ref.bits();
      for (int k = 0; k + 1 < 6; ++k) ReferenceLine(pts[k], pts[k + 1], wide);
      ASSERT_EQ(fast.Pixels(), ref.Pixels())
          << Describe(z, run, d, wide ? "wide polyline" : "thin polyline", fast, ref);
    }
    Gfx().target = fast.bits();
    EXPECT_TRUE(fast.GuardsIntact()) << "run " << run;
  }
}

// Convex and general fills in a random sequence: before each reference fill the span rows are
// marked untracked, so it empties all of them as the first fill of a fresh state does.
TEST(RenderFastPaths, FillsMatchFillsFromEmptiedSpanRows) {
  for (uint32_t run = 1; run <= 30; ++run) {
    std::mt19937 rng(run);
    const Sizes& z = kSizes[run % 4];
    std::uniform_real_distribution<float> px(-0.2f * z.dw, 1.2f * z.dw),
        py(-0.2f * z.dh, 1.2f * z.dh);
    std::uniform_real_distribution<float> radius(0.5f, 0.7f * z.dw), turn(0.2f, 1.6f);
    Canvas fast(z.w, z.h, z.dw, z.dh);
    const RasterState fresh = Gfx();
    Canvas ref(z.w, z.h, z.dw, z.dh);
    RasterState refState = Gfx(), fastState = fresh;
    fastState.target = fast.bits();
    Scatter(fast, ref, rng);
    for (int d = 0; d < 40; ++d) {
      // A clockwise (on screen) polygon round a random centre, sometimes drawn the other way.
      const GfxPoint c{px(rng), py(rng)};
      const float r = radius(rng);
      const int kind = int(rng() % 4);  // 0, 1: convex fill, 2: outside fill, 3: general fill
      const bool backwards = rng() % 6 == 0;
      GfxPoint pts[12];
      int n = 0;
      for (float t = 0; t < 6.2f && n < 11; t += turn(rng)) {
        const float tt = backwards ? -t : t;
        pts[n++] = {c.x + r * std::sin(tt), c.y - r * std::cos(tt)};
      }
      pts[n++] = pts[0];
      const uint16_t colour = uint16_t(rng() & 0x7FFF);
      for (int pass = 0; pass < 2; ++pass) {
        Gfx() = pass == 0 ? fastState : refState;
        if (pass == 1) Gfx().spanRowsTracked = 0;
        Gfx().fillColour = Gfx().outsideColour = colour;
        Gfx().lineColour = GfxSpread(colour);
        GfxSetTransform(0, 0, 0);
        GfxPathBegin();
        for (int i = 0; i < n; ++i) GfxPathAdd(pts[i].x, pts[i].y);
        if (kind == 3 && n >= 4)
          GfxPathFillRuleXf(rng() & 1);
        else if (kind == 2)
          GfxPathFillOutsideStroke();
        else
          GfxPathFill();
        (pass == 0 ? fastState : refState) = Gfx();
      }
      char what[96];
      std::snprintf(what, sizeof what, "fill kind %d, %d vertices round (%.9g, %.9g) r %.9g", kind,
                    n, c.x, c.y, r);
      ASSERT_EQ(fast.Pixels(), ref.Pixels()) << Describe(z, run, d, what, fast, ref);
    }
  }
}

// Clearing uses wide stores: every width from 0 to 100 pixels and every start alignment, with
// each store width, fill exactly the run and leave the pixels round it alone.
TEST(RenderFastPaths, PixelRunsOfEveryLengthAndAlignment) {
  for (const bool wide : StoreWidths()) {
    const StoreWidthScope scope(wide);
    for (uint32_t start = 0; start < 16; ++start)
      for (uint32_t count = 0; count <= 100; ++count) {
        alignas(32) uint16_t row[128];
        for (uint16_t& p : row) p = 0x5A5A;
        GfxFillPixels(row + start + 4, count, 0x1234);
        for (uint32_t i = 0; i < 128; ++i) {
          const bool inside = i >= start + 4 && i < start + 4 + count;
          ASSERT_EQ(row[i], inside ? 0x1234 : 0x5A5A)
              << (wide ? "AVX" : "SSE2") << " start " << start << " count " << count << " pixel "
              << i;
        }
      }
  }
}

// Copying rows out: every length from 0 to 150 bytes, source and destination at every offset in
// a 32-byte line and odd pitches give memmove's bytes with each store width, and nothing is
// written round the rows.
TEST(RenderFastPaths, RowCopiesOfEveryLengthAndOffset) {
  constexpr size_t kSrcPitch = 211, kDstPitch = 197, kRows = 3;
  alignas(32) uint8_t src[kSrcPitch * kRows + 64];
  for (size_t i = 0; i < sizeof src; ++i) src[i] = static_cast<uint8_t>(i * 37 + 11);
  for (const bool wide : StoreWidths()) {
    const StoreWidthScope scope(wide);
    for (uint32_t srcOff = 0; srcOff < 32; srcOff += 3)
      for (uint32_t dstOff = 0; dstOff < 32; ++dstOff)
        for (uint32_t bytes = 0; bytes <= 150; ++bytes) {
          alignas(32) uint8_t dst[kDstPitch * kRows + 64], want[sizeof dst];
          std::memset(dst, 0xA5, sizeof dst);
          std::memset(want, 0xA5, sizeof want);
          for (size_t r = 0; r < kRows; ++r)
            std::memmove(want + dstOff + r * kDstPitch, src + srcOff + r * kSrcPitch, bytes);
          GfxCopyRows(dst + dstOff, kDstPitch, src + srcOff, kSrcPitch, bytes, kRows);
          ASSERT_EQ(0, std::memcmp(dst, want, sizeof dst))
              << (wide ? "AVX" : "SSE2") << " source offset " << srcOff << " destination offset "
              << dstOff << " bytes " << bytes;
        }
  }
}

// Rows that overlap their source (a copy within one image) come out as row-by-row memmove.
TEST(RenderFastPaths, OverlappingRowCopiesActAsMemmove) {
  for (const bool wide : StoreWidths()) {
    const StoreWidthScope scope(wide);
    for (const int shift : {-70, -33, -1, 1, 5, 64, 100}) {
      uint8_t block[1024], want[1024];
      for (size_t i = 0; i < sizeof block; ++i) block[i] = want[i] = static_cast<uint8_t>(i * 13);
      uint8_t* const src = block + 300;
      for (size_t r = 0; r < 4; ++r)
        std::memmove(want + 300 + shift + r * 120, want + 300 + r * 110, 96);
      GfxCopyRows(src + shift, 120, src, 110, 96, 4);
      ASSERT_EQ(0, std::memcmp(block, want, sizeof block))
          << (wide ? "AVX" : "SSE2") << " shift " << shift;
    }
  }
}

}  // namespace

// The renderer path: strokes, convex fill, outside fill and the general (even-odd / non-zero)
// polygon fill. Fills sample each row at its pixel centre; a pixel is filled when its centre
// lies strictly right of the left crossing and at or left of the right one.
#include <algorithm>
#include <cmath>

#include "raster_state.h"

namespace {

inline int32_t Fix(float v, float fixScale) { return GfxRoundFixed(v * fixScale); }

inline uint16_t* RowAt(const RasterState& s, uint32_t r) {
  return reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(s.target) +
                                     static_cast<size_t>(r) * s.pitch);
}

void FillRun(const RasterState& s, uint32_t row, int32_t first, int32_t last, uint16_t colour) {
  if (first < 0) first = 0;
  if (last > static_cast<int32_t>(s.widthPx) - 1) last = static_cast<int32_t>(s.widthPx) - 1;
  if (first > last) return;
  uint16_t* p = RowAt(s, row) + first;
  const uint32_t count = static_cast<uint32_t>(last - first + 1);
  if (count < 8) {  // a tick's or a glyph's run: not worth the wide stores' set-up
    for (uint32_t i = 0; i < count; ++i) p[i] = colour;
    return;
  }
  GfxFillPixels(p, count, colour);
}

inline int32_t Clamp32(int64_t v) {
  return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v);
}

// The rows of the edge from p to q whose centre lies in (top, bottom], rows 0 .. heightPx - 1
// only: the first and last of them, the edge's 12.20 x at the first row's centre and its step
// per row. False when there is none.
struct EdgeRows {
  int32_t first, last;
  int64_t x, inv;
  bool up;  // up the screen
};

bool RowsOfEdge(const RasterState& s, GfxPoint p, GfxPoint q, EdgeRows* e) {
  const int32_t x0 = Fix(p.x, s.fixScaleX), y0 = Fix(p.y, s.fixScaleY);
  const int32_t x1 = Fix(q.x, s.fixScaleX), y1 = Fix(q.y, s.fixScaleY);
  if (y0 == y1) return false;
  e->up = y1 < y0;
  const int32_t xt = e->up ? x1 : x0, yt = e->up ? y1 : y0;
  const int32_t xb = e->up ? x0 : x1, yb = e->up ? y0 : y1;
  e->first = std::max((yt >> 20) + 1, 0);
  e->last = std::min(yb >> 20, static_cast<int32_t>(s.heightPx) - 1);
  if (e->first > e->last) return false;
  // Inverse slope in 12.20; a nearly horizontal edge that still crosses a row centre needs more
  // than 32 bits, which the usual rounding would wrap. The differences are taken in double,
  // where they are exact, so no 64-bit integer goes through the x87 unit in a 32-bit build.
  const double ratio = (static_cast<double>(xb) - static_cast<double>(xt)) * 1048576.0 /
                       (static_cast<double>(yb) - static_cast<double>(yt));
  // (Two comparisons rather than fabs, which a 32-bit build sends through the x87 unit.)
  const bool in32 = ratio < 2147483647.0 && ratio > -2147483647.0;
  e->inv = in32 ? GfxRoundFixed(ratio) : static_cast<int64_t>(std::floor(ratio + 0.5));
  e->x = xt + (((int64_t{e->first} << 20) - yt) * e->inv >> 20);
  return true;
}

// True when x stays within 32 bits on every row of the edge (it moves monotonically), so the
// rows can be stepped in 32-bit arithmetic without clamping.
bool FitsIn32(const EdgeRows& e) {
  const int64_t end = e.x + int64_t{e.last - e.first} * e.inv;
  return e.x == Clamp32(e.x) && end == Clamp32(end);
}

// Calls visit(row, x, up) for every row of the edge; x is the edge's 12.20 x at the row centre.
template <typename Visit>
void ForEachEdgeRow(const RasterState& s, GfxPoint p, GfxPoint q, Visit visit) {
  EdgeRows e;
  if (!RowsOfEdge(s, p, q, &e)) return;
  const uint32_t first = static_cast<uint32_t>(e.first), last = static_cast<uint32_t>(e.last);
  if (FitsIn32(e)) {
    uint32_t x = static_cast<uint32_t>(e.x);
    const uint32_t inv = static_cast<uint32_t>(e.inv);
    for (uint32_t r = first; r <= last; ++r, x += inv) visit(r, static_cast<int32_t>(x), e.up);
    return;
  }
  int64_t x = e.x;
  for (uint32_t r = first; r <= last; ++r, x += e.inv) visit(r, Clamp32(x), e.up);
}

// Writes one side of the span rows from an edge: left bounds (never below 0) for an edge going
// up, right bounds for one going down.
template <bool kUp>
void EdgeToSpans(RasterState& s, const EdgeRows& e) {
  SpanRow* row = s.spans + e.first;
  SpanRow* const end = s.spans + e.last + 1;
  if (FitsIn32(e)) {
    uint32_t x = static_cast<uint32_t>(e.x);
    const uint32_t inv = static_cast<uint32_t>(e.inv);
    for (; row < end; ++row, x += inv) {
      const int32_t v = static_cast<int32_t>(x);
      if (kUp)
        row->left = v < 0 ? 0 : v;
      else
        row->right = v;
    }
    return;
  }
  int64_t x = e.x;
  for (; row < end; ++row, x += e.inv) {
    const int32_t v = Clamp32(x);
    if (kUp)
      row->left = v < 0 ? 0 : v;
    else
      row->right = v;
  }
}

// Step 1 and 2 of the convex fill: left bounds from edges going up, right bounds from edges
// going down; minRow is the row above the first left bound, maxRow the row after the last right.
void BuildSpans(RasterState& s) {
  // Only the rows an earlier fill wrote need emptying again.
  const uint32_t resetFirst = s.spanRowsTracked ? s.spanDirtyFirst : 0;
  const uint32_t resetEnd = s.spanRowsTracked ? s.spanDirtyEnd : kSpanRows;
  for (uint32_t r = resetFirst; r < resetEnd; ++r) s.spans[r] = SpanRow{0x7FFFFFFF, 0};
  s.spanRowsTracked = 1;
  uint32_t dirtyFirst = kSpanRows, dirtyEnd = 0;
  s.minRow = 0x7FFFFFFF;
  s.maxRow = 0;
  for (int k = 0; k + 1 < s.pathCount; ++k) {
    EdgeRows e;
    if (!RowsOfEdge(s, s.path[k], s.path[k + 1], &e)) continue;
    const int32_t firstRow = static_cast<int32_t>(e.first), lastRow = static_cast<int32_t>(e.last);
    dirtyFirst = std::min(dirtyFirst, static_cast<uint32_t>(firstRow));
    dirtyEnd = std::max(dirtyEnd, static_cast<uint32_t>(lastRow) + 1);
    if (e.up) {
      EdgeToSpans<true>(s, e);
      s.minRow = std::min(s.minRow, firstRow - 1);
    } else {
      EdgeToSpans<false>(s, e);
      s.maxRow = std::max(s.maxRow, lastRow + 1);
    }
  }
  s.spanDirtyFirst = dirtyFirst;
  s.spanDirtyEnd = dirtyEnd;
}

void TransformPathInPlace(RasterState& s) {
  for (int k = 0; k < s.pathCount; ++k) s.path[k] = GfxTransformPoint(s.path[k]);
}

constexpr uint32_t kCrossingUp = 0x80000000u;
constexpr uint32_t kCrossingEnd = 0xFFFFFFFFu;

// Crossing x as unsigned 12.4. 0 is kept for "left of the image" so that a polygon reaching
// past x = 0 fills from pixel 0 instead of wrapping to the far right; a true x below 1/16
// becomes 1/16, which fills the same pixels.
inline uint32_t CrossingX(int32_t x) {
  if (x < 0) return 0;
  const uint32_t v = static_cast<uint32_t>(x) >> 16;
  return v == 0 ? 1 : v > 0xFFFF ? 0xFFFF : v;
}

inline uint32_t CrossingRow(uint32_t w) { return (w >> 16) & 0x7FFF; }
inline int CrossingWinding(uint32_t w) { return (w & kCrossingUp) ? -1 : 1; }

void FillBetweenCrossings(const RasterState& s, uint32_t a, uint32_t b) {
  const uint32_t xa = a & 0xFFFF, xb = b & 0xFFFF;
  const int32_t first = xa == 0 ? 0 : static_cast<int32_t>(xa >> 4) + 1;
  const int32_t last = xb == 0 ? -1 : static_cast<int32_t>(xb >> 4);
  FillRun(s, CrossingRow(a), first, last, s.fillColour);
}

}  // namespace

void GfxPathBegin() {
  Gfx().pathWrite = 0;
  Gfx().pathCount = 0;
}

void GfxPathAdd(float x, float y) {
  RasterState& s = Gfx();
  if (s.pathCount >= static_cast<int>(kPathCapacity)) return;  // a full path keeps its vertices
  s.path[s.pathWrite++] = GfxPoint{x, y};
  s.pathCount = s.pathWrite;
}

void GfxPathStroke(int wide) {
  const RasterState& s = Gfx();
  if (s.pathCount >= 2) GfxStrokePolyline(s.path, s.pathCount, wide);
}

void GfxPathStrokeXf(int wide) {
  const RasterState& s = Gfx();
  if (s.pathCount < 2) return;
  GfxPoint turned[kPathCapacity];
  for (int k = 0; k < s.pathCount; ++k) turned[k] = GfxTransformPoint(s.path[k]);
  GfxStrokePolyline(turned, s.pathCount, wide);
}

void GfxPathFill() {
  RasterState& s = Gfx();
  if (s.pathCount < 2 || !s.target) return;
  BuildSpans(s);
  const int32_t r0 = std::max(s.minRow, 0);
  const int32_t r1 = std::min(s.maxRow, static_cast<int32_t>(s.heightPx) - 1);
  for (int32_t r = r0; r <= r1; ++r) {
    const SpanRow& sp = s.spans[r];
    if (sp.right >= sp.left)
      FillRun(s, static_cast<uint32_t>(r), (sp.left >> 20) + 1, sp.right >> 20, s.fillColour);
  }
}

void GfxPathFillStroke() {
  GfxPathFill();
  GfxPathStroke(Gfx().quality);
}

void GfxPathFillStrokeXf() {
  TransformPathInPlace(Gfx());
  GfxPathFillStroke();
}

void GfxPathFillOutsideStroke() {
  RasterState& s = Gfx();
  if (s.target && s.pathCount >= 2) {
    BuildSpans(s);
    const int32_t last = static_cast<int32_t>(s.heightPx) - 1;
    const int32_t width = static_cast<int32_t>(s.widthPx);
    for (int32_t r = 0; r <= last; ++r) {
      if (r <= s.minRow || r >= s.maxRow) {
        FillRun(s, static_cast<uint32_t>(r), 0, width - 1, s.outsideColour);
        continue;
      }
      const SpanRow& sp = s.spans[r];
      if (sp.right < sp.left) continue;
      FillRun(s, static_cast<uint32_t>(r), 0, sp.left >> 20, s.outsideColour);
      FillRun(s, static_cast<uint32_t>(r), std::min((sp.right >> 20) + 1, width - 1), width - 1,
              s.outsideColour);
    }
  }
  GfxPathStroke(1);
}

void GfxPathFillRuleXf(int evenOdd) {
  RasterState& s = Gfx();
  if (s.pathCount < 4) return;
  TransformPathInPlace(s);
  if (s.target) {
    uint32_t n = 0;
    for (int k = 0; k + 1 < s.pathCount; ++k) {
      ForEachEdgeRow(s, s.path[k], s.path[k + 1], [&](uint32_t r, int32_t x, bool up) {
        if (n < kCrossingCapacity)
          s.crossings[n++] = (up ? kCrossingUp : 0) | r << 16 | CrossingX(x);
      });
    }
    s.crossings[n] = kCrossingEnd;
    // The words 0..n share their storage with span rows 0 .. n / 2.
    if (s.spanRowsTracked) {
      s.spanDirtyFirst = 0;
      s.spanDirtyEnd = std::max(s.spanDirtyEnd, n / 2 + 1);
    }
    std::sort(s.crossings, s.crossings + n,
              [](uint32_t a, uint32_t b) { return (a & 0x7FFFFFFF) < (b & 0x7FFFFFFF); });
    // Crossings pair up within their own row only: a row with an odd count (an unclosed path)
    // must not shift the pairing of every row after it.
    uint32_t i = 0;
    while (i < n) {
      const uint32_t row = CrossingRow(s.crossings[i]);
      uint32_t j = i + 1;
      if (evenOdd) {
        if (j < n && CrossingRow(s.crossings[j]) == row) {
          FillBetweenCrossings(s, s.crossings[i], s.crossings[j]);
          i = j + 1;
        } else {
          i = j;
        }
        continue;
      }
      int sum = CrossingWinding(s.crossings[i]);
      while (j < n && CrossingRow(s.crossings[j]) == row) {
        sum += CrossingWinding(s.crossings[j]);
        if (sum == 0) break;
        ++j;
      }
      if (j < n && CrossingRow(s.crossings[j]) == row) {
        FillBetweenCrossings(s, s.crossings[i], s.crossings[j]);
        i = j + 1;
      } else {
        i = j;  // unbalanced span on this row: dropped
      }
    }
  }
  GfxPathStroke(0);
}

// The lateral deviation scale at the bottom of the screen and the vertical one on the right.
#include <cmath>

#include "draw_kit.h"
#include "layers.h"
#include "sn3308_display.h"

namespace {

// Offsets of 36 and 72 either side of the centre, 215, which gets its own larger ring. Both scales
// share them, one along x and the other along y.
const float kDots[4] = {143, 179, 251, 287};

float Clamp1(float v) {
  // NaN fails both comparisons and becomes 0, the centre; infinities are caught by the comparisons
  // and give -1 or 1.
  return v < -1.0f ? -1.0f : v > 1.0f ? 1.0f : (std::isfinite(v) ? v : 0.0f);
}

int32_t MarkerColour() { return CourseColour(); }

}  // namespace

// Each flag bit draws one part independently: 1 the dots, 2 the marker, 4 the red cross, 8 the
// letters. The cross comes last and so covers the marker.
void LateralScale(float value, uint32_t flags) {
  DrawLayer("LateralScale");
  if (flags & 1) {
    UseColour(kColourWhite);
    for (float x : kDots) RingOutline(x, 415, 4, false, true);
    RingOutline(215, 415, 7, false, true);
  }
  if (flags & 2) {
    UseColour(MarkerColour());
    // The sense is applied after the clamp, so a sense of -1 mirrors the marker: value 0.5 gives
    // 251 with sense 1 and 179 with -1.
    const float v = 215 + 72 * Clamp1(value) * g_sn3308.cdiSense;
    FillBox(v - 5.5f, 390, v + 5.5f, 424);
  }
  if (flags & 8) {
    TextStyleSet(18, true, kAlignLeft, true);
    TextAt(kColourWhite, 260, 396, "BC");
  }
  if (flags & 4) {
    UseColour(kColourRed);
    const GfxPoint a[4] = {{143, 407.5f}, {287, 419}, {287, 422.5f}, {143, 411}};
    const GfxPoint b[4] = {{143, 419}, {287, 407.5f}, {287, 411}, {143, 422.5f}};
    FillPolygon(a, 4, false);
    FillPolygon(b, 4, false);
  }
}

void VerticalScale(float value, uint32_t flags) {
  DrawLayer("VerticalScale");
  if (flags & 1) {
    UseColour(kColourWhite);
    for (float y : kDots) RingOutline(415, y, 4, false, true);
    RingOutline(415, 215, 7, false, true);
  }
  if (flags & 2) {
    UseColour(MarkerColour());
    // Screen y grows downwards, so a positive value moves the marker down: 0.5 gives 251.
    const float w = 215 + 72 * Clamp1(value);
    FillBox(390, w - 5.5f, 424, w + 5.5f);
  }
  if (flags & 4) {
    UseColour(kColourRed);
    const GfxPoint a[4] = {{407.5f, 143}, {411, 143}, {422.5f, 287}, {419, 287}};
    const GfxPoint b[4] = {{419, 143}, {422.5f, 143}, {411, 287}, {407.5f, 287}};
    FillPolygon(a, 4, false);
    FillPolygon(b, 4, false);
  }
}

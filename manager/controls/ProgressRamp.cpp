#include "ProgressRamp.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace progress_ramp {
namespace {

int Channel(Colour c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }

Colour Pack(int r, int g, int b) {
  return static_cast<Colour>(r) | (static_cast<Colour>(g) << 8) | (static_cast<Colour>(b) << 16);
}

// trunc(value) kept inside [0, width]: a position outside what the formula expects (a range
// with a negative or zero top) must not push a fill off the client area.
int ClampedTrunc(double value, int width) {
  if (!(value > 0)) return 0;  // also NaN
  if (value >= width) return width;
  return static_cast<int>(value);
}

// trunc(start + i * delta / steps) of one channel, in floating point as the ramp is laid out.
int Step(Colour start, int shift, int delta, int i, int steps) {
  return static_cast<int>(Channel(start, shift) + static_cast<double>(i) * delta / steps);
}

}  // namespace

Plan PlanBar(int lower, int upper, int position, int width, Colour start, Colour end, Colour back) {
  Plan plan;
  if (!(lower < position && position < upper) || width <= 0) return plan;
  plan.inRange = true;
  // The bar's length is position / upper of the width (not measured from lower); a range whose
  // top is 0 has no such length, and gets an empty bar rather than a division by zero.
  if (upper != 0) {
    plan.percent = static_cast<double>(position) * 100.0 / upper;
    plan.filledLength = ClampedTrunc(static_cast<double>(position) / upper * width, width);
  }

  const int dr = Channel(end, 0) - Channel(start, 0);
  const int dg = Channel(end, 8) - Channel(start, 8);
  const int db = Channel(end, 16) - Channel(start, 16);
  const int steps = std::max({std::abs(dr), std::abs(dg), std::abs(db)});
  int x = 0;
  if (steps == 0) {
    // One colour has no bands: the bar is the start colour over its own length.
    if (plan.filledLength > 0) plan.fills.push_back({0, plan.filledLength, start});
    x = plan.filledLength;
  } else {
    const double bandWidth = static_cast<double>(width) / steps;
    for (int i = 0; i < steps; ++i) {
      const int left = ClampedTrunc(i * bandWidth, width);
      const int right = ClampedTrunc((i + 1) * bandWidth, width);
      const Colour c = Pack(Step(start, 0, dr, i, steps), Step(start, 8, dg, i, steps),
                            Step(start, 16, db, i, steps));
      if (right > left) plan.fills.push_back({left, right, c});
      x = right;
      if (plan.filledLength < right) break;
    }
  }
  // The rest of the client area (also the last column a rounded-down band edge leaves).
  if (x < width) plan.fills.push_back({x, width, back});
  return plan;
}

}  // namespace progress_ramp

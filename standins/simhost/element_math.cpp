/*
 * Turns gauge values into what is drawn. CalibrateNonlinearity has to run on a table before
 * NeedleDegrees reads it, because the interpolation uses the degrees stored there; IconIndex
 * stands apart, and none of them keeps state between calls.
 */
#include "element_math.h"

#include <cmath>

namespace simhost {

static const double kPi = 3.14159265358979323846;

void CalibrateNonlinearity(NONLINEARITY* table, unsigned size, PIXPOINT reference) {
  for (unsigned i = 0; table && i < size; ++i) {
    const double dx = table[i].pt.x - reference.x, dy = table[i].pt.y - reference.y;
    table[i].degrees = (dx == 0 && dy == 0) ? 0.0 : std::atan2(dy, dx) * 180.0 / kPi;
  }
}

double NeedleDegrees(const NONLINEARITY* table, unsigned size, double value) {
  if (!table || size == 0) return value;
  if (size == 1 || std::isnan(value)) return table[0].degrees;
  const bool rising = table[size - 1].value >= table[0].value;
  auto before = [&](double a, double b) { return rising ? a <= b : a >= b; };
  if (before(value, table[0].value)) return table[0].degrees;
  if (before(table[size - 1].value, value)) return table[size - 1].degrees;
  for (unsigned i = 0; i + 1 < size; ++i) {
    const NONLINEARITY& a = table[i];
    const NONLINEARITY& b = table[i + 1];
    // The clamps above leave value strictly between the end entries, so the first b that reaches
    // it closes the segment, whether the table rises or falls.
    if (!before(value, b.value)) continue;
    const double span = b.value - a.value;
    const double t = span == 0 ? 0.0 : (value - a.value) / span;
    // Angles of 170 and -170 differ by -340, which becomes 20, so halfway between them the needle
    // stands at 180, not 0.
    double step = b.degrees - a.degrees;
    while (step > 180) step -= 360;
    while (step < -180) step += 360;
    return a.degrees + t * step;
  }
  return table[size - 1].degrees;
}

int IconIndex(int switch_type, double value, double scale, int offset, int num_icons) {
  if (std::isnan(value)) return -1;
  double index = value;
  if (switch_type == ICON_SWITCH_TYPE_SET_CUR_USING_RANGE ||
      switch_type == ICON_SWITCH_TYPE_STEP_TO_USING_RANGE)
    index = (value - offset) * (scale == 0 ? 1.0 : scale);
  // Tested before truncation, so -0.5 is refused instead of becoming icon 0.
  if (index < 0 || index >= num_icons) return -1;
  return int(index);
}

}  // namespace simhost

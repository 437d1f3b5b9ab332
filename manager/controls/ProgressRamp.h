// What the text progress bar paints, worked out without a device context: the colour bands of
// its ramp up to the band that holds the bar's end, then the background. The ramp is laid over
// the whole client width, so a short bar shows only the start of the ramp.
#pragma once

#include <cstdint>
#include <vector>

namespace progress_ramp {

typedef uint32_t Colour;  // 0x00BBGGRR, as a COLORREF

struct Fill {
  int left, right;  // x from left up to (not including) right
  Colour colour;
};

struct Plan {
  bool inRange = false;     // lower < position < upper; otherwise only the button face
  std::vector<Fill> fills;  // left to right, covering the whole client width when inRange
  int filledLength = 0;     // the bar's length in pixels
  double percent = 0;       // position * 100 / upper, for the optional text
};

// The bands (and the background after them) for a client area `width` pixels wide.
Plan PlanBar(int lower, int upper, int position, int width, Colour start, Colour end, Colour back);

}  // namespace progress_ramp

// Nine-grid drawing of one image of a strip, worked out without a device context: which part
// of the source goes where. Corners are copied at their size, edges and middle stretched.
#pragma once

#include <vector>

#include "CaptionLayout.h"

namespace nine_grid {

using caption_layout::Rect;

struct Margins {
  int left = 0, right = 0, top = 0, bottom = 0;
};

struct Piece {
  Rect source, dest;
  bool stretched;  // false: a corner, copied unscaled
};

// Image `index` of `count` equal slices of a strip `stripWidth` x `stripHeight`, side by side
// (horizontal) or stacked.
Rect Slice(int stripWidth, int stripHeight, int count, bool horizontal, int index);

// The pieces that draw `source` into `dest` with sizing margins m. None when dest is narrower
// than left + right or lower than top + bottom. A dest narrower than twice the side margins
// gives the surplus to the sides (left the smaller half) so that no middle column remains;
// likewise vertically. Pieces of no area are left out.
std::vector<Piece> Pieces(const Rect& source, const Rect& dest, Margins m);

}  // namespace nine_grid

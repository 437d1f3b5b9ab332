/*
 * Works out rectangles for drawing from bitmap strips: Slice cuts a strip into equal parts, and
 * Pieces pairs up to nine source and destination parts so that the corners keep their size while
 * edges and centre stretch. Nothing is drawn here.
 */
#include "NineGrid.h"

namespace nine_grid {

Rect Slice(int stripWidth, int stripHeight, int count, bool horizontal, int index) {
  if (count <= 0) return Rect();
  if (horizontal) {
    // Pixels left over by the division go unused: 100 / 3 gives 33, so index 2 covers 66..99.
    const int w = stripWidth / count;
    return {index * w, 0, index * w + w, stripHeight};
  }
  const int h = stripHeight / count;
  return {0, index * h, stripWidth, index * h + h};
}

namespace {

// Widens both margins over the whole extent when it is smaller than twice their sum.
void SpreadSurplus(int extent, int* first, int* second) {
  const int sum = *first + *second;
  if (extent >= 2 * sum) return;
  // Extent 25 with margins 10 and 10 leaves 5, making them 12 and 13 with no centre; from 40 on
  // they stay as they are. The caller has ruled out an extent below the sum.
  const int surplus = extent - sum;
  *first += surplus / 2;
  *second += surplus - surplus / 2;
}

}  // namespace

std::vector<Piece> Pieces(const Rect& source, const Rect& dest, Margins m) {
  std::vector<Piece> pieces;
  const int dw = dest.Width(), dh = dest.Height();
  if (dw < m.left + m.right || dh < m.top + m.bottom) return pieces;
  SpreadSurplus(dw, &m.left, &m.right);
  SpreadSurplus(dh, &m.top, &m.bottom);
  // Column and row edges in the source and in the destination.
  const int sx[4] = {source.left, source.left + m.left, source.right - m.right, source.right};
  const int sy[4] = {source.top, source.top + m.top, source.bottom - m.bottom, source.bottom};
  const int dx[4] = {dest.left, dest.left + m.left, dest.right - m.right, dest.right};
  const int dy[4] = {dest.top, dest.top + m.top, dest.bottom - m.bottom, dest.bottom};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      Piece p;
      p.source = {sx[col], sy[row], sx[col + 1], sy[row + 1]};
      p.dest = {dx[col], dy[row], dx[col + 1], dy[row + 1]};
      p.stretched = row == 1 || col == 1;
      if (p.dest.Empty() || p.source.Empty()) continue;
      pieces.push_back(p);
    }
  return pieces;
}

}  // namespace nine_grid

/*
 * Finds the first CHILD row of a MOUSERECT table that holds a point and accepts the given flags,
 * using a stack of parent origins and inherited tooltips.
 */
#include "mouse_rows.h"

#include <vector>

namespace simhost {

bool HitTest(const MOUSERECT* table, int x, int y, FLAGS32 flags, MouseHit* hit, int max_rows) {
  if (!table) return false;
  struct Level {
    int ox, oy;
    const MOUSERECT* tooltip;
  };
  // This base level stays on the stack for the whole walk, so back() always has an element.
  std::vector<Level> levels{{0, 0, nullptr}};
  for (int i = 0; i < max_rows; ++i) {
    const MOUSERECT& row = table[i];
    switch (row.rect_type) {
      case MOUSE_RECT_EOL:
        return false;
      case MOUSE_RECT_PARENT:
        // A nested parent adds its offset to the outer one: 10,20 and then 3,4 gives the origin
        // 13,24.
        levels.push_back({levels.back().ox + row.relative_box.x,
                          levels.back().oy + row.relative_box.y, levels.back().tooltip});
        break;
      case MOUSE_RECT_END_PARENT:
        if (levels.size() > 1) levels.pop_back();
        break;
      case MOUSE_RECT_USER:
        levels.back().tooltip = &row;
        break;
      case MOUSE_RECT_CHILD: {
        const PIXBOX b{levels.back().ox + row.relative_box.x, levels.back().oy + row.relative_box.y,
                       row.relative_box.size_x, row.relative_box.size_y};
        // Left and top edges belong to the box, right and bottom ones do not, so adjoining areas
        // share no pixel.
        const bool inside = x >= b.x && y >= b.y && x < b.x + b.size_x && y < b.y + b.size_y;
        const bool wanted = flags == 0 || (FLAGS32(row.mouse_flags) & flags) != 0;
        if (inside && wanted) {
          // The result is written only on a hit; after false the caller's MouseHit is as it was.
          hit->row = &row;
          hit->box = b;
          hit->tooltip = levels.back().tooltip;
          return true;
        }
        break;
      }
      default:
        break;  // unknown row kinds are skipped
    }
  }
  return false;
}

}  // namespace simhost

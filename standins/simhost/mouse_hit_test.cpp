/*
 * Finds the row of a MOUSERECT table that lies under a point, and the tooltip row that speaks
 * there. Both walks keep a stack with one level per open PARENT row, which carries the origin and
 * the tooltip in effect down to nested rows. TooltipAt asks HitTest first and walks the table a
 * second time only if that yields no tooltip.
 */
#include "mouse_hit_test.h"

#include <set>
#include <vector>

namespace simhost {

bool HitTest(const MOUSERECT* table, int x, int y, FLAGS32 flags, MouseHit* hit, int max_rows) {
  if (!table) return false;
  struct Level {
    int ox, oy;
    const MOUSERECT* tooltip;
  };
  // The bottom level stands for the gauge itself and is never popped, so back() is valid even with
  // surplus END_PARENT rows.
  std::vector<Level> levels{{0, 0, nullptr}};
  for (int i = 0; i < max_rows; ++i) {
    const MOUSERECT& row = table[i];
    switch (row.rect_type) {
      case MOUSE_RECT_EOL:
        return false;
      case MOUSE_RECT_PARENT:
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
        // Only the parents' origins count here, not their sizes. A parent at 10,20 with a child at
        // 5,5 of size 30 x 10 gives x from 15 to 44 and y from 25 to 34.
        const PIXBOX b{levels.back().ox + row.relative_box.x, levels.back().oy + row.relative_box.y,
                       row.relative_box.size_x, row.relative_box.size_y};
        const bool inside = x >= b.x && y >= b.y && x < b.x + b.size_x && y < b.y + b.size_y;
        const bool wanted = flags == 0 || (FLAGS32(row.mouse_flags) & flags) != 0;
        if (inside && wanted) {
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

const MOUSERECT* TooltipAt(const MOUSERECT* table, int x, int y, int max_rows) {
  if (!table) return nullptr;
  MouseHit hit;
  // Flags 0 accept a child whatever its mouse flags. A child without a tooltip falls through to
  // the search by parent.
  if (HitTest(table, x, y, 0, &hit, max_rows) && hit.tooltip) return hit.tooltip;
  struct Level {
    PIXBOX box;
    bool holds;                              // the point lies in this parent's box
    const MOUSERECT* tooltip;                // in effect (inherited by nested parents)
    std::vector<const MOUSERECT*> own_tips;  // tooltip rows directly in this parent
  };
  // The bottom level holds no point, so tooltip rows outside all parents are not found by this
  // second walk.
  std::vector<Level> levels{{PIXBOX{0, 0, 0, 0}, false, nullptr, {}}};
  std::set<const MOUSERECT*> speaking;  // tooltip rows that speak for some CHILD row
  // Must run only once all rows of the parent have been seen, since a later CHILD row can still
  // make a tooltip row a speaking one.
  auto close = [&](const Level& level) -> const MOUSERECT* {
    if (!level.holds) return nullptr;
    for (const MOUSERECT* tip : level.own_tips)
      if (!speaking.count(tip)) return tip;
    return nullptr;
  };
  for (int i = 0; i < max_rows; ++i) {
    const MOUSERECT& row = table[i];
    switch (row.rect_type) {
      case MOUSE_RECT_EOL:
        // Parents left open at the end close here, innermost first.
        while (levels.size() > 1) {
          if (const MOUSERECT* tip = close(levels.back())) return tip;
          levels.pop_back();
        }
        return nullptr;
      case MOUSE_RECT_PARENT: {
        // Valid only until push_back, which may move the levels.
        const Level& outer = levels.back();
        const PIXBOX b{outer.box.x + row.relative_box.x, outer.box.y + row.relative_box.y,
                       row.relative_box.size_x, row.relative_box.size_y};
        // Needed because the inside test can never succeed for a box of size 0 x 0.
        const bool whole = b.size_x == 0 && b.size_y == 0;
        const bool inside = x >= b.x && y >= b.y && x < b.x + b.size_x && y < b.y + b.size_y;
        levels.push_back({b, whole || inside, outer.tooltip, {}});
        break;
      }
      case MOUSE_RECT_END_PARENT:
        if (levels.size() > 1) {
          if (const MOUSERECT* tip = close(levels.back())) return tip;
          levels.pop_back();
        }
        break;
      case MOUSE_RECT_USER:
        levels.back().tooltip = &row;
        levels.back().own_tips.push_back(&row);
        break;
      case MOUSE_RECT_CHILD:
        // The tooltip may be inherited, so a child in a nested parent also marks the outer
        // parent's row.
        if (levels.back().tooltip) speaking.insert(levels.back().tooltip);
        break;
      default:
        break;
    }
  }
  return nullptr;
}

}  // namespace simhost

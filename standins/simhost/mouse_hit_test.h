// Walking a gauge's MOUSERECT table: which row a point hits, and which tooltip row speaks for
// it. Pure functions over the gauge's static table (no Win32).
#pragma once

#include "gauge_host/host_abi.h"

namespace simhost {

struct MouseHit {
  const MOUSERECT* row = nullptr;      // the CHILD row hit
  PIXBOX box{};                        // its box in gauge pixels (parent offsets applied)
  const MOUSERECT* tooltip = nullptr;  // the tooltip (USER) row in effect for it, if any
};

// Walks PARENT / CHILD / END_PARENT / USER rows up to EOL (or `max_rows`, against tables that
// lack an end). A child's box is relative to the box origin of the PARENT rows around it.
// The first CHILD row in table order whose box contains (x, y) and whose flags include any of
// `flags` wins (flags 0: any row containing the point) -- the simplest reading of the host.
// A tooltip row applies to the CHILD rows after it, up to the next tooltip row or the end of
// the parent it sits in (a nested parent inherits it).
bool HitTest(const MOUSERECT* table, int x, int y, FLAGS32 flags, MouseHit* hit,
             int max_rows = 4096);

// The tooltip row shown at (x, y): the one in effect for the CHILD row there (HitTest); else
// the first tooltip row that speaks for no CHILD row (a tooltip for its parent's whole area)
// of the innermost PARENT whose box holds the point. A parent box of size 0 x 0 (the list
// start of a table without areas) holds every point. nullptr when none.
const MOUSERECT* TooltipAt(const MOUSERECT* table, int x, int y, int max_rows = 4096);

}  // namespace simhost

// Walking a gauge's MOUSERECT table: which row a point hits, and which tooltip row speaks for
// it. Pure functions over the gauge's static table (no Win32).
#pragma once

#include "host_abi.h"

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

}  // namespace simhost

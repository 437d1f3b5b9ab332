// How element values become what is drawn: needle angles through the nonlinearity table and
// icon indices through the switch type. Pure functions (no Win32).
#pragma once

#include "gauge_host/host_abi.h"

namespace simhost {

// Fills each entry's `degrees` with the angle of its point about `reference` (the needle's
// pivot on the background): 0 points right, angles grow clockwise on screen (y down), as the
// needle bitmap itself is drawn pointing right from its `ofs` pivot.
void CalibrateNonlinearity(NONLINEARITY* table, unsigned size, PIXPOINT reference);

// The needle angle in degrees for `value`: linear between the two calibration entries around
// it (entries may run up or down in value), clamped to the first/last entry. The step between
// two entries takes the shorter way round. Without a table the value is the angle itself.
double NeedleDegrees(const NONLINEARITY* table, unsigned size, double value);

// The icon to show for `value`, or -1 when it is outside 0..num_icons-1 (nothing is drawn).
// SET_CUR_ICON / STEP_TO: the value truncated; the *_USING_RANGE types: (value - offset) *
// scale truncated (scale 0 counts as 1).
int IconIndex(int switch_type, double value, double scale, int offset, int num_icons);

}  // namespace simhost

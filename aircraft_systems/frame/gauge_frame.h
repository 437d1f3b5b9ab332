// What the library's gauges share: the gauge kit and the bitmaps several gauges use.
#pragma once

#include "gauge_host/gauge_kit.h"

// Bitmaps shared by several gauges.
enum : ID {
  kTransparentBitmap = 5120,  // KEYBOARD and the click-spots: nothing visible
};

// Every header carries the shared element routines (element_routines.h); they act on the
// element list of the first gauge of Linkage (ASI).

// The library's exports. The shared element routines act on the first header's (FUELSYS's)
// element list.
#include "fuel_gauges.h"

GAUGE_LIBRARY(&gauge_FUELSYS, &gauge_FUELSLCT)

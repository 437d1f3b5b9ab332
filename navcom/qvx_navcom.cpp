// qvx_navcom.gau: the GPS/NAV/COM front end and radio gauges on the avionics framework.
// The GNS530, GTX327 and GMA340 headers join this list (and the count) as they are built.
#include "dev_select_switch.h"
#include "gauge_module.h"

AVIONICS_GAUGE_LIBRARY(2, &g_devSelectSwitchHeader, &g_wiclGaugeHeader)

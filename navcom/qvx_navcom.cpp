// qvx_navcom.gau: the GPS/NAV/COM front end and radio gauges on the avionics framework.
// The GNS530, GTX327 and GMA340 headers join this list as they are built.
#include "dev_select_switch.h"
#include "gauge_module.h"

GAUGE_LIBRARY(&gauge_DEV_SELECT_SWITCH, &gauge_WICL)

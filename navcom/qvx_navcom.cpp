// qvx_navcom.gau: the GPS/NAV/COM front end and radio gauges on the avionics framework.
// The GTX327 and GMA340 headers join this list as they are built.
#include "dev_select_switch.h"
#include "gauge_module.h"
#include "gns530_unit.h"

GAUGE_LIBRARY(&gauge_DEV_SELECT_SWITCH, &gauge_GNS530, &gauge_WICL)

// qvx_navcom.gau: the GPS/NAV/COM front end and radio gauges on the avionics framework.
#include "dev_select_switch.h"
#include "gauge_module.h"
#include "gma340_gauge.h"
#include "gns530_unit.h"
#include "gtx327_gauge.h"

GAUGE_LIBRARY(&gauge_DEV_SELECT_SWITCH, &gauge_GNS530, &gauge_GTX327, &gauge_GMA340, &gauge_WICL)

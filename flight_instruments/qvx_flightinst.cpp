// qvx_flightinst.gau: the electromechanical flight instruments on the avionics framework.
// The KI525 and KA51 headers join this list (and the count) as they are built:
//   AVIONICS_GAUGE_LIBRARY(4, &g_ki256Header, &g_ki525Header, &g_ka51Header, &g_wiclGaugeHeader)
#include "gauge_module.h"
#include "ki256_gauge.h"

AVIONICS_GAUGE_LIBRARY(2, &g_ki256Header, &g_wiclGaugeHeader)

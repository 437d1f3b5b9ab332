// qvx_flightinst.gau: the electromechanical flight instruments on the avionics framework.
// The KI525 header joins this list (and the count) when it is built:
//   AVIONICS_GAUGE_LIBRARY(4, &g_ki256Header, &g_ki525Header, &g_ka51Header, &g_wiclGaugeHeader)
#include "gauge_module.h"
#include "ka51_gauge.h"
#include "ki256_gauge.h"

AVIONICS_GAUGE_LIBRARY(3, &g_ki256Header, &g_ka51Header, &g_wiclGaugeHeader)

// qvx_flightinst.gau: the electromechanical flight instruments on the avionics framework.
#include "gauge_module.h"
#include "ka51_gauge.h"
#include "ki256_gauge.h"
#include "ki525_gauge.h"

GAUGE_LIBRARY(&gauge_KI256, &gauge_KI525, &gauge_KA51, &gauge_WICL)

// What every avionics gauge library shares: the gauge kit (gauge_host/gauge_kit.h: GAUGE_HEADER,
// GAUGE_LIBRARY, builders, guards) and the framework's own gauge, WICL. A library's main source
// file ends with
//   GAUGE_LIBRARY(&gauge_SN3308, &gauge_DIMMER, &gauge_WICL)
// and its CMake target is made with qvx_avionics_gauge_dll (which adds WICL's art).
#pragma once

#include "gauge_host/gauge_kit.h"


// The framework's own gauge: a button that closes the panel window named by its parameter.
extern GAUGEHDR gauge_WICL;

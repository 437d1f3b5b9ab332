// qvx_flightinst with one more gauge, FLIGHTPROBE, whose connect publishes a FlightProbe.
#include "flight_probe.h"

#include "ka51_gauge.h"
#include "ki256_gauge.h"
#include "probe_gauge.h"

namespace {
FlightProbe g_probe = {0, ""};
}  // namespace

AVIONICS_TEST_PROBE_GAUGE(g_probeHeader, "FLIGHTPROBE", g_probe, FLIGHT_PROBE_NAME)

AVIONICS_GAUGE_LIBRARY(4, &g_ki256Header, &g_ka51Header, &g_wiclGaugeHeader, &g_probeHeader)

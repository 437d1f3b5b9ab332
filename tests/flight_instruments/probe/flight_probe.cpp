// qvx_flightinst with one more gauge, FLIGHTPROBE, whose connect publishes a FlightProbe.
#include "flight_probe.h"

#include "ka51_gauge.h"
#include "ki256_gauge.h"
#include "ki525_gauge.h"
#include "probe_gauge.h"

namespace {
FlightProbe g_probe = {0, ""};
}  // namespace

AVIONICS_TEST_PROBE_GAUGE(FLIGHTPROBE, g_probe, FLIGHT_PROBE_NAME);

GAUGE_LIBRARY(&gauge_KI256, &gauge_KI525, &gauge_KA51, &gauge_WICL, &gauge_FLIGHTPROBE)

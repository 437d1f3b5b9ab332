// qvx_navcom with one more gauge, NAVCOMPROBE, whose connect publishes a NavcomProbe.
#include "navcom_probe.h"

#include "avionics_power.h"
#include "dev_select_switch.h"
#include "probe_gauge.h"

namespace {
NavcomProbe g_probe = {&g_gns530AvionicsPower, 0, ""};
}  // namespace

AVIONICS_TEST_PROBE_GAUGE(NAVCOMPROBE, g_probe, NAVCOM_PROBE_NAME);

GAUGE_LIBRARY(&gauge_DEV_SELECT_SWITCH, &gauge_WICL, &gauge_NAVCOMPROBE)

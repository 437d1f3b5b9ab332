// qvx_navcom with one more gauge, NAVCOMPROBE, whose connect publishes a NavcomProbe.
#include "navcom_probe.h"

#include "avionics_power.h"
#include "clock.h"
#include "dev_select_switch.h"
#include "gns530_state.h"
#include "gma340_gauge.h"
#include "gns530_unit.h"
#include "gtx327_gauge.h"
#include "probe_gauge.h"

namespace {
// nowMs starts at 1000 and stands still until a test changes it.
NavcomProbe g_probe = {&g_gns530AvionicsPower, 0, "", 1000, &g_gns};

uint32_t ProbeClock() { return g_probe.nowMs; }
struct DrivenClockFromLoad {
  // Runs during static initialisation, after g_probe above is set up, so the clock already follows
  // nowMs before a gauge connects.
  DrivenClockFromLoad() { SetClockSource(ProbeClock); }
} g_drivenClock;
}  // namespace

AVIONICS_TEST_PROBE_GAUGE(NAVCOMPROBE, g_probe, NAVCOM_PROBE_NAME);

GAUGE_LIBRARY(&gauge_DEV_SELECT_SWITCH, &gauge_GNS530, &gauge_GTX327, &gauge_GMA340, &gauge_WICL,
              &gauge_NAVCOMPROBE)

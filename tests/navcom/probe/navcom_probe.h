// What the probe build of qvx_navcom (qvx_navcom_probe.gau) publishes under the panel variable
// NAVCOM_PROBE_NAME (register_var_by_name) so tests can drive the library from outside: the
// GNS530's avionics power as the library's other gauges see it, the warning boxes the library
// showed (recorded, never shown), the library's millisecond clock (driven by the test from the
// library's load on) and the GNS530's state.
#pragma once

#include <cstdint>

#define NAVCOM_PROBE_NAME "QVX_NAVCOM_PROBE"

struct Gns530Unit;

struct NavcomProbe {
  double* avionicsPower;
  int32_t boxes;
  char lastBox[256];
  uint32_t nowMs;  // the library's clock
  Gns530Unit* gns;
};

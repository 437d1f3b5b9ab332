// What the probe build of qvx_navcom (qvx_navcom_probe.gau) publishes under the panel variable
// NAVCOM_PROBE_NAME (register_var_by_name) so tests can drive the library from outside: the
// GNS530's avionics power, which no gauge of the library sets yet, and the warning boxes the
// library showed (recorded, never shown).
#pragma once

#include <cstdint>

#define NAVCOM_PROBE_NAME "QVX_NAVCOM_PROBE"

struct NavcomProbe {
  double* avionicsPower;
  int32_t boxes;
  char lastBox[128];
};

// What the autopilot's mode controller shares with the other gauges.
#pragma once

#include "gauge_host/host_abi.h"

// The KFC225's deviation from the selected altitude as its last pre-update took it: feet,
// indicated minus selected (0 until the controller has run). The encoding altimeter's alert
// lamp follows it.
FLOAT64 Kfc225Deviation();

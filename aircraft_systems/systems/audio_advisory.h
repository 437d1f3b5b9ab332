// The audio advisory switch (AAS): 1.0 enables the gear, decision-height and altitude callouts;
// 1.0 at every module load.
#pragma once

#include "gauge_host/host_abi.h"

extern FLOAT64 g_audioAdvisoryOn;

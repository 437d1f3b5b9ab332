// Connect steps the gauges of qvx_flightinst share.
#pragma once

#include "host_abi.h"

// Binds count token records to the given host token ids.
void FlightBindTokens(MODULE_VAR* vars, const GAUGE_TOKEN* ids, int count);
// With the service module bound: a key client that only drains (this library binds no keys).
// A second connect replaces the first client rather than leaking it.
void FlightOpenKeyClient(int* client);

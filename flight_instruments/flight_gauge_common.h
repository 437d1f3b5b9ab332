// Connect steps the gauges of qvx_flightinst share.
#pragma once

#include "gauge_host/host_abi.h"

struct SharedSystemsBlock;

// With the service module bound: a key client that only drains (this library binds no keys).
// A second connect replaces the first client rather than leaking it.
void FlightOpenKeyClient(int* client);
// The aircraft's SharedSystemsBlock, looked up by name; null when no aircraft library
// published it.
SharedSystemsBlock* FlightFindSharedBlock();

// The host tokens the GNS530 reads, each bound once at connect and refreshed right before every
// read (the kit's token records).
#pragma once

#include "gauge_host/host_abi.h"

// Binds every token of the unit (the data feed's module variables among them).
void Gns530BindTokens();
// Refreshes the token and returns its float64 value (0.0 before the bind).
FLOAT64 Gns530Token(GAUGE_TOKEN token);
// The same for a token whose value field holds a 32-bit integer (frequencies, codes).
SINT32 Gns530TokenInt(GAUGE_TOKEN token);
// Binds and reads a token afresh (the fuel totals read their tokens so).
FLOAT64 Gns530TokenFresh(GAUGE_TOKEN token);

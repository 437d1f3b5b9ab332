// Panel window idents by name and walks along a gauge's element chain (host records only, no
// Win32).
#pragma once

#include "gauge_host/host_abi.h"

// -1 for a null or empty name; the host's ident of a known panel window name (any case);
// otherwise the decimal number the text starts with (0 when none).
int PanelIdentFromName(const char* name);

// Follows the first next-element link n times; null when the chain ends first.
PELEMENT_HEADER ElementGetNth(PELEMENT_HEADER element, int n);
// Clear / set the hidden flag of the elements at positions from..to along the chain (after
// skipping `from` links). Both return the last element touched (or reached, when the chain ends
// while skipping).
PELEMENT_HEADER ElementsShowRange(PELEMENT_HEADER element, int from, int to);
PELEMENT_HEADER ElementsHideRange(PELEMENT_HEADER element, int from, int to);

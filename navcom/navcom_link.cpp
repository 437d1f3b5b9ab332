/*
 * Hands out the block pointer held in the GNS530's state, read afresh on each call.
 */
#include "navcom_link.h"

#include "gns530_state.h"

const SharedSystemsBlock* NavcomSharedBlock() { return g_gns.sharedBlock; }

// What the GTX327 and GMA340 take from the GNS530 of the same library: the shared systems block
// pointer its connect looks up (null while no GNS530 is connected: both stay unpowered).
#pragma once

struct SharedSystemsBlock;

const SharedSystemsBlock* NavcomSharedBlock();

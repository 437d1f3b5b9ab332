// The connect preamble that the GNS530, GTX327 and GMA340 of qvx_navcom share: the panel ident
// from the extra data, the gauge type's registry reset, the sound device at full master volume,
// the host variable groups (the standard group without token 882), and the audio-selection
// tokens read as integers for the GMA340.
#pragma once

#include "gauge_host/host_abi.h"
#include "instance_registry.h"

enum { kNavcomAudioTokenCount = 9 };
// Tokens 354, 874, 875, 877, 878, 876, 881, 879, 880, in this order.
extern const GAUGE_TOKEN kNavcomAudioTokens[kNavcomAudioTokenCount];
extern int g_navcomAudioSelection[kNavcomAudioTokenCount];

void NavcomConnectPreamble(PGAUGEHDR gauge, UINT32 extra, GaugeInstanceRegistry* registry);

// The aircraft's shared systems block as the GNS530's connect found it (null before, without
// the aircraft library, and after the GNS530's disconnect). The library's other gauges read
// this pointer; they never look the block up themselves.
struct SharedSystemsBlock;
SharedSystemsBlock* NavcomSharedBlock();

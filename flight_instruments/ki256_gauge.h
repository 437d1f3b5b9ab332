// The KI256 flight command indicator gauge of qvx_flightinst: attitude sphere, flight-director
// command bars and the decision-height lamp and knob.
#pragma once

#include "gauge_host/host_abi.h"

enum : unsigned {
  kKi256BackgroundBitmap = 4352,
  kKi256FaceBitmap = 4362,
  kKi256OverlayBitmap = 4368,
  kKi256DhLampBitmap = 4373,
  kKi256CoverBitmap = 5632,
  kKi256DhStep = 10,  // the value sent with the host's decision-height events
};

extern GAUGEHDR gauge_KI256;

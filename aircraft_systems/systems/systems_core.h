// The KEYBOARD gauge's callback: the aircraft's central logic, run on every service call the
// host makes to that (invisible) gauge.
#pragma once

#include "gauge_host/host_abi.h"

// Acts on pre-install (2), pre-update (6), pre-draw (10), pre-kill (12) and connect (14);
// every other service code is ignored.
// (KEYBOARD's header hands the host its guarded adapter, gauge_kit.h.)
void SystemsCore(PGAUGEHDR gauge, SINT32 service, UINT32 extra);

// The KEYBOARD pre-update steps, in order.
void SystemsPreUpdate();

// While the main panel (window 0) shows, closes whichever of windows 37, 38 and 39 is open.
void CloseSubPanels();

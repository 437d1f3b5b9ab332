// Load-time options, the cold-and-dark start and the preflight interlocks: the KEYBOARD
// pre-install step and five of its pre-update steps.
#pragma once

#include "host_abi.h"

// Pre-install: the options file, the wave player (resources looked up in `resourceModule`, the
// pre-install's extra value), the cockpit sounds and the load-time snapshot.
void LoadAircraftOptions(UINT32 resourceModule);

// Pre-update steps, in the order SystemsCore calls them.
void ColdAndDarkStart();
void UpdateViewModelOptions();
void BlinkPulse();
void LeverFollow();
void PreflightInterlocks();

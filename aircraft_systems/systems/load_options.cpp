#include "systems/load_options.h"

#include "systems/cockpit_sounds.h"

// The options file, cold-and-dark start and the interlocks are not built yet: those steps leave
// the aircraft as it is. The cockpit sounds load in their place in the load-time order.
void LoadAircraftOptions(UINT32 resourceModule) { LoadCockpitSounds(resourceModule); }

void ColdAndDarkStart() {}

void UpdateViewModelOptions() {}

void BlinkPulse() {}

void LeverFollow() {}

void PreflightInterlocks() {}

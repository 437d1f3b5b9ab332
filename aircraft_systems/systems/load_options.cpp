#include "systems/load_options.h"

#include "systems/cockpit_sounds.h"
#include "systems/switch_mirroring.h"

// The options file, cold-and-dark start and the interlocks are not built yet: those steps leave
// the aircraft as it is. The cockpit sounds load and the host switches are snapshot in their
// places in the load-time order, so switches already on at load give no click.
void LoadAircraftOptions(UINT32 resourceModule) {
  LoadCockpitSounds(resourceModule);
  TakeHostSwitchSnapshot();
}

void ColdAndDarkStart() {}

void UpdateViewModelOptions() {}

void BlinkPulse() {}

void LeverFollow() {}

void PreflightInterlocks() {}

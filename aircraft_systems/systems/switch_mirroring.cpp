#include "systems/switch_mirroring.h"

CabinSwitchState g_cabinSwitches = {};

// The mirroring and the host switch clicks are not built yet: both steps leave everything as
// it is.
void SyncSwitchMirrors() {}

void HostSwitchClicks() {}

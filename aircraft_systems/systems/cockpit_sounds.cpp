#include "systems/cockpit_sounds.h"

// No sound is loaded yet, so there is nothing to release.
void ReleaseCockpitSounds() {}

// qvx_flightinst plays no sounds: its sound set has no entries, so opening only marks the set
// open and closing only closes the sound device that the gauges open in their connect call.
#pragma once

#include <windows.h>

// Pre-install.
void FlightSoundSetOpen(HMODULE module);
// Disconnect: when the set is open, closes the device and marks the set closed.
void FlightSoundSetClose();

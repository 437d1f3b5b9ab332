// The cockpit sounds: loaded at the KEYBOARD pre-install, released at its pre-kill.
#pragma once

// Stops and releases every loaded sound, then the sound device.
void ReleaseCockpitSounds();

/*
 * Opens and closes sound set 0, defined with no entries.
 */
#include "flight_sounds.h"

#include "sound.h"

void FlightSoundSetOpen(HMODULE module) {
  SoundSetDefine(nullptr, 0);
  SoundSetOpen(0, module);
}

void FlightSoundSetClose() { SoundSetClose(0); }

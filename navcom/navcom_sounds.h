// The library's sound table (WAVE resources of qvx_navcom). The library's ApplySoundVolumes hook
// is defined here.
#pragma once

#include <windows.h>

enum NavcomSound {
  kNavcomSoundClick = 0,         // WAVE 30469
  kNavcomSoundOuterKnob = 1,     // WAVE 30470
  kNavcomSoundDatabase = 2,      // WAVE 30480
  kNavcomSoundNavDevice = 3,     // WAVE 30485, also the GMA340's click
  kNavcomSoundInnerMarker = 4,   // WAVE 28672
  kNavcomSoundOuterMarker = 5,   // WAVE 28673
  kNavcomSoundMiddleMarker = 6,  // WAVE 28674
};

// Quieter than the other sounds by this much (hundredths of a decibel).
enum { kNavDeviceSoundVolume = -2000 };

// Names the seven resources in entry order; call before the first SoundSetOpen.
void NavcomSoundSetDefine();
// Stops the entry (when playing) and plays it once from the start; nothing when not loaded.
void NavcomSoundRestart(int entry);

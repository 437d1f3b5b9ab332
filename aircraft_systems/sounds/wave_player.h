// The library's sound player: one DirectSound 8 device and one static buffer per loaded WAVE.
// A sound is the buffer itself behind an opaque pointer; null means "not loaded", and every
// operation does nothing on null, so a missing file never stops a gauge.
#pragma once

#include <windows.h>

struct WaveSound;

enum { kWavePlayOnce = 0, kWavePlayLooped = 1 };
enum { kWaveVolumeSilent = -10000, kWaveVolumeFull = 0 };  // hundredths of a decibel

// Keeps `resourceModule` (where raw-data resources are looked up) and opens the default device
// at normal cooperative level for the window active now. Without a device nothing loads.
int WavePlayerInit(HMODULE resourceModule);
// Releases the device. Buffers must have been released before.
int WavePlayerShutdown();
bool WavePlayerReady();
// Buffers loaded and not yet released (a leak shows here).
int WavePlayerLiveSounds();

// The raw-data resource `name` of the kept module, else the file `name` in ".\Sound\CVT64\"
// (relative to the current directory). Null when neither holds a WAVE the device can take.
WaveSound* WavePlayerLoad(const char* name);

int WavePlayerPlay(WaveSound* sound, int flags);  // kWavePlayOnce / kWavePlayLooped
void PlayOnce(WaveSound* sound);                  // plays it once; a null sound is skipped
int WavePlayerStop(WaveSound* sound);             // keeps the play position
int WavePlayerRewind(WaveSound* sound, DWORD position);
int WavePlayerSetVolume(WaveSound* sound, int hundredthsDb);  // held within -10000..0
int WavePlayerRelease(WaveSound* sound);

// The DirectSound buffer behind a sound (for diagnostics and tests); null for null.
struct IDirectSoundBuffer* WaveSoundBuffer(WaveSound* sound);

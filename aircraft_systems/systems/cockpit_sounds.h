// The cockpit sounds: loaded at the KEYBOARD pre-install, released at its pre-kill. Every gauge
// of the library plays, stops and sets the volume of these with the wave player
// (sounds/wave_player.h); a null sound is one that did not load and is skipped silently.
#pragma once

#include "gauge_host/host_abi.h"
#include "sounds/wave_player.h"

// The table's sounds that are not words of the shared systems block. The click sounds and the
// fuel-selector sound are the block's own words 12 and 14-16 (g_sharedSystemsBlock).
struct CockpitSounds {
  WaveSound* comStaticSound[2];         // KX155_1, KX155_2; looped
  WaveSound* altitudeAlertSound;        // KFC225
  WaveSound* autopilotDisconnectSound;  // KFC225
  WaveSound* leavingAltitudeSound;      // KFC225
  WaveSound* eltSound;                  // ELT; looped
  WaveSound* gearDownSound;             // GEAR, VC_GEAR
  WaveSound* checkGearSound;            // GEAR, VC_GEAR; looped
  WaveSound* starterClearSound;         // IGN1, IGN2
  WaveSound* heatControlSound;          // AIR, HEAT1, HEAT2, DEFROST, TIEDN, KEYBOARD
  WaveSound* fuelPumpSound[2];          // KEYBOARD; volume switched
  WaveSound* coAlarmSound;              // CO
  WaveSound* fanSound[2];               // KEYBOARD; looped
  WaveSound* decisionHeightSound;       // RA
};

extern CockpitSounds g_cockpitSounds;

enum { kCockpitSoundCount = 20 };
// The file name of row `row` (0-based, load order) and where its buffer is kept.
const char* CockpitSoundName(int row);
WaveSound** CockpitSoundSlot(int row);

// Pre-install: starts the wave player on `resourceModule` (the pre-install's extra value) and
// loads every row in order. Sounds still loaded from an earlier pre-install are released first.
void LoadCockpitSounds(UINT32 resourceModule);

// Stops and releases every loaded sound, then the sound device. Every sound is null afterwards.
void ReleaseCockpitSounds();

// The KMA26 volume control: the two COM statics, the three autopilot sounds, the ELT and the
// two gear sounds.
void SetAudioPanelSoundsVolume(int hundredthsDb);

// Fuel-pump sounds, called by the host switch clicks with the host's token values.
// Battery (token 364) changed; `previousBattery` is its value before the change, `pump1`/`pump2`
// tokens 891 and 892 now.
void BatteryEdgePumpSounds(FLOAT64 previousBattery, FLOAT64 pump1, FLOAT64 pump2);
// Pump `index` (0: token 891, 1: token 892) changed to `pump`; `battery` is token 364.
void PumpSwitchSound(int index, FLOAT64 pump, FLOAT64 battery);
// The two blower fans, every pre-update: fanSound[0] loops while airConBlower is 1 and the
// electrical power (token 769) reads exactly 1.0, fanSound[1] likewise with heatBlower.
void FanSounds();

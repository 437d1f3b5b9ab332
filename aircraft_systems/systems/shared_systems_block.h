// The record this library publishes for the avionics libraries: 17 32-bit words in static
// storage, registered as a panel variable under kSharedSystemsBlockName from the KEYBOARD
// gauge's connect to its pre-kill. Readers keep the pointer and never free it; the storage
// stays valid for as long as the module is loaded.
//
// Words 11 to 16 are this library's own storage for two switch memories and four sounds (the
// same variables, not copies); only words 0 and 10 and the getters are read elsewhere.
#pragma once

#include "gauge_host/host_abi.h"

struct WaveSound;  // a loaded cockpit sound (cockpit_sounds.h); null until loaded

typedef FLOAT64(FSAPI* SharedBlockGetter)(void);

struct SharedSystemsBlock {
  SINT32 avionicsPower;                    // 0: 1 while token 773 AVIONICS_CIRCUIT_ON reads 1.0
  SINT32 present;                          // 1: 1 once published
  SharedBlockGetter getIndicatedAltitude;  // 2: token 74, feet
  SharedBlockGetter getAltitudeMeters;     // 3: token 829, metres
  SharedBlockGetter getLongitude;          // 4: token 72, 2^48 units = 360 degrees
  SharedBlockGetter getLatitude;           // 5: token 71, 40007000 units = 360 degrees
  SharedBlockGetter getBankAngle;          // 6: token 80
  SharedBlockGetter getPitchAngle;         // 7: token 78
  SharedBlockGetter getHeading;            // 8: token 81, degrees
  UINT32 reserved;                         // 9
  SINT32 avionicsLight;                    // 10: CabinSwitchState.avionicsLight
  SINT32 aftHeatPosition;                  // 11: last "CVR22aftheat_pos" seen
  WaveSound* fuelSelectorSound;            // 12: "CVR22_fuel.WAV"
  SINT32 stallWarnHeatPosition;            // 13: last "CVR22swh_pos" seen
  WaveSound* selectorClickSound;           // 14: "CV_CLICK1.wav"
  WaveSound* switchClickSound;             // 15: "CV_CLICK1.wav", its own buffer
  WaveSound* radioClickSound;              // 16: "CV_CLICK5.wav"
};

#if defined(__i386__) || defined(_M_IX86)
static_assert(sizeof(SharedSystemsBlock) == 17 * 4, "17 words");
static_assert(offsetof(SharedSystemsBlock, getIndicatedAltitude) == 2 * 4, "word 2");
static_assert(offsetof(SharedSystemsBlock, getHeading) == 8 * 4, "word 8");
static_assert(offsetof(SharedSystemsBlock, reserved) == 9 * 4, "word 9");
static_assert(offsetof(SharedSystemsBlock, avionicsLight) == 10 * 4, "word 10");
static_assert(offsetof(SharedSystemsBlock, fuelSelectorSound) == 12 * 4, "word 12");
static_assert(offsetof(SharedSystemsBlock, stallWarnHeatPosition) == 13 * 4, "word 13");
static_assert(offsetof(SharedSystemsBlock, radioClickSound) == 16 * 4, "word 16");
#endif

#define SHARED_SYSTEMS_BLOCK_NAME "11B84D96-90E6-45ce-9F1D-9A1C4E41041E"

extern SharedSystemsBlock g_sharedSystemsBlock;

// The getters of words 2 to 8: each refreshes its own token record and returns the host's value
// unchanged.
FLOAT64 FSAPI GetIndicatedAltitude();
FLOAT64 FSAPI GetAltitudeMeters();
FLOAT64 FSAPI GetLongitude();
FLOAT64 FSAPI GetLatitude();
FLOAT64 FSAPI GetBankAngle();
FLOAT64 FSAPI GetPitchAngle();
FLOAT64 FSAPI GetHeading();

// KEYBOARD connect: registers the block (type 0x26), fills words 0, 1 and 2-8.
void PublishSharedBlock();
// KEYBOARD pre-update: words 0 and 10.
void RefreshSharedBlock();
// KEYBOARD pre-kill: ends the registration; the storage stays.
void UnpublishSharedBlock();

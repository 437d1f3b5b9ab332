// The SN3308's non-volatile preferences: one record, kept from one flight to the next as 31
// DWORD values. The record and its value table are portable; loading and saving use the
// registry (sndl_prefs_registry.cpp, Windows only).
#pragma once

#include <cstdint>

struct SndlModeSet {
  int32_t modeArc;          // 0 full rose, 1 arc view
  int32_t brgPointers;      // bit 0 pointer 1 shown, bit 1 pointer 2 shown
  int32_t brgIdx1;          // -2 off, -1 automatic, else a navigation source index
  int32_t brgIdx2;          // -2 off, else a navigation source index
  int32_t sndlMapMemIdx;    // 0 (map off) to 5
  int32_t sndlMapRangeIdx;  // 1 ("1nm") to 19 ("1000nm")
};

struct SndlMapMemory {
  int32_t modes;    // filter word: database tables and point classes shown
  int32_t rwylIdx;  // minimum runway length: 0 all, then 2000 ... 6500 ft
};

enum { kSndlMapMemories = 6, kSndlPrefsValues = 31, kSndlNavSources = 16 };

struct SndlPrefs {
  int32_t sndlAB;  // active mode set: 0 A, 1 B
  SndlModeSet sndlModesAB[2];
  int32_t Brightness;  // 0 to 255
  int32_t nav_autoslew;
  int32_t nav_crsptr;
  int32_t nav_devbar;
  SndlMapMemory sndlMapMem[kSndlMapMemories];
  int32_t displayTacan;
  uint32_t LampSeconds;  // lamp running time over all uses
};

extern SndlPrefs sndlPrefs;

#define SNDL_PREFS_KEY "Software\\Quorvex\\SN3308\\NonVolMem"

void PrefsDefaults();
void MapMemoriesDefault();

// The stored values, in their stored order (which differs from the record's).
const char* PrefsValueName(int index);
uint32_t PrefsValueGet(int index);
// Takes a stored value into its field when it lies in the field's range; anything else (edited
// by hand, written by something else) leaves the field as it is and returns false.
bool PrefsValueSet(int index, uint32_t value);

// At display stop: the whole seconds since startMs (the display's start) are added.
void PrefsAddLampTime(uint32_t startMs);

// Registry key of the preferences (Windows only). Load: creates the key and stores the record's
// values when the key is new, else reads every value present. Save: stores every value. Both do
// nothing when the key cannot be opened or created.
void PrefsLoad();
void PrefsSave();

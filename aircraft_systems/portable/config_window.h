// The configuration window (CONFIG, panel window 17000): its values, the 32 rows' actions per
// page, what each update shows, and the texts it reads and writes for the sound set and the GPS
// unit's settings. Win32-free: the gauge reads and writes the files and the host.
#pragma once

#include "gauge_host/host_abi.h"

namespace config_window {

struct ConfigWindowState {
  FLOAT64 configPage;                    // 0 options, 1 GPS unit, 2 preflight, 3 fourth page
  FLOAT64 headphoneOption;               // 1.0: the no-headphone sound set
  FLOAT64 gnsBase;                       // -1, 0, 1
  FLOAT64 gnsQuality;                    // 0 "Low", 1 "Med", 2 "High"
  FLOAT64 gpssMode;                      // 0 "Garmin", 1 "NAV", 2 "HDG"
  FLOAT64 autoApr, autoGpsSwitch, efis;  // 0 "Off", 1 "On"
};
extern ConfigWindowState g_configWindow;  // all 0.0 when the module loads

// The load-time options the window shares with the KEYBOARD load (int32 flags).
struct ModelOptions {
  SINT32* vcSelect;
  SINT32* glassSelect;
  SINT32* cabinSelect;
  SINT32* rpodSelect;
  SINT32* noShowConfig;
  SINT32* coldAndDark;
};

// The preflight named variables, read before a click and written back after it.
struct PreflightItems {
  int pilotChange;  // "CVT64_pilotchange"
  int pilot;        // "CVR22_pilot"
  int fuelCaps;     // "CVR22_fuelcaps"
  int fuelSump;     // "CVR22_fuelsump"
  int tieDown;      // "CVR22_tiedown"
};

// What a row's click asks of the gauge beyond the values it changed.
struct RowResult {
  bool click;  // the switch click sound
  bool apply;  // ApplyConfig
  bool close;  // close window 17000
};

// The pilot and tie-down items (row 20, row 23 and PFLT): a set item clears at any time, a clear
// one is set only while engine 1 (host token 135) turns below 100. True when it changed, which
// is when the click sounds.
bool ToggleWhileEngineStopped(int& item, double engine1Rpm);

// Row 1..32 of the mouse table; `engine1Rpm` is host token 135.
RowResult ConfigRowClick(int row, ConfigWindowState& s, const ModelOptions& o,
                         PreflightItems& items, double engine1Rpm);

// What PRE_UPDATE shows: elements 0..39 and the cursors of rows 1..32 (index = row).
struct ConfigView {
  bool shown[40];
  int cursor[33];  // CURSOR_NONE (-1) or CURSOR_HAND (5); index 0 unused
};
ConfigView ConfigPreUpdate(const ConfigWindowState& s, const ModelOptions& o,
                           const PreflightItems& items);

// --- texts ---

// A "set" read from a sound.cfg (only reads that returned text count).
void ReadSoundSet(ConfigWindowState& s, const char* setText);

// The GPS unit's keys as read: each changes its value only for a text in its list.
void ReadGnsBase(ConfigWindowState& s, const char* text);
void ReadGnsQuality(ConfigWindowState& s, const char* text);
void ReadGpssMode(ConfigWindowState& s, const char* text);
void ReadOnOff(FLOAT64& value, const char* text);

// The GPS unit's keys as ApplyConfig writes them, in order; text null: nothing written.
struct GnsKeyText {
  const char* key;
  char text[8];
  bool write;
};
void GnsKeyTexts(const ConfigWindowState& s, GnsKeyText out[6]);

// The sound set ApplyConfig copies over sound.cfg.
const char* SoundSetSource(const ConfigWindowState& s);  // "real_sound.cfg" / "org_sound.cfg"

}  // namespace config_window

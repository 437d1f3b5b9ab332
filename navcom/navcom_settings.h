// The settings of qvx_navcom's gauges: QVXGNS530.INI (GNS530), QVXGTX327.INI (GTX327),
// QVXGMA340.INI (GMA340) and QVXDEVSWITCH.INI (DEV_SELECT_SWITCH), section "settings", found by
// the framework's three-step search. The library's LoadGaugeSettings hook is defined here.
#pragma once

#include <cstdint>

#include "settings.h"

// Gauge types of this library's LoadGaugeSettings.
enum NavcomGaugeType {
  kNavcomTypeGns530Default = 0,
  kNavcomTypeGns530 = 1,
  kNavcomTypeGtx327 = 4,
  kNavcomTypeGma340 = 5,
  kNavcomTypeDevSwitch = 8,
};

extern const char kGns530IniFile[];     // "QVXGNS530.INI"
extern const char kGtx327IniFile[];     // "QVXGTX327.INI"
extern const char kGma340IniFile[];     // "QVXGMA340.INI"
extern const char kDevSwitchIniFile[];  // "QVXDEVSWITCH.INI"

enum { kTrainerTextSize = kIniValueSize };

// The GNS530's options (kept in the unit's state) and the fixed values that go with them.
struct Gns530Settings {
  int32_t Quality;  // 0 low, 1 med, 2 high
  int32_t Boost;
  int32_t Obi;
  int32_t AutoGpsSwitch;
  int32_t GpssMode;  // 0 Garmin, 1 NAV, 2 HDG
  double Odometer;   // metres; -1.0 = odometer off
  int32_t GnsRadios;
  int32_t GnsBase;
  int32_t AutoAPR;
  int32_t AutoShadin;
  int32_t AutoCourse;
  int32_t MemorySize;
  int32_t GnsAutoWidth;
  int32_t GnsAutoHeight;
  int32_t DisplayLabel;
  char Trainer[kTrainerTextSize];
  int32_t Efis;
  int32_t SimpleMouse;
  int32_t LinkFsGps;
  int32_t NoClickSound;
  // Values without a key.
  int32_t engineInitWord48;      // 0
  int32_t radioSetSwapAllowed;   // 1
  int32_t engineInitWords50[6];  // -1 each
  int32_t popupIdent[2];         // 21, 21
  int32_t autoCourseToggle;      // 0
  int32_t reserved[3];           // 0
  // Where the file came from: the common folder's copy gives no odometer, and the odometer is
  // only ever written back to the aircraft's own copy.
  int32_t fromCommonFolder;
  int32_t aircraftFolderFound;
};

struct NavcomSettings {
  uint32_t vfrCode;  // GTX327, BCD
  int32_t gmaSimpleMouse;
  int32_t firstDevice;  // nav-source switch, NavDeviceCode values
  int32_t secondDevice;
  int32_t twoPosition;  // both devices named
};

// The library's settings. The GNS530 reads its keys into its own state record (the hook's record
// argument); this one holds the other gauges' values.
extern NavcomSettings g_navcomSettings;

void Gns530SettingsDefaults(Gns530Settings* record);

// Finds `iniFile` and reads the keys of one gauge kind: types 0 and 1 into `record` (nothing
// without one), 4 VFRCode, 5 the GMA340's SimpleMouse, 8 Gps1 and Gps2. Returns 0.
int LoadNavcomGaugeSettings(const char* section, Gns530Settings* record, const char* iniFile,
                            int gaugeType);

// The odometer write-back of the GNS530's disconnect: the engine's distance (metres) goes, in
// nautical miles, into the aircraft's own QVXGNS530.INI. Nothing is written unless the engine is
// ready, the odometer was read (>= 0) and the aircraft folder was found; a file is never
// created. 1 when written.
int SaveGns530Settings(const Gns530Settings& record, int engineReady, double engineMetres);

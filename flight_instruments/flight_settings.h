// The options of qvx_flightinst (KI256, KI525, KA51), read from section "settings" of QVXARC.INI
// by the library's LoadGaugeSettings hook, once per gauge type and library lifetime. Its source
// also defines the framework's other hook, ApplySoundVolumes (empty: no sounds).
#pragma once

enum FlightGaugeType { kGaugeTypeKi256 = 1, kGaugeTypeKi525 = 2, kGaugeTypeKa51 = 3 };

extern const char kFlightInstrumentsIniFile[];  // "QVXARC.INI"

enum : unsigned {
  kKi256PopupIdent = 12000,
  kKi525PopupIdent = 85,
  kFlightLightingMask = 0x4000,  // image-flag bit of the lit elements
};

const double kDefaultDriftRateDegPerHour = 3.0;

struct FlightInstrumentOptions {
  int flightDirectorShown;   // "KI256_FD", yes/no, default yes
  double driftRate;          // "KI525_DriftRate" in degrees per hour, held in degrees per second
  int autopilotCoupling;     // "KI525_Autopilot", yes/no, default no (kept, not acted on)
  int verticalLayout;        // "KA51_Vertical", yes/no, default no
  unsigned ki256PopupIdent;  // panel windows a left click on the face toggles
  unsigned ki525PopupIdent;
  unsigned lightingMask;  // 0 until the first load
};

extern FlightInstrumentOptions g_flightInstrumentOptions;

// The connect call's settings step: LoadSettingsSection for the gauge type unless that type was
// already loaded by this library (the flags are never cleared). 1 when it loaded now.
int LoadFlightInstrumentSettingsOnce(int gaugeType);
int FlightInstrumentSettingsLoaded(int gaugeType);

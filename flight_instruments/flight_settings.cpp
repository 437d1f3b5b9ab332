#include "flight_settings.h"

#include <cmath>

#include "host_env.h"
#include "settings.h"
#include "sound.h"

const char kFlightInstrumentsIniFile[] = "QVXARC.INI";

FlightInstrumentOptions g_flightInstrumentOptions = {
    1, kDefaultDriftRateDegPerHour / 3600.0, 0, 0, kKi256PopupIdent, kKi525PopupIdent, 0};

namespace {

int g_loaded[kGaugeTypeKa51 + 1];

bool KnownType(int gaugeType) {
  return gaugeType >= kGaugeTypeKi256 && gaugeType <= kGaugeTypeKa51;
}

}  // namespace

int LoadGaugeSettings(const char* section, void*, const char* iniFile, int gaugeType) {
  FlightInstrumentOptions& o = g_flightInstrumentOptions;
  o.lightingMask = kFlightLightingMask;
  char path[kFsPathSize];
  FindSettingsFile(iniFile, path);  // empty without module or simulator folder: defaults stay

  switch (gaugeType) {
    case kGaugeTypeKi256:
      o.ki256PopupIdent = kKi256PopupIdent;
      o.flightDirectorShown = 1;
      IniReadYesNo(section, "KI256_FD", path, &o.flightDirectorShown);
      break;
    case kGaugeTypeKi525: {
      o.ki525PopupIdent = kKi525PopupIdent;
      double perHour = kDefaultDriftRateDegPerHour;
      IniReadNumber(section, "KI525_DriftRate", path, &perHour);
      // "inf" or "nan" would poison the card angle for good; like any other non-number: no drift.
      if (!std::isfinite(perHour)) perHour = 0.0;
      o.driftRate = perHour / 3600.0;
      o.autopilotCoupling = 0;
      IniReadYesNo(section, "KI525_Autopilot", path, &o.autopilotCoupling);
      break;
    }
    case kGaugeTypeKa51:
      o.verticalLayout = 0;
      IniReadYesNo(section, "KA51_Vertical", path, &o.verticalLayout);
      break;
    default:
      break;
  }
  SetMasterVolume(100.0);
  return 0;
}

// The library plays no sounds. Kept beside LoadGaugeSettings so that linking the options pulls
// in both framework hooks from this static library.
void ApplySoundVolumes() {}

int LoadFlightInstrumentSettingsOnce(int gaugeType) {
  if (!KnownType(gaugeType) || g_loaded[gaugeType]) return 0;
  LoadSettingsSection(0, nullptr, kFlightInstrumentsIniFile, gaugeType);
  g_loaded[gaugeType] = 1;
  return 1;
}

int FlightInstrumentSettingsLoaded(int gaugeType) {
  return KnownType(gaugeType) && g_loaded[gaugeType];
}

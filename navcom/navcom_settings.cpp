/*
 * Loads the options of four gauge kinds from their INI files and writes the GNS530's odometer
 * back. A load locates the file, sets the defaults and then overwrites them with the keys it
 * finds, so a missing key keeps its default. GNS530 options go to the caller's record, while the
 * other kinds share g_navcomSettings. Whether the path is the common folder's copy decides if keys
 * that belong to one aircraft are read and if the odometer may be written.
 */
#include "navcom_settings.h"

#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host_env.h"
#include "nav_device_code.h"
#include "navcom_parse.h"

const char kGns530IniFile[] = "QVXGNS530.INI";
const char kGtx327IniFile[] = "QVXGTX327.INI";
const char kGma340IniFile[] = "QVXGMA340.INI";
const char kDevSwitchIniFile[] = "QVXDEVSWITCH.INI";

// The same values that loads without any keys would give: one device named, so twoPosition is 0.
NavcomSettings g_navcomSettings = {0x1200, 0, kNavDeviceZq9, kNavDeviceUnknown, 0};

namespace {

const uint32_t kDefaultVfrCode = 0x1200;
const double kNauticalMilesPerMetre = 0.0005399568;

const NamedChoice kQuality[] = {{"High", 2}, {"Med", 1}, {"Low", 0}};
const NamedChoice kGpssMode[] = {{"Garmin", 0}, {"NAV", 1}, {"HDG", 2}};
const NamedChoice kGnsRadios[] = {{"1", 1}, {"2", 2}};
const NamedChoice kGnsBase[] = {{"0", 0}, {"1", 1}};

// N is deduced from the array, so the count always fits the table.
template <int N>
void ReadChoice(const char* section, const char* key, const char* file,
                const NamedChoice (&choices)[N], int32_t* option) {
  char value[kIniValueSize];
  if (IniReadValue(section, key, value, file)) ApplyChoice(value, choices, N, option);
}

// atol gives 0 for text without a leading number, so such a key replaces the default with 0,
// whereas ReadChoice would keep it.
void ReadInteger(const char* section, const char* key, const char* file, int32_t* option) {
  char value[kIniValueSize];
  if (IniReadValue(section, key, value, file)) *option = static_cast<int32_t>(std::atol(value));
}

// The three-step search; *fromCommon tells whether the path is the common folder's copy (which
// may not even exist). False, with an empty path, without the module or the simulator folder.
bool LocateSettingsFile(const char* iniFile, char path[kFsPathSize], bool* fromCommon) {
  *fromCommon = false;
  if (!FindSettingsFile(iniFile, path)) return false;
  // The search yields only a path, so the common folder's path is built here from the same file
  // name and compared as exact text.
  char common[kFsPathSize];
  *fromCommon = JoinPath(common, sizeof common, FsFolder(), kCommonSettingsFolder, iniFile) &&
                std::strcmp(common, path) == 0;
  return true;
}

void ReadGns530Keys(const char* s, const char* file, bool fromCommon, Gns530Settings* r) {
  ReadChoice(s, "Quality", file, kQuality, &r->Quality);
  IniReadYesNo(s, "Boost", file, &r->Boost);
  IniReadYesNo(s, "Obi", file, &r->Obi);
  IniReadYesNo(s, "AutoGpsSwitch", file, &r->AutoGpsSwitch);
  ReadChoice(s, "GpssMode", file, kGpssMode, &r->GpssMode);
  // The common folder's file is shared by every aircraft: a distance there belongs to none.
  char value[kIniValueSize];
  // When the key is skipped, Odometer stays at the default -1.0, and SaveGns530Settings then
  // writes nothing.
  if (!fromCommon && IniReadValue(s, "Odometer", value, file))
    r->Odometer = OdometerMetresFromText(value);
  ReadChoice(s, "GnsRadios", file, kGnsRadios, &r->GnsRadios);
  // The default is -1, so a missing key can still be told from an explicit 0.
  ReadChoice(s, "GnsBase", file, kGnsBase, &r->GnsBase);
  IniReadYesNo(s, "AutoAPR", file, &r->AutoAPR);
  IniReadYesNo(s, "AutoShadin", file, &r->AutoShadin);
  IniReadYesNo(s, "AutoCourse", file, &r->AutoCourse);
  ReadInteger(s, "MemorySize", file, &r->MemorySize);
  ReadInteger(s, "GnsAutoWidth", file, &r->GnsAutoWidth);
  ReadInteger(s, "GnsAutoHeight", file, &r->GnsAutoHeight);
  IniReadYesNo(s, "DisplayLabel", file, &r->DisplayLabel);
  if (IniReadValue(s, "Trainer", value, file)) {
    // strncpy adds no terminator when the text fills the space, so the last byte is set
    // separately.
    std::strncpy(r->Trainer, value, sizeof r->Trainer - 1);
    r->Trainer[sizeof r->Trainer - 1] = '\0';
  }
  IniReadYesNo(s, "Efis", file, &r->Efis);
  IniReadYesNo(s, "SimpleMouse", file, &r->SimpleMouse);
  IniReadYesNo(s, "LinkFsGps", file, &r->LinkFsGps);
  IniReadYesNo(s, "NoClickSound", file, &r->NoClickSound);
}

void ReadDeviceSwitchKeys(const char* s, const char* file, bool fromCommon, NavcomSettings* n) {
  // Reset on each load, so devices from an earlier load do not linger.
  n->firstDevice = kNavDeviceZq9;
  n->secondDevice = kNavDeviceUnknown;
  // Which two units an aircraft toggles between is the aircraft's own choice.
  if (!fromCommon) {
    char value[kIniValueSize];
    // A missing key keeps the default, but a text that names no device sets 0.
    if (IniReadValue(s, "Gps1", value, file)) n->firstDevice = NavDeviceCode(value);
    if (IniReadValue(s, "Gps2", value, file)) n->secondDevice = NavDeviceCode(value);
  }
  // Gps1=531 with Gps2=GPS gives devices 2 and 8 and a 1 here; without Gps2 the result is 0.
  n->twoPosition = n->firstDevice != kNavDeviceUnknown && n->secondDevice != kNavDeviceUnknown;
}

}  // namespace

int LoadNavcomGaugeSettings(const char* section, Gns530Settings* record, const char* iniFile,
                            int gaugeType) {
  NavcomSettings& n = g_navcomSettings;
  char path[kFsPathSize] = "";
  bool fromCommon = false;
  // Without the module or the simulator folder the path stays empty: every key keeps its default.
  LocateSettingsFile(iniFile, path, &fromCommon);

  switch (gaugeType) {
    case kNavcomTypeGns530Default:
    case kNavcomTypeGns530: {
      if (!record) break;
      // Clears the whole record, so the two folder flags below must be set after it.
      Gns530SettingsDefaults(record);
      record->fromCommonFolder = fromCommon;
      char folder[kFsPathSize];
      record->aircraftFolderFound = GetAircraftFolder(folder) > 0;
      ReadGns530Keys(section, path, fromCommon, record);
      break;
    }
    case kNavcomTypeGtx327: {
      n.vfrCode = kDefaultVfrCode;
      char value[kIniValueSize];
      // 7000 becomes 0x7000; a negative number is refused and leaves the default set above.
      if (IniReadValue(section, "VFRCode", value, path))
        DecimalToSquawkBcd(std::atol(value), &n.vfrCode);
      break;
    }
    case kNavcomTypeGma340:
      n.gmaSimpleMouse = 0;
      IniReadYesNo(section, "SimpleMouse", path, &n.gmaSimpleMouse);
      break;
    case kNavcomTypeDevSwitch:
      ReadDeviceSwitchKeys(section, path, fromCommon, &n);
      break;
    default:
      break;
  }
  return 0;
}

// The record arrives untyped: for types 0 and 1 it must be null or point to a Gns530Settings, and
// the other types ignore it.
int LoadGaugeSettings(const char* section, void* record, const char* iniFile, int gaugeType) {
  return LoadNavcomGaugeSettings(section, static_cast<Gns530Settings*>(record), iniFile, gaugeType);
}

int SaveGns530Settings(const Gns530Settings& record, int engineReady, double engineMetres) {
  // The negated comparison also stops a NaN, which a plain "< 0.0" test would let through.
  if (!engineReady || !(record.Odometer >= 0.0) || !record.aircraftFolderFound) return 0;
  // A broken distance from the engine must not overwrite the good one on disk.
  if (!std::isfinite(engineMetres) || engineMetres < 0.0) return 0;
  char path[kFsPathSize];
  bool fromCommon = false;
  // The common folder's copy is never written, and a missing file is never created.
  if (!LocateSettingsFile(kGns530IniFile, path, &fromCommon) || fromCommon || !FileExists(path))
    return 0;
  char value[64];
  // Reverses the conversion of OdometerMetresFromText: 18520 metres are written as 10.000000.
  std::snprintf(value, sizeof value, "%f", engineMetres * kNauticalMilesPerMetre);
  return WritePrivateProfileStringA("settings", "Odometer", value, path) ? 1 : 0;
}

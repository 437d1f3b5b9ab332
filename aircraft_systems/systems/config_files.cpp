/*
 * Moves settings between the configuration window's state and the files on disk. ReadConfigFiles
 * fills the state from each folder's sound.cfg and from the GPS settings file; WriteConfigFiles
 * puts a chosen sound set in both folders and writes the GPS keys back. WriteModelOptions stands
 * apart: it takes its values from g_aircraftOptions. Paths come from SimRootPath, and a path that
 * is not ok() is skipped in reading and writing the sound and GPS files.
 */
#include "systems/config_files.h"

#include <windows.h>

#include <cstring>

#include "frame/host_process.h"
#include "systems/load_options.h"
#include "systems/options_file.h"

namespace {

// The two aircraft folders whose Sound folders carry the sets, first then second.
const char* const kSoundFolders[2] = {"\\Aircraft\\Corvale Tarvik 64 QVX\\Sound\\",
                                      "\\Aircraft\\Corvale Tarvik 64 Lite\\Sound\\"};
const char kGnsSettings[] = "\\Aircraft\\Corvale Tarvik 64 QVX\\qvxgns530.ini";
const char kGnsSection[] = "settings";

SimPath InSoundFolder(int folder, const char* file) {
  char relative[260];
  // The folder must be 0 or 1. Its text takes under 50 of the 260 characters, and the file name
  // has to fit in the rest.
  std::strcpy(relative, kSoundFolders[folder]);
  std::strcat(relative, file);
  return SimRootPath(relative);
}

// Text of the key, or null when the read returned none.
const char* ReadKey(const SimPath& file, const char* section, const char* key, char* buffer,
                    DWORD size) {
  if (!file.ok()) return nullptr;
  // With an empty default, a missing file, a missing key and an empty value all return length 0,
  // and so null. Text too long for the buffer is cut to fit.
  return GetPrivateProfileStringA(section, key, "", buffer, size, file.text) > 0 ? buffer
                                                                                  : nullptr;
}

// Copy, then replace: sound.cfg is either the old set or the whole new one.
void SwitchSoundSet(int folder, const char* source) {
  const SimPath from = InSoundFolder(folder, source);
  const SimPath to = InSoundFolder(folder, "sound.cfg");
  const SimPath staging = InSoundFolder(folder, "sound.cfg.new");
  if (!from.ok() || !to.ok() || !staging.ok()) return;
  // The staging copy sits in the same folder as sound.cfg, and FALSE lets it overwrite a leftover
  // one. If either step fails it is deleted and the current sound.cfg stays in use.
  if (!CopyFileA(from.text, staging.text, FALSE) ||
      !MoveFileExA(staging.text, to.text, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    DeleteFileA(staging.text);
}

}  // namespace

void ReadConfigFiles(config_window::ConfigWindowState& s) {
  // This buffer is local and reused between reads, so the state must not keep a pointer into it.
  char text[256];
  for (int folder = 0; folder < 2; ++folder)
    config_window::ReadSoundSet(s, ReadKey(InSoundFolder(folder, "sound.cfg"), "SET", "set", text,
                                           sizeof text));
  const SimPath gns = SimRootPath(kGnsSettings);
  // Room for three characters and the terminator.
  char small[4];
  config_window::ReadGnsBase(s, ReadKey(gns, kGnsSection, "GnsBase", small, sizeof small));
  config_window::ReadGnsQuality(s, ReadKey(gns, kGnsSection, "Quality", text, sizeof text));
  // Holds exactly six characters and the terminator, so a longer value beginning with "Garmin"
  // reads as "Garmin".
  char mode[sizeof "Garmin"];
  config_window::ReadGpssMode(s, ReadKey(gns, kGnsSection, "GpssMode", mode, sizeof mode));
  config_window::ReadOnOff(s.autoApr, ReadKey(gns, kGnsSection, "AutoAPR", small, sizeof small));
  config_window::ReadOnOff(s.autoGpsSwitch,
                           ReadKey(gns, kGnsSection, "AutoGpsSwitch", small, sizeof small));
  config_window::ReadOnOff(s.efis, ReadKey(gns, kGnsSection, "Efis", small, sizeof small));
}

void WriteConfigFiles(const config_window::ConfigWindowState& s) {
  for (int folder = 0; folder < 2; ++folder)
    SwitchSoundSet(folder, config_window::SoundSetSource(s));
  const SimPath gns = SimRootPath(kGnsSettings);
  // Only the GPS keys depend on this path; the sound sets have been handled by now.
  if (!gns.ok()) return;
  config_window::GnsKeyText keys[6];
  config_window::GnsKeyTexts(s, keys);
  // Keys not marked for writing keep whatever the file already holds.
  for (const config_window::GnsKeyText& k : keys)
    if (k.write) WritePrivateProfileStringA(kGnsSection, k.key, k.text, gns.text);
}

void WriteModelOptions() {
  const AircraftOptions& o = g_aircraftOptions;
  const struct {
    const char* section;
    const char* key;
    SINT32 value;
  } keys[] = {
      {kModelOptionsSection, kVcSelectKey, o.vcSelect},
      {kModelOptionsSection, kGlassSelectKey, o.glassSelect},
      {kModelOptionsSection, kCabinSelectKey, o.cabinSelect},
      {kModelOptionsSection, kRpodSelectKey, o.rpodSelect},
      {kModelOptionsSection, kNoShowSelectKey, o.noShowConfig},
      {kStateSection, kColdAndDarkKey, o.coldAndDark},
  };
  // Values are reduced to a flag: 0 is written as "0", and anything else, such as 2, as "1".
  for (const auto& k : keys) WriteOptionKey(k.section, k.key, k.value ? "1" : "0");
}

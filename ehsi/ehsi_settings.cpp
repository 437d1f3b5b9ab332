/*
 * Fills g_ehsiSettings from the settings file and derives the sound volumes. LoadGaugeSettings
 * first writes a default into each option, then reads the file over them, so a missing file or key
 * leaves a usable value. EhsiSoundSetDefine names the sound entries by resource id, and
 * ApplySoundVolumes sets their volumes from the master scale. The sound tables share one index,
 * which is also the entry's place in the sound set.
 */
#include "ehsi_settings.h"

#include "ehsi_colour.h"
#include "host_env.h"
#include "settings.h"
#include "sound.h"

const char kEhsiIniFile[] = "QVXSANDEL.INI";

EhsiSettings g_ehsiSettings;

// The order matters: position i here must match row i of kVolumes, because volumes are looked up
// by position and not by id.
const int32_t kEhsiSoundIds[kEhsiSoundCount] = {26880, 26882, 26883, 26884, 26881, 26885, 26886};

namespace {

// Ties a key to its field through a member pointer, so one table drives both the defaults and the
// reading.
struct YesNoKey {
  const char* key;
  int32_t EhsiSettings::*field;
  int32_t defaultValue;
};

// In the file's reading order (colours are read between GPS names and screws).
const YesNoKey kYesNoBefore[] = {
    {"SimpleMouse", &EhsiSettings::simpleMouse, 0},
    {"DisplayGpsNames", &EhsiSettings::displayGpsNames, 0},
};
const YesNoKey kYesNoAfter[] = {
    {"Screws", &EhsiSettings::screws, 0},       {"PopupMaster", &EhsiSettings::popupMaster, 0},
    {"ClearMain", &EhsiSettings::clearMain, 0}, {"SlaveMode", &EhsiSettings::slaveMode, 1},
    {"FsMaster", &EhsiSettings::fsMaster, 0},
};

// A row's position is its palette index, so reordering rows would change which colour a palette
// entry holds.
const struct {
  const char* key;
  uint32_t defaultValue;
} kColours[] = {
    {"colorGreen", 0x3BF204},   {"colorCyan", 0x95F4FA},  {"colorWhite", 0xFDFFC7},
    {"colorRed", 0xFF4E15},     {"colorAmber", 0xFF982C}, {"colorYellow", 0xFFEE32},
    {"colorMagenta", 0xE6587F}, {"colorBlue", 0x5A8CFF},  {"colorPurple", 0xA96DFF},
};
static_assert(sizeof(kColours) / sizeof(kColours[0]) == 9, "palette entries 0..8");

// a at master scale 0, b at 1, by entry; entry 0 (26880) keeps its default volume.
const struct {
  int32_t a, b;
} kVolumes[kEhsiSoundCount] = {
    {0, 0},         {-2300, -1300}, {-2300, -1300}, {-2300, -1300},
    {-2800, -1800}, {-200, -30},    {-200, -800},
};

template <size_t N>
void ReadYesNo(const YesNoKey (&keys)[N], const char* section, const char* path) {
  for (const YesNoKey& k : keys) {
    // The current value goes in through v and whatever the read leaves there is stored back, which
    // is how a default survives.
    int v = g_ehsiSettings.*k.field;
    IniReadYesNo(section, k.key, path, &v);
    g_ehsiSettings.*k.field = v;
  }
}

void SetDefaults() {
  EhsiSettings& s = g_ehsiSettings;
  for (const YesNoKey& k : kYesNoBefore) s.*k.field = k.defaultValue;
  for (const YesNoKey& k : kYesNoAfter) s.*k.field = k.defaultValue;
  s.popupIdent1 = kEhsiPopupIdent;
  s.popupIdent2 = kEhsiPopupIdent;
  for (int i = 0; i < 9; ++i) s.palette[i] = kColours[i].defaultValue;
  s.palette[9] = 0x000000;
  s.palette[10] = 0x7F7F7F;
}

}  // namespace

// For index 0 or one out of range the result is 0 and *hundredthsDb is left unwritten, so callers
// must test the result first. Entry 1 at scale 0.5 gives -1800, midway between -2300 and -1300.
int32_t EhsiSoundVolume(int index, double s, int32_t* hundredthsDb) {
  if (index < 1 || index >= kEhsiSoundCount) return 0;
  *hundredthsDb = ScaledVolume(s, kVolumes[index].a, kVolumes[index].b);
  return 1;
}

int LoadGaugeSettings(const char* section, void*, const char* iniFile, int /*gaugeType*/) {
  // Must come before the reads, which replace only what the file supplies.
  SetDefaults();
  char path[kFsPathSize];
  FindSettingsFile(iniFile, path);  // empty without module or simulator folder: defaults stay
  ReadYesNo(kYesNoBefore, section, path);
  char value[kIniValueSize];
  for (int i = 0; i < 9; ++i)
    if (IniReadValue(section, kColours[i].key, value, path))
      g_ehsiSettings.palette[i] = ParseColourList(value);
  ReadYesNo(kYesNoAfter, section, path);
  SetMasterVolume(100.0);
  return 0;
}

void ApplySoundVolumes() {
  const double s = MasterVolumeScale();
  for (int i = 0; i < kEhsiSoundCount; ++i) {
    int32_t volume;
    if (EhsiSoundVolume(i, s, &volume)) SoundSetVolume(SoundEntryNode(i), volume);
  }
}

void EhsiSoundSetDefine() {
  // Static, so the array's address stays valid after this function returns.
  static const char* names[kEhsiSoundCount];
  for (int i = 0; i < kEhsiSoundCount; ++i)
    names[i] = reinterpret_cast<const char*>(static_cast<uintptr_t>(kEhsiSoundIds[i]));
  // The entries are integer resource ids carried in pointer form, not strings, and must not be
  // dereferenced as text.
  SoundSetDefine(names, kEhsiSoundCount);
}

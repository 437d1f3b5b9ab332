// qvx_ehsi's options from QVXSANDEL.INI (section "settings") and its sound volumes: the
// framework's two library hooks, LoadGaugeSettings and ApplySoundVolumes (ehsi_settings.cpp).
#pragma once

#include <cstdint>

extern const char kEhsiIniFile[];  // "QVXSANDEL.INI"

enum {
  kEhsiPaletteSize = 11,  // 0..8 from the file, 9 black and 10 grey fixed
  kEhsiPopupIdent = 85,
  kEhsiGaugeType = 1,
};

struct EhsiSettings {
  int32_t simpleMouse;
  int32_t displayGpsNames;  // flipped at run time by QVXSNDL_TOGGLE_GPSNAMES
  int32_t screws;           // bezel bitmap 4389 instead of 4352
  int32_t popupMaster;
  int32_t clearMain;
  int32_t slaveMode;
  int32_t fsMaster;
  int32_t popupIdent1;
  int32_t popupIdent2;
  uint32_t palette[kEhsiPaletteSize];  // 0xRRGGBB
};

extern EhsiSettings g_ehsiSettings;

// The library's WAVE resources, in sound-set order (26880 keeps its default volume).
enum { kEhsiSoundCount = 7 };
extern const int32_t kEhsiSoundIds[kEhsiSoundCount];
// Volume (hundredths of a dB) of entry i at master scale s; 1 when the entry's volume is set.
int32_t EhsiSoundVolume(int index, double s, int32_t* hundredthsDb);
// Names the sound set's entries (SoundSetDefine) with kEhsiSoundIds.
void EhsiSoundSetDefine();

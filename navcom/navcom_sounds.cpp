#include "navcom_sounds.h"

#include "settings.h"
#include "sound.h"

namespace {

const char* const kNavcomWaves[kSoundSetSize] = {MAKEINTRESOURCEA(30469), MAKEINTRESOURCEA(30470),
                                                 MAKEINTRESOURCEA(30480), MAKEINTRESOURCEA(30485),
                                                 MAKEINTRESOURCEA(28672), MAKEINTRESOURCEA(28673),
                                                 MAKEINTRESOURCEA(28674)};

// Defined before any gauge of the library can open the set.
struct DefineAtLoad {
  DefineAtLoad() { NavcomSoundSetDefine(); }
} g_defineAtLoad;

}  // namespace

void NavcomSoundSetDefine() { SoundSetDefine(kNavcomWaves, kSoundSetSize); }

void ApplySoundVolumes() {
  SoundSetVolume(SoundEntryNode(kNavcomSoundNavDevice), kNavDeviceSoundVolume);
}

void NavcomSoundRestart(int entry) {
  SoundNode* node = SoundEntryNode(entry);
  if (!node) return;
  SoundStop(node);  // also rewinds a sound that has finished
  SoundPlay(node, 0);
}

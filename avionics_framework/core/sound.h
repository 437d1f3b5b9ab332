// WAVE-resource sounds on DirectSound: one device per library on the host's main window, one
// static buffer per loaded sound, and the library's table of up to seven sounds (SoundSet).
#pragma once

#include <windows.h>

#include <cstdint>

struct IDirectSoundBuffer;

struct SoundNode {
  IDirectSoundBuffer* buffer;
  SoundNode* next;  // every loaded buffer is in one list, newest first
};

enum { kSoundSetSize = 7 };

struct SoundEntry {
  int32_t loaded;
  SoundNode* node;
  const char* resourceName;  // a name or MAKEINTRESOURCE id; null = unused entry
  HMODULE module;
};

struct SoundSet {
  SoundEntry entry[kSoundSetSize];
  int32_t open;
};

extern SoundSet g_soundSet;  // the library's table

// Names the library's WAVE resources, in entry order (at most seven; the rest stay unused).
void SoundSetDefine(const char* const* resourceNames, int count);

int SoundDeviceOpen(int reserved);
void SoundDeviceClose();
bool SoundDeviceIsOpen();

int SoundLoad(SoundNode** node, const char* name, HMODULE module);
void SoundNodeDestroy(SoundNode** node);
int SoundPlay(SoundNode* node, int loop);
int SoundStop(SoundNode* node);
int SoundIsPlaying(SoundNode** node);
int SoundSetVolume(SoundNode* node, int hundredthsDb);

// Master scale = percent / 100, held within [0, 1] (NaN gives 0).
void SetMasterVolume(double percent);
double MasterVolumeScale();

void SoundSetOpen(int reserved, HMODULE module);
void SoundSetClose(int reserved);

// The node of an entry when loaded, else null (play/stop/volume on null do nothing).
SoundNode* SoundEntryNode(int index);

/*
 * Turns WAVE resources into DirectSound static buffers and plays them, using one device opened on
 * demand and one list of nodes. SoundLoad checks the image, fills a buffer and pushes a node;
 * SoundNodeDestroy unlinks it and drops the device with the last node. The table g_soundSet sits
 * on top: SoundSetDefine names its entries, SoundSetOpen loads them and applies the volumes,
 * SoundSetClose stops them and tears down list and device. Names must be defined before the set
 * opens, because an open set is not loaded again.
 */
#include "sound.h"

#include <dsound.h>
#include <mmsystem.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "settings.h"
#include "wave_format_check.h"

SoundSet g_soundSet;

namespace {

IDirectSound* g_device = nullptr;
HWND g_mainWindow = nullptr;
// Nodes enter this list only while g_device is set, and the device goes only once the list is
// empty, so no buffer outlives its device.
SoundNode* g_nodes = nullptr;
double g_masterScale = 1.0;

// The WAVE format as read from "fmt ", with room for the extra bytes of non-PCM formats.
struct WaveFormat {
  WAVEFORMATEX* format = nullptr;
  ~WaveFormat() { std::free(format); }
};

bool ReadFormat(HMMIO io, const MMCKINFO& riff, DWORD imageSize, WaveFormat& out) {
  MMCKINFO fmt = {};
  fmt.ckid = mmioFOURCC('f', 'm', 't', ' ');
  if (mmioDescend(io, &fmt, &riff, MMIO_FINDCHUNK) != MMSYSERR_NOERROR || fmt.cksize < 16 ||
      !wave_check::ChunkInside(fmt.dwDataOffset, fmt.cksize,
                               uint64_t(riff.dwDataOffset) + riff.cksize, imageSize))
    return false;
  PCMWAVEFORMAT pcm;
  if (mmioRead(io, reinterpret_cast<HPSTR>(&pcm), 16) != 16) return false;
  // A PCM chunk may end after 16 bytes, so the count is read for other tags only; a count of 22
  // needs a chunk of at least 40 bytes.
  WORD extra = 0;
  if (pcm.wf.wFormatTag != WAVE_FORMAT_PCM) {
    // The extra bytes must lie inside the chunk: a bad count must not read past it.
    if (fmt.cksize < 18 ||
        mmioRead(io, reinterpret_cast<HPSTR>(&extra), sizeof extra) != sizeof extra ||
        fmt.cksize < 18u + extra)
      return false;
  }
  // DirectSound gets only what it can take: an absurd format would fault inside it on Play.
  if (wave_check::FormatProblem(
          wave_check::ReadFormat(reinterpret_cast<const unsigned char*>(&pcm), sizeof pcm)))
    return false;
  // The extra bytes follow the structure directly, at out.format + 1; on a later failure the
  // caller's WaveFormat still frees the block.
  out.format = static_cast<WAVEFORMATEX*>(std::calloc(1, sizeof(WAVEFORMATEX) + extra));
  if (!out.format) return false;
  std::memcpy(out.format, &pcm, 16);
  out.format->cbSize = extra;
  if (extra && mmioRead(io, reinterpret_cast<HPSTR>(out.format + 1), extra) != extra) return false;
  return mmioAscend(io, &fmt, 0) == MMSYSERR_NOERROR;
}

IDirectSoundBuffer* BufferFromWave(const void* data, DWORD size) {
  MMIOINFO info = {};
  info.fccIOProc = FOURCC_MEM;
  info.pchBuffer = static_cast<HPSTR>(const_cast<void*>(data));  // read only
  info.cchBuffer = static_cast<LONG>(size);
  HMMIO io = mmioOpenA(nullptr, &info, MMIO_READ);
  if (!io) return nullptr;
  IDirectSoundBuffer* buffer = nullptr;
  MMCKINFO riff = {};
  riff.fccType = mmioFOURCC('W', 'A', 'V', 'E');
  WaveFormat format;
  MMCKINFO chunk = {};
  chunk.ckid = mmioFOURCC('d', 'a', 't', 'a');
  // The search for "data" restarts behind the form type (offset 12 when the RIFF header is at 0),
  // so chunk order does not matter. The tests run left to right, each relying on the position or
  // sizes the previous one set.
  if (mmioDescend(io, &riff, nullptr, MMIO_FINDRIFF) == MMSYSERR_NOERROR &&
      ReadFormat(io, riff, size, format) &&
      mmioSeek(io, riff.dwDataOffset + sizeof(FOURCC), SEEK_SET) != -1 &&
      mmioDescend(io, &chunk, &riff, MMIO_FINDCHUNK) == MMSYSERR_NOERROR &&
      wave_check::ChunkInside(chunk.dwDataOffset, chunk.cksize,
                              uint64_t(riff.dwDataOffset) + riff.cksize, size) &&
      !wave_check::DataProblem(chunk.cksize)) {
    DSBUFFERDESC desc = {};
    desc.dwSize = sizeof desc;
    // Without the volume flag, SetVolume on this buffer would fail and SoundSetVolume would return
    // 0.
    desc.dwFlags = DSBCAPS_STATIC | DSBCAPS_CTRLVOLUME;
    desc.dwBufferBytes = chunk.cksize;
    desc.lpwfxFormat = format.format;
    if (FAILED(g_device->CreateSoundBuffer(&desc, &buffer, nullptr))) buffer = nullptr;
  }
  void* p1 = nullptr;
  DWORD n1 = 0;
  if (buffer && SUCCEEDED(buffer->Lock(0, 0, &p1, &n1, nullptr, nullptr, DSBLOCK_ENTIREBUFFER))) {
    // Never reads more than the locked bytes; a short read leaves a tail, which is zeroed so that
    // no undefined contents are played.
    const DWORD want = n1 < chunk.cksize ? n1 : chunk.cksize;
    const LONG got = mmioRead(io, static_cast<HPSTR>(p1), static_cast<LONG>(want));
    if (got >= 0 && static_cast<DWORD>(got) < n1)
      std::memset(static_cast<char*>(p1) + got, 0, n1 - got);
    buffer->Unlock(p1, n1, nullptr, 0);
    if (got < 0) {
      buffer->Release();
      buffer = nullptr;
    }
  } else if (buffer) {
    buffer->Release();
    buffer = nullptr;
  }
  mmioClose(io, 0);
  return buffer;
}

void ReleaseDevice() {
  if (g_device) g_device->Release();
  g_device = nullptr;
}

}  // namespace

// Keeps the name pointers without copying the text, so the strings must live as long as the set
// may be opened.
void SoundSetDefine(const char* const* resourceNames, int count) {
  for (int i = 0; i < kSoundSetSize; ++i)
    g_soundSet.entry[i].resourceName = (resourceNames && i < count) ? resourceNames[i] : nullptr;
}

int SoundDeviceOpen(int) {
  g_mainWindow = FindWindowA("FS98MAIN", nullptr);
  if (g_device) return 1;
  IDirectSound* ds = nullptr;
  if (FAILED(DirectSoundCreate(nullptr, &ds, nullptr)) || !ds) return 0;
  if (FAILED(ds->SetCooperativeLevel(g_mainWindow, DSSCL_NORMAL))) {
    ds->Release();
    return 0;
  }
  // Published only after both steps succeeded, so a non-null g_device can always create buffers at
  // the normal cooperative level.
  g_device = ds;
  return 1;
}

bool SoundDeviceIsOpen() { return g_device != nullptr; }

// Frees every node, also those loaded outside the set, so pointers that callers still hold to such
// nodes must not be used afterwards.
void SoundDeviceClose() {
  if (!g_device) return;
  while (g_nodes) {
    SoundNode* n = g_nodes;
    g_nodes = n->next;
    if (n->buffer) n->buffer->Release();
    std::free(n);
  }
  // The set's entries pointed into the list just freed.
  for (SoundEntry& e : g_soundSet.entry) {
    e.node = nullptr;
    e.loaded = 0;
  }
  ReleaseDevice();
}

// Replaces whatever *node held: the old sound is gone even when the new one fails to load, and
// *node is then null. On entry *node must be null or a live node from this list.
int SoundLoad(SoundNode** node, const char* name, HMODULE module) {
  if (!node || !module) return 0;
  // Destroy the old node before looking at the device: it may have been the last one, which
  // closes the device, and the reload must then open it again rather than fail.
  if (*node) SoundNodeDestroy(node);
  if (!g_device) SoundDeviceOpen(0);
  if (!g_device) return 0;

  HRSRC res = FindResourceA(module, name, "WAVE");
  HGLOBAL loaded = res ? LoadResource(module, res) : nullptr;
  const void* data = loaded ? LockResource(loaded) : nullptr;
  const DWORD size = res ? SizeofResource(module, res) : 0;
  if (!data || size == 0) return 0;
  IDirectSoundBuffer* buffer = BufferFromWave(data, size);
  if (!buffer) return 0;
  SoundNode* n = static_cast<SoundNode*>(std::malloc(sizeof(SoundNode)));
  if (!n) {
    buffer->Release();
    return 0;
  }
  n->buffer = buffer;
  n->next = g_nodes;
  g_nodes = n;
  *node = n;
  return 1;
}

void SoundNodeDestroy(SoundNode** node) {
  if (!node || !*node) return;
  SoundNode* target = *node;
  // Walks the links rather than the nodes, so removing the head needs no special case.
  for (SoundNode** link = &g_nodes; *link; link = &(*link)->next)
    if (*link == target) {
      *link = target->next;
      break;
    }
  if (target->buffer) target->buffer->Release();
  std::free(target);
  *node = nullptr;
  if (!g_nodes) ReleaseDevice();
}

int SoundPlay(SoundNode* node, int loop) {
  if (!node || !node->buffer) return 0;
  return SUCCEEDED(node->buffer->Play(0, 0, loop ? DSBPLAY_LOOPING : 0)) ? 1 : 0;
}

// Rewinds after stopping, because Play resumes at the current position; the next SoundPlay thus
// starts from the beginning.
int SoundStop(SoundNode* node) {
  if (!node || !node->buffer) return 0;
  if (FAILED(node->buffer->Stop())) return 0;
  return SUCCEEDED(node->buffer->SetCurrentPosition(0)) ? 1 : 0;
}

int SoundIsPlaying(SoundNode** node) {
  if (!node || !*node || !(*node)->buffer) return 0;
  DWORD status = 0;
  if (FAILED((*node)->buffer->GetStatus(&status))) return 0;
  return (status & DSBSTATUS_PLAYING) ? 1 : 0;
}

// Zero is the unattenuated level and negative values are quieter: -600 means 6 dB down.
int SoundSetVolume(SoundNode* node, int hundredthsDb) {
  if (!node || !node->buffer) return 0;
  return SUCCEEDED(node->buffer->SetVolume(hundredthsDb)) ? 1 : 0;
}

void SetMasterVolume(double percent) {
  const double s = percent / 100.0;
  // The negated test also catches NaN, which fails every comparison; 150 percent gives 1.0. Only
  // the scale is stored here, so loaded buffers keep their volume until it is applied to them.
  g_masterScale = !(s >= 0.0) ? 0.0 : (s > 1.0 ? 1.0 : s);
}

double MasterVolumeScale() { return g_masterScale; }

void SoundSetOpen(int, HMODULE module) {
  if (g_soundSet.open) return;
  for (SoundEntry& e : g_soundSet.entry) {
    if (e.loaded || !e.resourceName) continue;
    e.module = module;
    e.loaded = SoundLoad(&e.node, e.resourceName, module);
  }
  // Comes after the loop because a volume can be set only on an existing buffer. The set then
  // counts as open even if some entries failed to load.
  ApplySoundVolumes();
  g_soundSet.open = 1;
}

void SoundSetClose(int) {
  if (!g_soundSet.open) return;
  for (SoundEntry& e : g_soundSet.entry) SoundStop(e.node);
  SoundDeviceClose();
  // Repeated here because SoundDeviceClose returns early without a device. The resource names
  // stay, so the set can be opened again.
  for (SoundEntry& e : g_soundSet.entry) {
    e.loaded = 0;
    e.node = nullptr;
  }
  g_soundSet.open = 0;
}

SoundNode* SoundEntryNode(int index) {
  if (index < 0 || index >= kSoundSetSize || !g_soundSet.entry[index].loaded) return nullptr;
  return g_soundSet.entry[index].node;
}

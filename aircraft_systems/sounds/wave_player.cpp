/*
 * Plays WAVE sounds through one shared DirectSound device. WavePlayerLoad takes the image from a
 * resource or a mapped file, has it parsed and checked, and copies the samples into a new buffer,
 * whose pointer, cast to WaveSound, is the handle the other calls take. WavePlayerInit must have
 * opened the device before a load can succeed, and g_liveSounds follows loads and releases.
 */
#include "sounds/wave_player.h"

#include <dsound.h>

#include <cstdio>
#include <cstring>

#include "frame/host_process.h"
#include "sounds/wave_image.h"
#include "wave_format_check.h"

namespace {

HMODULE g_resourceModule = nullptr;
IDirectSound8* g_device = nullptr;
int g_liveSounds = 0;

const char kSoundFolder[] = ".\\Sound\\CVT64\\";
// Static, frequency, pan and volume control, precise play position.
const DWORD kBufferFlags = DSBCAPS_STATIC | DSBCAPS_CTRLFREQUENCY | DSBCAPS_CTRLPAN |
                           DSBCAPS_CTRLVOLUME | DSBCAPS_GETCURRENTPOSITION2;
static_assert(kBufferFlags == 0x100E2, "the player's buffer flags");

IDirectSoundBuffer* BufferOf(WaveSound* sound) {
  return reinterpret_cast<IDirectSoundBuffer*>(sound);
}

// A WAVE image in memory: a locked resource or a read-only file view.
struct WaveImage {
  // For a file, this view and both handles belong to the struct until UnmapWaveFile; a resource
  // leaves the handles at their defaults and needs no release.
  const void* bytes = nullptr;
  DWORD size = 0;
  HANDLE file = INVALID_HANDLE_VALUE;
  HANDLE mapping = nullptr;
};

bool LoadWaveResource(const char* name, WaveImage* image) {
  if (!g_resourceModule) return false;
  HRSRC res = FindResourceA(g_resourceModule, name, MAKEINTRESOURCEA(10) /* RT_RCDATA */);
  if (!res) return false;
  HGLOBAL loaded = LoadResource(g_resourceModule, res);
  image->bytes = loaded ? LockResource(loaded) : nullptr;
  image->size = SizeofResource(g_resourceModule, res);
  return image->bytes != nullptr;
}

bool MapWaveFile(const char* name, WaveImage* image) {
  char path[MAX_PATH];
  const int n = std::snprintf(path, sizeof path, "%s%s", kSoundFolder, name);
  // A result of the buffer's size or more means the path was cut, and a cut path could name
  // another file.
  if (n < 0 || n >= int(sizeof path)) return false;
  image->file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (image->file == INVALID_HANDLE_VALUE) return false;
  image->size = GetFileSize(image->file, nullptr);
  // An empty file cannot be mapped. Returns from here on leave the file open; the caller cleans up
  // through UnmapWaveFile.
  if (image->size == INVALID_FILE_SIZE || image->size == 0) return false;
  image->mapping = CreateFileMappingA(image->file, nullptr, PAGE_READONLY, 0, 0, nullptr);
  if (image->mapping) image->bytes = MapViewOfFile(image->mapping, FILE_MAP_READ, 0, 0, 0);
  return image->bytes != nullptr;
}

// Accepts an image opened only partway, and resets it so that a second call does nothing.
void UnmapWaveFile(WaveImage* image) {
  if (image->mapping && image->bytes) UnmapViewOfFile(image->bytes);
  if (image->mapping) CloseHandle(image->mapping);
  if (image->file != INVALID_HANDLE_VALUE) CloseHandle(image->file);
  *image = WaveImage();
}

// Copies the samples into both parts of the locked buffer.
bool WavePlayerFill(IDirectSoundBuffer* buffer, const WaveImageParts& parts) {
  void* first = nullptr;
  void* second = nullptr;
  DWORD firstSize = 0, secondSize = 0;
  if (FAILED(buffer->Lock(0, parts.dataSize, &first, &firstSize, &second, &secondSize,
                          DSBLOCK_ENTIREBUFFER)))
    return false;
  DWORD left = parts.dataSize;
  // Each copy is limited by both the locked part and the samples left, so neither the buffer nor
  // the image is overrun.
  const DWORD a = firstSize < left ? firstSize : left;
  if (first && a) std::memcpy(first, parts.data, a);
  left -= a;
  const DWORD b = secondSize < left ? secondSize : left;
  if (second && b) std::memcpy(second, parts.data + a, b);
  // Unlock is told the bytes really written to each part, not the sizes Lock gave.
  return SUCCEEDED(buffer->Unlock(first, a, second, b));
}

IDirectSoundBuffer* BufferFromImage(const WaveImage& image) {
  // These parts point into the image. The samples are copied before this function returns, so the
  // caller may unmap the file straight afterwards.
  WaveImageParts parts = {};
  WaveFormatBytes format;
  // DirectSound gets only what it can take: an absurd format would fault inside it on Play.
  if (!ParseWaveImage(image.bytes, image.size, &parts) || !BuildWaveFormat(parts, &format) ||
      wave_check::FormatProblem(wave_check::ReadFormat(parts.format, parts.formatSize)) ||
      wave_check::DataProblem(parts.dataSize))
    return nullptr;
  DSBUFFERDESC desc = {};
  desc.dwSize = sizeof desc;
  desc.dwFlags = kBufferFlags;
  desc.dwBufferBytes = parts.dataSize;
  desc.lpwfxFormat = reinterpret_cast<WAVEFORMATEX*>(format.bytes);
  IDirectSoundBuffer* buffer = nullptr;
  if (FAILED(g_device->CreateSoundBuffer(&desc, &buffer, nullptr)) || !buffer) return nullptr;
  if (!WavePlayerFill(buffer, parts)) {
    // A buffer that could not be filled is released here, before it is ever counted as live.
    buffer->Release();
    return nullptr;
  }
  return buffer;
}

}  // namespace

int WavePlayerInit(HMODULE resourceModule) {
  // Replaced even when the device is already open, so later loads search the newest module.
  g_resourceModule = resourceModule;
  if (g_device) return 1;
  IDirectSound8* device = nullptr;
  // Failure also returns 1; WavePlayerReady tells whether there is a device.
  if (FAILED(DirectSoundCreate8(nullptr, &device, nullptr)) || !device) return 1;
  // DirectSound wants a window for its focus; with none active the host's own (or the desktop)
  // keeps the sounds working.
  HWND window = GetActiveWindow();
  if (!window) window = HostMainWindow();
  if (!window) window = GetDesktopWindow();
  device->SetCooperativeLevel(window, DSSCL_NORMAL);
  g_device = device;
  return 1;
}

int WavePlayerShutdown() {
  if (g_device) g_device->Release();
  g_device = nullptr;
  return 1;
}

bool WavePlayerReady() { return g_device != nullptr; }

int WavePlayerLiveSounds() { return g_liveSounds; }

WaveSound* WavePlayerLoad(const char* name) {
  if (!g_device || !name || !*name) return nullptr;
  WaveImage image;
  IDirectSoundBuffer* buffer = nullptr;
  // The file is tried only when the resource is not found. A resource that is found but rejected
  // gives null, without falling back to the file.
  if (LoadWaveResource(name, &image)) {
    buffer = BufferFromImage(image);
  } else {
    if (MapWaveFile(name, &image)) buffer = BufferFromImage(image);
    // Runs after a failed mapping too, as that can leave the file handle open.
    UnmapWaveFile(&image);
  }
  if (buffer) ++g_liveSounds;
  return reinterpret_cast<WaveSound*>(buffer);
}

int WavePlayerPlay(WaveSound* sound, int flags) {
  // Play starts at the current position, so a sound stopped midway resumes there unless
  // WavePlayerRewind comes first.
  if (sound) BufferOf(sound)->Play(0, 0, (flags & kWavePlayLooped) ? DSBPLAY_LOOPING : 0);
  return 1;
}

void PlayOnce(WaveSound* sound) { WavePlayerPlay(sound, kWavePlayOnce); }

int WavePlayerStop(WaveSound* sound) {
  if (sound) BufferOf(sound)->Stop();
  return 1;
}

int WavePlayerRewind(WaveSound* sound, DWORD position) {
  // The position is a byte offset into the samples, not a time.
  if (sound) BufferOf(sound)->SetCurrentPosition(position);
  return 1;
}

int WavePlayerSetVolume(WaveSound* sound, int hundredthsDb) {
  // Clamped before use: 500 becomes 0 and -20000 becomes -10000.
  if (hundredthsDb > kWaveVolumeFull) hundredthsDb = kWaveVolumeFull;
  if (hundredthsDb < kWaveVolumeSilent) hundredthsDb = kWaveVolumeSilent;
  if (sound) BufferOf(sound)->SetVolume(hundredthsDb);
  return 1;
}

int WavePlayerRelease(WaveSound* sound) {
  if (!sound) return 1;
  // The caller's own pointer stays set and must be cleared there, or a later call would use a
  // released buffer.
  BufferOf(sound)->Release();
  --g_liveSounds;
  return 1;
}

IDirectSoundBuffer* WaveSoundBuffer(WaveSound* sound) { return BufferOf(sound); }

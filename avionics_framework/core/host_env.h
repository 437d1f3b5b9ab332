// Where the host simulator lives and what it has loaded: the simulator folder (registry), the
// documents folder, the current aircraft folder, GLOBAL.DLL values, panel window sizing.
#pragma once

#include <cstddef>
#include <cstdint>

enum : size_t {
  kFsFolderSize = 512,
  kFsDocumentsFolderSize = 260,
  kFsPathSize = 1024,  // any path built from the simulator folder (GetAircraftFolder's dst)
};

// Registry key of the host's install; its value "EXE Path" names the simulator folder.
extern const char kFsRegistryKey[];

// Reads the simulator folder afresh (no trailing backslash). On failure shows an "FS Error:" box
// and returns 0.
int GetFsFolder();
const char* FsFolder();  // the last folder GetFsFolder read ("" before / after a failure)

// The user's documents folder plus the host's (localised) files folder.
int GetFsDocumentsFolder();
const char* FsDocumentsFolder();

// The current aircraft's folder relative to the simulator folder, from the loaded ACONTAIN.DLL;
// null when any step is missing.
const char* GetAcontainAircraftPath();
// dst (kFsPathSize bytes) = simulator folder + "\" + aircraft path: > 0; no aircraft path: 0;
// no simulator folder: -1. dst is empty unless the result is > 0.
int GetAircraftFolder(char* dst);

int FileExists(const char* path);

// dst = a + b + c + d when it fits in size bytes; otherwise dst is emptied and false returned.
bool JoinPath(char* dst, size_t size, const char* a, const char* b, const char* c = "",
              const char* d = "");

// Values inside the loaded GLOBAL.DLL (all null when it is not loaded).
struct GlobalDllLink {
  const uint8_t* stateByte;     // Linkage + 4446
  const uint32_t* rateCounter;  // Linkage + 700, scaled by 1/128 by its readers
  const uint32_t* value696;     // Linkage + 696
};
GlobalDllLink GlobalDllLinkTake();
inline bool GlobalDllLinkPresent(const GlobalDllLink& l) { return l.stateByte != nullptr; }

// Resizes the panel window titled `title` (docked in the host's main window or floating) to a
// client size of width x height; both negative give an aspect ratio kept at the current width.
int ResizePanelWindow(int width, int height, const char* title);

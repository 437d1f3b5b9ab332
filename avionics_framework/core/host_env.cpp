/*
 * Finds folders, loaded-module data and panel windows of the running simulator. GetFsFolder fills
 * a static buffer from the registry, and the documents and aircraft lookups call it first and then
 * build on that buffer through JoinPath, so each of them rereads the registry and may show its
 * warning box. The module lookups use GetModuleHandleA, which finds only what is already loaded
 * and adds no reference to release. Window sizing tries a docked panel first and falls back to a
 * floating one.
 */
#include "host_env.h"

#include <windows.h>
// needs the types of windows.h
#include <shlobj.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "gauge_host/host_abi.h"
#include "host_env_seams.h"
#include "warning_box.h"

const char kFsRegistryKey[] = "SOFTWARE\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0";

namespace {

char g_fsFolder[kFsFolderSize];
char g_documentsFolder[kFsDocumentsFolderSize];
RegOpenKeyFn g_regOpen = RegOpenKeyExA;

// Removes one backslash at most, because the code that joins paths puts its own separator in front
// of the next part.
void CutTrailingBackslash(char* path) {
  const size_t n = std::strlen(path);
  if (n > 0 && path[n - 1] == '\\') path[n - 1] = '\0';
}

}  // namespace

void SetRegOpenKeyFn(RegOpenKeyFn fn) { g_regOpen = fn ? fn : RegOpenKeyExA; }

bool JoinPath(char* dst, size_t size, const char* a, const char* b, const char* c, const char* d) {
  const int n =
      std::snprintf(dst, size, "%s%s%s%s", a ? a : "", b ? b : "", c ? c : "", d ? d : "");
  // snprintf returns the length the whole text needs, without the terminator. With size 4, "ab"
  // and "cd" give n = 4, which leaves no room for the terminator, so a cut path is never handed
  // back.
  if (n < 0 || static_cast<size_t>(n) >= size) {
    if (size) dst[0] = '\0';
    return false;
  }
  return true;
}

int GetFsFolder() {
  g_fsFolder[0] = '\0';
  HKEY key = nullptr;
  // Read rights only: a user who may not write the host's key can still read where it lives.
  if (g_regOpen(HKEY_LOCAL_MACHINE, kFsRegistryKey, 0, KEY_READ, &key) != ERROR_SUCCESS) {
    ShowWarningBox("The Flight Simulator Registry information has not been found on your system",
                   kFsErrorTitle);
    return 0;
  }
  char value[kFsFolderSize] = {};
  DWORD size = kFsFolderSize - 1;  // room for a terminator the stored text may lack
  DWORD type = 0;
  const LONG rc =
      RegQueryValueExA(key, "EXE Path", nullptr, &type, reinterpret_cast<BYTE*>(value), &size);
  // Closed before the result is checked, so the failure returns below leave no key open.
  RegCloseKey(key);
  if (rc != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) {
    ShowWarningBox("The Flight Simulator Registry key EXE Path has not been found on your system",
                   kFsErrorTitle);
    return 0;
  }
  // The query was offered one byte less than the buffer holds, so after success size is at most
  // 511 and this index stays inside value.
  value[size] = '\0';
  if (value[0] == '\0') {
    ShowWarningBox("The Flight Simulator Registry information has been found but the path is empty",
                   kFsErrorTitle);
    return 0;
  }
  CutTrailingBackslash(value);
  std::memcpy(g_fsFolder, value, sizeof value);
  return 1;
}

const char* FsFolder() { return g_fsFolder; }

int GetFsDocumentsFolder() {
  g_documentsFolder[0] = '\0';
  char personal[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, 0, personal)) || !personal[0])
    return 0;
  CutTrailingBackslash(personal);

  // This default name stays in use when the simulator folder is unknown, language.dll is not
  // loaded or it has no string 0x9000; none of these makes the function fail.
  char sub[kFsDocumentsFolderSize] = "\\Flight Simulator Files";
  char languageDll[kFsPathSize];
  if (GetFsFolder() && JoinPath(languageDll, sizeof languageDll, g_fsFolder, "\\language.dll")) {
    HMODULE language = GetModuleHandleA(languageDll);
    char localised[kFsDocumentsFolderSize] = {};
    if (language && LoadStringA(language, 0x9000, localised, sizeof localised) > 0)
      JoinPath(sub, sizeof sub, "\\", localised);
  }
  return JoinPath(g_documentsFolder, sizeof g_documentsFolder, personal, sub) ? 1 : 0;
}

const char* FsDocumentsFolder() { return g_documentsFolder; }

// Follows a chain inside ACONTAIN.DLL: the function pointer at Linkage + 0x44 returns a record,
// the pointer at record + 8 leads to a block, and the path text starts 12 bytes into that block.
// The result points into the module's own memory, so the caller must not free it.
const char* GetAcontainAircraftPath() {
  HMODULE acontain = GetModuleHandleA("ACONTAIN.DLL");
  if (!acontain) return nullptr;
  const char* linkage = reinterpret_cast<const char*>(GetProcAddress(acontain, "Linkage"));
  if (!linkage) return nullptr;
  typedef const char*(FSAPI * RecordFn)(void);
  RecordFn current;
  // memcpy reads the pointer out of raw bytes without assuming their alignment or type.
  std::memcpy(&current, linkage + 0x44, sizeof current);
  if (!current) return nullptr;
  const char* record = current();
  if (!record) return nullptr;
  const char* block;
  std::memcpy(&block, record + 8, sizeof block);
  return block ? block + 12 : nullptr;
}

int GetAircraftFolder(char* dst) {
  dst[0] = '\0';
  if (!GetFsFolder()) return -1;
  const char* aircraft = GetAcontainAircraftPath();
  // An empty relative folder would name the simulator folder itself.
  if (!aircraft || !*aircraft || !JoinPath(dst, kFsPathSize, g_fsFolder, "\\", aircraft)) return 0;
  return 1;
}

int FileExists(const char* path) {
  if (!path || !*path) return 0;
  const DWORD attr = GetFileAttributesA(path);
  // A folder of that name counts as no file.
  return attr != INVALID_FILE_ATTRIBUTES && !(attr & FILE_ATTRIBUTE_DIRECTORY);
}

GlobalDllLink GlobalDllLinkTake() {
  GlobalDllLink link = {};
  HMODULE global = GetModuleHandleA("GLOBAL.DLL");
  const uint8_t* base =
      global ? reinterpret_cast<const uint8_t*>(GetProcAddress(global, "Linkage")) : nullptr;
  if (!base) return link;
  // These are addresses, not copies: readers see the current values, and the pointers hold only
  // while GLOBAL.DLL stays loaded.
  link.stateByte = base + 4446;
  link.rateCounter = reinterpret_cast<const uint32_t*>(base + 700);
  link.value696 = reinterpret_cast<const uint32_t*>(base + 696);
  return link;
}

namespace {

const UINT kResizeFlags = SWP_SHOWWINDOW | SWP_FRAMECHANGED | SWP_NOACTIVATE | SWP_NOZORDER;

// Negative width and height are an aspect ratio applied to the current width.
void ApplyAspect(int& width, int& height, int currentWidth) {
  // One negative size alone is not a ratio and passes through unchanged. With -4 and -3 at a
  // current width of 800, the ratio is 0.75 and the height becomes 600; adding 0.5 before floor
  // rounds to the nearest pixel.
  if (width >= 0 || height >= 0) return;
  const double ratio = double(-height) / double(-width);
  width = currentWidth;
  height = static_cast<int>(std::floor(currentWidth * ratio + 0.5));
}

int ResizeFloating(const char* title, int width, int height) {
  HWND outer = FindWindowExA(nullptr, nullptr, "FS98FLOAT", title);
  if (!outer) return 0;
  HWND inner = FindWindowExA(outer, nullptr, "FS98CHILD", title);
  if (!inner || !IsWindowVisible(inner)) return 0;
  RECT window, client;
  GetWindowRect(outer, &window);
  GetClientRect(outer, &client);
  // SetWindowPos takes the outer size, so the border and caption are measured and added back. An
  // outer width of 408 around a client width of 400 adds 8 to the requested width.
  const int frameW = (window.right - window.left) - (client.right - client.left);
  const int frameH = (window.bottom - window.top) - (client.bottom - client.top);
  ApplyAspect(width, height, client.right - client.left);
  SetWindowPos(outer, nullptr, window.left, window.top, width + frameW, height + frameH,
               kResizeFlags);
  return 1;
}

}  // namespace

int ResizePanelWindow(int width, int height, const char* title) {
  HWND main = FindWindowExA(nullptr, nullptr, "FS98MAIN", nullptr);
  if (!main) return 0;
  RECT mainClient;
  GetClientRect(main, &mainClient);
  const int mw = mainClient.right, mh = mainClient.bottom;

  HWND child = FindWindowExA(main, nullptr, "FS98FLOAT", title);
  if (!child) child = FindWindowExA(main, nullptr, "FS98CHILD", title);
  if (!child || !IsWindowVisible(child)) return ResizeFloating(title, width, height);

  RECT r;
  GetWindowRect(child, &r);
  // GetWindowRect answers in screen coordinates, while a child window is positioned in its
  // parent's client coordinates. The RECT is converted as two points.
  MapWindowPoints(nullptr, main, reinterpret_cast<POINT*>(&r), 2);
  ApplyAspect(width, height, r.right - r.left);
  // A panel that would cross the right edge is moved left to end there: with mw = 1024, left = 900
  // and width = 300, x becomes 724. A negative left is taken as 0, so only the width counts then.
  const bool pastRight = r.left < 0 ? width > mw : r.left + width > mw;
  const int x = pastRight ? mw - width : (r.left > 0 ? r.left : 0);
  int y = r.top < 0 ? 0 : r.top;
  // The same for the bottom edge: top 700 and height 200 in a main window 768 high give y = 568.
  if (r.top + height > mh) y = mh - height;
  SetWindowPos(child, nullptr, x, y, width, height, kResizeFlags);
  return 1;
}

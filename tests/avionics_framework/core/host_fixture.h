// Test fixture pieces for the Win32 side of the avionics framework: a fake simulator folder on
// disk, the host's registry value, captured warning boxes and the stand-in host modules.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "host_env.h"
#include "temp_folder.h"
#include "warning_box.h"

namespace avtest {

struct Box {
  std::string text, title;
};

// Warning boxes shown since the last Clear (replaces the real, blocking box).
class BoxCapture {
 public:
  BoxCapture() {
    Boxes().clear();
    SetWarningBoxFn(Record);
  }
  ~BoxCapture() { SetWarningBoxFn(nullptr); }
  static std::vector<Box>& Boxes() {
    static std::vector<Box> boxes;
    return boxes;
  }

 private:
  static void Record(const char* text, const char* title) { Boxes().push_back({text, title}); }
};

// The host's registry value "EXE Path" (HKLM, as the installer writes it).
inline void SetExePath(const char* value) {
  HKEY key;
  RegCreateKeyExA(HKEY_LOCAL_MACHINE, kFsRegistryKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                  nullptr);
  RegSetValueExA(key, "EXE Path", 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                 static_cast<DWORD>(strlen(value) + 1));
  RegCloseKey(key);
}
inline void DeleteExePathValue() {
  HKEY key;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kFsRegistryKey, 0, KEY_ALL_ACCESS, &key) == ERROR_SUCCESS) {
    RegDeleteValueA(key, "EXE Path");
    RegCloseKey(key);
  }
}
inline void DeleteExePathKey() { RegDeleteKeyA(HKEY_LOCAL_MACHINE, kFsRegistryKey); }

// A top-level window of the host's main class "FS98MAIN" (the sound device's owner), for as
// long as it lives; null when no window can be made.
class FakeHostMainWindow {
 public:
  FakeHostMainWindow() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "FS98MAIN";
    RegisterClassA(&wc);
    hwnd_ = CreateWindowExA(0, "FS98MAIN", "host", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                            nullptr, wc.hInstance, nullptr);
  }
  ~FakeHostMainWindow() {
    if (hwnd_) DestroyWindow(hwnd_);
  }
  FakeHostMainWindow(const FakeHostMainWindow&) = delete;
  FakeHostMainWindow& operator=(const FakeHostMainWindow&) = delete;
  HWND hwnd() const { return hwnd_; }

 private:
  HWND hwnd_ = nullptr;
};

// A fresh folder under the temp folder that plays the simulator folder.
class FakeSimFolder : public TempFolder {
 public:
  FakeSimFolder() : TempFolder("qvx_avionics_sim") {}
};

// A stand-in host module loaded for the test's lifetime.
class LoadedModule {
 public:
  explicit LoadedModule(const char* name) : module_(LoadLibraryA(name)) {}
  ~LoadedModule() {
    if (module_) FreeLibrary(module_);
  }
  HMODULE get() const { return module_; }
  template <typename Fn>
  Fn Proc(const char* name) const {
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module_, name)));
  }

 private:
  HMODULE module_;
};

}  // namespace avtest

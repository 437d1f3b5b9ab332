// What a scenario sets up beside the panel services: the simulator's folder, as the host's
// installer leaves it in the registry, and key presses through the avionics service module.
#include <windows.h>

#include "host_impl.h"

namespace simhost {
namespace {

const char kFsKey[] = "SOFTWARE\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0";
const char kExePath[] = "EXE Path";

// The value before the first change, so the host can put it back when it ends.
bool ReadExePath(std::string* value) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kFsKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  char buf[1024] = {};
  DWORD size = sizeof buf - 1, type = 0;
  const LONG rc =
      RegQueryValueExA(key, kExePath, nullptr, &type, reinterpret_cast<BYTE*>(buf), &size);
  RegCloseKey(key);
  if (rc != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return false;
  *value = buf;
  return true;
}

bool WriteExePath(const std::string* value) {
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, kFsKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                      nullptr) != ERROR_SUCCESS)
    return false;
  const LONG rc = value ? RegSetValueExA(key, kExePath, 0, REG_SZ,
                                         reinterpret_cast<const BYTE*>(value->c_str()),
                                         DWORD(value->size() + 1))
                        : RegDeleteValueA(key, kExePath);
  RegCloseKey(key);
  return rc == ERROR_SUCCESS || (!value && rc == ERROR_FILE_NOT_FOUND);
}

// Makes the folder and its parents.
bool MakeFolders(const std::string& path) {
  for (size_t i = 3; i <= path.size(); ++i)
    if (i == path.size() || path[i] == '\\' || path[i] == '/') {
      const std::string part = path.substr(0, i);
      if (!CreateDirectoryA(part.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
        return false;
    }
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

bool Host::SetSimulatorFolder(const std::string& folder) {
  Impl& I = *impl_;
  char full[MAX_PATH];
  const DWORD n = GetFullPathNameA(folder.c_str(), sizeof full, full, nullptr);
  if (folder.empty() || n == 0 || n >= sizeof full) {
    I.last_error = "not a folder name: " + folder;
    return false;
  }
  std::string path = full;
  while (path.size() > 3 && (path.back() == '\\' || path.back() == '/')) path.pop_back();
  if (!MakeFolders(path)) {
    I.last_error = "cannot make the folder " + path;
    return false;
  }
  if (!I.exe_path_saved) {
    I.exe_path_had_value = ReadExePath(&I.exe_path_before);
    I.exe_path_saved = true;
  }
  if (!WriteExePath(&path)) {
    I.last_error = "cannot write the registry value EXE Path";
    return false;
  }
  I.Event("simulator folder " + path + " (registry value EXE Path)");
  return true;
}

void Host::Impl::RestoreSimulatorFolder() {
  if (!exe_path_saved) return;
  WriteExePath(exe_path_had_value ? &exe_path_before : nullptr);
  exe_path_saved = false;
}

int Host::PressKey(const std::string& key_text) {
  Impl& I = *impl_;
  typedef int (*PressFn)(const char*);
  PressFn press = nullptr;
  for (void* m : I.service_modules)
    if (!press)
      press = reinterpret_cast<PressFn>(
          reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(m), "QvxSrvTestPressKey")));
  if (!press) {
    I.last_error = "no loaded service module takes key presses";
    return -1;
  }
  int delivered = 0;
  // The module calls the gauges' key callbacks from inside: gauge code, under the guard.
  I.CallIntoGauge("key press " + key_text, [&] { delivered = press(key_text.c_str()); });
  I.Event("key press \"" + key_text + "\": " + std::to_string(delivered) + " command(s)");
  return delivered;
}

}  // namespace simhost

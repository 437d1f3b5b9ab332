// What a scenario sets up beside the panel services: the simulator's folder, as the host's
// installer leaves it in the registry, the aircraft's files below the host's folder, and key
// presses through the avionics service module.
#include <windows.h>

#include "host_impl.h"

namespace simhost {
namespace {

// Sets up what a scenario changes on the machine itself and puts it back afterwards. Before the
// first change to the registry value or to a file, the old state is kept in the host's Impl;
// RestoreSimulatorFolder and RestoreHostFiles write it back, and Host's destructor calls both
// after it has freed the libraries. File names pass through BelowHostFolder, so WriteHostFile and
// HostIniText work below the folder of the running executable. WriteHostFile, SetSimulatorFolder
// and PressKey leave the reason for a failure in last_error.
const char kFsKey[] = "SOFTWARE\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0";
const char kExePath[] = "EXE Path";

// The value before the first change, so the host can put it back when it ends.
bool ReadExePath(std::string* value) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kFsKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  char buf[1024] = {};
  // One byte less than the zero-filled buffer, so the text ends in a null even if the registry
  // holds it without one.
  DWORD size = sizeof buf - 1, type = 0;
  const LONG rc =
      RegQueryValueExA(key, kExePath, nullptr, &type, reinterpret_cast<BYTE*>(buf), &size);
  RegCloseKey(key);
  if (rc != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return false;
  *value = buf;
  return true;
}

// A null value deletes the entry; RestoreSimulatorFolder uses that when there was none before.
bool WriteExePath(const std::string* value) {
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, kFsKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                      nullptr) != ERROR_SUCCESS)
    return false;
  // The size counts the terminating null, as REG_SZ data must: "C:\FS" has 5 characters and is
  // stored as 6 bytes.
  const LONG rc = value ? RegSetValueExA(key, kExePath, 0, REG_SZ,
                                         reinterpret_cast<const BYTE*>(value->c_str()),
                                         DWORD(value->size() + 1))
                        : RegDeleteValueA(key, kExePath);
  RegCloseKey(key);
  // Deleting a value that is not there counts as success, since the wanted state is reached.
  return rc == ERROR_SUCCESS || (!value && rc == ERROR_FILE_NOT_FOUND);
}

// Makes the folder and its parents.
bool MakeFolders(const std::string& path) {
  // Starts behind the drive root, which needs no making: "C:\a\b" makes "C:\a" at i = 4 and
  // "C:\a\b" at i = 6.
  for (size_t i = 3; i <= path.size(); ++i)
    if (i == path.size() || path[i] == '\\' || path[i] == '/') {
      const std::string part = path.substr(0, i);
      if (!CreateDirectoryA(part.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
        return false;
    }
  // ERROR_ALREADY_EXISTS also comes back for a plain file of that name, so the finished path must
  // prove to be a folder.
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string HostFolder() {
  char exe[MAX_PATH];
  const DWORD n = GetModuleFileNameA(nullptr, exe, sizeof exe);
  // A path that fills the buffer has been cut, so it gives an empty folder, like a failed call.
  std::string folder(exe, n < sizeof exe ? n : 0);
  const size_t slash = folder.find_last_of("\\/");
  folder.resize(slash == std::string::npos ? 0 : slash);
  return folder;
}

// The full path of a relative path below the host's folder; empty for an absolute path or one
// that climbs out with "..".
std::string BelowHostFolder(const std::string& relative) {
  if (relative.empty() || relative[0] == '\\' || relative[0] == '/' ||
      relative.find(':') != std::string::npos || relative.find("..") != std::string::npos)
    return std::string();
  std::string path = HostFolder() + "\\" + relative;
  // With one kind of separator WriteHostFile finds the parent folder by its backslash, and
  // "a/b.ini" and "a\b.ini" share one entry in files_before.
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

bool ReadWholeFile(const std::string& path, std::string* text) {
  HANDLE f =
      CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (f == INVALID_HANDLE_VALUE) return false;
  text->clear();
  char buf[4096];
  DWORD got = 0;
  while (ReadFile(f, buf, sizeof buf, &got, nullptr) && got > 0) text->append(buf, got);
  CloseHandle(f);
  return true;
}

bool WriteWholeFile(const std::string& path, const std::string& text) {
  HANDLE f = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (f == INVALID_HANDLE_VALUE) return false;
  DWORD put = 0;
  const bool ok =
      WriteFile(f, text.data(), DWORD(text.size()), &put, nullptr) && put == DWORD(text.size());
  CloseHandle(f);
  return ok;
}

}  // namespace

bool Host::WriteHostFile(const std::string& relative, const std::string& text) {
  Impl& I = *impl_;
  const std::string path = BelowHostFolder(relative);
  if (path.empty()) {
    I.last_error = "not a path below the host's folder: " + relative;
    return false;
  }
  const size_t slash = path.find_last_of('\\');
  if (!MakeFolders(path.substr(0, slash))) {
    I.last_error = "cannot make the folder for " + path;
    return false;
  }
  bool known = false;
  for (const Impl::FileBefore& f : I.files_before) known = known || f.path == path;
  if (!known) {
    Impl::FileBefore before{path, false, std::string()};
    // had tells an empty file from a missing one: RestoreHostFiles rewrites the first and deletes
    // the second.
    before.had = ReadWholeFile(path, &before.text);
    // Recorded before the write, because CREATE_ALWAYS empties an existing file even if writing
    // the new text then fails.
    I.files_before.push_back(before);
  }
  if (!WriteWholeFile(path, text)) {
    I.last_error = "cannot write " + path;
    return false;
  }
  I.Event("file " + relative + " written (" + std::to_string(text.size()) + " bytes)");
  return true;
}

std::string Host::HostIniText(const std::string& relative, const std::string& section,
                              const std::string& key) {
  const std::string path = BelowHostFolder(relative);
  if (path.empty()) return "<none>";
  char text[256];
  GetPrivateProfileStringA(section.c_str(), key.c_str(), "<none>", text, sizeof text, path.c_str());
  return text;
}

void Host::Impl::RestoreHostFiles() {
  // Newest first, so a file written twice ends as it was before the first write.
  for (auto f = files_before.rbegin(); f != files_before.rend(); ++f)
    if (f->had)
      WriteWholeFile(f->path, f->text);
    else
      DeleteFileA(f->path.c_str());
  files_before.clear();
}

bool Host::SetSimulatorFolder(const std::string& folder) {
  Impl& I = *impl_;
  char full[MAX_PATH];
  const DWORD n = GetFullPathNameA(folder.c_str(), sizeof full, full, nullptr);
  // When the buffer is too small, n is the size needed and full holds no usable path.
  if (folder.empty() || n == 0 || n >= sizeof full) {
    I.last_error = "not a folder name: " + folder;
    return false;
  }
  // Trailing separators go, but three characters stay, so "C:\" remains the drive root.
  std::string path = full;
  while (path.size() > 3 && (path.back() == '\\' || path.back() == '/')) path.pop_back();
  if (!MakeFolders(path)) {
    I.last_error = "cannot make the folder " + path;
    return false;
  }
  // Later calls must not save again, or they would keep the scenario's own folder as the value to
  // restore.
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
  // Stays 0 unless press returns; -1 is kept for the case that no module has the export.
  int delivered = 0;
  // The module calls the gauges' key callbacks from inside: gauge code, under the guard.
  I.CallIntoGauge("key press " + key_text, [&] { delivered = press(key_text.c_str()); });
  I.Event("key press \"" + key_text + "\": " + std::to_string(delivered) + " command(s)");
  return delivered;
}

}  // namespace simhost

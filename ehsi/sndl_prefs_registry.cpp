#include "sndl_prefs_registry.h"

namespace {

// Opens or creates the key; null when neither works. *created tells a new key.
HKEY OpenPrefsKey(bool* created) {
  HKEY key = nullptr;
  DWORD disposition = 0;
  char noClass[] = "";
  if (RegCreateKeyExA(HKEY_CURRENT_USER, SNDL_PREFS_KEY, 0, noClass, REG_OPTION_NON_VOLATILE,
                      KEY_ALL_ACCESS, nullptr, &key, &disposition) != ERROR_SUCCESS)
    return nullptr;
  if (created) *created = disposition == REG_CREATED_NEW_KEY;
  return key;
}

}  // namespace

void PrefsWriteAll(HKEY key) {
  for (int i = 0; i < kSndlPrefsValues; ++i) {
    const DWORD value = PrefsValueGet(i);
    RegSetValueExA(key, PrefsValueName(i), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                   sizeof value);
  }
}

void PrefsReadAll(HKEY key) {
  for (int i = 0; i < kSndlPrefsValues; ++i) {
    // Read into a local first: a longer value fails with ERROR_MORE_DATA and may leave the
    // buffer partly written, and a value of another type is no preference of ours.
    DWORD value = 0, type = 0, size = sizeof value;
    if (RegQueryValueExA(key, PrefsValueName(i), nullptr, &type, reinterpret_cast<BYTE*>(&value),
                         &size) == ERROR_SUCCESS &&
        type == REG_DWORD && size == sizeof value)
      PrefsValueSet(i, value);
  }
}

void PrefsLoad() {
  bool created = false;
  HKEY key = OpenPrefsKey(&created);
  if (!key) return;
  if (created)
    PrefsWriteAll(key);
  else
    PrefsReadAll(key);
  RegCloseKey(key);
}

void PrefsSave() {
  HKEY key = OpenPrefsKey(nullptr);
  if (!key) return;
  PrefsWriteAll(key);
  RegCloseKey(key);
}

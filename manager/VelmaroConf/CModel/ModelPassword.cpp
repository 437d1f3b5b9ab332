/*
 * Reads the registry afresh on each call, so a changed value takes effect at the next call.
 */
#include "ModelPassword.h"

#include "ManagerApp.h"

namespace {

// The password the shipped model archives were made with.
const char kDefaultPassword[] = "t7m3q9W";
const char kPasswordValue[] = "ModelPassword";

}  // namespace

CString ModelArchivePassword() {
  HKEY key;
  char value[256] = {};
  // One byte is held back, so the zero-filled buffer still ends in a terminator when the stored
  // string has none.
  DWORD size = sizeof value - 1, type = 0;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, App().programKey.key, 0, KEY_QUERY_VALUE, &key) ==
      ERROR_SUCCESS) {
    LONG rc = RegQueryValueExA(key, kPasswordValue, nullptr, &type, reinterpret_cast<BYTE*>(value),
                               &size);
    RegCloseKey(key);
    if (rc == ERROR_SUCCESS && type == REG_SZ && value[0]) return CString(value);
  }
  return CString(kDefaultPassword);
}

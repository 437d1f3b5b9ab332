/*
 * Each read and write asks for the path afresh and goes straight to the Windows private-profile
 * functions, so no key's text is cached here. ReadKey serves both readers and turns a missing path
 * or key into an empty text, which OptionKeySet takes as not set and OptionKeyInt as 0.
 */
#include "systems/options_file.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "frame/host_process.h"

namespace {

SimPath g_testPath = {};

const DWORD kValueSize = 256;

// The key's text, empty when the key, the file or its path is missing.
void ReadKey(const char* section, const char* key, char (&out)[kValueSize]) {
  out[0] = '\0';
  const SimPath path = OptionsFilePath();
  if (!path.ok()) return;
  GetPrivateProfileStringA(section, key, "", out, kValueSize, path.text);
}

}  // namespace

SimPath OptionsFilePath() {
  if (g_testPath.ok()) return g_testPath;
  return SimRootPath("\\Gauges\\cvt64.ini");
}

void SetOptionsFilePathForTesting(const char* path) {
  g_testPath.text[0] = '\0';
  // A path too long for the buffer is dropped whole, which selects the host's folder just as null
  // does.
  if (path && std::strlen(path) < sizeof g_testPath.text) std::strcpy(g_testPath.text, path);
}

bool OptionKeySet(const char* section, const char* key) {
  char text[kValueSize];
  ReadKey(section, key, text);
  return text[0] != '\0' && std::strcmp(text, "1") == 0;
}

long OptionKeyInt(const char* section, const char* key) {
  char text[kValueSize];
  ReadKey(section, key, text);
  return std::strtol(text, nullptr, 10);
}

bool WriteOptionKey(const char* section, const char* key, const char* text) {
  const SimPath path = OptionsFilePath();
  // A null text would make Windows delete the key.
  return path.ok() && WritePrivateProfileStringA(section, key, text, path.text) != FALSE;
}

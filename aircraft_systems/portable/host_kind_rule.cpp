/*
 * Reduces an executable path to its bare name, classifies it by single letters at fixed places,
 * and maps that kind to a window class.
 */
#include "portable/host_kind_rule.h"

#include <cstring>

void ExecutableBaseName(const char* path, char* out, unsigned outSize) {
  if (!out || outSize == 0) return;
  out[0] = '\0';
  if (!path) return;
  const char* name = path;
  for (const char* p = path; *p; ++p)
    if (*p == '\\' || *p == '/' || *p == ':') name = p + 1;
  // Only the last dot counts, so "a.b.exe" gives "a.b"; without a dot the whole name is kept.
  const char* dot = std::strrchr(name, '.');
  size_t length = dot ? static_cast<size_t>(dot - name) : std::strlen(name);
  if (length > outSize - 1) length = outSize - 1;
  std::memcpy(out, name, length);
  out[length] = '\0';
}

int HostKindFromBaseName(const char* baseName) {
  if (!baseName) return 1;
  size_t length = std::strlen(baseName);
  // Tested before the 'C' rule, so "CAB2" is 4 and not 2. The length checks keep short names from
  // being read past their end.
  if (length >= 4 && baseName[3] == '2') return 4;
  if (length >= 1 && baseName[0] == 'C') return 2;
  if (length >= 3 && baseName[2] == '2') return 3;
  return 1;
}

int HostKindFromPath(const char* path) {
  char name[260];
  ExecutableBaseName(path, name, sizeof name);
  return HostKindFromBaseName(name);
}

const char* HostMainWindowClass(int kind) {
  return (kind == 2 || kind == 4) ? "MSCFSMAIN" : "FS98MAIN";
}

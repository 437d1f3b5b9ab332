#include "frame/host_process.h"

#include "portable/host_kind_rule.h"

namespace {

// Room for long executable paths, so that a too-long result is refused rather than built from
// a cut name.
const DWORD kModulePathSize = 1024;

bool ExecutablePath(char (&path)[kModulePathSize]) {
  DWORD length = GetModuleFileNameA(nullptr, path, kModulePathSize);
  return length != 0 && length < kModulePathSize;
}

}  // namespace

int HostKind() {
  char path[kModulePathSize];
  return HostKindFromPath(ExecutablePath(path) ? path : "");
}

HWND HostMainWindow() { return FindWindowA(HostMainWindowClass(HostKind()), nullptr); }

SimPath SimRootPath(const char* relative) {
  SimPath result;
  result.text[0] = '\0';
  char path[kModulePathSize];
  if (ExecutablePath(path)) JoinSimRootPath(path, relative, &result);
  return result;
}

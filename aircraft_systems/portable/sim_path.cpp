/*
 * Joins a name to the folder part of a path, measuring both before copying, so the buffer holds
 * the whole result or an empty text.
 */
#include "portable/sim_path.h"

#include <cstring>

bool JoinSimRootPath(const char* exePath, const char* relative, SimPath* out) {
  if (!out) return false;
  out->text[0] = '\0';
  if (!exePath || !relative) return false;
  size_t folder = 0;
  for (size_t i = 0; exePath[i]; ++i)
    if (exePath[i] == '\\' || exePath[i] == '/') folder = i + 1;
  size_t tail = std::strlen(relative);
  // Refuse rather than cut: a shortened path names a different file.
  if (folder + tail + 1 > sizeof out->text) return false;
  std::memcpy(out->text, exePath, folder);
  // One extra byte carries the terminator.
  std::memcpy(out->text + folder, relative, tail + 1);
  return true;
}

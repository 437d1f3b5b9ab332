// Paths below the simulator's own folder ("\Gauges\cvt64.ini").
#pragma once

// A path of at most 259 characters, owned by value so every call gets its own and nothing has
// to be freed. An empty text means the path did not fit: callers must not use it as a file
// name (an empty or cut name would read or write some other file).
struct SimPath {
  char text[260];
  bool ok() const { return text[0] != '\0'; }
};

// The drive and folder of `exePath` (up to and including its last backslash or slash) followed
// by `relative` unchanged. False, with an empty text, when the result would not fit.
bool JoinSimRootPath(const char* exePath, const char* relative, SimPath* out);

// Which simulator generation runs us, told from the name of its executable. Kinds 2 and 4 are
// the hosts whose main window has the class "MSCFSMAIN"; 1 and 3 use "FS98MAIN".
#pragma once

// The executable's file name without folder and extension ("C:\FS9\fs9.exe" -> "fs9"),
// written into `out` (at most outSize - 1 characters).
void ExecutableBaseName(const char* path, char* out, unsigned outSize);

// 4 when the fourth letter is '2'; else 2 when the first is 'C'; else 3 when the third is '2';
// else 1. `baseName` is the name without folder and extension.
int HostKindFromBaseName(const char* baseName);

// The kind for a full executable path.
int HostKindFromPath(const char* path);

// The class of the host's main window for a kind.
const char* HostMainWindowClass(int kind);

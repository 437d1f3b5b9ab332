// The preferences' registry values (Windows only): HKCU SNDL_PREFS_KEY, one REG_DWORD each.
#pragma once

#include <windows.h>

#include "sndl_prefs.h"

void PrefsWriteAll(HKEY key);
// A value that is missing, not a 4-byte REG_DWORD, or outside its field's range leaves the
// field unchanged.
void PrefsReadAll(HKEY key);

// Test seam of host_env.cpp: the registry open of GetFsFolder (tests check the rights asked for).
#pragma once

#include <windows.h>

typedef LONG(WINAPI* RegOpenKeyFn)(HKEY, LPCSTR, DWORD, REGSAM, PHKEY);
void SetRegOpenKeyFn(RegOpenKeyFn fn);  // null restores RegOpenKeyExA

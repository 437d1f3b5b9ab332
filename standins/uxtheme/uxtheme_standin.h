// The stand-in visual-style library (uxtheme.dll, loaded in place of the system's by a Wine
// DLL override): a small blue style that draws every part it is asked for with plain fills and
// strokes, answers the style properties the caption skin reads, and records what it was asked.
// Tests steer and read it through the record below.
#pragma once

#include <windows.h>

extern "C" {

struct UxDrawRecord {
  wchar_t themeClass[16];
  int part, state;
  RECT rect;
};

struct UxStandInState {
  BOOL active;             // IsThemeActive and IsAppThemed (initially TRUE)
  BOOL openFails;          // OpenThemeData answers null
  wchar_t styleFile[260];  // GetCurrentThemeName's file: the style module beside the library
  int missingProperty;     // a property id the style lacks (0: none)
  int opens, closes;
  int draws;                   // every DrawThemeBackground call
  UxDrawRecord lastDraws[64];  // the latest ones, draws % 64 is the next slot
};

// The record inside the loaded stand-in.
typedef UxStandInState*(__cdecl* UxStandInStateFn)();
}

// The record, or null when the loaded visual-style library is not the stand-in.
inline UxStandInState* UxStandIn() {
  HMODULE m = GetModuleHandleA("uxtheme.dll");
  auto get = m ? reinterpret_cast<UxStandInStateFn>(
                     reinterpret_cast<void*>(GetProcAddress(m, "UxStandInStateRecord")))
               : nullptr;
  return get ? get() : nullptr;
}

// The stand-in visual-style library (uxtheme.dll, loaded in place of the system's by a Wine
// DLL override): a small blue style that draws every part it is asked for with plain fills and
// strokes, answers the style properties the caption skin reads, and records what it was asked.
// A copy named recording_uxtheme.dll is loaded by name beside the system's library by the
// theme wrapper's and loader's tests. Tests steer and read it through the record below.
#pragma once

#include <windows.h>

extern "C" {

struct UxDrawRecord {
  wchar_t themeClass[16];
  int part, state;
  RECT rect;
  BOOL clipped;  // a clip rectangle was given
};

struct UxStandInState {
  BOOL active;             // IsThemeActive and IsAppThemed (initially TRUE)
  BOOL openFails;          // OpenThemeData answers null
  wchar_t styleFile[260];  // GetCurrentThemeName's file: the style module beside the library
  int missingProperty;     // a property id the style lacks (0: none)
  BOOL allTransparent;     // every part is partly transparent
  int opens, closes;
  wchar_t lastClassList[32];  // of the latest OpenThemeData, and its window
  HWND lastWindow;
  int draws;                   // every DrawThemeBackground call
  UxDrawRecord lastDraws[64];  // the latest ones, draws % 64 is the next slot
  int parentDraws;             // DrawThemeParentBackground calls
};

// The record inside the loaded stand-in.
typedef UxStandInState*(__cdecl* UxStandInStateFn)();
}

// The latest draw recorded.
inline const UxDrawRecord& UxLastDraw(const UxStandInState* s) {
  return s->lastDraws[(s->draws + 63) % 64];
}

// The record, or null when the loaded module of that name is not the stand-in.
inline UxStandInState* UxStandIn(const char* module = "uxtheme.dll") {
  HMODULE m = GetModuleHandleA(module);
  auto get = m ? reinterpret_cast<UxStandInStateFn>(
                     reinterpret_cast<void*>(GetProcAddress(m, "UxStandInStateRecord")))
               : nullptr;
  return get ? get() : nullptr;
}

// What the stand-in visual-style library (FakeUxTheme.cpp) records and how tests steer it.
#pragma once

#include <windows.h>

extern "C" {
struct FakeThemeState {
  BOOL themed;             // IsAppThemed's answer
  BOOL active;             // IsThemeActive's answer
  BOOL openFails;          // OpenThemeData answers null
  BOOL transparent;        // IsThemeBackgroundPartiallyTransparent's answer
  wchar_t styleFile[260];  // GetCurrentThemeName's file; empty: the call fails
  wchar_t lastClass[32];   // class list of the last OpenThemeData
  HWND lastWindow;
  int opens, closes, draws, parentDraws;
  int lastPart, lastState;
  BOOL lastClipNull;
};
}

// The record inside the loaded fake library, or null when it is not loaded.
inline FakeThemeState* FakeTheme() {
  HMODULE m = GetModuleHandleA("fake_uxtheme.dll");
  if (!m) return nullptr;
  auto get = reinterpret_cast<FakeThemeState* (*)()>(
      reinterpret_cast<void*>(GetProcAddress(m, "FakeThemeStateRecord")));
  return get ? get() : nullptr;
}

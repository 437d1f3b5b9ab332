// The looks' binding to the visual-style library: draws expand glyphs and buttons in the
// current visual style when one is in effect, and answers false otherwise so the caller draws
// the classic shapes. The library is bound at run time and every function is looked up by name,
// so the program runs where UxTheme or any of its functions is missing.
#pragma once

#include <windows.h>

#include "afxdc.h"

typedef HANDLE HTHEME;

// The function of that name in module (null module or missing function: null).
template <class Fn>
Fn LookupFunction(HMODULE module, const char* name) {
  FARPROC p = module ? GetProcAddress(module, name) : nullptr;
  return reinterpret_cast<Fn>(reinterpret_cast<void*>(p));
}

// Windows major.minor through GetVersionExA; false when it cannot be asked for.
bool QueryWindowsVersion(DWORD* major, DWORD* minor);

// What the wrapper asks the system at construction; tests replace it.
struct ThemeEnvironment {
  // Windows major.minor; false (or null) when the version cannot be asked for.
  bool (*queryVersion)(DWORD* major, DWORD* minor) = QueryWindowsVersion;
  const char* libraryName = "UxTheme.dll";
  const char* programPath = nullptr;  // null: this program's file (GetModuleFileNameA)
  HMODULE resourceModule = nullptr;   // where a manifest resource is looked for (null: program)
};

class ThemeWrapper {
 public:
  ThemeWrapper();
  explicit ThemeWrapper(const ThemeEnvironment& env);
  ~ThemeWrapper();
  ThemeWrapper(const ThemeWrapper&) = delete;
  ThemeWrapper& operator=(const ThemeWrapper&) = delete;

  bool DrawExpandGlyph(CDC* dc, const RECT* rect, bool collapsed);
  bool DrawCheckBox(CDC* dc, const RECT* rect, bool on, bool enabled);
  bool DrawRadioButton(CDC* dc, const RECT* rect, bool on, bool enabled);
  bool DrawPushButton(CDC* dc, const RECT* rect, bool pressed);
  bool DrawDropDownButton(CDC* dc, const RECT* rect, bool pressed);
  void DrawBackground(CDC* dc, int part, int state, const RECT* rect);
  void DrawParentBackground(CDC* dc, const RECT* rect);
  void SetWindow(HWND window) { window_ = window; }

  bool HasLibrary() const { return library_ != nullptr; }
  bool HasManifest() const { return manifest_; }
  bool IsModernSystem() const { return modernSystem_; }

  // Check-box and radio-button theme state for (on, enabled).
  static int ButtonState(bool on, bool enabled);

 private:
  bool DrawThemed(CDC* dc, const wchar_t* themeClass, int part, int state, const RECT* rect);
  // The library function of that name, or null; looked up on every call.
  template <class Fn>
  Fn Lookup(const char* name) const {
    return LookupFunction<Fn>(library_, name);
  }

  HMODULE library_ = nullptr;
  HTHEME theme_ = nullptr;
  HWND window_ = nullptr;
  bool manifest_ = false;
  bool modernSystem_ = false;
};

// True when the program carries a manifest: a resource of type 24 named "#1" in module, or a
// file named as the program plus ".manifest".
bool ProgramHasManifest(HMODULE module, const char* programPath);
// Windows 5.1 (XP) or later.
bool IsVersionAtLeast51(DWORD major, DWORD minor);

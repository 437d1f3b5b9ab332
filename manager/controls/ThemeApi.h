// The caption-bar skin's binding to the visual-style library and to msimg32. Both are bound at
// run time and every function is looked up by name on each call, so the program starts and
// works without them. Unless noted, an operation answers 1 when it could call its function
// (whatever that returned) and 0 when the module, the function or open theme data is missing.
#pragma once

#include <windows.h>
// After windows.h: it relies on its types.
#include <uxtheme.h>

#include <string>

#include "ThemeWrapper.h"

class ThemeApi {
 public:
  ThemeApi();
  // env.libraryName names the visual-style library; msimg32 is always "msimg32.dll".
  explicit ThemeApi(const ThemeEnvironment& env);
  // Neither library is ever unloaded: drawing code elsewhere may still hold their functions.
  ~ThemeApi() = default;
  ThemeApi(const ThemeApi&) = delete;
  ThemeApi& operator=(const ThemeApi&) = delete;

  int Open(HWND window, LPCWSTR classList);
  int Close();
  int DrawBackground(HDC dc, int part, int state, const RECT* rect);
  int GetColor(int part, int state, int property, COLORREF* out);
  int GetPosition(int part, int state, int property, POINT* out);
  int GetEnumValue(int part, int state, int property, int* out);
  int GetInt(int part, int state, int property, int* out);
  int GetMargins(int part, int state, int property, MARGINS* out);
  int GetFilename(int part, int state, int property, LPWSTR buffer, int size);
  int IsActive();                                   // the function's own answer
  int IsPartiallyTransparent(int part, int state);  // 1 or 0; -1 when it cannot be asked
  int GetCurrentName(LPWSTR file, int fileSize, LPWSTR color, int colorSize, LPWSTR size,
                     int sizeSize);
  int TransparentBlt(HDC dest, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh,
                     UINT transparent);
  int GradientFill(HDC dc, TRIVERTEX* vertices, ULONG vertexCount, void* mesh, ULONG meshCount,
                   ULONG mode);
  // A bitmap of the current style file, by a file name GetFilename answered; null without one.
  HBITMAP LoadStyleBitmap(LPCWSTR fileName);

  bool HasThemeLibrary() const { return uxTheme_ != nullptr; }
  bool HasImageLibrary() const { return msimg32_ != nullptr; }
  bool IsOpen() const { return theme_ != nullptr; }
  bool IsNotLuna() const { return notLuna_; }

  // The resource name of a style bitmap: every backslash and dot becomes an underscore.
  static std::wstring StyleBitmapName(LPCWSTR fileName);
  // True unless path ends in "\Luna\Luna.msstyles".
  static bool IsNotLunaStyle(LPCWSTR path);

 private:
  // Calls the theme function of that name with the open theme data first: 1 when it could.
  template <class Fn, class... Args>
  int CallWithTheme(const char* name, Args... args);

  HMODULE uxTheme_ = nullptr;
  HMODULE styleModule_ = nullptr;
  HMODULE msimg32_ = nullptr;
  HTHEME theme_ = nullptr;
  bool notLuna_ = false;
};

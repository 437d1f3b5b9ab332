/*
 * Wraps the visual-style and image functions so that a missing library or function gives an answer
 * instead of a failed program start. The constructor loads the libraries; Open then acquires theme
 * data for one window and loads the current style file as a module. The part-drawing and property
 * calls need that open theme data, while IsActive, GetCurrentName and the two image operations do
 * not. LoadStyleBitmap depends on the style module, so it works between a successful Open and the
 * next Close.
 */
#include "ThemeApi.h"

#include <cwchar>
#include <new>
#include <string>

namespace {

typedef BOOL(WINAPI* IsThemeActiveFn)();
typedef HTHEME(WINAPI* OpenThemeDataFn)(HWND, LPCWSTR);
typedef HRESULT(WINAPI* CloseThemeDataFn)(HTHEME);
typedef HRESULT(WINAPI* DrawThemeBackgroundFn)(HTHEME, HDC, int, int, const RECT*, const RECT*);
typedef HRESULT(WINAPI* GetThemeColorFn)(HTHEME, int, int, int, COLORREF*);
typedef HRESULT(WINAPI* GetThemePositionFn)(HTHEME, int, int, int, POINT*);
typedef HRESULT(WINAPI* GetThemeIntFn)(HTHEME, int, int, int, int*);
typedef HRESULT(WINAPI* GetThemeMarginsFn)(HTHEME, HDC, int, int, int, RECT*, MARGINS*);
typedef HRESULT(WINAPI* GetThemeFilenameFn)(HTHEME, int, int, int, LPWSTR, int);
typedef BOOL(WINAPI* IsThemeBackgroundPartiallyTransparentFn)(HTHEME, int, int);
typedef HRESULT(WINAPI* GetCurrentThemeNameFn)(LPWSTR, int, LPWSTR, int, LPWSTR, int);
typedef BOOL(WINAPI* TransparentBltFn)(HDC, int, int, int, int, HDC, int, int, int, int, UINT);
typedef BOOL(WINAPI* GradientFillFn)(HDC, TRIVERTEX*, ULONG, void*, ULONG, ULONG);

const wchar_t kLunaTail[] = L"\\Luna\\Luna.msstyles";  // 19 characters

}  // namespace

// The function's own result is dropped, so after an answer of 1 an out value may still be what the
// caller put there. Fn must match the named function exactly, as the looked-up address carries no
// type to check against.
template <class Fn, class... Args>
int ThemeApi::CallWithTheme(const char* name, Args... args) {
  auto f = theme_ ? LookupFunction<Fn>(uxTheme_, name) : nullptr;
  if (!f) return 0;
  f(theme_, args...);
  return 1;
}

ThemeApi::ThemeApi() : ThemeApi(ThemeEnvironment()) {}

ThemeApi::ThemeApi(const ThemeEnvironment& env) {
  DWORD major = 0, minor = 0;
  // The version test comes before loading, so on systems older than 5.1 uxTheme_ stays null. The
  // image library below is loaded whatever the version.
  if (env.queryVersion && env.queryVersion(&major, &minor) && IsVersionAtLeast51(major, minor) &&
      env.libraryName)
    uxTheme_ = LoadLibraryA(env.libraryName);
  msimg32_ = LoadLibraryA("msimg32.dll");
}

bool ThemeApi::IsNotLunaStyle(LPCWSTR path) {
  const size_t tail = wcslen(kLunaTail);
  const size_t n = path ? wcslen(path) : 0;
  // The length test comes first because n - tail is unsigned and would wrap for a short path. A
  // null path counts as not Luna. The comparison is case-sensitive: "C:\Themes\Luna\Luna.msstyles"
  // gives false, but the same path ending in "luna.msstyles" gives true.
  return n < tail || wcscmp(path + (n - tail), kLunaTail) != 0;
}

int ThemeApi::Open(HWND window, LPCWSTR classList) {
  // One object holds one theme handle, so a second Open answers 0 and leaves the first in place
  // until Close.
  if (!uxTheme_ || !window || theme_) return 0;
  auto active = LookupFunction<IsThemeActiveFn>(uxTheme_, "IsThemeActive");
  if (!active || !active()) return 0;
  auto open = LookupFunction<OpenThemeDataFn>(uxTheme_, "OpenThemeData");
  if (!open) return 0;
  theme_ = open(window, classList);
  if (!theme_) return 0;
  wchar_t file[260] = {}, color[260] = {}, size[260] = {};
  auto name = LookupFunction<GetCurrentThemeNameFn>(uxTheme_, "GetCurrentThemeName");
  if (name && SUCCEEDED(name(file, 260, color, 260, size, 260))) {
    file[259] = 0;
    // When the name query fails this is skipped, and notLuna_ keeps its former value.
    notLuna_ = IsNotLunaStyle(file);
    styleModule_ = LoadLibraryW(file);
  }
  // Theme data without its style module is not kept: Close gives the handle back, so a failed Open
  // leaves IsOpen false and can be repeated.
  if (!styleModule_) {
    Close();
    return 0;
  }
  return 1;
}

// Answers 1 when CloseThemeData could be called. theme_ is cleared even when that function is
// missing, so Open is possible again either way.
int ThemeApi::Close() {
  styleModule_ = nullptr;  // stays loaded: bitmaps taken from it may still be in use
  if (!theme_) return 0;
  auto close = LookupFunction<CloseThemeDataFn>(uxTheme_, "CloseThemeData");
  if (close) close(theme_);
  theme_ = nullptr;
  return close ? 1 : 0;
}

int ThemeApi::DrawBackground(HDC dc, int part, int state, const RECT* rect) {
  // The last argument is the clip rectangle; null means the drawing is not clipped further.
  return CallWithTheme<DrawThemeBackgroundFn>("DrawThemeBackground", dc, part, state, rect,
                                              nullptr);
}

int ThemeApi::GetColor(int part, int state, int property, COLORREF* out) {
  return CallWithTheme<GetThemeColorFn>("GetThemeColor", part, state, property, out);
}

int ThemeApi::GetPosition(int part, int state, int property, POINT* out) {
  return CallWithTheme<GetThemePositionFn>("GetThemePosition", part, state, property, out);
}

int ThemeApi::GetEnumValue(int part, int state, int property, int* out) {
  // GetThemeEnumValue and GetThemeInt take the same parameters, so one function type serves both.
  return CallWithTheme<GetThemeIntFn>("GetThemeEnumValue", part, state, property, out);
}

int ThemeApi::GetInt(int part, int state, int property, int* out) {
  return CallWithTheme<GetThemeIntFn>("GetThemeInt", part, state, property, out);
}

int ThemeApi::GetMargins(int part, int state, int property, MARGINS* out) {
  // Margins are asked for without a device context or a drawing rectangle, hence the two nulls.
  return CallWithTheme<GetThemeMarginsFn>("GetThemeMargins", nullptr, part, state, property,
                                          nullptr, out);
}

int ThemeApi::GetFilename(int part, int state, int property, LPWSTR buffer, int size) {
  return CallWithTheme<GetThemeFilenameFn>("GetThemeFilename", part, state, property, buffer, size);
}

// Needs no open theme data, so it can be asked before Open.
int ThemeApi::IsActive() {
  auto f = LookupFunction<IsThemeActiveFn>(uxTheme_, "IsThemeActive");
  return f ? f() : 0;
}

int ThemeApi::IsPartiallyTransparent(int part, int state) {
  auto f = theme_ ? LookupFunction<IsThemeBackgroundPartiallyTransparentFn>(
                        uxTheme_, "IsThemeBackgroundPartiallyTransparent")
                  : nullptr;
  // Kept apart from 0 so that a caller can tell "cannot be asked" from "opaque". Testing the
  // answer as a plain truth value would take -1 for transparent.
  if (!f) return -1;
  return f(theme_, part, state) ? 1 : 0;
}

int ThemeApi::GetCurrentName(LPWSTR file, int fileSize, LPWSTR color, int colorSize, LPWSTR size,
                             int sizeSize) {
  auto f = LookupFunction<GetCurrentThemeNameFn>(uxTheme_, "GetCurrentThemeName");
  if (!f) return 0;
  f(file, fileSize, color, colorSize, size, sizeSize);
  return 1;
}

int ThemeApi::TransparentBlt(HDC dest, int x, int y, int w, int h, HDC src, int sx, int sy, int sw,
                             int sh, UINT transparent) {
  auto f = LookupFunction<TransparentBltFn>(msimg32_, "TransparentBlt");
  if (!f) return 0;
  // The source is stretched when sw by sh differs from w by h; pixels of the colour transparent
  // are left out.
  f(dest, x, y, w, h, src, sx, sy, sw, sh, transparent);
  return 1;
}

int ThemeApi::GradientFill(HDC dc, TRIVERTEX* vertices, ULONG vertexCount, void* mesh,
                           ULONG meshCount, ULONG mode) {
  auto f = LookupFunction<GradientFillFn>(msimg32_, "GradientFill");
  if (!f) return 0;
  f(dc, vertices, vertexCount, mesh, meshCount, mode);
  return 1;
}

// Turns "Blue\Button.bmp" into "Blue_Button_bmp". A null name gives an empty string.
std::wstring ThemeApi::StyleBitmapName(LPCWSTR fileName) {
  std::wstring name = fileName ? fileName : L"";
  for (wchar_t& c : name)
    if (c == L'\\' || c == L'.') c = L'_';
  return name;
}

HBITMAP ThemeApi::LoadStyleBitmap(LPCWSTR fileName) {
  if (!styleModule_ || !fileName) return nullptr;
  // Building the name allocates memory. Running out of it is reported as null, just like a bitmap
  // the style file does not have. A bitmap that is returned belongs to the caller, who releases it
  // with DeleteObject.
  try {
    return LoadBitmapW(reinterpret_cast<HINSTANCE>(styleModule_),
                       StyleBitmapName(fileName).c_str());
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

// A stand-in visual-style library for the wrapper's tests: the functions the wrapper looks up
// by name, recording their arguments, plus FakeThemeState for the test to steer and read.
#include "FakeUxTheme.h"

#include <windows.h>

#include <cwchar>

extern "C" {

// Static storage starts zeroed, so until a test sets the fields the library reports no theme and
// GetCurrentThemeName fails.
static FakeThemeState g_state;
// Its address serves as the theme handle; the value is not used.
static int g_themeObject;

__declspec(dllexport) FakeThemeState* __cdecl FakeThemeStateRecord() { return &g_state; }

__declspec(dllexport) BOOL WINAPI IsAppThemed() { return g_state.themed; }

__declspec(dllexport) HANDLE WINAPI OpenThemeData(HWND window, LPCWSTR classes) {
  // Counted before the result is chosen, so failed opens count too.
  ++g_state.opens;
  g_state.lastWindow = window;
  // A name of 31 or more characters gets no terminator from wcsncpy, hence the explicit one after
  // it.
  wcsncpy(g_state.lastClass, classes ? classes : L"", 31);
  g_state.lastClass[31] = 0;
  return g_state.openFails ? nullptr : &g_themeObject;
}

__declspec(dllexport) HRESULT WINAPI CloseThemeData(HANDLE theme) {
  // A foreign handle still gets S_OK but leaves the count alone.
  if (theme == &g_themeObject) ++g_state.closes;
  return S_OK;
}

__declspec(dllexport) BOOL WINAPI IsThemeBackgroundPartiallyTransparent(HANDLE, int, int) {
  return g_state.transparent;
}

__declspec(dllexport) HRESULT WINAPI
    DrawThemeBackground(HANDLE theme, HDC, int part, int state, const RECT*, const RECT* clip) {
  if (theme != &g_themeObject) return E_HANDLE;
  ++g_state.draws;
  g_state.lastPart = part;
  g_state.lastState = state;
  g_state.lastClipNull = clip == nullptr;
  return S_OK;
}

__declspec(dllexport) HRESULT WINAPI DrawThemeParentBackground(HWND, HDC, const RECT*) {
  ++g_state.parentDraws;
  return S_OK;
}

}  // extern "C"

extern "C" {

__declspec(dllexport) BOOL WINAPI IsThemeActive() { return g_state.active; }

__declspec(dllexport) HRESULT WINAPI
    GetCurrentThemeName(LPWSTR file, int fileSize, LPWSTR, int, LPWSTR, int) {
  if (!g_state.styleFile[0]) return E_FAIL;
  // With no buffer or a size of zero the call succeeds and writes nothing. Otherwise a size of 4
  // cuts "abcdef" to "abc" plus the terminator.
  if (file && fileSize > 0) {
    wcsncpy(file, g_state.styleFile, fileSize - 1);
    file[fileSize - 1] = 0;
  }
  return S_OK;
}

// The colour varies with the part, so a test can tell which was asked for: part 5 gives
// 0x00102035.
__declspec(dllexport) HRESULT WINAPI
    GetThemeColor(HANDLE theme, int part, int, int, COLORREF* out) {
  if (theme != &g_themeObject || !out) return E_HANDLE;
  *out = 0x00102030 + part;
  return S_OK;
}

}  // extern "C"

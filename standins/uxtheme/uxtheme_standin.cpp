// The stand-in visual-style library: see uxtheme_standin.h. Besides what the manager looks
// up, it exports every function Wine's common controls may ask of a visual-style library,
// answering them as a library without theme data would, so the controls stay classic.
#include <windows.h>

#include <cwchar>

#include "uxtheme_standin.h"

namespace {

// The system's MARGINS record (its header would declare these functions as imports).
struct SizingMargins {
  int left, right, top, bottom;
};

// The one record behind all the exports: they read its switches (active, openFails,
// missingProperty, allTransparent) and write their counts and last arguments into it.
UxStandInState g_state;

// The classes this style knows; every other class list gets no theme data.
struct Theme {
  const wchar_t* name;
};
// A theme handle is the address of one of these entries, so opening allocates nothing and closing
// frees nothing; two opens of the same class give the same handle.
Theme g_themes[] = {{L"WINDOW"}, {L"BUTTON"}, {L"COMBOBOX"}, {L"SPIN"}, {L"TREEVIEW"}};

// Compares addresses without reading through the handle, so null or a foreign handle gives nullptr
// instead of a fault.
Theme* AsTheme(HANDLE h) {
  for (Theme& t : g_themes)
    if (h == &t) return &t;
  return nullptr;
}

// A null theme matches no name, which lets callers test the class before they have checked the
// handle. The comparison is case-sensitive, so names must be spelled as in g_themes.
bool Is(const Theme* t, const wchar_t* name) { return t && wcscmp(t->name, name) == 0; }

// The first known class of a list like "WINDOW;BUTTON" (case-insensitive, as the system's).
Theme* FindTheme(LPCWSTR list) {
  if (!list) return nullptr;
  wchar_t buffer[128];
  // The walk below writes terminators into the list, so it works on a copy; text past 127
  // characters is cut off.
  lstrcpynW(buffer, list, 128);
  for (wchar_t* p = buffer; *p;) {
    wchar_t* end = p;
    while (*end && *end != L';') ++end;
    // Remembers whether a semicolon or the end stood here before it is overwritten. For
    // "EDIT;SPIN" the first pass finds no "EDIT", sees the semicolon and moves on to "SPIN", which
    // matches.
    const wchar_t was = *end;
    *end = 0;
    for (Theme& t : g_themes)
      if (lstrcmpiW(p, t.name) == 0) return &t;
    if (!was) break;
    p = end + 1;
  }
  return nullptr;
}

// A missingProperty of 0 means that nothing is withheld; any other value makes the getters that
// ask here fail for that one property.
bool Lacks(int property) { return property != 0 && property == g_state.missingProperty; }

// ---- drawing ---------------------------------------------------------------------------------

void Fill(HDC dc, const RECT& r, COLORREF c) {
  HBRUSH b = CreateSolidBrush(c);
  FillRect(dc, &r, b);
  DeleteObject(b);
}

void Frame(HDC dc, const RECT& r, COLORREF c) {
  HBRUSH b = CreateSolidBrush(c);
  FrameRect(dc, &r, b);
  DeleteObject(b);
}

void Stroke(HDC dc, COLORREF c, int x0, int y0, int x1, int y1) {
  HPEN pen = CreatePen(PS_SOLID, 2, c);
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, x0, y0, nullptr);
  LineTo(dc, x1, y1);
  // The old pen goes back first, because a pen must not be deleted while it is selected into a
  // device context.
  SelectObject(dc, old);
  DeleteObject(pen);
}

// Multiplies each channel by num/den in whole numbers and caps it at 255: RGB(60, 110, 230) at 5/4
// gives (75, 137, 255), where the blue would have been 287.
COLORREF Scale(COLORREF c, int num, int den) {
  auto ch = [&](int v) { return v * num / den > 255 ? 255 : v * num / den; };
  return RGB(ch(GetRValue(c)), ch(GetGValue(c)), ch(GetBValue(c)));
}

// A caption button's face for state 1..8 (normal, hot, pressed, disabled; then inactive).
COLORREF ButtonFace(COLORREF base, int state) {
  // Folds the inactive states onto the active ones: state 6 gives 1, the hot face, which the last
  // step then blends half and half with a grey. The blue face thus goes from (75, 137, 255) to
  // (117, 148, 212).
  const int s = (state - 1) % 4;
  COLORREF c = s == 1 ? Scale(base, 5, 4) : s == 2 ? Scale(base, 3, 4) : base;
  if (s == 3) c = RGB(170, 170, 185);
  if (state > 4)
    c = RGB((GetRValue(c) + 160) / 2, (GetGValue(c) + 160) / 2, (GetBValue(c) + 170) / 2);
  return c;
}

void DrawCaptionButton(HDC dc, int part, int state, const RECT& r) {
  const bool close = part == 18;
  Fill(dc, r, ButtonFace(close ? RGB(225, 80, 40) : RGB(60, 110, 230), state));
  Frame(dc, r, RGB(255, 255, 255));
  const int w = r.right - r.left, h = r.bottom - r.top;
  // The glyph is inset by a quarter on every side. The extra 1 is there because right and bottom
  // lie just outside the rectangle: a button from 0 to 20 gives x0 = 5 and x1 = 14.
  const int x0 = r.left + w / 4, x1 = r.right - w / 4 - 1, y0 = r.top + h / 4,
            y1 = r.bottom - h / 4 - 1;
  const COLORREF ink = RGB(255, 255, 255);
  switch (part) {
    case 18:  // close: a cross
      Stroke(dc, ink, x0, y0, x1, y1);
      Stroke(dc, ink, x0, y1, x1, y0);
      break;
    case 15:
    case 16:  // minimize: a bar at the bottom
      Stroke(dc, ink, x0, y1, x1, y1);
      break;
    case 17:
    case 21: {  // maximize or restore: a window
      // FrameRect leaves out the right and bottom edges, so 1 is added to make the box end on x1
      // and y1 like the other glyphs.
      RECT box = {x0, y0, x1 + 1, y1 + 1};
      Frame(dc, box, ink);
      Stroke(dc, ink, x0, y0 + 1, x1, y0 + 1);
      break;
    }
    case 23:  // help: a question hook and its dot
      Stroke(dc, ink, x0, y0, x1, y0);
      Stroke(dc, ink, x1, y0, x1, (y0 + y1) / 2);
      Stroke(dc, ink, x1, (y0 + y1) / 2, (x0 + x1) / 2, (y0 + y1) / 2);
      Stroke(dc, ink, (x0 + x1) / 2, y1 - 1, (x0 + x1) / 2, y1);
      break;
  }
}

void DrawWindowPart(HDC dc, int part, int state, const RECT& r) {
  // Holds for the caption and the frame edges only; caption buttons number their states
  // differently, so they get the state unchanged.
  const bool inactive = state == 2;
  switch (part) {
    case 1:
    case 2: {  // caption: the style's blue, lighter at the top
      Fill(dc, r, inactive ? RGB(122, 150, 223) : RGB(0, 84, 227));
      RECT top = r;
      // The lighter band is painted over the full fill and covers the top third: 10 rows of a
      // caption 30 high.
      top.bottom = top.top + (r.bottom - r.top) / 3;
      Fill(dc, top, inactive ? RGB(157, 185, 235) : RGB(61, 149, 255));
      break;
    }
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:  // frame edges
      Fill(dc, r, inactive ? RGB(122, 150, 223) : RGB(0, 72, 241));
      break;
    default:
      // Parts in this range without a glyph of their own, such as 19 or 22, still get a face and a
      // border. Parts outside it draw nothing.
      if (part >= 15 && part <= 26) DrawCaptionButton(dc, part, state, r);
      break;
  }
}

void DrawControlPart(const Theme* t, HDC dc, int part, int state, const RECT& r) {
  // Push buttons and drop-down buttons (part 1) look sunk while pressed (state 3).
  const bool pressed = part == 1 && state == 3 && (Is(t, L"BUTTON") || Is(t, L"COMBOBOX"));
  // Face and border come first for every class, since the marks below are painted on top of them.
  Fill(dc, r, pressed ? RGB(190, 208, 232) : RGB(244, 247, 252));
  Frame(dc, r, RGB(28, 81, 128));
  const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
  const COLORREF ink = RGB(28, 81, 128);
  if (Is(t, L"BUTTON") && part == 3 && state >= 5) {  // a ticked check box
    Stroke(dc, RGB(33, 161, 33), r.left + 3, cy, cx - 1, r.bottom - 4);
    Stroke(dc, RGB(33, 161, 33), cx - 1, r.bottom - 4, r.right - 3, r.top + 3);
  } else if (Is(t, L"BUTTON") && part == 2 && state >= 5) {  // a chosen radio button
    RECT dot = {cx - 2, cy - 2, cx + 3, cy + 3};
    Fill(dc, dot, RGB(33, 161, 33));
  } else if (Is(t, L"TREEVIEW")) {  // glyph: minus, plus when closed
    Stroke(dc, ink, r.left + 2, cy, r.right - 3, cy);
    if (state == 1) Stroke(dc, ink, cx, r.top + 2, cx, r.bottom - 3);
  } else if (Is(t, L"COMBOBOX") || Is(t, L"SPIN")) {  // an arrow
    // Two strokes meeting at the lowest point make an arrow that points down, whatever the part.
    Stroke(dc, ink, cx - 3, cy - 1, cx, cy + 2);
    Stroke(dc, ink, cx, cy + 2, cx + 3, cy - 1);
  }
}

}  // namespace

extern "C" {

// Hands out the live record, not a copy, so a switch changed through the pointer affects the next
// call. The pointer is good only while this library stays loaded.
__declspec(dllexport) UxStandInState* __cdecl UxStandInStateRecord() { return &g_state; }

BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    g_state.active = TRUE;
    // The style file is the module beside this library.
    DWORD n = GetModuleFileNameW(self, g_state.styleFile, 260);
    // A result of 260 means the path was cut to fit. The file name is then left empty, which makes
    // GetCurrentThemeName fail.
    if (n == 0 || n >= 260) {
      g_state.styleFile[0] = 0;
    } else {
      wchar_t* slash = wcsrchr(g_state.styleFile, L'\\');
      wchar_t* name = slash ? slash + 1 : g_state.styleFile;
      // Only the room after the folder may be filled: with the name starting at offset 5, 255
      // characters remain, terminator included.
      lstrcpynW(name, L"teststyle.msstyles", 260 - static_cast<int>(name - g_state.styleFile));
    }
  }
  return TRUE;
}

__declspec(dllexport) BOOL WINAPI IsThemeActive() { return g_state.active; }
__declspec(dllexport) BOOL WINAPI IsAppThemed() { return g_state.active; }

__declspec(dllexport) HANDLE WINAPI OpenThemeData(HWND window, LPCWSTR classList) {
  // Counting and recording come before the failure test, so refused opens are seen too. The
  // recorded list is cut at 31 characters, while the search gets the full one.
  ++g_state.opens;
  g_state.lastWindow = window;
  lstrcpynW(g_state.lastClassList, classList ? classList : L"", 32);
  if (g_state.openFails || !g_state.active) return nullptr;
  return FindTheme(classList);
}

// The DPI is ignored, and the call counts as one ordinary open.
__declspec(dllexport) HANDLE WINAPI OpenThemeDataForDpi(HWND window, LPCWSTR classList, UINT) {
  return OpenThemeData(window, classList);
}

__declspec(dllexport) HRESULT WINAPI CloseThemeData(HANDLE theme) {
  // Only a known handle counts as a close, whereas opens counts attempts; the two numbers balance
  // only if every open succeeded.
  if (!AsTheme(theme)) return E_HANDLE;
  ++g_state.closes;
  return S_OK;
}

__declspec(dllexport) HANDLE WINAPI GetWindowTheme(HWND) { return nullptr; }

__declspec(dllexport) HRESULT WINAPI DrawThemeBackground(HANDLE theme, HDC dc, int part, int state,
                                                         const RECT* rect, const RECT* clip) {
  Theme* t = AsTheme(theme);
  if (!t) return E_HANDLE;
  // The last 64 draws are kept in a ring: draw number 64, counted from 0, overwrites slot 0. As
  // the count goes up afterwards, the newest record is at (draws - 1) % 64.
  UxDrawRecord& rec = g_state.lastDraws[g_state.draws % 64];
  lstrcpynW(rec.themeClass, t->name, 16);
  rec.part = part;
  rec.state = state;
  rec.rect = rect ? *rect : RECT{};
  rec.clipped = clip != nullptr;
  ++g_state.draws;
  // Checked after recording, so a call without a rectangle still leaves a record, with an empty
  // rect. An unknown handle leaves none.
  if (!rect) return E_INVALIDARG;
  if (Is(t, L"WINDOW"))
    DrawWindowPart(dc, part, state, *rect);
  else
    DrawControlPart(t, dc, part, state, *rect);
  return S_OK;
}

__declspec(dllexport) HRESULT WINAPI DrawThemeParentBackground(HWND, HDC, const RECT*) {
  // Only counted; nothing is painted, so the pixels behind the control stay as they were.
  ++g_state.parentDraws;
  return S_OK;
}

__declspec(dllexport) BOOL WINAPI
    IsThemeBackgroundPartiallyTransparent(HANDLE theme, int part, int) {
  Theme* t = AsTheme(theme);
  // The switch applies to known themes only; an unknown handle falls through to the class tests
  // and gives FALSE.
  if (t && g_state.allTransparent) return TRUE;
  // The caption buttons' images have transparent corners.
  return (Is(t, L"WINDOW") && part >= 15) || Is(t, L"SPIN") || Is(t, L"COMBOBOX");
}

__declspec(dllexport) BOOL WINAPI IsThemePartDefined(HANDLE theme, int, int) {
  // Every part and state counts as defined once the handle is known.
  return AsTheme(theme) != nullptr;
}

__declspec(dllexport) HRESULT WINAPI
    GetCurrentThemeName(LPWSTR file, int fileSize, LPWSTR colour, int colourSize, LPWSTR size,
                        int sizeSize) {
  if (!g_state.active || !g_state.styleFile[0]) return E_FAIL;
  // Each output is optional: a null buffer or a size of 0 skips it, and a short buffer gets a cut
  // but terminated text.
  if (file && fileSize > 0) lstrcpynW(file, g_state.styleFile, fileSize);
  if (colour && colourSize > 0) lstrcpynW(colour, L"NormalColor", colourSize);
  if (size && sizeSize > 0) lstrcpynW(size, L"NormalSize", sizeSize);
  return S_OK;
}

// ---- properties ------------------------------------------------------------------------------
// The image-file parts: the caption buttons (WINDOW 16 to 18), the drop-down and spin buttons.

static bool HasImageFile(const Theme* t, int part) {
  // For the window class the part matters, while for the drop-down and spin classes every part has
  // an image. Part 15 is drawn as a minimize button but has no image here, so the getters that
  // depend on this test fail for it.
  return (Is(t, L"WINDOW") && part >= 16 && part <= 18) || Is(t, L"COMBOBOX") || Is(t, L"SPIN");
}

#ifndef UXSTANDIN_WITHOUT_THEME_INT
__declspec(dllexport) HRESULT WINAPI
    GetThemeInt(HANDLE theme, int part, int, int property, int* out) {
  Theme* t = AsTheme(theme);
  if (!t || !out || Lacks(property)) return E_FAIL;
  // Parts 17 and 18 report 8 images, one for each state ButtonFace tells apart; part 16 and the
  // drop-down and spin buttons report 4.
  if (property == 2401 && HasImageFile(t, part)) {  // image count
    *out = Is(t, L"WINDOW") && part >= 17 ? 8 : 4;
    return S_OK;
  }
  return E_FAIL;
}

#endif

__declspec(dllexport) HRESULT WINAPI
    GetThemeEnumValue(HANDLE theme, int part, int, int property, int* out) {
  Theme* t = AsTheme(theme);
  // The output is written only on success, so a caller's value survives every failure here.
  if (!t || !out || Lacks(property) || !HasImageFile(t, part)) return E_FAIL;
  switch (property) {
    case 4001:  // background type: an image file
      *out = 0;
      return S_OK;
    case 4011:  // image layout: side by side
      *out = 1;
      return S_OK;
    case 4012:  // glyph type: an image glyph
      *out = 1;
      return S_OK;
  }
  return E_FAIL;
}

__declspec(dllexport) HRESULT WINAPI
    GetThemeFilename(HANDLE theme, int part, int, int property, LPWSTR out, int size) {
  Theme* t = AsTheme(theme);
  if (!t || !out || size <= 0 || Lacks(property) || !HasImageFile(t, part)) return E_FAIL;
  const bool caption = Is(t, L"WINDOW");
  // Stays null unless the property suits the class: the glyph is 3002 for caption buttons but 3008
  // for the others, and asking for the wrong one fails. Drop-down buttons share the spin button's
  // files.
  const wchar_t* name = nullptr;
  if (property == 3001) name = caption ? L"Blue\\CaptionButton.bmp" : L"Blue\\SpinButton.bmp";
  if (property == 3002 && caption) name = L"Blue\\CaptionGlyph.bmp";
  if (property == 3008 && !caption) name = L"Blue\\SpinGlyph.bmp";
  if (!name) return E_FAIL;
  lstrcpynW(out, name, size);
  return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    GetThemeColor(HANDLE theme, int part, int, int property, COLORREF* out) {
  Theme* t = AsTheme(theme);
  if (!t || !out || Lacks(property)) return E_FAIL;
  switch (property) {
    case 3809:  // transparent colour
    // Magenta is given for both properties, whatever the class or part.
    case 3820:  // glyph transparent colour
      *out = RGB(255, 0, 255);
      return S_OK;
    case 3818:  // text shadow colour
      // Only the caption parts have a text shadow; GetThemePosition applies the same limit to its
      // offset.
      if (!Is(t, L"WINDOW") || part > 2) return E_FAIL;
      *out = RGB(10, 24, 131);
      return S_OK;
  }
  return E_FAIL;
}

__declspec(dllexport) HRESULT WINAPI
    GetThemePosition(HANDLE theme, int part, int, int property, POINT* out) {
  Theme* t = AsTheme(theme);
  if (!t || !out || Lacks(property) || property != 3402 || !Is(t, L"WINDOW") || part > 2)
    return E_FAIL;
  *out = {1, 1};  // the caption text's shadow offset
  return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    GetThemeMargins(HANDLE theme, HDC, int part, int, int property, RECT*, SizingMargins* out) {
  Theme* t = AsTheme(theme);
  // The margins are the same for every image part, so the device context and the rectangle are not
  // looked at.
  if (!t || !out || Lacks(property) || property != 3601 || !HasImageFile(t, part)) return E_FAIL;
  *out = {4, 4, 4, 4};  // sizing margins
  return S_OK;
}

// ---- what the system's common controls may ask: no theme data, so nothing to give ----------

__declspec(dllexport) HRESULT WINAPI
    DrawThemeEdge(HANDLE, HDC, int, int, const RECT*, UINT, UINT, RECT*) {
  // Fails without drawing, and like the other E_NOTIMPL answers below it leaves any output
  // argument unwritten.
  return E_NOTIMPL;
}
__declspec(dllexport) HRESULT WINAPI
    DrawThemeText(HANDLE, HDC, int, int, LPCWSTR, int, DWORD, DWORD, const RECT*) {
  return E_NOTIMPL;
}
__declspec(dllexport) HRESULT WINAPI
    DrawThemeTextEx(HANDLE, HDC, int, int, LPCWSTR, int, DWORD, RECT*, const void*) {
  return E_NOTIMPL;
}
// Reports success but stores nothing, so IsThemeDialogTextureEnabled still answers FALSE
// afterwards.
__declspec(dllexport) HRESULT WINAPI EnableThemeDialogTexture(HWND, DWORD) { return S_OK; }
__declspec(dllexport) BOOL WINAPI IsThemeDialogTextureEnabled(HWND) { return FALSE; }
// Accepted without effect: the window is not remembered, and GetWindowTheme goes on returning
// null.
__declspec(dllexport) HRESULT WINAPI SetWindowTheme(HWND, LPCWSTR, LPCWSTR) { return S_OK; }
__declspec(dllexport) HRESULT WINAPI
    GetThemeBackgroundContentRect(HANDLE, HDC, int, int, const RECT*, RECT*) {
  return E_NOTIMPL;
}
__declspec(dllexport) HRESULT WINAPI
    GetThemeBackgroundExtent(HANDLE, HDC, int, int, const RECT*, RECT*) {
  return E_NOTIMPL;
}
__declspec(dllexport) HRESULT WINAPI GetThemeFont(HANDLE, HDC, int, int, int, LOGFONTW*) {
  return E_NOTIMPL;
}
__declspec(dllexport) HRESULT WINAPI
    GetThemePartSize(HANDLE, HDC, int, int, const RECT*, int, SIZE*) {
  return E_NOTIMPL;
}
__declspec(dllexport) HRESULT WINAPI
    GetThemeTextExtent(HANDLE, HDC, int, int, LPCWSTR, int, DWORD, const RECT*, RECT*) {
  return E_NOTIMPL;
}

}  // extern "C"

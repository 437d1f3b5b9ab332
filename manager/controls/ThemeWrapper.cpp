/*
 * Draws tree glyphs, check boxes, radio buttons, push buttons and drop-down buttons in the
 * system's visual style. The constructor settles once whether the system is recent enough, loads
 * the library and looks for a program manifest. The public drawing methods choose a theme class,
 * part and state and pass them to DrawThemed, which opens the theme, draws and closes it again
 * within the call. A false answer means that nothing was drawn, so the caller can draw the element
 * another way.
 */
#include "ThemeWrapper.h"

#include <string>

namespace {

typedef BOOL(WINAPI* IsAppThemedFn)();
typedef HTHEME(WINAPI* OpenThemeDataFn)(HWND, LPCWSTR);
typedef HRESULT(WINAPI* CloseThemeDataFn)(HTHEME);
typedef HRESULT(WINAPI* DrawThemeBackgroundFn)(HTHEME, HDC, int, int, const RECT*, const RECT*);
typedef HRESULT(WINAPI* DrawThemeParentBackgroundFn)(HWND, HDC, const RECT*);
typedef BOOL(WINAPI* IsThemeBackgroundPartiallyTransparentFn)(HTHEME, int, int);

// A directory of that name counts as well, since the search does not look at attributes.
bool FileExists(const std::string& path) {
  WIN32_FIND_DATAA found;
  HANDLE h = FindFirstFileA(path.c_str(), &found);
  if (h == INVALID_HANDLE_VALUE) return false;
  FindClose(h);
  return true;
}

// Theme classes, parts and states of the glyphs and buttons.
const wchar_t kTreeView[] = L"TREEVIEW";
const wchar_t kButton[] = L"BUTTON";
const wchar_t kComboBox[] = L"COMBOBOX";
enum { TVP_GLYPH = 2, GLPS_CLOSED = 1, GLPS_OPENED = 2 };
enum { BP_PUSHBUTTON = 1, BP_RADIOBUTTON = 2, BP_CHECKBOX = 3 };
enum { PBS_NORMAL = 1, PBS_PRESSED = 3 };
enum { CP_DROPDOWNBUTTON = 1, CBXS_NORMAL = 1, CBXS_PRESSED = 3 };

}  // namespace

bool QueryWindowsVersion(DWORD* major, DWORD* minor) {
  OSVERSIONINFOA info = {};
  // GetVersionEx reads this size to recognise the structure and fails if it is not set. On failure
  // the two outputs are left untouched.
  info.dwOSVersionInfoSize = sizeof(info);
  if (!GetVersionExA(&info)) return false;
  *major = info.dwMajorVersion;
  *minor = info.dwMinorVersion;
  return true;
}

bool IsVersionAtLeast51(DWORD major, DWORD minor) {
  // The minor number counts for major 5 alone: 5.0 fails, while 5.1, 5.2 and 6.0 pass.
  return major > 5 || (major == 5 && minor >= 1);
}

// Looks for a manifest embedded in module first, then for a file beside the program:
// "C:\App\tool.exe" is tested as "C:\App\tool.exe.manifest". A null programPath stands for the
// running program.
bool ProgramHasManifest(HMODULE module, const char* programPath) {
  if (FindResourceA(module, "#1", MAKEINTRESOURCEA(24))) return true;
  std::string path;
  if (programPath) {
    path = programPath;
  } else {
    char buffer[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, buffer, sizeof(buffer));
    if (n == 0 || n >= sizeof(buffer)) return false;  // a cut name would test the wrong file
    path.assign(buffer, n);
  }
  return !path.empty() && FileExists(path + ".manifest");
}

ThemeWrapper::ThemeWrapper() : ThemeWrapper(ThemeEnvironment()) {}

ThemeWrapper::ThemeWrapper(const ThemeEnvironment& env) {
  DWORD major = 0, minor = 0;
  // The numbers are compared only after the query succeeded; a missing or failing query counts as
  // an old system.
  modernSystem_ =
      env.queryVersion && env.queryVersion(&major, &minor) && IsVersionAtLeast51(major, minor);
  // Before 5.1 there is no visual-style library to speak of; do not even try to load one.
  if (modernSystem_ && env.libraryName) library_ = LoadLibraryA(env.libraryName);
  manifest_ = ProgramHasManifest(env.resourceModule, env.programPath);
}

ThemeWrapper::~ThemeWrapper() {
  if (library_) FreeLibrary(library_);
}

// Check boxes and radio buttons share this numbering: 1 is off, 4 off and disabled, 5 on, 8 on and
// disabled.
int ThemeWrapper::ButtonState(bool on, bool enabled) {
  if (on) return enabled ? 5 : 8;
  return enabled ? 1 : 4;
}

// The tests run from cheap to costly, and theme data is opened last, so none of the early returns
// has a handle to close. True says that the theme could be opened; the result of the drawing call
// itself is not passed on.
bool ThemeWrapper::DrawThemed(CDC* dc, const wchar_t* themeClass, int part, int state,
                              const RECT* rect) {
  if (!library_ || !manifest_ || !dc || !rect) return false;
  auto isAppThemed = Lookup<IsAppThemedFn>("IsAppThemed");
  if (!isAppThemed || isAppThemed() != 1) return false;
  auto open = Lookup<OpenThemeDataFn>("OpenThemeData");
  if (!open) return false;
  // theme_ is set just for the span of this call, because DrawBackground and DrawParentBackground
  // read it from the member.
  theme_ = open(window_, themeClass);
  if (!theme_) return false;
  DrawBackground(dc, part, state, rect);
  if (auto close = Lookup<CloseThemeDataFn>("CloseThemeData")) close(theme_);
  theme_ = nullptr;
  return true;
}

bool ThemeWrapper::DrawExpandGlyph(CDC* dc, const RECT* rect, bool collapsed) {
  return DrawThemed(dc, kTreeView, TVP_GLYPH, collapsed ? GLPS_CLOSED : GLPS_OPENED, rect);
}

bool ThemeWrapper::DrawCheckBox(CDC* dc, const RECT* rect, bool on, bool enabled) {
  return DrawThemed(dc, kButton, BP_CHECKBOX, ButtonState(on, enabled), rect);
}

bool ThemeWrapper::DrawRadioButton(CDC* dc, const RECT* rect, bool on, bool enabled) {
  return DrawThemed(dc, kButton, BP_RADIOBUTTON, ButtonState(on, enabled), rect);
}

bool ThemeWrapper::DrawPushButton(CDC* dc, const RECT* rect, bool pressed) {
  return DrawThemed(dc, kButton, BP_PUSHBUTTON, pressed ? PBS_PRESSED : PBS_NORMAL, rect);
}

bool ThemeWrapper::DrawDropDownButton(CDC* dc, const RECT* rect, bool pressed) {
  return DrawThemed(dc, kComboBox, CP_DROPDOWNBUTTON, pressed ? CBXS_PRESSED : CBXS_NORMAL, rect);
}

void ThemeWrapper::DrawBackground(CDC* dc, int part, int state, const RECT* rect) {
  if (!theme_ || !dc || !rect) return;
  auto transparent =
      Lookup<IsThemeBackgroundPartiallyTransparentFn>("IsThemeBackgroundPartiallyTransparent");
  // The parent's background has to go down first, or the see-through parts of the element would
  // show whatever dc held before.
  if (transparent && transparent(theme_, part, state)) DrawParentBackground(dc, rect);
  if (auto draw = Lookup<DrawThemeBackgroundFn>("DrawThemeBackground"))
    draw(theme_, dc->GetSafeHdc(), part, state, rect, nullptr);
}

void ThemeWrapper::DrawParentBackground(CDC* dc, const RECT* rect) {
  if (!theme_ || !dc || !rect) return;
  // The system takes window_ as the child and has its parent paint the area under rect into dc.
  if (auto draw = Lookup<DrawThemeParentBackgroundFn>("DrawThemeParentBackground"))
    draw(window_, dc->GetSafeHdc(), rect);
}

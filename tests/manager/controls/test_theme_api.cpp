#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "uxtheme_standin.h"
#include "ThemeApi.h"

namespace {

// Our recording visual-style library, loaded by name beside the system's.
const char kLibrary[] = "recording_uxtheme.dll";

bool Xp(DWORD* major, DWORD* minor) {
  *major = 5;
  *minor = 1;
  return true;
}
bool Win2000(DWORD* major, DWORD* minor) {
  *major = 5;
  *minor = 0;
  return true;
}

ThemeEnvironment Env(bool (*version)(DWORD*, DWORD*)) {
  ThemeEnvironment env;
  env.queryVersion = version;
  env.libraryName = kLibrary;
  return env;
}

const HWND kWindow = reinterpret_cast<HWND>(0x4321);

// Every theme operation of an api without open theme data answers "could not call".
void ExpectNothingCallable(ThemeApi& api) {
  COLORREF color = 0;
  POINT pt = {};
  int value = 0;
  MARGINS margins = {};
  wchar_t buffer[8] = {};
  EXPECT_EQ(api.DrawBackground(nullptr, 1, 1, nullptr), 0);
  EXPECT_EQ(api.GetColor(1, 1, 1, &color), 0);
  EXPECT_EQ(api.GetPosition(1, 1, 1, &pt), 0);
  EXPECT_EQ(api.GetEnumValue(1, 1, 1, &value), 0);
  EXPECT_EQ(api.GetInt(1, 1, 1, &value), 0);
  EXPECT_EQ(api.GetMargins(1, 1, 1, &margins), 0);
  EXPECT_EQ(api.GetFilename(1, 1, 1, buffer, 8), 0);
  EXPECT_EQ(api.IsPartiallyTransparent(1, 1), -1);
  EXPECT_EQ(api.LoadStyleBitmap(L"a.bmp"), nullptr);
  EXPECT_EQ(api.Close(), 0);
}

}  // namespace

TEST(ThemeApi, BeforeXpOnlyTheImageLibraryIsBound) {
  ThemeApi api(Env(Win2000));
  EXPECT_FALSE(api.HasThemeLibrary());
  EXPECT_TRUE(api.HasImageLibrary());
  EXPECT_EQ(api.Open(kWindow, L"WINDOW"), 0);
  EXPECT_EQ(api.IsActive(), 0);
  wchar_t name[8];
  EXPECT_EQ(api.GetCurrentName(name, 8, name, 8, name, 8), 0);
  ExpectNothingCallable(api);

  // msimg32 works without any visual style.
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bmp = CreateCompatibleBitmap(dc, 4, 4);
  HGDIOBJ old = SelectObject(dc, bmp);
  EXPECT_EQ(api.TransparentBlt(dc, 0, 0, 2, 2, dc, 2, 2, 2, 2, RGB(255, 0, 255)), 1);
  TRIVERTEX v[2] = {{0, 0, 0, 0, 0, 0}, {4, 4, 0xFF00, 0xFF00, 0xFF00, 0}};
  GRADIENT_RECT r = {0, 1};
  EXPECT_EQ(api.GradientFill(dc, v, 2, &r, 1, GRADIENT_FILL_RECT_H), 1);
  SelectObject(dc, old);
  DeleteObject(bmp);
  DeleteDC(dc);
}

TEST(ThemeApi, OpenNeedsAnActiveStyleAndItsFile) {
  ThemeApi api(Env(Xp));
  ASSERT_TRUE(api.HasThemeLibrary());
  UxStandInState* fake = UxStandIn(kLibrary);
  ASSERT_NE(fake, nullptr);
  *fake = UxStandInState();

  EXPECT_EQ(api.Open(kWindow, L"WINDOW"), 0);  // classic style: no theme active
  EXPECT_EQ(fake->opens, 0);
  fake->active = TRUE;
  EXPECT_EQ(api.Open(nullptr, L"WINDOW"), 0);
  EXPECT_EQ(api.Open(kWindow, L"WINDOW"), 0);  // the style file cannot be named: closed again
  EXPECT_EQ(fake->opens, 1);
  EXPECT_EQ(fake->closes, 1);
  EXPECT_FALSE(api.IsOpen());
  ExpectNothingCallable(api);

  // Any loadable module stands in for the style file.
  GetModuleFileNameW(GetModuleHandleA(kLibrary), fake->styleFile, 260);
  EXPECT_EQ(api.Open(kWindow, L"WINDOW"), 1);
  EXPECT_TRUE(api.IsOpen());
  EXPECT_TRUE(api.IsNotLuna());
  EXPECT_STREQ(fake->lastClassList, L"WINDOW");
  EXPECT_EQ(api.Open(kWindow, L"WINDOW"), 0);  // already open
  COLORREF color = 0;
  EXPECT_EQ(api.GetColor(1, 1, 3809, &color), 1);  // the style's transparent colour
  EXPECT_EQ(color, RGB(255, 0, 255));
  EXPECT_EQ(api.IsPartiallyTransparent(1, 1), 0);
  EXPECT_EQ(api.DrawBackground(nullptr, 2, 3, nullptr), 1);
  EXPECT_EQ(UxLastDraw(fake).part, 2);
  EXPECT_EQ(api.GetInt(1, 1, 1, nullptr), 0);  // this build of the library has no GetThemeInt
  EXPECT_EQ(api.LoadStyleBitmap(L"no.bmp"), nullptr);  // no such resource, and no crash
  EXPECT_EQ(api.Close(), 1);
  EXPECT_EQ(fake->closes, 2);
  ExpectNothingCallable(api);
}

TEST(ThemeApi, StyleNamesAndBitmapNames) {
  struct Case {
    const wchar_t* path;
    bool notLuna;
  };
  const Case cases[] = {
      {L"C:\\WINDOWS\\Resources\\Themes\\Luna\\Luna.msstyles", false},
      {L"\\Luna\\Luna.msstyles", false},
      {L"C:\\WINDOWS\\Resources\\Themes\\Royale\\Royale.msstyles", true},
      {L"C:\\Themes\\luna\\luna.msstyles", true},  // the name is compared exactly
      {L"Luna.msstyles", true},
      {L"", true},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(ThemeApi::IsNotLunaStyle(k.path), k.notLuna);
  }
  EXPECT_EQ(ThemeApi::StyleBitmapName(L"Blue\\Caption.Left.bmp"), L"Blue_Caption_Left_bmp");
}

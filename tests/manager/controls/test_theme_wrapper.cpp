/*
 * Checks when ThemeWrapper draws through the visual-style library and when it returns false, which
 * leaves classic drawing. Env hands the wrapper a version function, a library name and a program
 * path, so a test decides what system the wrapper finds. After the draw calls, the tests read back
 * what the recording library noted. That record belongs to the library and not to a wrapper, so a
 * test that counts calls resets it first.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "uxtheme_standin.h"
#include "ThemeWrapper.h"

namespace {

// Our recording visual-style library, loaded by name beside the system's.
const char kLibrary[] = "recording_uxtheme.dll";

// Windows XP reports 5.1 and Windows 2000 reports 5.0, so the two functions differ just in the
// minor number and test both sides of the limit.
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
// A failed query leaves both numbers unset, so the wrapper has to go by the returned false.
bool NoVersion(DWORD*, DWORD*) { return false; }

// A program file with (or without) a ".manifest" file beside it, in a private temp folder.
class ThemeWrapperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    // GetTempPathA ends its path with a backslash, so the name can follow directly. The process id
    // keeps test programs running at the same time apart. No file is created under this name; the
    // tests need just the path.
    program_ =
        std::string(temp) + "proptree_theme_" + std::to_string(GetCurrentProcessId()) + ".exe";
    manifest_ = program_ + ".manifest";
  }
  // Tests in one process share this path, so a manifest left behind would change the next test's
  // result. Where no manifest was written the delete simply fails, and that is ignored.
  void TearDown() override { DeleteFileA(manifest_.c_str()); }
  void WriteManifest() {
    FILE* f = std::fopen(manifest_.c_str(), "wb");
    // A failed assertion returns from this helper alone; the calling test is marked as failed but
    // runs on.
    ASSERT_NE(f, nullptr);
    std::fputs("<assembly/>", f);
    std::fclose(f);
  }
  ThemeEnvironment Env(bool (*version)(DWORD*, DWORD*), const char* library) {
    ThemeEnvironment env;
    env.queryVersion = version;
    env.libraryName = library;
    // The pointer refers to the fixture's own string, so program_ must not change while an
    // environment made here is in use.
    env.programPath = program_.c_str();
    return env;
  }

  std::string program_, manifest_;
  RECT box_ = {2, 3, 11, 12};
  CDC dc_{
      reinterpret_cast<HDC>(1)};  // never drawn on: the library draws nothing on it, and records
};

}  // namespace

TEST_F(ThemeWrapperTest, TheLibraryIsLoadedOnlyFromWindowsXpOn) {
  struct Case {
    bool (*version)(DWORD*, DWORD*);
    bool loaded;
  };
  // The same library is named in all three cases, so a false result comes from the version and not
  // from a file that cannot be loaded.
  for (const Case& k : {Case{Xp, true}, Case{Win2000, false}, Case{NoVersion, false}}) {
    ThemeWrapper w(Env(k.version, kLibrary));
    EXPECT_EQ(w.HasLibrary(), k.loaded);
    EXPECT_EQ(w.IsModernSystem(), k.loaded);
  }
  ThemeWrapper real;  // the system's own library, on this system's version
  EXPECT_TRUE(real.IsModernSystem());
  EXPECT_TRUE(real.HasLibrary());
  EXPECT_FALSE(real.HasManifest());  // the test program carries none
}

TEST_F(ThemeWrapperTest, ManifestFileBesideTheProgramCounts) {
  // The same question is asked before and after the file is written, so the change from false to
  // true can come from the file alone.
  EXPECT_FALSE(ProgramHasManifest(nullptr, program_.c_str()));
  WriteManifest();
  EXPECT_TRUE(ProgramHasManifest(nullptr, program_.c_str()));
  EXPECT_TRUE(ThemeWrapper(Env(Xp, kLibrary)).HasManifest());
}

TEST_F(ThemeWrapperTest, DrawsEachGlyphWithItsThemeClassPartAndState) {
  WriteManifest();
  ThemeWrapper w(Env(Xp, kLibrary));
  UxStandInState* fake = UxStandIn(kLibrary);
  ASSERT_NE(fake, nullptr);
  *fake = UxStandInState();
  // A fresh record has themes switched off, so they are turned on after the reset.
  fake->active = TRUE;
  // Any non-null value will do: it is just compared with the window the library was given.
  HWND window = reinterpret_cast<HWND>(0x1234);
  w.SetWindow(window);

  // The lambdas capture nothing and so convert to plain function pointers, which lets one table
  // hold calls with different arguments.
  struct Step {
    bool (*draw)(ThemeWrapper&, CDC*, const RECT*);
    const wchar_t* cls;
    int part, state;
  };
  // The check box rows change one flag at a time from (true, true), state 5: clearing the second
  // gives state 8, clearing the first gives state 1.
  const Step steps[] = {
      {[](ThemeWrapper& t, CDC* d, const RECT* r) { return t.DrawExpandGlyph(d, r, true); },
       L"TREEVIEW", 2, 1},
      {[](ThemeWrapper& t, CDC* d, const RECT* r) { return t.DrawExpandGlyph(d, r, false); },
       L"TREEVIEW", 2, 2},
      {[](ThemeWrapper& t, CDC* d, const RECT* r) { return t.DrawCheckBox(d, r, true, true); },
       L"BUTTON", 3, 5},
      {[](ThemeWrapper& t, CDC* d, const RECT* r) { return t.DrawCheckBox(d, r, true, false); },
       L"BUTTON", 3, 8},
      {[](ThemeWrapper& t, CDC* d, const RECT* r) { return t.DrawCheckBox(d, r, false, true); },
       L"BUTTON", 3, 1},
      {[](ThemeWrapper& t, CDC* d, const RECT* r) { return t.DrawRadioButton(d, r, false, false); },
       L"BUTTON", 2, 4},
      {[](ThemeWrapper& t, CDC* d, const RECT* r) { return t.DrawPushButton(d, r, true); },
       L"BUTTON", 1, 3},
      {[](ThemeWrapper& t, CDC* d, const RECT* r) { return t.DrawDropDownButton(d, r, false); },
       L"COMBOBOX", 1, 1},
  };
  // Names the failing row and, after the loop, is the expected number of opens, closes and draws:
  // 8 for the eight rows.
  int n = 0;
  for (const Step& s : steps) {
    ++n;
    EXPECT_TRUE(s.draw(w, &dc_, &box_)) << n;
    EXPECT_STREQ(fake->lastClassList, s.cls) << n;
    EXPECT_EQ(UxLastDraw(fake).part, s.part) << n;
    EXPECT_EQ(UxLastDraw(fake).state, s.state) << n;
    EXPECT_FALSE(UxLastDraw(fake).clipped) << n;
    EXPECT_EQ(fake->lastWindow, window) << n;
  }
  EXPECT_EQ(fake->opens, n);
  EXPECT_EQ(fake->closes, n);  // never kept open between drawings
  EXPECT_EQ(fake->draws, n);
  // A partly transparent part gets its parent's background first: of these, only the style's
  // drop-down button.
  EXPECT_EQ(fake->parentDraws, 1);

  // The push button added no parent background in the loop; with this flag it does, and the count
  // goes from 1 to 2.
  fake->allTransparent = TRUE;
  EXPECT_TRUE(w.DrawPushButton(&dc_, &box_, false));
  EXPECT_EQ(fake->parentDraws, 2);
}

TEST_F(ThemeWrapperTest, AnythingMissingMeansClassicDrawing) {
  WriteManifest();
  {
    ThemeWrapper w(Env(Xp, kLibrary));
    UxStandInState* fake = UxStandIn(kLibrary);
    ASSERT_NE(fake, nullptr);
    *fake = UxStandInState();
    EXPECT_FALSE(w.DrawCheckBox(&dc_, &box_, true, true));  // themes switched off
    // No open was tried, so the wrapper asks whether themes are active before it opens one.
    EXPECT_EQ(fake->opens, 0);
    // Themes are on from here, so the next refusal comes from the failed open.
    fake->active = TRUE;
    fake->openFails = TRUE;
    EXPECT_FALSE(w.DrawPushButton(&dc_, &box_, false));  // no theme data for the class
    EXPECT_EQ(fake->draws, 0);
    // Opening works again, which leaves the null device context as the reason for the last
    // refusal.
    fake->openFails = FALSE;
    EXPECT_FALSE(w.DrawExpandGlyph(nullptr, &box_, true));
  }
  // A library without the theme functions, and no library at all.
  ThemeWrapper noFunctions(Env(Xp, "msimg32.dll"));
  // This system library loads but has no theme functions, so HasLibrary alone does not promise
  // that drawing will work.
  EXPECT_TRUE(noFunctions.HasLibrary());
  EXPECT_FALSE(noFunctions.DrawDropDownButton(&dc_, &box_, true));
  ThemeWrapper absent(Env(Xp, "no_such_theme_library.dll"));
  EXPECT_FALSE(absent.HasLibrary());
  EXPECT_FALSE(absent.DrawRadioButton(&dc_, &box_, true, true));
  // No result is checked here; the test is that both calls return without a theme.
  noFunctions.DrawBackground(&dc_, 1, 1, &box_);  // no theme open: nothing happens
  noFunctions.DrawParentBackground(&dc_, &box_);
}

TEST_F(ThemeWrapperTest, WithoutAManifestEverythingDrawsClassically) {
  ThemeWrapper w(Env(Xp, kLibrary));
  UxStandInState* fake = UxStandIn(kLibrary);
  ASSERT_NE(fake, nullptr);
  *fake = UxStandInState();
  // Library, version and active themes are all in place, so the absent manifest alone causes the
  // refusals.
  fake->active = TRUE;
  EXPECT_FALSE(w.HasManifest());
  EXPECT_FALSE(w.DrawExpandGlyph(&dc_, &box_, false));
  EXPECT_FALSE(w.DrawPushButton(&dc_, &box_, true));
  EXPECT_EQ(fake->opens, 0);
}

// Host environment lookups: the simulator folder from the registry, the documents folder, the
// aircraft folder from ACONTAIN.DLL, GLOBAL.DLL values and panel window resizing.
#include <gtest/gtest.h>
#include <shlobj.h>

#include "host_env_seams.h"
#include "host_fixture.h"

namespace {

using avtest::BoxCapture;

// Each test starts with EXE Path naming the fake simulator folder with one trailing backslash.
// Tests delete or overwrite that value to provoke errors, so TearDown writes it again while sim
// still exists.
class HostEnvTest : public ::testing::Test {
 protected:
  void SetUp() override { avtest::SetExePath((sim.Root() + "\\").c_str()); }
  void TearDown() override { avtest::SetExePath((sim.Root() + "\\").c_str()); }
  avtest::FakeSimFolder sim;
  BoxCapture boxes;
};

TEST_F(HostEnvTest, FsFolderFromRegistryAndItsThreeErrors) {
  ASSERT_EQ(1, GetFsFolder());
  EXPECT_EQ(sim.Root(), FsFolder()) << "one trailing backslash is cut";
  EXPECT_TRUE(BoxCapture::Boxes().empty());

  // Each row puts the registry into one broken state and names the single box it must raise: key
  // missing, key present without the value, value present but empty.
  struct Case {
    void (*setup)(const std::string& root);
    const char* box;
  } cases[] = {
      {[](const std::string&) { avtest::DeleteExePathKey(); },
       "The Flight Simulator Registry information has not been found on your system"},
      {[](const std::string&) {
         // The row before deleted the whole key. Writing a value brings the key back, and deleting
         // only the value then leaves the key without EXE Path.
         avtest::SetExePath("x");
         avtest::DeleteExePathValue();
       },
       "The Flight Simulator Registry key EXE Path has not been found on your system"},
      {[](const std::string&) { avtest::SetExePath(""); },
       "The Flight Simulator Registry information has been found but the path is empty"},
  };
  for (const Case& c : cases) {
    BoxCapture::Boxes().clear();
    c.setup(sim.Root());
    EXPECT_EQ(0, GetFsFolder()) << c.box;
    EXPECT_STREQ("", FsFolder());
    ASSERT_EQ(1u, BoxCapture::Boxes().size()) << c.box;
    EXPECT_EQ(c.box, BoxCapture::Boxes()[0].text);
    EXPECT_EQ("FS Error:", BoxCapture::Boxes()[0].title);
  }
  avtest::SetExePath((sim.Root() + "\\").c_str());
  EXPECT_EQ(1, GetFsFolder()) << "read afresh on every call";
}

// A user without write rights on the host's key: asking for more than read access is refused.
LONG WINAPI ReadOnlyRegistry(HKEY root, LPCSTR key, DWORD options, REGSAM sam, PHKEY out) {
  // KEY_READ has none of these bits, so a plain read passes; KEY_WRITE and KEY_ALL_ACCESS contain
  // KEY_SET_VALUE and are refused.
  if (sam & (KEY_SET_VALUE | KEY_CREATE_SUB_KEY | WRITE_DAC | WRITE_OWNER | DELETE))
    return ERROR_ACCESS_DENIED;
  return RegOpenKeyExA(root, key, options, sam, out);
}

TEST_F(HostEnvTest, FsFolderNeedsReadRightsOnly) {
  // The replacement stays in force until it is set back. The check between uses EXPECT, not
  // ASSERT, so a failure still reaches the line that resets it.
  SetRegOpenKeyFn(ReadOnlyRegistry);
  EXPECT_EQ(1, GetFsFolder());
  SetRegOpenKeyFn(nullptr);
  EXPECT_TRUE(BoxCapture::Boxes().empty()) << "no false \"not found\" box";
}

// Builds the expected prefix from the shell's own answer. A trailing backslash is dropped because
// the tests add one themselves when they append the subfolder.
std::string Personal() {
  char p[MAX_PATH] = {};
  SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, 0, p);
  std::string s = p;
  if (!s.empty() && s.back() == '\\') s.pop_back();
  return s;
}

// The language module changes only the name of the subfolder. A missing registry key is no error
// here, unlike in GetFsFolder, which returns 0 for it.
TEST_F(HostEnvTest, DocumentsFolderWithAndWithoutTheLanguageModule) {
  ASSERT_EQ(1, GetFsDocumentsFolder());
  EXPECT_EQ(Personal() + "\\Flight Simulator Files", FsDocumentsFolder());

  const std::string language = sim.Root() + "\\language.dll";
  ASSERT_TRUE(CopyFileA("language.dll", language.c_str(), FALSE));
  {
    avtest::LoadedModule loaded(language.c_str());
    ASSERT_NE(nullptr, loaded.get());
    ASSERT_EQ(1, GetFsDocumentsFolder());
    EXPECT_EQ(Personal() + "\\Flight Simulator Files (Test)", FsDocumentsFolder());
  }
  avtest::DeleteExePathKey();
  EXPECT_EQ(1, GetFsDocumentsFolder()) << "the default subfolder without a simulator folder";
  EXPECT_EQ(Personal() + "\\Flight Simulator Files", FsDocumentsFolder());
  DeleteFileA(language.c_str());
}

typedef void (*SetPathFn)(const char*);
typedef void (*SetPresentFn)(int);

// GetAircraftFolder has three outcomes here: positive with the full path in dst, 0 when
// ACONTAIN.DLL gives no folder, and -1 when the simulator folder is unknown. In both failures dst
// is left empty.
TEST_F(HostEnvTest, AircraftFolderFromAcontain) {
  char dst[kFsPathSize] = "junk";
  EXPECT_EQ(nullptr, GetAcontainAircraftPath()) << "ACONTAIN.DLL not loaded";
  EXPECT_EQ(0, GetAircraftFolder(dst));
  EXPECT_STREQ("", dst);

  avtest::LoadedModule acontain("ACONTAIN.DLL");
  ASSERT_NE(nullptr, acontain.get());
  auto setPath = acontain.Proc<SetPathFn>("AcontainTestSetAircraftPath");
  auto setPresent = acontain.Proc<SetPresentFn>("AcontainTestSetFunctionPresent");
  setPath("Aircraft\\CVT64");
  ASSERT_STREQ("Aircraft\\CVT64", GetAcontainAircraftPath());
  EXPECT_GT(GetAircraftFolder(dst), 0);
  EXPECT_EQ(sim.Root() + "\\Aircraft\\CVT64", dst);

  setPath(nullptr);  // record without a block
  EXPECT_EQ(nullptr, GetAcontainAircraftPath());
  EXPECT_EQ(0, GetAircraftFolder(dst));
  EXPECT_STREQ("", dst);
  setPath("");  // an empty folder is no aircraft folder
  EXPECT_EQ(0, GetAircraftFolder(dst));
  setPath("Aircraft\\CVT64");
  setPresent(0);
  EXPECT_EQ(nullptr, GetAcontainAircraftPath());
  // ACONTAIN.DLL gives a good folder again, so the missing registry key is the one reason left for
  // the -1.
  setPresent(1);

  avtest::DeleteExePathKey();
  strcpy(dst, "junk");
  EXPECT_EQ(-1, GetAircraftFolder(dst));
  EXPECT_STREQ("", dst);
}

TEST_F(HostEnvTest, FileExistsAndJoinPath) {
  const std::string file = sim.Write("a\\b.ini", "x");
  EXPECT_EQ(1, FileExists(file.c_str()));
  EXPECT_EQ(0, FileExists((sim.Root() + "\\a").c_str())) << "a folder is no file";
  EXPECT_EQ(0, FileExists((sim.Root() + "\\nope.ini").c_str()));
  EXPECT_EQ(0, FileExists(""));
  EXPECT_EQ(0, FileExists(nullptr));

  // Eight bytes hold seven characters and the terminator. The first join needs 2+1+2+1 = 6
  // characters and fits; the second needs 8 and a terminator, nine bytes, and fails. The parts are
  // joined as given, with no separator added.
  char small[8];
  EXPECT_TRUE(JoinPath(small, sizeof small, "ab", "\\", "cd", "e"));
  EXPECT_STREQ("ab\\cde", small);
  EXPECT_FALSE(JoinPath(small, sizeof small, "abcd", "efgh"));
  EXPECT_STREQ("", small) << "a path that does not fit is not used cut short";
}

TEST_F(HostEnvTest, GlobalDllLinkOffsets) {
  GlobalDllLink none = GlobalDllLinkTake();
  EXPECT_FALSE(GlobalDllLinkPresent(none));
  EXPECT_EQ(nullptr, none.rateCounter);
  EXPECT_EQ(nullptr, none.value696);

  avtest::LoadedModule global("GLOBAL.DLL");
  ASSERT_NE(nullptr, global.get());
  // Linkage is exported data, not a function. The values are written straight at the byte offsets
  // the link reads: 4446 for stateByte, 700 for rateCounter and 696 for value696.
  unsigned char* linkage = global.Proc<unsigned char*>("Linkage");
  linkage[4446] = 1;
  const uint32_t rate = 256, other = 0xABCD;
  memcpy(linkage + 700, &rate, 4);
  memcpy(linkage + 696, &other, 4);
  GlobalDllLink link = GlobalDllLinkTake();
  ASSERT_TRUE(GlobalDllLinkPresent(link));
  EXPECT_EQ(1, *link.stateByte);
  // 256 * 0.0078125 is 256 / 128 = 2, exact in binary, so a plain equality test holds.
  EXPECT_EQ(2.0, *link.rateCounter * 0.0078125);
  EXPECT_EQ(0xABCDu, *link.value696);
}

// --- panel windows (need a display) --------------------------------------------------------

class PanelWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* cls : {"FS98MAIN", "FS98FLOAT", "FS98CHILD"}) {
      WNDCLASSA wc = {};
      wc.lpfnWndProc = DefWindowProcA;
      wc.hInstance = GetModuleHandleA(nullptr);
      wc.lpszClassName = cls;
      RegisterClassA(&wc);
    }
    // Topmost: other tests on the same display may have an FS98MAIN window of their own, and the
    // lookup takes the first one in Z order.
    main = CreateWindowExA(WS_EX_TOPMOST, "FS98MAIN", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0,
                           0, 900, 700, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    // The skip returns from SetUp with main still null, and TearDown still runs, hence its check.
    if (!main) GTEST_SKIP() << "no display";
    // AdjustWindowRect turns the wanted 800 x 600 client area into an outer size. The real client
    // area is then read back, since a window manager may grant another size.
    RECT r = {0, 0, 800, 600};
    AdjustWindowRect(&r, WS_OVERLAPPEDWINDOW, FALSE);
    SetWindowPos(main, nullptr, 0, 0, r.right - r.left, r.bottom - r.top, SWP_NOZORDER);
    GetClientRect(main, &r);
    mw = r.right;
    mh = r.bottom;
    const std::string pid = std::to_string(GetCurrentProcessId());
    gps = "GPS-" + pid;
    popup = "POPUP-" + pid;
  }
  void TearDown() override {
    if (main) DestroyWindow(main);
  }
  HWND Docked(const char* cls, const char* title, int x, int y, int w, int h) {
    return CreateWindowExA(0, cls, title, WS_CHILD | WS_VISIBLE, x, y, w, h, main, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
  }
  // Converts from screen to parent client coordinates. A RECT is mapped as two points, corner by
  // corner, hence the count of 2.
  static RECT InParent(HWND w) {
    RECT r;
    GetWindowRect(w, &r);
    MapWindowPoints(nullptr, GetParent(w), reinterpret_cast<POINT*>(&r), 2);
    return r;
  }
  HWND main = nullptr;
  int mw = 0, mh = 0;
  std::string gps, popup;  // titles no other test uses
};

TEST_F(PanelWindowTest, DockedResizeKeepsInsideTheMainWindow) {
  struct Case {
    const char* cls;
    int x, y, w, h;      // current place
    // Negative numbers give an aspect ratio instead of a size: -4, -3 at the current width of 400
    // gives a height of 400 * 3 / 4 = 300.
    int reqW, reqH;      // request
    // With an 800 x 600 client area, the second row would end at 600 + 300 = 900, so it moves left
    // to 500, written as -300; the fourth would end at 650 and moves up to 500, written as -100.
    int ex, ey, ew, eh;  // expected place (ex/ey relative to mw/mh when negative)
  } cases[] = {
      {"FS98FLOAT", 100, 50, 400, 200, -4, -3, 100, 50, 400, 300},  // aspect at the current width
      {"FS98CHILD", 600, 50, 100, 100, 300, 100, -300, 50, 300, 100},  // would pass the right edge
      {"FS98CHILD", -20, 10, 100, 100, 300, 100, 0, 10, 300, 100},     // left of the window
      {"FS98CHILD", 10, 550, 100, 30, 200, 100, 10, -100, 200, 100},   // would pass the bottom
      {"FS98CHILD", 10, -30, 100, 30, 200, 100, 10, 0, 200, 100},      // above the window
  };
  for (const Case& c : cases) {
    HWND child = Docked(c.cls, gps.c_str(), c.x, c.y, c.w, c.h);
    ASSERT_NE(nullptr, child);
    EXPECT_EQ(1, ResizePanelWindow(c.reqW, c.reqH, gps.c_str()));
    const RECT r = InParent(child);
    EXPECT_EQ(c.ex < 0 ? mw + c.ex : c.ex, r.left) << c.x << "," << c.y;
    EXPECT_EQ(c.ey < 0 ? mh + c.ey : c.ey, r.top) << c.x << "," << c.y;
    EXPECT_EQ(c.ew, r.right - r.left);
    EXPECT_EQ(c.eh, r.bottom - r.top);
    DestroyWindow(child);
  }
}

// A floating panel is a pair: a top-level outer window and a visible FS98CHILD with the same title
// inside it. The requested size excludes the outer window's frame.
TEST_F(PanelWindowTest, FloatingResizeSetsTheClientSize) {
  HWND outer = CreateWindowExA(0, "FS98FLOAT", popup.c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE, 30,
                               40, 300, 200, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(nullptr, outer);
  EXPECT_EQ(0, ResizePanelWindow(320, 240, popup.c_str())) << "no visible inner panel yet";
  HWND inner = CreateWindowExA(0, "FS98CHILD", popup.c_str(), WS_CHILD | WS_VISIBLE, 0, 0, 100, 100,
                               outer, nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(nullptr, inner);
  RECT before;
  GetWindowRect(outer, &before);
  EXPECT_EQ(1, ResizePanelWindow(320, 240, popup.c_str()));
  RECT client, after;
  GetClientRect(outer, &client);
  GetWindowRect(outer, &after);
  EXPECT_EQ(320, client.right);
  EXPECT_EQ(240, client.bottom);
  EXPECT_EQ(before.left, after.left) << "the top-left corner stays";
  EXPECT_EQ(before.top, after.top);

  // The ratio works from the present client width: 320 * 1 / 2 = 160.
  EXPECT_EQ(1, ResizePanelWindow(-2, -1, popup.c_str()));
  GetClientRect(outer, &client);
  EXPECT_EQ(320, client.right);
  EXPECT_EQ(160, client.bottom);
  EXPECT_EQ(0, ResizePanelWindow(100, 100, "NO SUCH WINDOW"));
  DestroyWindow(outer);
}

TEST(PanelWindowNoHost, WithoutTheMainWindowNothingHappens) {
  const std::string title = "GPS-none-" + std::to_string(GetCurrentProcessId());
  EXPECT_EQ(0, ResizePanelWindow(100, 100, title.c_str()));
}

}  // namespace

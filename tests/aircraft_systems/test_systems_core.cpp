// The KEYBOARD systems core and the shared systems block, driven through SystemsCore against
// the recording panel services; the gauge routines; the host lookups of the real process.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "fake_panels.h"
#include "frame/gauge_frame.h"
#include "frame/gauge_list.h"
#include "frame/host_process.h"
#include "gauge_host/panel_services.h"
#include "systems/shared_systems_block.h"
#include "systems/switch_mirroring.h"
#include "systems/systems_core.h"

// module_exports.cpp (not linked here) names the first entry of Linkage, ASI, for the routines.
PGAUGEHDR LibraryFirstGaugeHeader() { return &gauge_ASI; }

namespace {

// Spelled out here rather than taken from the code under test, so a changed registration name
// fails the connect and kill tests.
const char kBlockName[] = "11B84D96-90E6-45ce-9F1D-9A1C4E41041E";

class SystemsCoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.Install();
    // The block and the switch flags are process globals that outlive a test. Without this reset,
    // the checks for present and avionicsPower staying 0 would see values left by an earlier
    // connect.
    g_sharedSystemsBlock = SharedSystemsBlock{};
    g_cabinSwitches = CabinSwitchState{};
  }
  void Call(SINT32 service, UINT32 extra = 0) { SystemsCore(&gauge_KEYBOARD, service, extra); }
  FakePanels host;
};

TEST_F(SystemsCoreTest, ConnectRegistersAndFillsTheBlock) {
  // Set before the connect call, so avionicsPower reading 1 shows that connecting itself fills the
  // word, without waiting for an update.
  host.tokens[773] = 1.0;
  Call(PANEL_SERVICE_CONNECT_TO_WINDOW);
  ASSERT_EQ(host.registered.count(kBlockName), 1u);
  EXPECT_EQ(host.registered[kBlockName].first, &g_sharedSystemsBlock);
  EXPECT_EQ(host.registered[kBlockName].second, 0x26);
  const SharedSystemsBlock& b = g_sharedSystemsBlock;
  EXPECT_EQ(b.avionicsPower, 1);
  EXPECT_EQ(b.present, 1);
  SharedBlockGetter expected[] = {
      GetIndicatedAltitude, GetAltitudeMeters, GetLongitude, GetLatitude,
      GetBankAngle,         GetPitchAngle,     GetHeading};
  // Walks seven neighbouring pointer fields as an array, so the order of the fields is checked
  // too. Index 0 is word 2 of the block and index 6 is word 8; a field inserted between them fails
  // here.
  const SharedBlockGetter* words = &b.getIndicatedAltitude;
  for (int i = 0; i < 7; ++i) EXPECT_EQ(words[i], expected[i]) << "word " << i + 2;
  EXPECT_EQ(b.fuelSelectorSound, nullptr);  // the sounds come with the cockpit sounds
  EXPECT_EQ(b.radioClickSound, nullptr);
}

TEST_F(SystemsCoreTest, GettersReadTheirTokensAfresh) {
  Call(PANEL_SERVICE_CONNECT_TO_WINDOW);
  struct Case {
    int token;
    double value;
  } cases[] = {{74, 4500.0}, {829, 1371.6}, {72, 1.25e14}, {71, 5.0e6},
               {80, -0.1},   {78, 0.05},    {81, 271.5}};
  // Row i of the cases belongs to the i-th getter from here, so the rows must keep the order of
  // the block's fields.
  const SharedBlockGetter* words = &g_sharedSystemsBlock.getIndicatedAltitude;
  for (int i = 0; i < 7; ++i) {
    host.tokens[cases[i].token] = cases[i].value;
    EXPECT_EQ(words[i](), cases[i].value) << cases[i].token;
    // The step of 1 stays visible even for 1.25e14, which is far below 2^53, where doubles stop
    // holding every integer.
    host.tokens[cases[i].token] = cases[i].value + 1;  // no cached value
    EXPECT_EQ(words[i](), cases[i].value + 1) << cases[i].token;
  }
}

TEST_F(SystemsCoreTest, WordZeroIsOnOnlyForExactlyOne) {
  Call(PANEL_SERVICE_CONNECT_TO_WINDOW);
  struct Case {
    double token773;
    int word0;
  } cases[] = {{1.0, 1}, {0.999, 0}, {2.0, 0}, {0.0, 0}, {1.0, 1}, {-1.0, 0}};
  // The rows share one connection, so the 1.0 after 0.0 also shows the word coming back on. 0.999
  // catches rounding and 2.0 catches a plain nonzero test.
  for (const Case& c : cases) {
    host.tokens[773] = c.token773;
    Call(PANEL_SERVICE_PRE_UPDATE);
    EXPECT_EQ(g_sharedSystemsBlock.avionicsPower, c.word0) << c.token773;
  }
}

TEST_F(SystemsCoreTest, WordTenFollowsTheAvionicsLightFlag) {
  Call(PANEL_SERVICE_CONNECT_TO_WINDOW);
  for (SINT32 flag : {1, 0, 2, 1}) {
    g_cabinSwitches.avionicsLight = flag;
    Call(PANEL_SERVICE_PRE_UPDATE);
    EXPECT_EQ(g_sharedSystemsBlock.avionicsLight, flag == 1 ? 1 : 0) << flag;
  }
}

// Only the registration goes away. The block is static storage and keeps its last values and
// getters, so a pointer taken before the kill still reads the same contents.
TEST_F(SystemsCoreTest, PreKillUnregistersAndTheStorageStays) {
  host.tokens[773] = 1.0;
  Call(PANEL_SERVICE_CONNECT_TO_WINDOW);
  Call(PANEL_SERVICE_PRE_KILL);
  EXPECT_EQ(host.unregistered, std::vector<std::string>{kBlockName});
  EXPECT_EQ(host.registered.count(kBlockName), 0u);
  EXPECT_EQ(g_sharedSystemsBlock.present, 1);
  EXPECT_EQ(g_sharedSystemsBlock.avionicsPower, 1);
  EXPECT_EQ(g_sharedSystemsBlock.getHeading, GetHeading);
}

TEST_F(SystemsCoreTest, OtherServiceCodesDoNothing) {
  // Open panels and a live token 773 give a wrongly handled code something to act on, which would
  // then show in the recorded lists.
  host.visible = {0, 37, 38, 39};
  host.tokens[773] = 1.0;
  // The codes left out, 2, 6, 10, 12 and 14, are the ones the null-services test below sends.
  for (SINT32 service : {0, 1, 3, 4, 5, 7, 8, 9, 11, 13, 15, 16, 17, 99, -1}) Call(service, 5);
  EXPECT_TRUE(host.registered.empty());
  EXPECT_TRUE(host.unregistered.empty());
  EXPECT_TRUE(host.lookups.empty());
  EXPECT_TRUE(host.visibilityQueries.empty());
  EXPECT_TRUE(host.closed.empty());
  EXPECT_EQ(g_sharedSystemsBlock.present, 0);
}

TEST_F(SystemsCoreTest, PreDrawClosesOpenSubPanelsWhileTheMainPanelShows) {
  struct Case {
    std::set<UINT32> visible;
    std::vector<UINT32> closed;
  } cases[] = {
      {{0, 37, 38, 39}, {37, 38, 39}},
      {{0, 39}, {39}},
      {{0, 38, 40}, {38}},
      {{37, 38, 39}, {}},  // main panel hidden: sub-panels stay
      {{0}, {}},
  };
  for (const Case& c : cases) {
    host.visible = c.visible;
    // One fake host serves every row and its list accumulates, so it is emptied before each draw.
    // The comparison covers order as well: 37, 38, 39. Panel 40 is visible in the third row and
    // must be left open.
    host.closed.clear();
    Call(PANEL_SERVICE_PRE_DRAW);
    EXPECT_EQ(host.closed, c.closed);
  }
}

TEST_F(SystemsCoreTest, SurvivesCallsBeforeTheHostFillsItsServices) {
  // Done after SetUp has installed the fakes. Code 14 then comes early in the list, so the update,
  // draw and kill calls also run after a connect that had no services.
  ImportTable.PANELSentry.fnptr = nullptr;
  for (SINT32 service : {2, 14, 6, 10, 12}) Call(service);
  EXPECT_EQ(g_sharedSystemsBlock.avionicsPower, 0);
}

TEST(GaugeRoutines, ForwardToTheFirstGaugesElementList) {
  FakePanels host;
  host.Install();
  PELEMENT_HEADER asi = gauge_ASI.elements_list[0];
  // Whichever header carries them, the routines act on ASI's list.
  gauge_KEYBOARD.query_routine();
  // The pointer is only a recognisable number: 0x4000 is the 16384 expected in the "install:16384"
  // record below.
  gauge_KEYBOARD.install_routine(reinterpret_cast<PVOID>(0x4000));
  gauge_QUICKSWITCH.initialize_routine();
  gauge_CO.update_routine();
  gauge_ASI.generate_routine(3);
  gauge_KEYBOARD.draw_routine();
  gauge_KEYBOARD.kill_routine();
  std::vector<std::string> services;
  // The calls went through four different headers, yet each record must carry ASI's element. The
  // draw routine is recorded as "plot".
  for (auto& [service, element] : host.elementCalls) {
    services.push_back(service);
    EXPECT_EQ(element, asi) << service;
  }
  EXPECT_EQ(services, (std::vector<std::string>{"query", "install:16384", "initialize", "update",
                                                "generate:3", "plot", "kill"}));
}

TEST(HostEnvironment, KindWindowAndFolderOfThisProcess) {
  char exe[MAX_PATH];
  ASSERT_GT(GetModuleFileNameA(nullptr, exe, MAX_PATH), 0u);
  // This test runs as "test_cvt64sys_core.exe": no letter rule applies.
  EXPECT_EQ(HostKind(), 1);
  // The count includes the last backslash, so folder ends in one and the expected path has two in
  // a row at the join. SimRootPath is held to exactly that text.
  std::string folder(exe, std::string(exe).find_last_of('\\') + 1);
  SimPath p = SimRootPath("\\Gauges\\cvt64.ini");
  EXPECT_EQ(std::string(p.text), folder + "\\Gauges\\cvt64.ini");
  // 300 characters exceed MAX_PATH (260) even before the folder is added, so the result must
  // report failure.
  std::string tooLong(300, 'x');
  EXPECT_FALSE(SimRootPath(tooLong.c_str()).ok());

  // A window of this class may or may not exist already, so the first lookup is only compared when
  // it finds one.
  HWND found = HostMainWindow();
  if (found) {
    EXPECT_EQ(found, FindWindowA("FS98MAIN", nullptr));
  }
  WNDCLASSA wc = {};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "FS98MAIN";
  RegisterClassA(&wc);
  HWND window = CreateWindowExA(0, "FS98MAIN", "host", WS_OVERLAPPED, 0, 0, 10, 10, nullptr,
                                nullptr, wc.hInstance, nullptr);
  // The kind and path checks above have already run; only the lookup of a window made here is
  // skipped.
  if (!window) GTEST_SKIP() << "no display for a window";
  EXPECT_EQ(HostMainWindow(), window);
  // The window would otherwise stay findable under the host's class name for the rest of the
  // process.
  DestroyWindow(window);
}

}  // namespace

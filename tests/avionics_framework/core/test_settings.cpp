// Settings files (value reader, yes/no rule, the three-step search), the service-module binding
// and key commands, through our stand-in QvxSrv.dll.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host_fixture.h"
#include "frame_buffer_binding.h"
#include "qvxsrv_testing.h"
#include "raster_state.h"
#include "settings.h"
#include "test_hooks.h"

namespace {

using avtest::BoxCapture;

// Each test starts with the service module loaded but not bound, so it must call BindServiceModule
// itself before anything that needs the module. TearDown unbinds before it unloads, since the
// framework would otherwise keep a pointer into a module that is gone.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    avtest::SetExePath(sim.Root().c_str());
    ASSERT_TRUE(srv.Load());
    srv.Reset();
  }
  void TearDown() override {
    // A minimum that high is above the versions used here, so the bind is refused, and a refused
    // bind leaves no module bound.
    BindServiceModule(0xFFFFFFFFu);  // leaves the framework unbound
    srv.Unload();
  }
  std::string Path(const std::string& relative) const { return sim.Root() + "\\" + relative; }
  avtest::FakeSimFolder sim;
  BoxCapture boxes;
  QvxSrvTestApi srv;
};

// IniReadValue returns 0 for a missing key, an empty value and the exact text INVALID.
TEST_F(SettingsTest, ValueReaderAndYesNoRule) {
  const std::string ini = sim.Write("t.ini",
                                    "[settings]\r\nA=Yes\r\nB=off\r\nC=1\r\nD=true\r\nE=ON\r\n"
                                    "F=nO\r\nG=INVALID\r\nH=\r\nI=invalid\r\nN=12.5abc\r\n");
  char v[kIniValueSize];
  EXPECT_EQ(1, IniReadValue("settings", "A", v, ini.c_str()));
  EXPECT_STREQ("Yes", v);
  EXPECT_EQ(0, IniReadValue("settings", "G", v, ini.c_str())) << "literally INVALID is absent";
  EXPECT_EQ(0, IniReadValue("settings", "H", v, ini.c_str()));
  EXPECT_EQ(0, IniReadValue("settings", "missing", v, ini.c_str()));
  EXPECT_EQ(1, IniReadValue("settings", "I", v, ini.c_str())) << "the INVALID test is exact";
  EXPECT_EQ(0, IniReadValue("settings", "A", v, "")) << "no file, no value";

  // Yes, on, no and off decide, whatever the case of their letters; other texts such as 1 and true
  // leave the default. C therefore appears with both defaults: 0 stays 0 and 1 stays 1.
  const struct {
    const char* key;
    int def, expected;
  } cases[] = {{"A", 0, 1}, {"B", 1, 0}, {"C", 0, 0}, {"C", 1, 1}, {"D", 0, 0},      {"E", 0, 1},
               {"F", 1, 0}, {"G", 1, 1}, {"H", 0, 0}, {"I", 1, 1}, {"missing", 1, 1}};
  for (const auto& c : cases) {
    int option = c.def;
    IniReadYesNo("settings", c.key, ini.c_str(), &option);
    EXPECT_EQ(c.expected, option) << c.key << " default " << c.def;
  }
  double n = 7.0;
  // The leading number is taken from 12.5abc and the rest ignored; a missing key leaves the 7.0
  // given as default.
  IniReadNumber("settings", "N", ini.c_str(), &n);
  EXPECT_EQ(12.5, n);
  n = 7.0;
  IniReadNumber("settings", "missing", ini.c_str(), &n);
  EXPECT_EQ(7.0, n);
}

// The checks run in a fixed order, each with its own box: module loaded, QvxSrv export present,
// version high enough. Each step below passes the checks before it and fails the next, until the
// last passes them all.
TEST_F(SettingsTest, BindServiceModuleChecksPresenceExportAndVersion) {
  srv.Unload();
  EXPECT_EQ(0, BindServiceModule(kServiceModuleMinVersion));
  ASSERT_EQ(1u, BoxCapture::Boxes().size());
  EXPECT_EQ("Quorvex Service Module is not found", BoxCapture::Boxes()[0].text);
  EXPECT_EQ("Quorvex: Warning", BoxCapture::Boxes()[0].title);
  EXPECT_EQ(nullptr, GetModuleHandleA("QvxSrv.dll")) << "looked up, never loaded";

  {  // a module of that name without the "QvxSrv" export
    // GLOBAL.DLL under the service module's name is found by the name lookup but lacks the export,
    // so the second check is reached.
    const std::string impostor = Path("QvxSrv.dll");
    ASSERT_TRUE(CopyFileA("GLOBAL.DLL", impostor.c_str(), FALSE));
    avtest::LoadedModule loaded(impostor.c_str());
    ASSERT_NE(nullptr, loaded.get());
    BoxCapture::Boxes().clear();
    EXPECT_EQ(0, BindServiceModule(kServiceModuleMinVersion));
    ASSERT_EQ(1u, BoxCapture::Boxes().size());
    EXPECT_EQ("Quorvex Service Module is not loaded", BoxCapture::Boxes()[0].text);
  }

  ASSERT_TRUE(srv.Load());
  srv.SetVersion(0x05010006);
  BoxCapture::Boxes().clear();
  EXPECT_EQ(0, BindServiceModule(kServiceModuleMinVersion));
  EXPECT_EQ(nullptr, BoundServiceModule());
  ASSERT_EQ(1u, BoxCapture::Boxes().size());
  EXPECT_EQ("Quorvex: This gauge is not compatible with this Service Module version.",
            BoxCapture::Boxes()[0].text);

  srv.SetVersion(0x80000000u);  // unsigned comparison: a high version is newer, not negative
  BoxCapture::Boxes().clear();
  EXPECT_EQ(1, BindServiceModule(kServiceModuleMinVersion));
  EXPECT_EQ(srv.table, BoundServiceModule());
  EXPECT_TRUE(BoxCapture::Boxes().empty());
}

// Where the "settings" section comes from, for every combination of the three places.
TEST_F(SettingsTest, SearchOrderModulePathThenAircraftFolderThenCommonFolder) {
  avtest::LoadedModule acontain("ACONTAIN.DLL");
  auto setAircraft = acontain.Proc<void (*)(const char*)>("AcontainTestSetAircraftPath");
  ASSERT_NE(nullptr, setAircraft);
  // The two sources name different folders, so the result shows which was used. One ends in a
  // backslash and the other does not; both must give a path with a single separator.
  setAircraft("Aircraft\\Other");
  srv.SetAircraftPath("Aircraft\\CVT64\\");
  ASSERT_EQ(1, BindServiceModule(kServiceModuleMinVersion));

  const std::string modulePath = Path("Aircraft\\CVT64\\QVXTEST.INI");
  const std::string aircraftPath = Path("Aircraft\\Other\\QVXTEST.INI");
  // This test writes no file here: the common path is the answer when the other two places have
  // none, and it is returned without the file having to exist.
  const std::string commonPath = Path("Quorvex\\Common\\Settings\\QVXTEST.INI");
  const struct {
    bool inModulePath, inAircraft;
    const std::string& expected;
  } cases[] = {{true, true, modulePath},
               {true, false, modulePath},
               {false, true, aircraftPath},
               {false, false, commonPath}};
  for (const auto& c : cases) {
    // Both files go first, so a row sees only what it writes itself.
    DeleteFileA(modulePath.c_str());
    DeleteFileA(aircraftPath.c_str());
    if (c.inModulePath) sim.Write("Aircraft\\CVT64\\QVXTEST.INI", "");
    if (c.inAircraft) sim.Write("Aircraft\\Other\\QVXTEST.INI", "");
    char path[kFsPathSize];
    EXPECT_EQ(1, FindSettingsFile("QVXTEST.INI", path));
    EXPECT_EQ(c.expected, path) << c.inModulePath << c.inAircraft;
  }
}

TEST_F(SettingsTest, EmptyAircraftPathsAreSkippedNotTurnedIntoTheSimulatorFolder) {
  sim.Write("QVXTEST.INI", "");  // what an empty relative folder would find
  avtest::LoadedModule acontain("ACONTAIN.DLL");
  auto setAircraft = acontain.Proc<void (*)(const char*)>("AcontainTestSetAircraftPath");
  // Joined to the simulator folder, an empty folder would give the path of the file just written,
  // and the search would stop there.
  setAircraft("");
  srv.SetAircraftPath("");
  ASSERT_EQ(1, BindServiceModule(kServiceModuleMinVersion));
  char path[kFsPathSize];
  EXPECT_EQ(1, FindSettingsFile("QVXTEST.INI", path));
  EXPECT_EQ(Path("Quorvex\\Common\\Settings\\QVXTEST.INI"), path);
}

// The two preconditions are taken one at a time: first no bound module, then a bound one without
// the registry key. Both failures empty the output buffer.
TEST_F(SettingsTest, NoSearchWithoutModuleOrSimulatorFolder) {
  char path[kFsPathSize] = "junk";
  EXPECT_EQ(0, FindSettingsFile("QVXTEST.INI", path)) << "module not bound";
  EXPECT_STREQ("", path);
  ASSERT_EQ(1, BindServiceModule(kServiceModuleMinVersion));
  avtest::DeleteExePathKey();
  EXPECT_EQ(0, FindSettingsFile("QVXTEST.INI", path));
  EXPECT_STREQ("", path);
}

TEST_F(SettingsTest, LoadSettingsSectionCallsTheLibraryHook) {
  Hooks() = HookLog();
  int unitRecord = 0;  // each unit reads into its own record
  EXPECT_EQ(0, LoadSettingsSection(0, &unitRecord, "QVXGNS530.INI", 3));
  EXPECT_EQ(&unitRecord, Hooks().record);
  EXPECT_EQ(1, Hooks().settingsCalls);
  EXPECT_EQ("settings", Hooks().section);
  EXPECT_EQ("QVXGNS530.INI", Hooks().iniFile);
  EXPECT_EQ(3, Hooks().gaugeType);
}

// The callback takes no arguments, so the client to read and the list to fill are globals.
int g_client = 0;
std::vector<std::string> g_commands;
// One call may find several waiting commands, so it reads until KeyNextCommand returns 0.
void QVX_SRVAPI CollectKeys(void) {
  char name[kSrvKeyCommandNameSize];
  while (KeyNextCommand(g_client, name)) g_commands.push_back(name);
}

TEST_F(SettingsTest, KeyBindingsComeFromTheCommonFolderOnlyAndReachTheClient) {
  sim.Write("Quorvex\\Common\\Settings\\QVXTEST.INI",
            "[Keyboard]\r\nQVXTEST_INC=Ctrl+I\r\nQVXTEST_DEC=\r\n");
  // A rival binding in the aircraft folder, which FindSettingsFile would prefer; key bindings must
  // not pick it up.
  sim.Write("Aircraft\\CVT64\\QVXTEST.INI", "[Keyboard]\r\nQVXTEST_INC=Shift+X\r\n");
  srv.SetAircraftPath("Aircraft\\CVT64\\");
  ASSERT_EQ(1, BindServiceModule(kServiceModuleMinVersion));

  g_commands.clear();
  g_client = KeyClientOpen(CollectKeys);
  ASSERT_NE(0, g_client);
  // One command with a key, one with an empty text and one missing from the file; the last two are
  // both bound with an empty key text.
  const char* const commands[] = {"QVXTEST_INC", "QVXTEST_DEC", "QVXTEST_ABSENT"};
  EXPECT_EQ(1, KeyBindCommands(g_client, "QVXTEST.INI", commands, 3));
  ASSERT_EQ(3, srv.BindingCount());
  const char* expectedKeys[] = {"Ctrl+I", "", ""};
  for (int i = 0; i < 3; ++i) {
    char command[64], key[260];
    int client = 0;
    ASSERT_EQ(1, srv.Binding(i, &client, command, key));
    EXPECT_EQ(g_client, client);
    EXPECT_STREQ(commands[i], command) << "bound in the listed order";
    EXPECT_STREQ(expectedKeys[i], key) << "empty texts are bound too";
  }
  EXPECT_EQ(1, srv.KeyClientState(g_client)) << "not active before its bindings are done";
  KeyClientActivate(g_client);
  EXPECT_EQ(2, srv.KeyClientState(g_client));

  EXPECT_EQ(1, srv.PressKey("Ctrl+I"));
  EXPECT_EQ(0, srv.PressKey("Shift+X")) << "the aircraft folder's Keyboard section is not read";
  // QVXTEST_DEC has no key to press, so it is posted by the id looked up from its name, and it
  // still reaches the client.
  srv.table->srvPostKeyCommand(srv.table->srvFindKeyCommand("QVXTEST_DEC"));
  EXPECT_EQ((std::vector<std::string>{"QVXTEST_INC", "QVXTEST_DEC"}), g_commands);

  KeyClientClose(&g_client);
  EXPECT_EQ(0, g_client);
  EXPECT_EQ(0, srv.KeyClientCount());
}

TEST_F(SettingsTest, NothingIsBoundWithoutTheSimulatorFolder) {
  ASSERT_EQ(1, BindServiceModule(kServiceModuleMinVersion));
  int client = KeyClientOpen(CollectKeys);
  avtest::DeleteExePathKey();
  const char* const commands[] = {"QVXTEST_INC"};
  EXPECT_EQ(0, KeyBindCommands(client, "QVXTEST.INI", commands, 1));
  EXPECT_EQ(0, srv.BindingCount());
  KeyClientClose(&client);
}

TEST_F(SettingsTest, DrainingClientsOfInstrumentsWithoutCommands) {
  sim.Write("Quorvex\\Common\\Settings\\QVXARC.INI", "[Keyboard]\r\nARC_X=Ctrl+A\r\n");
  ASSERT_EQ(1, BindServiceModule(kServiceModuleMinVersion));
  // More drain clients than a small fixed table would hold: every one is drained.
  const int kClients = 12;
  int clients[kClients];
  for (int& c : clients) {
    c = KeyClientOpen(KeyCallbackDrain);
    ASSERT_NE(0, c);
  }
  // The file does hold a binding for ARC_X, so a count of 0 shows it was not taken over.
  LoadKeyBindingsNone("QVXARC.INI");
  EXPECT_EQ(0, srv.BindingCount()) << "nothing bound";
  // Bind directly to see the drain at work.
  const std::string ini = Path("Quorvex\\Common\\Settings\\QVXARC.INI");
  for (int c : clients) {
    BindKeyCommand(c, "ARC_X", ini.c_str());
    KeyClientActivate(c);
  }
  EXPECT_EQ(kClients, srv.PressKey("Ctrl+A"));
  char name[64];
  // Asks the module directly: 0 means nothing is waiting, so the drain callback has taken the
  // command.
  for (int c : clients) EXPECT_EQ(0, srv.table->srvNextKeyCommand(c, name, 0)) << "drained " << c;

  // A closed client is no longer drained; the others still are.
  KeyClientClose(&clients[0]);
  EXPECT_EQ(kClients - 1, srv.PressKey("Ctrl+A"));
  // Starts at 1 because closing clients[0] set it to 0; the closing loop below still passes that
  // 0, which KeyClientClose accepts.
  for (int i = 1; i < kClients; ++i)
    EXPECT_EQ(0, srv.table->srvNextKeyCommand(clients[i], name, 0)) << clients[i];
  for (int& c : clients) KeyClientClose(&c);
  EXPECT_EQ(0, srv.KeyClientCount());
}

// SetUp loads the module but does not bind it, so here no key call has a module to go to.
TEST_F(SettingsTest, KeyCallsWithoutAModuleDoNothing) {
  EXPECT_EQ(0, KeyClientOpen(CollectKeys));
  char name[kSrvKeyCommandNameSize];
  EXPECT_EQ(0, KeyNextCommand(1, name));
  BindKeyCommand(1, "X", "");  // no crash
  int client = 0;
  KeyClientClose(&client);
}

}  // namespace

// The renderer's shared frame buffer is the bound module's aligned block; unbound, there is none.
TEST_F(SettingsTest, RendererFrameBufferComesFromTheBoundModule) {
  ASSERT_EQ(1, BindServiceModule(kServiceModuleMinVersion));
  BindRendererFrameBuffer();
  GfxAcquireFrameBuffer();
  GfxAcquireFrameBuffer();  // a second holder shares the block
  void* block = Gfx().frameBuffer;
  ASSERT_NE(nullptr, block);
  EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(block) % 64);
  // Holders are counted: two acquires need two releases, so the first release leaves the block and
  // the second clears the pointer.
  GfxReleaseFrameBuffer();
  EXPECT_EQ(block, Gfx().frameBuffer);
  GfxReleaseFrameBuffer();
  EXPECT_EQ(nullptr, Gfx().frameBuffer);

  srv.Unload();
  BindServiceModule(kServiceModuleMinVersion);
  BindRendererFrameBuffer();
  // With no module bound, acquire leaves the pointer null, and the matching release must cope with
  // that.
  GfxAcquireFrameBuffer();
  EXPECT_EQ(nullptr, Gfx().frameBuffer);
  GfxReleaseFrameBuffer();
}

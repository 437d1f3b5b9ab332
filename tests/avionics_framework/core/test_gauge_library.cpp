// The framework as a gauge library sees it: qvx_testgauge.gau (one gauge on the framework plus
// WICL) loaded like the host loads it, with a recording panel-services table.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "gauge_host/host_abi.h"
#include "qvxsrv_testing.h"
#include "test_gauge_state.h"

namespace {

// --- a recording host --------------------------------------------------------------------------

struct HostLog {
  std::vector<int> initialized, looked_up;
  std::vector<std::string> element_calls;  // "install:<element>:<arg>"
  std::map<std::string, void*> registered;
  std::vector<UINT32> closed;
} g_log;

std::string Hex(const void* p) {
  char b[16];
  snprintf(b, sizeof b, "%p", p);
  return b;
}

void FSAPI InitVar(PMODULE_VAR v) { g_log.initialized.push_back(v->id); }
void FSAPI LookupVar(PMODULE_VAR v) {
  g_log.looked_up.push_back(v->id);
  // Every other token reads as its own id, so a value tells which variable it came from.
  v->var_value.n = v->id == 60 ? 3.7 : v->id;  // token 60 reads as 3.7
}
void FSAPI Query(PELEMENT_HEADER e) { g_log.element_calls.push_back("query:" + Hex(e)); }
void FSAPI Install(PELEMENT_HEADER e, PVOID r) {
  g_log.element_calls.push_back("install:" + Hex(e) + ":" + Hex(r));
}
void FSAPI Init(PELEMENT_HEADER e) { g_log.element_calls.push_back("initialize:" + Hex(e)); }
void FSAPI Update(PELEMENT_HEADER e) { g_log.element_calls.push_back("update:" + Hex(e)); }
void FSAPI Generate(PELEMENT_HEADER e, UINT32 phase) {
  g_log.element_calls.push_back("generate:" + Hex(e) + ":" + std::to_string(phase));
}
void FSAPI Plot(PELEMENT_HEADER e) { g_log.element_calls.push_back("plot:" + Hex(e)); }
void FSAPI KillElements(PELEMENT_HEADER e) { g_log.element_calls.push_back("kill:" + Hex(e)); }
// Keeps the pointer, not a copy, so a test that looks the name up sees the library's live data.
void FSAPI RegisterByName(PVOID p, VAR_TYPE, PSTRINGZ name) { g_log.registered[name] = p; }
void FSAPI UnregisterByName(PSTRINGZ name) { g_log.registered.erase(name); }
BOOL32 FSAPI CloseIdent(UINT32 ident) {
  g_log.closed.push_back(ident);
  return 1;
}

// Services not assigned here stay null from the empty initialiser; a test that makes the library
// use another one needs a recorder for it added here.
PANELS MakePanels() {
  PANELS p = {};
  p.initialize_var = InitVar;
  p.lookup_var = LookupVar;
  p.element_list_query = Query;
  p.element_list_install = Install;
  p.element_list_initialize = Init;
  p.element_list_update = Update;
  p.element_list_generate = Generate;
  p.element_list_plot = Plot;
  p.element_list_kill = KillElements;
  p.register_var_by_name = RegisterByName;
  p.unregister_var_by_name = UnregisterByName;
  p.panel_window_close_ident = CloseIdent;
  return p;
}
PANELS g_panels = MakePanels();

// --- the library ---------------------------------------------------------------------------

class GaugeLibraryTest : public ::testing::Test {
 protected:
  // The registry value and the service module have to be in place before the gauge's connect,
  // which looks for both. Loading the library anew for each test also starts its globals from
  // zero, which the exact counts in the tests rely on.
  void SetUp() override {
    g_log = HostLog();
    // The library finds the simulator folder (no "FS Error:" box) and the service module.
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    HKEY key;
    RegCreateKeyExA(HKEY_LOCAL_MACHINE,
                    "SOFTWARE\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0", 0, nullptr, 0,
                    KEY_ALL_ACCESS, nullptr, &key, nullptr);
    RegSetValueExA(key, "EXE Path", 0, REG_SZ, reinterpret_cast<BYTE*>(temp),
                   static_cast<DWORD>(strlen(temp) + 1));
    RegCloseKey(key);
    ASSERT_TRUE(srv.Load());
    // Drops the key clients and the version that an earlier test may have left in the service
    // module.
    srv.Reset();
    lib = LoadLibraryA("qvx_testgauge.gau");
    ASSERT_NE(nullptr, lib);
    import = reinterpret_cast<GAUGE_IMPORT_TABLE*>(GetProcAddress(lib, "ImportTable"));
    linkage = reinterpret_cast<GAUGE_LINKAGE_VIEW*>(GetProcAddress(lib, "Linkage"));
    ASSERT_NE(nullptr, import);
    ASSERT_NE(nullptr, linkage);
  }
  void TearDown() override {
    if (lib) FreeLibrary(lib);
    srv.Unload();
  }
  // Does the host's part of filling the import table. Until a test calls this, the library has no
  // panel services at all.
  void Attach() { import->PANELSentry.fnptr = &g_panels; }
  PGAUGEHDR Header(int i) { return linkage->gauge_header_ptr[i]; }
  // A placed copy of a gauge, as the host makes one per placement.
  PGAUGEHDR Place(int i, const char* params = nullptr) {
    // The copy is shallow: copies share the callback, the elements and the mouse rows, and differ
    // only in address and parameters. The address is what identifies an instance, so growing the
    // container must not move earlier copies.
    copies.push_back(*Header(i));
    copies.back().parameters = const_cast<char*>(params);
    return &copies.back();
  }
  static void Call(PGAUGEHDR g, SINT32 service, UINT32 extra = 0) {
    g->gauge_callback(g, service, extra);
  }
  // Null when no connect has registered the state. The pointer is into the library's own data, so
  // one fetched earlier can still be read after the disconnect removes the name, until TearDown
  // frees the library.
  TestGaugeState* State() {
    return static_cast<TestGaugeState*>(g_log.registered[TEST_GAUGE_STATE_NAME]);
  }

  HMODULE lib = nullptr;
  GAUGE_IMPORT_TABLE* import = nullptr;
  GAUGE_LINKAGE_VIEW* linkage = nullptr;
  QvxSrvTestApi srv;
  std::deque<GAUGEHDR> copies;  // stable addresses, one per placement
};

// Runs without Attach, because it checks the import entry as the library exports it, with the
// pointer still null.
TEST_F(GaugeLibraryTest, ExportsTheHostRecords) {
  EXPECT_EQ(PANELS_IMPORT_ID, static_cast<UINT32>(import->PANELSentry.fnID));
  EXPECT_EQ(nullptr, import->PANELSentry.fnptr);
  EXPECT_EQ(0, import->nullentry.fnID);
  EXPECT_EQ(GAUGE_MODULE_ID, static_cast<UINT32>(linkage->ModuleID));
  EXPECT_EQ(0u, linkage->ModuleFlags);
  EXPECT_EQ(0u, linkage->ModulePriority);
  EXPECT_EQ(GAUGE_LINKAGE_VERSION, linkage->ModuleVersion);
  ASSERT_NE(nullptr, linkage->ModuleInit);
  // Both routines have to cope with the panel services not being there yet.
  linkage->ModuleInit();
  linkage->ModuleDeinit();
  EXPECT_STREQ("QVXTEST", Header(0)->gauge_name);
  EXPECT_STREQ("WICL", Header(1)->gauge_name);
  EXPECT_EQ(nullptr, Header(2));
  EXPECT_EQ(GAUGE_HEADER_VERSION_FS800, Header(1)->gauge_header_version);
  EXPECT_EQ(16u, Header(1)->size_x_mm);
}

// The calls go through WICL's header, yet each logged element is QVXTEST's first one: the header
// routines are shared by the library and carry no gauge argument, so they cannot tell which header
// they were called through.
TEST_F(GaugeLibraryTest, EveryHeaderRoutineWorksOnTheFirstGaugesFirstElement) {
  Attach();
  PGAUGEHDR wicl = Header(1);
  const std::string first = Hex(Header(0)->elements_list[0]);
  EXPECT_EQ(Header(0)->install_routine, wicl->install_routine) << "one shared set";
  wicl->query_routine();
  // The value is only passed on and logged, never dereferenced, so a made-up pointer will do.
  wicl->install_routine(reinterpret_cast<PVOID>(0x1234));
  wicl->initialize_routine();
  wicl->update_routine();
  wicl->generate_routine(7);
  wicl->draw_routine();
  wicl->kill_routine();
  const std::vector<std::string> expected = {
      "query:" + first,
      "install:" + first + ":" + Hex(reinterpret_cast<void*>(0x1234)),
      "initialize:" + first,
      "update:" + first,
      "generate:" + first + ":7",
      "plot:" + first,
      "kill:" + first};
  EXPECT_EQ(expected, g_log.element_calls);

  import->PANELSentry.fnptr = nullptr;
  wicl->install_routine(nullptr);  // before the host filled the table: nothing, no crash
  EXPECT_EQ(expected.size(), g_log.element_calls.size());
}

TEST_F(GaugeLibraryTest, ConnectInitialisesTheHostVariableGroupsInOrder) {
  Attach();
  PGAUGEHDR g = Place(0);
  Call(g, PANEL_SERVICE_CONNECT_TO_WINDOW);
  // The test gauge initialises std, B, C, D, then the base group.
  const std::vector<int> expected = {23,  617, 870, 871, 24,  872, 27,  873, 45,  54,
                                     40,  41,  42,  43,  44,  46,  47,  48,  49,  550,
                                     50,  882, 51,  52,  53,  55,  56,  57,  58,  59,
                                     16,  18,  17,  19,  20,  39,  38,  // standard
                                     103, 114, 104, 105, 106, 108, 112, 113, 119, 111,
                                     848, 115, 117, 320,                           // B
                                     354, 874, 875, 877, 878, 876, 881, 879, 880,  // C
                                     71,  72,  829, 832, 86,  81,  848, 554, 555, 551,
                                     834, 82,        // D
                                     604, 336, 60};  // base
  EXPECT_EQ(expected, g_log.initialized);
  // The recorder logs a lookup separately from an initialisation, so a read added to another group
  // would show up here.
  EXPECT_EQ((std::vector<int>{604, 336, 60}), g_log.looked_up) << "only the base group is read";
  Call(g, PANEL_SERVICE_DISCONNECT);
}

// Takes two copies through the whole life of a gauge in the host's order. Later counts build on
// earlier steps, so a call added in the middle shifts the numbers after it.
TEST_F(GaugeLibraryTest, InstancesKeysSettingsAndSoundsFollowTheCallbackPattern) {
  Attach();
  PGAUGEHDR a = Place(0), b = Place(0);
  Call(a, PANEL_SERVICE_CONNECT_TO_WINDOW);
  Call(b, PANEL_SERVICE_CONNECT_TO_WINDOW);
  TestGaugeState* s = State();
  ASSERT_NE(nullptr, s);
  EXPECT_EQ(1, s->bound);
  EXPECT_EQ(0, s->boxes) << s->lastBox;
  EXPECT_EQ(1, s->settingsLoads) << "settings once per library";
  EXPECT_EQ(1, s->optionClick);

  // The host hands over the module handle in the 32-bit service argument, and the gauge turns it
  // back into a handle to find its sounds.
  const UINT32 module = static_cast<UINT32>(reinterpret_cast<uintptr_t>(lib));
  Call(a, PANEL_SERVICE_PRE_INSTALL, module);
  Call(b, PANEL_SERVICE_PRE_INSTALL, module);
  EXPECT_EQ(1, s->volumeApplied) << "the sound set opens once";
  EXPECT_EQ(2, s->soundsLoaded) << "the library's PCM and extensible waves; the bad one is not";

  for (int frame = 0; frame < 3; ++frame) {
    // The copy that updates first takes the active role. As b was registered second, its index is
    // 1, and the call for a in the same frame runs nothing.
    Call(b, PANEL_SERVICE_PRE_UPDATE);
    Call(a, PANEL_SERVICE_PRE_UPDATE);
  }
  EXPECT_EQ(3, s->simulationRuns) << "once per frame, in the active copy only";
  EXPECT_EQ(1, s->lastRunner) << "b updated first";
  // Killing the active copy frees the role, so the next update of a is run 4, with index 0.
  Call(b, PANEL_SERVICE_PRE_KILL);
  Call(a, PANEL_SERVICE_PRE_UPDATE);
  EXPECT_EQ(4, s->simulationRuns);
  EXPECT_EQ(0, s->lastRunner) << "a took over";

  // The key client of the last connect gets the pressed command.
  EXPECT_EQ(2, srv.KeyClientState(s->keyClient));
  // Posting by the looked-up id takes the real path: the service module calls the gauge's
  // callback, which fetches the name and counts it.
  srv.table->srvPostKeyCommand(srv.table->srvFindKeyCommand("QVXTEST_INC"));
  EXPECT_EQ(1, s->incCount);

  Call(a, PANEL_SERVICE_PRE_KILL);
  // Saved first, because closing the client sets the published field to 0 and the id would be
  // gone.
  const int client = s->keyClient;
  Call(a, PANEL_SERVICE_DISCONNECT);
  EXPECT_EQ(0, srv.KeyClientState(client));
  EXPECT_EQ(0, s->keyClient);
}

TEST_F(GaugeLibraryTest, ServiceModuleTooOldIsReportedAndTheGaugeRunsOn) {
  Attach();
  // Has to come before the connect, since that is when the gauge checks the version.
  srv.SetVersion(0x05010006);
  PGAUGEHDR g = Place(0);
  Call(g, PANEL_SERVICE_CONNECT_TO_WINDOW);
  TestGaugeState* s = State();
  ASSERT_NE(nullptr, s);
  EXPECT_EQ(0, s->bound);
  EXPECT_EQ(1, s->boxes);
  EXPECT_STREQ("Quorvex: This gauge is not compatible with this Service Module version.",
               s->lastBox);
  EXPECT_EQ(0, s->keyClient);
  // The gauge skips opening a client when binding fails, so the service module knows of none
  // either.
  EXPECT_EQ(0, srv.KeyClientCount());
  Call(g, PANEL_SERVICE_PRE_INSTALL, static_cast<UINT32>(reinterpret_cast<uintptr_t>(lib)));
  Call(g, PANEL_SERVICE_PRE_UPDATE);
  EXPECT_EQ(1, s->simulationRuns);
  Call(g, PANEL_SERVICE_DISCONNECT);
}

// The host calls a mouse function with its mouse record, which names the instance.
void Click(PGAUGEHDR g) {
  MOUSECALLBACK cb = {};
  cb.user_data = g;
  for (PMOUSERECT r = g->mouse_rect; r->rect_type != MOUSE_RECT_EOL; ++r)
    if (r->rect_type == MOUSE_RECT_CHILD) {
      cb.mouse = r;
      r->mouse_function(reinterpret_cast<PPIXPOINT>(&cb), MOUSE_LEFTSINGLE);
    }
}

TEST_F(GaugeLibraryTest, WiclClosesTheWindowOfItsOwnParameter) {
  Attach();
  // Three forms of the parameter: a name, which gives window 225; none; and a number with spaces
  // before it and text after it, of which 12000 is used.
  PGAUGEHDR gps = Place(1, "GPS_PANEL"), none = Place(1), numbered = Place(1, "  12000 x");
  PMOUSERECT rows = Header(1)->mouse_rect;
  ASSERT_EQ(MOUSE_RECT_PARENT, rows[0].rect_type);
  EXPECT_EQ(16, rows[0].relative_box.size_x);
  ASSERT_EQ(MOUSE_RECT_USER, rows[1].rect_type);
  EXPECT_STREQ("Close Window", reinterpret_cast<const char*>(rows[1].mouse_function));
  EXPECT_EQ(CURSOR_HAND, rows[2].cursor);
  EXPECT_EQ(static_cast<FLAGS>(MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE), rows[2].mouse_flags);

  Call(gps, PANEL_SERVICE_CONNECT_TO_WINDOW);
  for (PGAUGEHDR g : {gps, none, numbered}) Call(g, PANEL_SERVICE_PRE_INSTALL);
  Click(none);
  EXPECT_TRUE(g_log.closed.empty()) << "no parameter, no window";
  Click(gps);
  Click(numbered);
  EXPECT_EQ((std::vector<UINT32>{225, 12000}), g_log.closed);

  Call(gps, PANEL_SERVICE_PRE_KILL);
  // Drops the two closes logged above, so that only clicks made after the kill are compared.
  g_log.closed.clear();
  Click(gps);
  Click(numbered);
  EXPECT_EQ((std::vector<UINT32>{12000}), g_log.closed)
      << "the killed copy does nothing; the others keep their own windows";
}

}  // namespace

// The SN3308 and DIMMER inside the built library, loaded by the stand-in host with the stand-in
// service module: the frame built from host states, the bezel through the host's mouse events,
// key commands through the module, connect and disconnect twice in one library life, two
// instances, GLOBAL.DLL's lighting byte, and running without the service module.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "ehsi_probe.h"
#include "gps_nav_record.h"
#include "host_fixture.h"
#include "panel_elements.h"
#include "qvxsrv_testing.h"
#include "aircraft_systems/systems/shared_systems_block.h"
#include "sim_host.h"

namespace {

const double kRad = 3.14159265358979323846 / 180.0;
uint32_t g_now = 100000;
uint32_t DrivenClock() { return g_now; }

double g_blockLatitude = 0.0, g_blockLongitude = 0.0;
FLOAT64 FSAPI BlockLatitude() { return g_blockLatitude; }
FLOAT64 FSAPI BlockLongitude() { return g_blockLongitude; }

uint32_t g_annunciator = 0;  // answered for 0x103E9 while non-zero
int FSAPI AnswerAnnunciator(MODULE_VAR* record) {
  if (record->id != 0x103E9 || !g_annunciator) return 0;
  record->var_value.d = g_annunciator;
  return 1;
}

const char kKeyboard[] =
    "[Keyboard]\r\nQVXSNDL_MAP=M\r\nQVXSNDL_HDG_INC=H\r\nQVXSNDL_BRT_DEC=B\r\n"
    "QVXSNDL_POPUP_LEFT=P\r\nQVXSNDL_TOGGLE_GPSNAMES=G\r\nQVXSNDL_NAV=N\r\n";

class Sn3308InHost : public ::testing::Test {
 protected:
  void SetUp() override {
    avtest::SetExePath(sim.Root().c_str());
    WriteSettings("SimpleMouse=off");
    ASSERT_TRUE(srv.Load());
    srv.Reset();
    g_now = 100000;
    g_annunciator = 0;
    ClearPrefs();
  }
  void TearDown() override {
    if (lib) {
      EXPECT_TRUE(host.Faults().empty()) << host.Faults()[0].where << ": " << host.Faults()[0].what;
      if (probe) probe->setClock(nullptr);
      host.Unload(lib);
    }
    srv.Unload();
    ClearPrefs();
  }
  // QVXSANDEL.INI in the common settings folder: its "settings" lines and the key bindings.
  void WriteSettings(const std::string& lines) {
    sim.Write("Quorvex\\Common\\Settings\\QVXSANDEL.INI",
              "[settings]\r\n" + lines + "\r\n" + kKeyboard);
  }
  static void ClearPrefs() {
    RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Quorvex\\SN3308\\NonVolMem");
  }

  void Start(bool withServiceModule = true, int sn3308Count = 1, bool dimmer = false) {
    if (withServiceModule)
      ASSERT_TRUE(host.LoadServiceModule("QvxSrv.dll"));
    else
      srv.Unload();
    block = SharedSystemsBlock{};
    block.present = 1;
    block.getLatitude = BlockLatitude;
    block.getLongitude = BlockLongitude;
    char name[] = SHARED_SYSTEMS_BLOCK_NAME;
    host.Panels()->register_var_by_name(&block, TYPE_PVOID, name);
    char clockName[] = EHSI_PROBE_CLOCK_NAME;
    host.Panels()->register_var_by_name(&clock, TYPE_PVOID, clockName);
    lib = host.LoadModule("qvx_ehsi_probe.gau");
    ASSERT_NE(nullptr, lib) << host.LastError();
    host.Place(lib, "EHSIPROBE", 0, 600, 0, 10, 10);  // first: its connect takes the clock
    for (int i = 0; i < sn3308Count; ++i) {
      ehsi[i] = host.Place(lib, "SN3308", i == 0 ? 0 : 85, 0, 0, 0, 0);
      ASSERT_NE(nullptr, ehsi[i]);
    }
    if (dimmer) dimmerInst = host.Place(lib, "DIMMER", 0, 520, 0, 0, 0);
    host.StartAll();
    probe = static_cast<EhsiProbe*>(host.Registered(EHSI_PROBE_NAME));
    ASSERT_NE(nullptr, probe);
  }
  // n frames, each `stepMs` later than the one before.
  void Run(int n, uint32_t stepMs = 20) {
    for (int i = 0; i < n; ++i) {
      g_now += stepMs;
      host.Frame();
    }
  }
  // Power on and run through the splash (5 s) and self-test (8 s) to the normal page.
  void PowerToNormalPage() {
    block.avionicsPower = 1;
    Run(60, 250);
    ASSERT_EQ(1, probe->machine->pageCode);
  }
  void Click(int area, FLAGS32 flags, int dx = 0) {
    const Sn3308MouseArea& a = kSn3308MouseAreas[area];
    host.Mouse(ehsi[0], a.x + a.w / 2 + dx, a.y + a.h / 2, flags);
  }
  // A push button held for holdMs with the host's down-repeat reports, then released.
  void Hold(int area, uint32_t holdMs) {
    Click(area, MOUSE_LEFTSINGLE);
    Run(1);
    for (uint32_t t = 0; t < holdMs; t += 100) {
      g_now += 100;
      Click(area, MOUSE_DOWN_REPEAT);
      host.Frame();
    }
    Click(area, MOUSE_LEFTRELEASE);
    Run(1);
  }
  void Press(int area) {
    Click(area, MOUSE_LEFTSINGLE);
    Click(area, MOUSE_LEFTRELEASE);
    Run(1);
  }
  SndlModeSet& ModeSet() { return probe->prefs->sndlModesAB[probe->prefs->sndlAB & 1]; }
  const DisplayDataFrame& Frame() { return probe->display->frame; }
  std::string ActiveDevice() {
    char code[4] = "";
    srv.table->srvActiveDeviceName(nullptr, code);
    return code;
  }
  int ScreenPixelsLit(simhost::Instance* inst) {
    std::vector<uint8_t> rgb;
    int w = 0, h = 0;
    if (!host.RenderInstancePixels(inst, &rgb, &w, &h)) return -1;
    int n = 0;
    for (int y = 60; y < 440 && y < h; ++y)
      for (int x = 60; x < 440 && x < w; ++x) {
        const uint8_t* p = &rgb[(size_t(y) * w + x) * 3];
        n += (p[0] + p[1] + p[2]) > 150;
      }
    return n;
  }

  avtest::FakeSimFolder sim;
  QvxSrvTestApi srv;
  simhost::Host host;
  SharedSystemsBlock block{};
  simhost::Module* lib = nullptr;
  simhost::Instance* ehsi[2] = {nullptr, nullptr};
  simhost::Instance* dimmerInst = nullptr;
  EhsiProbe* probe = nullptr;
  ClockSource clock = DrivenClock;
};

enum Area {
  kCourseKnobArea,
  kHeadingKnobArea,
  kNavArea,
  kMapArea,
  kBrgArea,
  kVueArea,
  kIncArea,
  kDecArea,
  kShiftArea,
  kSyncArea,
  kABArea,
  kScreenArea
};

TEST_F(Sn3308InHost, FrameFromATableOfHostStates) {
  Start();
  void* range = srv.table->srvRegisterEventRange(AnswerAnnunciator, 0x103E8, 0x103EA);
  ASSERT_NE(nullptr, range);
  unsigned char* gps = host.GpsNavRecord();
  const float crossTrack = 0.4f;
  std::memcpy(gps + kGpsRecordCrossTrack, &crossTrack, sizeof crossTrack);
  struct Case {
    const char* name;
    std::vector<std::pair<int, double>> tokens;
    bool gpsRecord;
    uint32_t annunciator;
    uint32_t nav1Flags, nav2Flags;
    int32_t nav1ToFrom, nav2ToFrom;
    float nav1Lateral, nav2Lateral, gpsLateral;
  };
  const double kUnits = 1.0 / 0.0054931640625;  // radial units per degree
  const Case cases[] = {
      {"VOR FROM",
       {{49, 1}, {46, 0}, {25, 355 * kUnits}},
       false,
       0,
       0x80000102u,
       0,
       2,
       0,
       0.5f,
       0,
       0},
      {"VOR TO",
       {{49, 1}, {46, 0}, {25, 260 * kUnits}},
       false,
       0,
       0x80000102u,
       0,
       1,
       0,
       1.0f,
       0,
       0},
      {"localizer", {{49, 1}, {46, 0x80}, {40, 63.5}}, false, 0, 0x80000104u, 0, 0, 0, 0.5f, 0, 0},
      {"ILS",
       {{49, 1}, {46, 0xC0}, {44, 1}, {40, -127}},
       false,
       0,
       0x80000314u,
       0,
       0,
       0,
       -1.0f,
       0,
       0},
      {"NAV 2 VOR",
       {{58, 1}, {55, 0}, {28, 5 * kUnits}},
       false,
       0,
       0,
       0x80000102u,
       0,
       2,
       0,
       -0.5f,
       0},
      {"GPS record, terminal", {}, true, 0x80000200u, 0, 0, 0, 0, 0, 0, -0.4f},
      {"GPS record, en route", {}, true, 0x80000100u, 0, 0, 0, 0, 0, 0, -0.08f},
      {"no GPS record", {}, false, 0x80000200u, 0, 0, 0, 0, 0, 0, 0.0f},
  };
  for (const Case& c : cases) {
    for (int t : {49, 46, 25, 40, 44, 58, 55, 28}) host.SetToken(t, 0.0);
    for (const auto& t : c.tokens) host.SetToken(t.first, t.second);
    host.ShowGpsNavRecord(c.gpsRecord);
    g_annunciator = c.annunciator;
    Run(3, 400);  // the smoothed needles settle
    const DisplayDataFrame& f = Frame();
    EXPECT_EQ(c.nav1Flags, f.nav1Flags) << c.name;
    EXPECT_EQ(c.nav2Flags, f.nav2Flags) << c.name;
    EXPECT_EQ(c.nav1ToFrom, f.nav1ToFrom) << c.name;
    EXPECT_EQ(c.nav2ToFrom, f.nav2ToFrom) << c.name;
    EXPECT_NEAR(c.nav1Lateral, f.nav1LateralDev, 1e-5) << c.name;
    EXPECT_NEAR(c.nav2Lateral, f.nav2LateralDev, 1e-5) << c.name;
    EXPECT_NEAR(c.gpsLateral, f.gpsLateralDev, 1e-5) << c.name;
    EXPECT_EQ(c.gpsRecord ? static_cast<const void*>(gps) : nullptr, f.gpsRecord) << c.name;
    EXPECT_EQ(c.annunciator, f.gpsFlags) << c.name;
    EXPECT_STREQ("GPS", f.navSourceName) << c.name;  // the module's host GPS is active
  }
  srv.table->srvUnregisterEventRange(range);
}

TEST_F(Sn3308InHost, PositionFromTheSharedBlockAndPowerFromItsWord) {
  Start();
  g_blockLatitude = 47.5 / 360.0 / 2.4995625765491038e-08;
  g_blockLongitude = -122.25 / 1.2789769243681803e-12;
  Run(2);
  EXPECT_NEAR(47.5 * kRad, Frame().latitude, 1e-9);
  EXPECT_NEAR(-122.25 * kRad, Frame().longitude, 1e-7);
  EXPECT_EQ(0, Frame().powered);
  EXPECT_EQ(0x10000, probe->machine->pageCode);  // off
  block.avionicsPower = 1;
  Run(1);
  EXPECT_EQ(1, Frame().powered);
  EXPECT_EQ(0x20000, probe->machine->pageCode);  // splash
}

TEST_F(Sn3308InHost, BezelButtonsPressHoldAndReleaseThroughTheHost) {
  srv.SetActiveSource("530");
  Start();
  PowerToNormalPage();
  // VUE: the view flips with a press.
  const int arc = ModeSet().modeArc;
  Press(kVueArea);
  EXPECT_EQ(1 - arc, ModeSet().modeArc);
  // MAP clicked: the next map memory; MAP held 1.6 s: press, then map off.
  Press(kMapArea);
  EXPECT_EQ(2, ModeSet().sndlMapMemIdx);
  Hold(kMapArea, 1600);
  EXPECT_EQ(0, ModeSet().sndlMapMemIdx);
  // NAV right click: the module's next device, nothing queued for the display.
  host.Mouse(ehsi[0], 30, 129, MOUSE_RIGHTSINGLE);
  EXPECT_EQ("GPS", ActiveDevice());  // from the unit set active below, back to the host's GPS
  host.Mouse(ehsi[0], 30, 129, MOUSE_RIGHTRELEASE);
  Run(1);
  EXPECT_EQ(0, probe->display->navSource);
}

TEST_F(Sn3308InHost, KnobsByClickAndWheel) {
  Start();
  PowerToNormalPage();
  const float course = probe->display->course;
  Click(kCourseKnobArea, MOUSE_WHEEL_UP);
  Run(1);
  EXPECT_FLOAT_EQ(std::fmod(course + 1.0f, 360.0f), probe->display->course);
  EXPECT_DOUBLE_EQ(10.0, probe->bezel->courseKnob);
  g_now += 500;  // no acceleration
  Click(kHeadingKnobArea, MOUSE_LEFTSINGLE);
  Run(1);
  EXPECT_DOUBLE_EQ(12.0, probe->bezel->headingKnob);
  EXPECT_FLOAT_EQ(359.0f, probe->display->headingBug);
  // The knob image turns with its counter: 9 degrees a step, 18 a click.
  auto* knob =
      reinterpret_cast<ELEMENT_NEEDLE*>(ElementGetNth(host.Header(ehsi[0])->elements_list[0], 5));
  ASSERT_NE(nullptr, knob);
  EXPECT_NEAR(90.0, knob->update_cb(knob), 1e-9);  // 10 steps
}

TEST_F(Sn3308InHost, KeyCommandsAreSeparatePressesAndReachEveryAction) {
  Start();
  PowerToNormalPage();
  // Three quick MAP key presses step the map memory three times; none reads as MAP held.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(1, srv.PressKey("M"));
    Run(1, 100);
  }
  EXPECT_EQ(4, ModeSet().sndlMapMemIdx);
  const float bug = probe->display->headingBug;
  srv.PressKey("H");
  Run(1);
  EXPECT_FLOAT_EQ(std::fmod(bug + 1.0f, 360.0f), probe->display->headingBug);
  const int32_t brightness = probe->prefs->Brightness;
  srv.PressKey("B");
  Run(1);
  EXPECT_EQ(brightness - 4, probe->prefs->Brightness);
  const int32_t names = probe->settings->displayGpsNames;
  srv.PressKey("G");
  EXPECT_EQ(1 - names, probe->settings->displayGpsNames);
  host.ClearWindowLog();
  srv.PressKey("P");
  ASSERT_EQ(1u, host.WindowLog().size());
  EXPECT_EQ(85u, host.WindowLog()[0].ident);
}

TEST_F(Sn3308InHost, ConnectAndDisconnectTwiceInOneLibraryLife) {
  Start();
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(1, srv.KeyClientCount()) << round;
    Run(2);
    // The simulator's GPS is a navigation source after every start of the display.
    const NavSourceEntry& gps = probe->display->sources.entry[2];
    EXPECT_STREQ("GPS", gps.name) << round;
    EXPECT_NE(-1, gps.id) << round;
    EXPECT_EQ(3, probe->display->sources.selectable) << round;
    host.Kill(ehsi[0]);
    host.Disconnect(ehsi[0]);
    EXPECT_EQ(0, srv.KeyClientCount()) << round;
    EXPECT_EQ(0, probe->machine->active) << round;
    host.Start(ehsi[0]);
  }
}

TEST_F(Sn3308InHost, TwoInstancesOneDisplayBothDraw) {
  Start(true, 2);
  EXPECT_EQ(1, srv.KeyClientCount());  // one client for the library, whatever the connects
  PowerToNormalPage();
  ASSERT_NE(nullptr, probe->instances->active);
  EXPECT_EQ(host.Header(ehsi[0]), probe->instances->active);  // the first to update
  EXPECT_GT(ScreenPixelsLit(ehsi[0]), 500);
  EXPECT_GT(ScreenPixelsLit(ehsi[1]), 500);
  host.Kill(ehsi[0]);
  Run(1);
  EXPECT_EQ(host.Header(ehsi[1]), probe->instances->active);  // the other takes over
}

TEST_F(Sn3308InHost, LightingOverlayWithAndWithoutGlobalDll) {
  Start();
  block.avionicsPower = 1;
  block.avionicsLight = 1;
  Run(2);                                     // the overlay follows the block one update later
  EXPECT_EQ(0.0, probe->host->lightOverlay);  // no GLOBAL.DLL: lit while lit and powered
  block.avionicsLight = 0;
  Run(2);  // the overlay follows the block one update later
  EXPECT_EQ(-1.0, probe->host->lightOverlay);
  host.Unload(lib);
  lib = nullptr;

  HMODULE global = LoadLibraryA("GLOBAL.DLL");
  ASSERT_NE(nullptr, global);
  auto* linkage = reinterpret_cast<unsigned char*>(GetProcAddress(global, "Linkage"));
  ASSERT_NE(nullptr, linkage);
  linkage[4446] = 1;
  Start();
  block.avionicsPower = 1;
  block.avionicsLight = 1;
  Run(2);                                      // the overlay follows the block one update later
  EXPECT_EQ(-1.0, probe->host->lightOverlay);  // the host's own lighting says dark
  linkage[4446] = 0;
  Run(2);  // the overlay follows the block one update later
  EXPECT_EQ(0.0, probe->host->lightOverlay);
  host.Unload(lib);
  lib = nullptr;
  FreeLibrary(global);
}

TEST_F(Sn3308InHost, WithoutTheServiceModuleTheDisplayStillRunsSafely) {
  Start(false);
  EXPECT_GE(probe->boxes, 1);
  EXPECT_STREQ("Quorvex Service Module is not found", probe->lastBox);
  PowerToNormalPage();
  EXPECT_GT(ScreenPixelsLit(ehsi[0]), 500);
  EXPECT_STREQ("GPS", Frame().navSourceName);
  EXPECT_EQ(2, probe->display->sources.selectable);  // no GPS source from a module
  EXPECT_EQ("Nav Source: NAV1", host.Tooltip(ehsi[0], 30, 129));
  host.Mouse(ehsi[0], 30, 129, MOUSE_RIGHTSINGLE);  // nothing to cycle
  Run(1);
}

TEST_F(Sn3308InHost, TooltipsAndThePopupArea) {
  Start();
  EXPECT_EQ("CRS", host.Tooltip(ehsi[0], 40, 440));
  EXPECT_EQ("Nav Source: NAV1", host.Tooltip(ehsi[0], 30, 129));
  EXPECT_EQ("MAP", host.Tooltip(ehsi[0], 30, 225));
  EXPECT_EQ("A-B", host.Tooltip(ehsi[0], 368, 469));
  EXPECT_EQ("Left Click to toggle popup", host.Tooltip(ehsi[0], 250, 250));
  host.ClearWindowLog();
  host.Mouse(ehsi[0], 250, 250, MOUSE_LEFTSINGLE);
  host.Mouse(ehsi[0], 250, 250, MOUSE_RIGHTSINGLE);
  ASSERT_EQ(2u, host.WindowLog().size());
  EXPECT_EQ(85u, host.WindowLog()[0].ident);
  EXPECT_EQ(85u, host.WindowLog()[1].ident);
}

TEST_F(Sn3308InHost, PopupMasterFreezesOrClearsTheMainPanelScreen) {
  WriteSettings("PopupMaster=on\r\nClearMain=off");
  Start();
  PowerToNormalPage();
  const int lit = ScreenPixelsLit(ehsi[0]);
  EXPECT_GT(lit, 500);
  host.SetWindowVisible(85, true);  // the popup shows the display: the main one keeps its image
  Press(kVueArea);
  Run(2);
  EXPECT_EQ(lit, ScreenPixelsLit(ehsi[0]));
  host.SetWindowVisible(85, false);
  Run(1);
  EXPECT_NE(lit, ScreenPixelsLit(ehsi[0]));  // the arc view now
  host.Unload(lib);
  lib = nullptr;

  WriteSettings("PopupMaster=on\r\nClearMain=on");
  Start();
  PowerToNormalPage();
  host.SetWindowVisible(85, true);
  Run(1);
  EXPECT_EQ(0, ScreenPixelsLit(ehsi[0]));  // cleared
}

TEST_F(Sn3308InHost, FsMasterTakesTheHostsHeadingBugAndCourse) {
  WriteSettings("FsMaster=on\r\nScrews=on");
  Start();
  EXPECT_EQ(4389, reinterpret_cast<ELEMENT_HEADER*>(host.Header(ehsi[0])->elements_list[0])
                      ->resource_id);  // the bezel with screws
  PowerToNormalPage();
  host.SetToken(107, 123.0);
  host.SetToken(854, 45.0);
  Run(2);
  EXPECT_FLOAT_EQ(123.0f, probe->display->headingBug);
  EXPECT_FLOAT_EQ(45.0f, probe->display->course);
}

TEST_F(Sn3308InHost, DimmerStepsTheBrightnessThroughTheKeyCommands) {
  Start(true, 1, true);
  ASSERT_NE(nullptr, dimmerInst);
  PowerToNormalPage();
  const int32_t brightness = probe->prefs->Brightness;
  EXPECT_EQ("Sandel Dimmer", host.Tooltip(dimmerInst, 20, 20));
  host.Mouse(dimmerInst, 10, 20, MOUSE_LEFTSINGLE);
  Run(1);
  EXPECT_EQ(brightness - 4, probe->prefs->Brightness);
  host.Mouse(dimmerInst, 10, 20, MOUSE_WHEEL_UP);
  Run(1);
  EXPECT_EQ(brightness, probe->prefs->Brightness);
}

}  // namespace

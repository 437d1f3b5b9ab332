// The configuration window in the stand-in host, on its files below the host's folder: what it
// reads when it opens, its rows, ApplyConfig (sound set, the GPS unit's settings file, the
// applied event) with a failed copy leaving the current set whole, and the options at its kill.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>

#include "sim_host.h"

namespace {

std::string HostFolder() {
  char exe[MAX_PATH];
  GetModuleFileNameA(nullptr, exe, MAX_PATH);
  std::string folder(exe);
  folder.resize(folder.find_last_of('\\'));
  return folder;
}

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void Write(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::string Key(const std::string& path, const char* section, const char* key) {
  char text[64];
  GetPrivateProfileStringA(section, key, "<none>", text, sizeof text, path.c_str());
  return text;
}

// The stand-in host gives a click to the first row in table order whose box holds the point,
// whatever that row's cursor. Page 0's rows 1 to 6 come first and cover most of the GPS page's
// left column, so its rows are clicked where no earlier row reaches: row 8 (GnsBase 0) at
// y 210..211, row 11 (Med) at y 379..388.
const int kGnsBaseZeroY = 210;
const int kQualityMedY = 380;

class ConfigInHost : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string root = HostFolder();
    aircraft = root + "\\Aircraft";
    qvx = aircraft + "\\Corvale Tarvik 64 QVX";
    lite = aircraft + "\\Corvale Tarvik 64 Lite";
    for (const std::string& d : {aircraft, qvx, qvx + "\\Sound", lite, lite + "\\Sound"})
      CreateDirectoryA(d.c_str(), nullptr);
    for (const std::string& d : {qvx, lite}) {
      Write(d + "\\Sound\\sound.cfg", "[SET]\r\nset=headphone\r\n");
      Write(d + "\\Sound\\real_sound.cfg", "[SET]\r\nset=headphone\r\n");
      Write(d + "\\Sound\\org_sound.cfg", "[SET]\r\nset=noheadphone\r\n");
    }
    Write(qvx + "\\qvxgns530.ini", "[settings]\r\nGnsBase=1\r\nQuality=Med\r\nGpssMode=NAV\r\n");
    options = root + "\\Gauges\\cvt64.ini";
    CreateDirectoryA((root + "\\Gauges").c_str(), nullptr);
    savedOptions = FileText(options);
    module = host.LoadModule("cvt64sys.gau");
    ASSERT_NE(module, nullptr) << host.LastError();
    config = host.Place(module, "CONFIG", 17000, 0, 0, 0, 0);
    pflt = host.Place(module, "PFLT", 0, 0, 0, 0, 0);
    host.StartAll();
  }
  void TearDown() override {
    host.Kill(config);  // its options reach the file now, before the file is put back
    EXPECT_TRUE(host.Faults().empty());
    Write(options, savedOptions);
    for (const std::string& d : {qvx, lite}) {
      for (const char* f : {"sound.cfg", "real_sound.cfg", "org_sound.cfg", "sound.cfg.new"})
        DeleteFileA((d + "\\Sound\\" + f).c_str());
      RemoveDirectoryA((d + "\\Sound").c_str());
    }
    DeleteFileA((qvx + "\\qvxgns530.ini").c_str());
    RemoveDirectoryA(qvx.c_str());
    RemoveDirectoryA(lite.c_str());
    RemoveDirectoryA(aircraft.c_str());
  }
  bool Shown(int element, simhost::Instance* gauge = nullptr) {
    simhost::ElementReading r;
    EXPECT_TRUE(host.ReadElement(gauge ? gauge : config, element, &r));
    return !r.hidden;
  }
  void Click(int x, int y) {
    EXPECT_TRUE(host.Mouse(config, x, y, MOUSE_LEFTSINGLE)) << x << "," << y;
    host.Frame();
  }

  std::string aircraft, qvx, lite, options, savedOptions;
  simhost::Host host;
  simhost::Module* module = nullptr;
  simhost::Instance* config = nullptr;
  simhost::Instance* pflt = nullptr;
};

TEST_F(ConfigInHost, OpeningReadsTheSetsAndTheGpsUnitsSettings) {
  Write(lite + "\\Sound\\sound.cfg", "[SET]\r\nset=noheadphone\r\n");  // the second one wins
  host.Panels()->panel_window_open_ident(22);
  host.Panels()->panel_window_open_ident(17000);
  EXPECT_FALSE(host.WindowVisible(22));  // closed when the window opens
  host.Frame();
  EXPECT_TRUE(Shown(8));  // the no-headphone set
  EXPECT_FALSE(Shown(9));
  Click(200, 560);  // the GPS unit's page
  EXPECT_TRUE(Shown(15));
  EXPECT_TRUE(Shown(18));  // GnsBase 1
  EXPECT_TRUE(Shown(20));  // Med
  EXPECT_TRUE(Shown(23));  // NAV
  EXPECT_FALSE(Shown(1));
}

TEST_F(ConfigInHost, ApplyWritesTheGpsSettingsAndSwitchesTheSoundSet) {
  host.Panels()->panel_window_open_ident(17000);
  host.Frame();
  Click(100, 455);  // page 0, row 6: the no-headphone set
  Click(200, 560);  // page 1
  Click(100, kGnsBaseZeroY);
  Click(400, 280);  // GPSS mode HDG
  Click(520, 170);  // auto APR on
  host.ClearKeyLog();
  Click(500, 560);  // apply
  ASSERT_EQ(host.KeyLog().size(), 1u);
  EXPECT_EQ(host.KeyLog()[0].id, 0x103D0u);
  EXPECT_EQ(host.KeyLog()[0].value, 3u);
  const std::string gns = qvx + "\\qvxgns530.ini";
  EXPECT_EQ(Key(gns, "settings", "GnsBase"), "0");
  EXPECT_EQ(Key(gns, "settings", "GpssMode"), "HDG");
  EXPECT_EQ(Key(gns, "settings", "autoAPR"), "On");
  EXPECT_EQ(Key(gns, "settings", "Quality"), "Med");
  for (const std::string& d : {qvx, lite})
    EXPECT_EQ(FileText(d + "\\Sound\\sound.cfg"), "[SET]\r\nset=noheadphone\r\n") << d;

  // A set that cannot be copied leaves the current one whole, with nothing left beside it.
  DeleteFileA((lite + "\\Sound\\real_sound.cfg").c_str());
  Click(100, 405);  // row 5 is on page 0 only: nothing here
  Click(80, 560);   // page 0
  Click(100, 405);  // the headphone set
  Click(500, 560);
  EXPECT_EQ(FileText(qvx + "\\Sound\\sound.cfg"), "[SET]\r\nset=headphone\r\n");
  EXPECT_EQ(FileText(lite + "\\Sound\\sound.cfg"), "[SET]\r\nset=noheadphone\r\n");
  EXPECT_EQ(GetFileAttributesA((lite + "\\Sound\\sound.cfg.new").c_str()), INVALID_FILE_ATTRIBUTES);

  // A copy that cannot be written (its staging name taken by a folder) leaves the set whole too.
  const std::string blocked = qvx + "\\Sound\\sound.cfg.new";
  ASSERT_TRUE(CreateDirectoryA(blocked.c_str(), nullptr));
  Click(100, 455);  // the no-headphone set
  Click(500, 560);
  EXPECT_EQ(FileText(qvx + "\\Sound\\sound.cfg"), "[SET]\r\nset=headphone\r\n");
  EXPECT_EQ(FileText(lite + "\\Sound\\sound.cfg"), "[SET]\r\nset=noheadphone\r\n");
  RemoveDirectoryA(blocked.c_str());

  Click(340, 560);  // page 2: apply does nothing
  host.ClearKeyLog();
  Click(500, 560);
  EXPECT_TRUE(host.KeyLog().empty());
}

// The window's own switches reach the file only at its kill, under the keys the load reads.
TEST_F(ConfigInHost, OptionsWrittenAtKillUnderTheLoadsKeys) {
  Write(options, "");
  host.Frame();
  EXPECT_TRUE(Shown(34));  // shown at start
  Click(80, 40);           // row 27: not at start
  EXPECT_FALSE(Shown(34));
  Click(380, 45);  // row 32: cold and dark
  EXPECT_TRUE(Shown(39));
  Click(100, 230);                                                // page 0 row 2: the glass panel
  EXPECT_EQ(Key(options, "3DModel", "noshow_select"), "<none>");  // memory only until the kill
  host.Kill(config);
  EXPECT_EQ(Key(options, "3DModel", "noshow_select"), "1");
  EXPECT_EQ(Key(options, "3DModel", "glass_select"), "1");
  EXPECT_EQ(Key(options, "3DModel", "vc_select"), "0");
  EXPECT_EQ(Key(options, "State", "coldanddark"), "1");
}

// Each page sets which rows carry the hand; the others get none. Rows 26 to 32 always have it.
TEST_F(ConfigInHost, EachPageSetsTheCursorsOfItsRows) {
  struct Page {
    int tabX;           // the page's tab, or the fourth page's button
    const char* hands;  // rows 1..32, 'h' for the hand
  } pages[] = {
      {80, "hhhhhhhhhhhh-----------hhhhhhhhh"},
      {200, "------hhhhhhhhhhhh----hhhhhhhhhh"},
      {340, "------------------hhhhh--hhhhhhh"},
      {750, "-------------------------hhhhhhh"},
  };
  for (const Page& p : pages) {
    Click(p.tabX, p.tabX == 750 ? 30 : 560);
    const MOUSERECT* rows = host.Header(config)->mouse_rect;
    for (int r = 1; r <= 32; ++r)
      EXPECT_EQ(rows[r].cursor, p.hands[r - 1] == 'h' ? CURSOR_HAND : CURSOR_NONE)
          << "tab " << p.tabX << " row " << r;
  }
}

// Rows 20 and 23 (pilot, tie-downs) clear at any time but set only with engine 1 stopped; the
// defaults button resets the first two pages' values; the close button closes the window.
TEST_F(ConfigInHost, PreflightPageDefaultsAndClose) {
  host.Panels()->panel_window_open_ident(17000);
  Click(340, 560);  // page 2
  const struct {
    int y;
    const char* name;
    int element;
  } items[] = {{205, "CVR22_pilot", 30}, {370, "CVR22_tiedown", 33}};
  for (const auto& item : items) {
    host.SetToken(135, 1500.0);
    Click(100, item.y);
    EXPECT_EQ(host.Named(item.name), 0.0) << item.name;
    host.SetToken(135, 50.0);
    Click(100, item.y);
    EXPECT_EQ(host.Named(item.name), 1.0) << item.name;
    EXPECT_TRUE(Shown(item.element)) << item.name;
    host.SetToken(135, 1500.0);
    Click(100, item.y);
    EXPECT_EQ(host.Named(item.name), 0.0) << item.name;
  }
  EXPECT_TRUE(Shown(29));  // the same pilot
  Click(100, 150);         // row 19
  EXPECT_EQ(host.Named("CVT64_pilotchange"), 1.0);
  EXPECT_FALSE(Shown(29));

  Click(200, 560);  // page 1: GnsBase 1 from the file, then the defaults
  Click(600, 565);
  EXPECT_TRUE(Shown(16));  // GnsBase -1
  EXPECT_TRUE(Shown(21));  // High
  EXPECT_TRUE(Shown(24));  // Garmin
  for (int e : {25, 26, 27}) EXPECT_TRUE(Shown(e)) << e;
  Click(100, kQualityMedY);
  EXPECT_TRUE(Shown(20));

  EXPECT_TRUE(host.WindowVisible(17000));
  Click(690, 565);
  EXPECT_FALSE(host.WindowVisible(17000));
}

// PFLT: one lamp of each pair shown; pilot and tie-downs set only with engine 1 stopped.
TEST_F(ConfigInHost, PreflightGaugeShowsAndTogglesTheItems) {
  const struct {
    const char* name;
    int shownSet, shownClear;
    bool needsStoppedEngine;
  } items[] = {
      {"CVR22_cowling", 2, 1, false},  {"CVR22_fuelcaps", 4, 3, false},
      {"CVR22_fuelsump", 6, 5, false}, {"CVR22_tiedown", 8, 7, true},
      {"CVR22_pilot", 9, 10, true},    {"CVR22_rpod", 11, 12, false},
  };
  EXPECT_EQ(host.Tooltip(pflt, 34, 172), "Preflight");
  host.Frame();
  for (int i = 0; i < 6; ++i) {
    const auto& item = items[i];
    const int y = 163 + 26 * i + 9;
    EXPECT_TRUE(Shown(item.shownClear, pflt)) << item.name;
    EXPECT_FALSE(Shown(item.shownSet, pflt)) << item.name;
    host.SetToken(135, 1500.0);
    EXPECT_TRUE(host.Mouse(pflt, 34, y, MOUSE_LEFTSINGLE));
    EXPECT_EQ(host.Named(item.name), item.needsStoppedEngine ? 0.0 : 1.0) << item.name;
    host.SetToken(135, 0.0);
    if (item.needsStoppedEngine) {
      EXPECT_TRUE(host.Mouse(pflt, 34, y, MOUSE_RIGHTSINGLE));
    }
    host.Frame();
    EXPECT_EQ(host.Named(item.name), 1.0) << item.name;
    EXPECT_TRUE(Shown(item.shownSet, pflt)) << item.name;
    EXPECT_FALSE(Shown(item.shownClear, pflt)) << item.name;
    host.SetToken(135, 1500.0);  // a set item clears whatever the engine does
    EXPECT_TRUE(host.Mouse(pflt, 34, y, MOUSE_LEFTSINGLE));
    EXPECT_EQ(host.Named(item.name), 0.0) << item.name;
  }
}

}  // namespace

// The KEYBOARD load-time options and the pre-update steps of the options, the cold-and-dark
// start and the preflight interlocks, through the recording panel services on a private
// options file.
#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fake_panels.h"
#include "frame/gauge_list.h"
#include "systems/cockpit_sounds.h"
#include "systems/load_options.h"
#include "systems/options_file.h"

// module_exports.cpp (not linked here) names the first entry of Linkage for the routines.
PGAUGEHDR LibraryFirstGaugeHeader() { return &gauge_ASI; }

namespace {

// Expected key events, compared with what the fake host logged.
typedef std::vector<FakePanels::SentKey> Keys;

// Ignition tokens are integers: the fake hands them out through the value's int32 view.
std::map<int, SINT32> g_intTokens;
// The fake's own lookup, kept by SetUp so that LookupWithIntegers can pass each request on before
// it overrides the integer tokens.
void(FSAPI* g_fakeLookup)(PMODULE_VAR) = nullptr;
void FSAPI LookupWithIntegers(PMODULE_VAR var) {
  g_fakeLookup(var);
  auto it = g_intTokens.find(var->id);
  // Tokens missing from the map keep the fake's answer. For the others the double is zeroed before
  // the integer is stored, because both are views of the same storage; in the reverse order the
  // zero would wipe the integer.
  if (it != g_intTokens.end()) {
    var->var_value.n = 0.0;
    var->var_value.e = it->second;
  }
}

struct Box {
  void* owner;
  std::string text, caption;
  UINT32 type;
  // The text of the reload key at the moment the box appeared, the only way to tell whether the
  // key was cleared before or after the warning.
  std::string reloadWhenShown;
};
std::vector<Box> g_boxes;
std::string g_iniPath;

// Takes the place of the real message box, so a load never waits for a click. It reads the options
// file during the call, while the loader is still inside its warning step.
int RecordBox(void* owner, const char* text, const char* caption, UINT32 type) {
  char now[256];
  GetPrivateProfileStringA("Reload", "reload", "", now, sizeof now, g_iniPath.c_str());
  g_boxes.push_back({owner, text, caption, type, now});
  return IDOK;
}

class LoadOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.Install();
    Reset();
    // Saved before the table entry is replaced; the other way round, LookupWithIntegers would end
    // up calling itself.
    g_fakeLookup = host.table.lookup_var;
    host.table.lookup_var = LookupWithIntegers;
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    // The process id keeps test processes that run at the same time from sharing one options file.
    g_iniPath =
        std::string(temp) + "cvt64_options_" + std::to_string(GetCurrentProcessId()) + ".ini";
    DeleteFileA(g_iniPath.c_str());
    SetOptionsFilePathForTesting(g_iniPath.c_str());
    oldBox = SetOptionsMessageBox(RecordBox);
  }
  // A clean host and module state, for each case of a table.
  void Reset() {
    host.named.clear();
    host.namedWrites.clear();
    host.tokens.clear();
    host.visible.clear();
    host.keyEvents.clear();
    g_intTokens.clear();
    g_boxes.clear();
    g_aircraftOptions = AircraftOptions{};
    g_panelInitialised = 0;
    g_coldAndDarkDone = 0;
    g_blinkPulse = BlinkPulseState{};
    // Quiet load: no air-conditioning or autopilot event unless a test asks for one.
    host.tokens[622] = 1.0;
    // In the first test SetUp calls Reset before the path is built, so there is no file to delete
    // yet.
    if (!g_iniPath.empty()) DeleteFileA(g_iniPath.c_str());
  }
  // The box function and the file path are settings outside the fixture, so both are put back or a
  // later test would inherit them.
  void TearDown() override {
    ReleaseCockpitSounds();
    SetOptionsMessageBox(oldBox);
    SetOptionsFilePathForTesting(nullptr);
    DeleteFileA(g_iniPath.c_str());
  }
  void Write(const char* section, const char* key, const char* text) {
    ASSERT_TRUE(WritePrivateProfileStringA(section, key, text, g_iniPath.c_str()));
  }
  void Load() { LoadAircraftOptions(0); }
  std::vector<std::string> WrittenNames() const {
    std::vector<std::string> out;
    for (const auto& w : host.namedWrites) out.push_back(w.first);
    return out;
  }

  FakePanels host;
  OptionsMessageBoxFn oldBox = nullptr;
};

TEST_F(LoadOptionsTest, ReloadKeyShowsTheReselectWarningOnceAfterClearingIt) {
  // The key is judged by its numeric value, so "01" counts as 1, unlike the model keys below. Text
  // without a number, an empty value and a number too long to fit do not bring up the box.
  struct Case {
    const char* text;
    bool shown;
  } cases[] = {{"1", true},
               {"01", true},
               {"0", false},
               {"2", false},
               {"", false},
               {"yes", false},
               {"99999999999999999999", false}};
  for (const Case& c : cases) {
    g_boxes.clear();
    Write("Reload", "reload", c.text);
    Load();
    ASSERT_EQ(g_boxes.size(), c.shown ? 1u : 0u) << c.text;
    if (!c.shown) continue;
    const Box& b = g_boxes[0];
    EXPECT_EQ(b.reloadWhenShown, "0") << "cleared before the box";
    EXPECT_EQ(b.caption, "Corvale Tarvik - Please Reselect Aircraft");
    EXPECT_EQ(b.text,
              "The changes you made require you to reselect\nthe aircraft using the Select "
              "Aircraft option\nin the Aircraft menu.\n\nWithout reselecting the aircraft, the "
              "panelviews\nwill not display properly.\n\n");
    EXPECT_EQ(b.type, 0x30u);
    EXPECT_EQ(b.owner, nullptr);  // no host main window in the test process
    g_boxes.clear();
    // The first load wrote 0 to the key, so loading again without touching the file must stay
    // quiet.
    Load();  // the key now reads 0
    EXPECT_TRUE(g_boxes.empty()) << c.text;
  }
}

TEST_F(LoadOptionsTest, ModelKeysCountOnlyWhenExactlyOne) {
  // The member pointer lets one loop check a different option field per row. The variables are
  // listed in the order they are written: the glass option sets two, and the no-show option sets
  // none.
  struct Case {
    const char* key;
    SINT32 AircraftOptions::*field;
    std::vector<std::string> variables;
  } cases[] = {
      {"vc_select", &AircraftOptions::vcSelect, {"CVR22_VC"}},
      {"glass_select", &AircraftOptions::glassSelect, {"CVR22_GLASS", "CVR22_GLASS_SW"}},
      {"cabin_select", &AircraftOptions::cabinSelect, {"CVR22_CABIN"}},
      {"rpod_select", &AircraftOptions::rpodSelect, {"CVR22_rpod"}},
      {"noshow_select", &AircraftOptions::noShowConfig, {}},
  };
  for (const Case& c : cases) {
    // These keys are compared as text: "01" and "1.0" are refused although their value is 1.
    for (const char* text : {"01", "yes", "1 x", "1.0", "0"}) {
      // Reset also deletes the file, so the key under test is the only one in it.
      Reset();
      Write("3DModel", c.key, text);
      Load();
      EXPECT_EQ(g_aircraftOptions.*c.field, 0) << c.key << "=" << text;
      EXPECT_TRUE(host.namedWrites.empty()) << c.key << "=" << text;
    }
    Reset();
    Write("3DModel", c.key, "1");
    Load();
    EXPECT_EQ(g_aircraftOptions.*c.field, 1) << c.key;
    EXPECT_EQ(WrittenNames(), c.variables) << c.key;
    for (const std::string& v : c.variables) EXPECT_EQ(host.named[v], 1.0) << v;
    // A later load with the key gone cannot clear the option.
    Write("3DModel", c.key, "0");
    Load();
    EXPECT_EQ(g_aircraftOptions.*c.field, 1) << c.key;
  }
}

TEST_F(LoadOptionsTest, LoadOrderTokensLeverAndColdAndDarkKey) {
  EXPECT_EQ(g_panelInitialised, 0);
  Load();  // no file at all: only the lever follows (token 395 reads 0, 325 reads 0)
  EXPECT_EQ(g_panelInitialised, 1);
  EXPECT_TRUE(host.keyEvents.empty());
  EXPECT_EQ(g_aircraftOptions.coldAndDark, 0);
  EXPECT_TRUE(g_boxes.empty());

  Write("State", "coldanddark", "1");
  host.tokens[622] = 0.999;
  host.tokens[792] = 1.0;
  host.tokens[395] = 0.5;
  Load();
  // The lever value comes from 0.5 * 16383 = 8191.5, cut to 8191. The other two events come from
  // token 622 being below 1.0 and token 792 being exactly 1.0. The comparison includes the order,
  // so the lever event has to stay between them.
  EXPECT_EQ(host.keyEvents, (Keys{{0x10349, 0}, {0x100FA, 8191}, {0x102F0, 0}}));
  EXPECT_EQ(g_aircraftOptions.coldAndDark, 1);

  host.keyEvents.clear();
  host.tokens[622] = 1.0;
  host.tokens[792] = 2.0;
  // 8191.5 is the uncut target for a half-open cowl flap, so the lever already matches and no
  // event is due. Token 792 at 2.0 does not count as on, and 622 is back at 1.0.
  host.tokens[325] = 8191.5;
  Load();
  EXPECT_TRUE(host.keyEvents.empty());
}

TEST_F(LoadOptionsTest, LeverFollowsTheCowlFlapOnTheLeverScale) {
  // The target is the cowl flap times 16383, and an event goes out only when the lever differs
  // from it. At 0.5 the lever matches at 8191.5, not at the 8191 that is sent, so the comparison
  // uses the value before it is cut to an integer.
  struct Case {
    double cowl, lever;
    Keys expected;
  } cases[] = {
      {0.5, 0.0, {{0x100FA, 8191}}},  {0.5, 8191.5, {}},
      {1.0, 0.0, {{0x100FA, 16383}}}, {0.0, 0.0, {}},
      {0.0, 5.0, {{0x100FA, 0}}},
  };
  for (const Case& c : cases) {
    host.keyEvents.clear();
    host.tokens[395] = c.cowl;
    host.tokens[325] = c.lever;
    LeverFollow();
    EXPECT_EQ(host.keyEvents, c.expected) << c.cowl << " / " << c.lever;
  }
}

TEST_F(LoadOptionsTest, ColdAndDarkStartActsOnceAtTheFirstMainPanelUpdate) {
  // Sent whatever the switches read. The extra events of a row follow these, in the order
  // alternator 1, alternator 2, battery, avionics, brake.
  const Keys always = {{0x10187, 0}, {0x1018D, 0}, {0x100A1, 0}, {0x100ED, 0}, {0x100E7, 0}};
  // A switch gets its event only when it reads exactly 1.0, so an alternator at 0.5 or a battery
  // at 2.0 is left alone. The brake works the other way: its event goes out at 0.0, and 0.5 or 1.0
  // sends nothing.
  struct Case {
    const char* what;
    double alt1, alt2, battery, avionics, brake;
    Keys extra;
  } cases[] = {
      {"all off, brake off", 0, 0, 0, 0, 0.0, {{0x100D8, 0}}},
      {"alternator 1 only", 1, 0, 0, 0, 1.0, {{0x1033B, 0}}},
      {"everything on", 1, 1, 1, 1, 1.0, {{0x1033B, 0}, {0x1033C, 0}, {0x102C1, 0}, {0x102F5, 0}}},
      {"brake half set", 0.5, 0, 2.0, 0, 0.5, {}},
  };
  for (const Case& c : cases) {
    Reset();
    g_aircraftOptions.coldAndDark = 1;
    host.tokens[565] = c.alt1;
    host.tokens[575] = c.alt2;
    host.tokens[364] = c.battery;
    host.tokens[740] = c.avionics;
    host.tokens[323] = c.brake;
    // While the main panel is hidden the done flag must stay 0, or the start would be used up
    // before it could act.
    ColdAndDarkStart();  // window 0 hidden: not even tried
    EXPECT_TRUE(host.keyEvents.empty()) << c.what;
    EXPECT_EQ(g_coldAndDarkDone, 0) << c.what;

    host.visible.insert(0);
    ColdAndDarkStart();
    Keys expected = always;
    expected.insert(expected.end(), c.extra.begin(), c.extra.end());
    EXPECT_EQ(host.keyEvents, expected) << c.what;
    EXPECT_EQ(host.named["CVR22_tiedown"], 1.0) << c.what;
    EXPECT_EQ(host.named["CVR22_pilot"], 1.0) << c.what;
    EXPECT_EQ(g_coldAndDarkDone, 1);
    host.keyEvents.clear();
    // The switch tokens still read as before, since the fake does not act on key events; only the
    // done flag keeps the second call quiet.
    ColdAndDarkStart();
    EXPECT_TRUE(host.keyEvents.empty()) << c.what;
  }
}

TEST_F(LoadOptionsTest, ColdAndDarkIsSkippedForGoodWhenMovingOrAirborneOrNotChosen) {
  // A speed of exactly 1.0 already counts as moving. Each row breaks one condition and leaves the
  // other two met.
  struct Case {
    const char* what;
    SINT32 option;
    double speed, height;
  } cases[] = {
      {"moving at 1.0", 1, 1.0, 0.0}, {"airborne", 1, 0.0, 20.0}, {"not chosen", 0, 0.0, 0.0}};
  for (const Case& c : cases) {
    Reset();
    g_aircraftOptions.coldAndDark = c.option;
    host.tokens[832] = c.speed;
    host.tokens[614] = c.height;
    host.visible.insert(0);
    ColdAndDarkStart();
    // The first update with the main panel visible settles the matter: the flag is set even though
    // nothing was switched off.
    EXPECT_EQ(g_coldAndDarkDone, 1) << c.what;
    host.tokens[832] = host.tokens[614] = 0.0;
    g_aircraftOptions.coldAndDark = 1;
    ColdAndDarkStart();  // conditions now met: still never retried
    EXPECT_TRUE(host.keyEvents.empty()) << c.what;
    EXPECT_TRUE(host.namedWrites.empty()) << c.what;
  }
}

TEST_F(LoadOptionsTest, ViewModelOptionsForcedInsideTheCockpitViewsElseFromTheOptions) {
  g_aircraftOptions = AircraftOptions{1, 0, 1, 1, 0, 0};
  const std::vector<std::string> models = {"CVR22_VC", "CVR22_GLASS", "CVR22_GLASS_SW",
                                           "CVR22_CABIN", "CVR22_rpod"};
  // Values are in the order of the models list. Windows 0, 31 and 39 force the inside set 1, 1, 0,
  // 1, 0, which turns the last model off even though its option is on. Windows 29 and 40 do not
  // force it, so that row gets the options' values, as with no window open.
  struct Case {
    std::set<UINT32> visible;
    std::vector<double> values;
  } cases[] = {
      {{}, {1, 0, 0, 1, 1}},       {{31}, {1, 1, 0, 1, 0}},     {{0}, {1, 1, 0, 1, 0}},
      {{39, 40}, {1, 1, 0, 1, 0}}, {{29, 40}, {1, 0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    for (const std::string& m : models) host.named[m] = 0.0;
    host.visible = c.visible;
    UpdateViewModelOptions();
    for (size_t i = 0; i < models.size(); ++i)
      EXPECT_EQ(host.named[models[i]], c.values[i]) << models[i] << " case " << &c - cases;
  }
  // Unchanged values are not written again.
  host.namedWrites.clear();
  // Same windows and options as the last row above, so each variable already holds its value.
  UpdateViewModelOptions();
  EXPECT_TRUE(host.namedWrites.empty());
}

TEST_F(LoadOptionsTest, BlinkPulseIsUpOneSecondAndDownTenFromTheFullMinute) {
  std::string trace;
  // From second 58 through two pulses: up at 0, down at 1, up at 11, down at 12.
  for (int t = 58; t < 58 + 16; ++t) {
    host.tokens[5] = t % 60;
    BlinkPulse();
    trace += g_blinkPulse.flag ? '1' : '0';
  }
  EXPECT_EQ(trace, "0010000000000100");
  // Deadlines wrap at the minute: 55 + 10 = 65 becomes 5, and 59 + 1 = 60 becomes 0 rather than
  // 60, a second the clock never shows.
  EXPECT_EQ(SecondDeadline(55.0, 10), 5u);
  EXPECT_EQ(SecondDeadline(59.0, 1), 0u);
  EXPECT_EQ(SecondDeadline(3.0, 1), 4u);
}

TEST_F(LoadOptionsTest, PreflightItemsClearWhenMovingAndBlockTheIgnition) {
  const char* items[] = {"CVR22_cowling", "CVR22_fuelcaps", "CVR22_fuelsump", "CVR22_tiedown",
                         "CVR22_pilot"};
  // Items clear only above 1.0. Each blocking item sends its own off events for the ignitions that
  // are on, so tie-down and pilot together send ignition 2's event twice. Any nonzero ignition
  // value counts as on, as the 3 shows. In the moving row the items are cleared before the
  // ignition check, so no event follows.
  struct Case {
    const char* what;
    double speed, tiedown, pilot;
    SINT32 ign1, ign2;
    Keys expected;
  } cases[] = {
      {"moving clears all", 1.5, 1, 1, 1, 1, {}},
      {"at 1.0 nothing clears", 1.0, 1, 0, 1, 0, {{0x10187, 0}}},
      {"tied down, both on", 0.0, 1, 0, 1, 3, {{0x10187, 0}, {0x1018D, 0}}},
      {"tied down and pilot", 0.0, 1, 1, 0, 1, {{0x1018D, 0}, {0x1018D, 0}}},
      {"pilot item 0.7 reads off", 0.0, 0, 0.7, 1, 1, {}},
      {"ignition off", 0.0, 1, 1, 0, 0, {}},
  };
  for (const Case& c : cases) {
    host.keyEvents.clear();
    // All five start set and only two are then overwritten. The cowling, fuel cap and fuel sump
    // items therefore stay set in the standing rows, and the row with the pilot item at 0.7 shows
    // that they do not block the ignition.
    for (const char* item : items) host.named[item] = 1.0;
    host.named["CVR22_tiedown"] = c.tiedown;
    host.named["CVR22_pilot"] = c.pilot;
    host.tokens[832] = c.speed;
    // Integer tokens go through g_intTokens; as doubles in host.tokens they would not read back as
    // these numbers through the integer view.
    g_intTokens[132] = c.ign1;
    g_intTokens[167] = c.ign2;
    PreflightInterlocks();
    EXPECT_EQ(host.keyEvents, c.expected) << c.what;
    if (c.speed > 1.0) {
      for (const char* item : items) EXPECT_EQ(host.named[item], 0.0) << c.what << " " << item;
    }
  }
}

}  // namespace

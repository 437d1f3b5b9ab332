// cvt64sys's engine and electrical gauges in the stand-in host: the needles' clamped and
// converted values, the alternator load columns, the suction flags, the synchroniser disc, the
// tooltips, the window clicks, and the Hobbs meter's hours in the options file.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>

#include "sim_host.h"

namespace {

// The folder is cut from the running program's own path at its last backslash, so the options file
// is sought in a Gauges folder beside the test executable, whatever the current directory is.
std::string OptionsFile() {
  char exe[MAX_PATH];
  GetModuleFileNameA(nullptr, exe, MAX_PATH);
  std::string folder(exe);
  folder.resize(folder.find_last_of('\\'));
  return folder + "\\Gauges\\cvt64.ini";
}

std::string HobbsKey(const std::string& path, const char* key) {
  char text[64];
  GetPrivateProfileStringA("Hobbsmeter", key, "<none>", text, sizeof text, path.c_str());
  return text;
}

class EngineGaugesInHost : public ::testing::Test {
 protected:
  // Any options file already present is kept in memory and removed before the module is loaded, so
  // that hours from an earlier run cannot reach a test.
  void SetUp() override {
    path = OptionsFile();
    std::ifstream old(path, std::ios::binary);
    hadFile = bool(old);
    if (hadFile) saved << old.rdbuf();
    // Windows refuses to delete the file while this stream holds it open, so the close has to come
    // before DeleteFileA.
    old.close();
    // The result is ignored because the folder may already exist. It has to be there for the Hobbs
    // test, since ofstream creates files but not folders.
    CreateDirectoryA(path.substr(0, path.find_last_of('\\')).c_str(), nullptr);
    DeleteFileA(path.c_str());
    module = host.LoadModule("cvt64sys.gau");
    ASSERT_NE(module, nullptr) << host.LastError();
    keyboard = host.Place(module, "KEYBOARD", 0, 0, 0, 10, 10);
  }
  // The saved bytes go back in binary mode, which leaves line ends as they were. If there was no
  // file before the test, the one the gauges may have written is removed instead.
  void TearDown() override {
    EXPECT_TRUE(host.Faults().empty());
    if (hadFile)
      std::ofstream(path, std::ios::binary | std::ios::trunc) << saved.str();
    else
      DeleteFileA(path.c_str());
  }
  // An ASSERT macro returns nothing and so cannot stand in a function with a result. A failed
  // placement is therefore only reported, and the null pointer goes on to the caller.
  simhost::Instance* Place(const char* gauge) {
    simhost::Instance* inst = host.Place(module, gauge, 0, 0, 0, 0, 0);
    EXPECT_NE(inst, nullptr) << gauge;
    return inst;
  }
  simhost::ElementReading Element(simhost::Instance* inst, int index) {
    simhost::ElementReading r;
    EXPECT_TRUE(host.ReadElement(inst, index, &r));
    return r;
  }

  std::string path;
  bool hadFile = false;
  std::stringstream saved;
  simhost::Host host;
  simhost::Module* module = nullptr;
  simhost::Instance* keyboard = nullptr;
};

TEST_F(EngineGaugesInHost, NeedlesFollowTheirTokensWithinTheirScales) {
  const char* gauges[] = {"MAP", "MAP2", "TACH2", "OIL", "CHT2", "FUELL", "FUELR", "FF"};
  for (const char* g : gauges) Place(g);
  host.StartAll();
  struct Case {
    const char* gauge;
    int element;
    int token;
    double value, shown;
  } cases[] = {
      {"MAP", 2, 152, 0.0, 10.0},              // never below 10
      {"MAP", 2, 152, 25525.0, 25.0},          // / 1021
      {"MAP2", 2, 187, 60000.0, 40.0},         // 187 is engine 2's
      {"TACH2", 2, 170, 4.0 * 65536, 3500.0},  // x scaler (1000) / 65536, at most 3500
      {"TACH2", 2, 170, 2.4 * 65536, 2400.0},
      {"OIL", 2, 416, 671.67, 100.0},     // Rankine to Celsius
      {"OIL", 3, 148, 35000.0, 29789.0},  // pressure held at its top
      {"CHT2", 2, 181, 212.0, 100.0},     // Fahrenheit to Celsius
      {"CHT2", 3, 452, 3000.0, 840.0},    // exhaust gas held at 840
      {"FUELL", 2, 304, 80.0, 71.0},
      {"FUELR", 2, 303, 33.5, 33.5},
      {"FF", 2, 137, 12.5, 12.5},
  };
  // This scaler stays set for all rows and matters to the TACH2 ones: 4.0 * 65536 * 1000 / 65536
  // is 4000, held at 3500, while 2.4 gives 2400 unchanged.
  host.SetToken(154, 1000.0);
  // Each row sets one token, runs a frame so that the gauge recomputes, and reads the needle. For
  // example 60000 / 1021 is about 58.8 and is held at 40, and (671.67 - 491.67) / 1.8 is 100.
  for (const Case& c : cases) {
    host.SetToken(c.token, c.value);
    host.Frame();
    EXPECT_NEAR(Element(host.Find(c.gauge), c.element).value, c.shown, 1e-6)
        << c.gauge << " token " << c.token << " = " << c.value;
  }
}

// The seven tokens and ten cabin switches together add 43 A to alternator 1's own 10 A, which
// gives 53 A. Alternator 2 starts from 0 and must stay there despite the same consumers.
TEST_F(EngineGaugesInHost, AmmeterCarriesEveryConsumerOnBothAlternators) {
  simhost::Instance* amps = Place("AMPS");
  host.StartAll();
  host.SetToken(762, 10.0);
  host.SetToken(764, 0.0);  // alternator 2 off: 0 whatever is on
  for (int token : {13, 369, 14, 10, 15, 891, 892}) host.SetToken(token, 1.0);
  const char* cabin[] = {"flood_light",   "CVR22heat_pos",      "CVR22ac_pos",    "CVR22blower_pos",
                         "CVR22fvh_pos",  "CVR22swh_pos",       "CVR22proph_pos", "CVR22wh_pos",
                         "CVR22dice_pos", "CVR22heatblower_pos"};
  for (const char* name : cabin) host.SetNamed(name, 1.0);
  host.Frames(3);  // KEYBOARD mirrors the cabin switches into its state
  EXPECT_EQ(host.Tooltip(amps, 50, 50), "Alternator 1 53A Alternator 2 0A");
  // The column's y falls by one for each ampere, so 53 A puts it at 47 and no load leaves it at
  // 100.
  EXPECT_DOUBLE_EQ(Element(amps, 3).value_y, 100.0 - 53.0);  // alternator 1's column
  EXPECT_DOUBLE_EQ(Element(amps, 2).value_y, 100.0);
}

// Element 3 is the left flag and element 2 the right one. A stopped engine shows the flag on its
// own side, token 288 shows both even with both engines turning, and without power neither appears
// although both engines stand still.
TEST_F(EngineGaugesInHost, SuctionFlagsFollowTheEnginesAndPower) {
  simhost::Instance* vac = Place("VAC");
  host.StartAll();
  struct Case {
    double rpm1, rpm2, t288, power;
    bool leftShown, rightShown;
  } cases[] = {
      {2000, 2000, 0, 1, false, false}, {0, 2000, 0, 1, true, false}, {2000, 0, 0, 1, false, true},
      {2000, 2000, 1, 1, true, true},   {0, 0, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    host.SetToken(135, c.rpm1);
    host.SetToken(170, c.rpm2);
    host.SetToken(288, c.t288);
    host.SetToken(769, c.power);
    host.Frame();
    EXPECT_EQ(!Element(vac, 3).hidden, c.leftShown) << c.rpm1 << " " << c.rpm2 << " " << c.t288;
    EXPECT_EQ(!Element(vac, 2).hidden, c.rightShown) << c.rpm1 << " " << c.rpm2 << " " << c.t288;
  }
}

TEST_F(EngineGaugesInHost, SynchroniserDiscTurnsWithTheRpmSplit) {
  simhost::Instance* sync = Place("PROPSYNC");
  host.StartAll();
  // A scaler of 65536 cancels the division by 65536, so the engine tokens below can be written
  // directly as RPM.
  host.SetToken(154, 65536.0);  // RPM = token
  host.SetToken(135, 2400.0);
  host.SetToken(170, 2400.0);
  host.Frames(2);
  // The resting angle is read from the gauge, not assumed. Five more frames at equal speeds must
  // then leave it exactly where it was.
  const double still = Element(sync, 1).value;
  host.Frames(5);
  EXPECT_DOUBLE_EQ(Element(sync, 1).value, still);
  host.SetToken(170, 2410.0);  // one degree back per update
  host.Frame();
  // The disc moves a tenth of a degree per RPM of difference: (2400 - 2410) / 10 is -1. A resting
  // angle below 1 would go negative, so 360 is added, for instance 0 becomes 359.
  EXPECT_NEAR(Element(sync, 1).value, still - 1.0 + (still < 1.0 ? 360.0 : 0.0), 1e-9);
}

TEST_F(EngineGaugesInHost, TooltipsAndWindowClicks) {
  const char* gauges[] = {"MAP", "FF2", "TACH", "OIL2", "CHT", "FUELR", "VOLTS", "DEICEPRESS"};
  for (const char* g : gauges) Place(g);
  host.StartAll();
  host.SetToken(152, 24500.0);
  host.SetToken(172, 9.26);
  host.SetToken(154, 65536.0);
  host.SetToken(135, 2350.0);
  host.SetToken(183, 20000.0);
  host.SetToken(455, 672.0);
  host.SetToken(146, 392.0);
  host.SetToken(413, 1931.67);
  host.SetToken(303, 41.26);
  host.SetToken(761, 27.0);
  // Tokens 761 and 752 get different values, so the 28V in the tooltip proves which of them was
  // read.
  host.SetToken(752, 28.0);
  host.SetToken(364, 1.0);
  host.Frame();
  struct Case {
    const char* gauge;
    const char* text;
  } cases[] = {
      {"MAP", "Engine 1 Manifold Pressure (24.5 HG)\nClick to toggle Throttle Window"},
      {"FF2", "Engine 2 Fuel Flow (9.3 GPH)\nClick to toggle Fuel Window"},
      {"TACH", "Engine 1 Tachometer (2350 RPM)\nClick to toggle Throttle Window"},
      {"OIL2", "Engine 2 Oil Pressure (68 PSI)\nTemperature (100 C)"},
      {"CHT", "Engine 1 CHT Temperature (200 C)\nEGT Temperature (800 C)"},
      {"FUELR", "Fuel Quantity Right (41.3 Gallons)\nClick to toggle Fuel Window"},
      {"VOLTS", "Main Volt 28V"},  // 752 while the battery is on
      {"DEICEPRESS", ""},
  };
  // The tooltips convert apart from the needles: manifold pressure is divided by 1000 here, not
  // 1021, so 24500 reads 24.5. Exhaust gas goes from Rankine to Celsius, (1931.67 - 491.67) / 1.8
  // = 800, and 9.26 rounds to 9.3.
  for (const Case& c : cases) {
    EXPECT_EQ(host.Tooltip(host.Find(c.gauge), 10, 10), c.text);
  }

  struct Click {
    const char* gauge;
    uint32_t window;
  } clicks[] = {{"MAP", 22}, {"FF2", 24}, {"TACH", 22}, {"OIL2", 22}, {"CHT", 22}, {"FUELR", 24}};
  // Several gauges toggle the same window, 22, so its state alternates from row to row. The test
  // therefore compares with the state just before the click. OIL2 and CHT react as well, although
  // their tooltips do not mention it.
  for (const Click& c : clicks) {
    const bool before = host.WindowVisible(c.window);
    EXPECT_TRUE(host.Mouse(host.Find(c.gauge), 100, 100, MOUSE_RIGHTSINGLE)) << c.gauge;
    EXPECT_NE(host.WindowVisible(c.window), before) << c.gauge;
  }
}

// The hours reach the file at every tenth, not only at pre-kill: a host that ends without
// killing its gauges keeps all but the last few minutes.
TEST_F(EngineGaugesInHost, HobbsHoursSavedAtEveryTenthAndAtKill) {
  // The file is written after SetUp has deleted the old one and before HOBBS is placed, so the
  // gauge finds 129 hours and 3598 seconds when it starts.
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      << "[Hobbsmeter]\r\nthobbs1000=  0\r\nthobbs100=  1\r\nthobbs10=  2\r\nthobbs1=  9\r\n"
         "thobbsdec=3598\r\n";
  simhost::Instance* hobbs = Place("HOBBS");
  host.SetToken(769, 1.0);
  // The clock stands at 0 during the start, so the loop's first value, 1, is a new second and is
  // counted.
  host.SetToken(5, 0.0);
  host.StartAll();
  EXPECT_EQ(host.Tooltip(hobbs, 10, 10), "Hobbsmeter: 0129.10 hours");
  for (int s = 1; s <= 3; ++s) {  // 3599, 3600, then the hour
    host.SetToken(5, s);
    host.Frame();
  }
  // Saved at the hour without a pre-kill.
  EXPECT_EQ(HobbsKey(path, "thobbs10"), "3");
  // The hour carries 29 to 30: the units go from 9 to 0 and the tens from 2 to 3.
  EXPECT_EQ(HobbsKey(path, "thobbs1"), "0");
  EXPECT_EQ(HobbsKey(path, "thobbsdec"), "0");  // the texts' formats: test_engine_model
  EXPECT_EQ(Element(hobbs, 3).value, 0.0);      // units wheel
  EXPECT_EQ(Element(hobbs, 4).value, 3.0);      // tens wheel

  // The clock token only runs from 0 to 59, but neighbouring values always differ, so each pass
  // counts one second.
  for (int s = 4; s < 4 + 360; ++s) {  // 360 more seconds: the tenths digit turns
    host.SetToken(5, s % 60);
    host.Frame();
  }
  EXPECT_EQ(HobbsKey(path, "thobbsdec"), "360");
  // One more second is counted, making 361. That turns no tenth, so the file would still say 360
  // if the kill did not write it.
  host.SetToken(5, 30.5);
  host.Frame();
  host.Kill(hobbs);
  EXPECT_EQ(HobbsKey(path, "thobbsdec"), "361");
  EXPECT_EQ(HobbsKey(path, "thobbs100"), "1");
}

}  // namespace

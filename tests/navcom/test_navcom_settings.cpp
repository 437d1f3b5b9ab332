// The four navcom settings files: keys, defaults, where they are read from and the odometer
// write-back, on fixture folders through the stand-in service module.
#include <gtest/gtest.h>

#include <string>

#include "nav_device_code.h"
#include "navcom_fixture.h"
#include "navcom_settings.h"

namespace {

// Writes small settings files into fixture folders, loads them through the framework and checks
// the resulting records. The GNS530's keys go into a record owned by the caller, while the switch,
// transponder and audio panel share g_navcomSettings. SetUp must bind the service module first,
// because without it the loads give defaults. The save tests then read the file directly to see
// what was really written.
class NavcomSettingsTest : public navtest::NavcomHostTest {
 protected:
  void SetUp() override {
    NavcomHostTest::SetUp();
    srv.SetAircraftPath(navtest::kModuleAircraftPath);
    ASSERT_EQ(1, BindServiceModule(kServiceModuleMinVersion));
  }
  void TearDown() override {
    // No module can meet this minimum version, so the call drops the binding. It comes before the
    // base class's tear-down, while the fixture is still in place.
    BindServiceModule(0xFFFFFFFFu);  // leaves the framework unbound
    NavcomHostTest::TearDown();
  }
  Gns530Settings ReadGns(const std::string& folder, const std::string& text) {
    sim.Write(folder + "QVXGNS530.INI", "[settings]\r\n" + text);
    // The record is not initialised here: the load has to set the defaults itself before it
    // applies the keys.
    Gns530Settings r;
    LoadNavcomGaugeSettings("settings", &r, kGns530IniFile, kNavcomTypeGns530);
    return r;
  }
  std::string Read(const std::string& file, const char* key) {
    char v[64];
    // Goes straight to the file and not through the code under test, so it shows what is on disk.
    // A missing key reads as an empty text.
    GetPrivateProfileStringA("settings", key, "", v, sizeof v, Path(file).c_str());
    return v;
  }
  avtest::BoxCapture boxes;
};

void ExpectGnsDefaults(const Gns530Settings& r) {
  EXPECT_EQ(0, r.Quality);
  EXPECT_EQ(1, r.Boost);
  EXPECT_EQ(0, r.Obi);
  EXPECT_EQ(1, r.AutoGpsSwitch);
  EXPECT_EQ(0, r.GpssMode);
  // A negative odometer means that it is off, which differs from one that stands at 0.
  EXPECT_EQ(-1.0, r.Odometer);
  EXPECT_EQ(1, r.GnsRadios);
  EXPECT_EQ(-1, r.GnsBase);
  EXPECT_EQ(-1, r.MemorySize);
  EXPECT_EQ(500, r.GnsAutoWidth);
  EXPECT_EQ(360, r.GnsAutoHeight);
  EXPECT_STREQ("", r.Trainer);
  EXPECT_EQ(1, r.Efis);
  EXPECT_EQ(0, r.NoClickSound);
  EXPECT_EQ(1, r.radioSetSwapAllowed);
  EXPECT_EQ(-1, r.engineInitWords50[5]);
  EXPECT_EQ(21, r.popupIdent[0]);
  EXPECT_EQ(21, r.popupIdent[1]);
}

TEST_F(NavcomSettingsTest, Gns530KeysFromTheAircraftsFile) {
  // The values mix upper and lower case on purpose, and nearly all differ from the defaults, so a
  // key that was not read would show. The odometer is given in nautical miles and kept in metres:
  // 100 x 1852 = 185200.
  const Gns530Settings r = ReadGns(navtest::kModuleAircraftPath,
                                   "Quality=med\r\nBoost=NO\r\nObi=yes\r\nAutoGpsSwitch=off\r\n"
                                   "GpssMode=hdg\r\nOdometer=100\r\nGnsRadios=2\r\nGnsBase=0\r\n"
                                   "AutoAPR=ON\r\nAutoShadin=Yes\r\nAutoCourse=yes\r\n"
                                   "MemorySize=64\r\nGnsAutoWidth=640\r\nGnsAutoHeight=480\r\n"
                                   "DisplayLabel=on\r\nTrainer=C:\\Trainer\\t.exe\r\nEfis=no\r\n"
                                   "SimpleMouse=yes\r\nLinkFsGps=yes\r\nNoClickSound=yes\r\n");
  EXPECT_EQ(1, r.Quality);
  EXPECT_EQ(0, r.Boost);
  EXPECT_EQ(1, r.Obi);
  EXPECT_EQ(0, r.AutoGpsSwitch);
  EXPECT_EQ(2, r.GpssMode);
  EXPECT_DOUBLE_EQ(185200.0, r.Odometer);
  EXPECT_EQ(2, r.GnsRadios);
  EXPECT_EQ(0, r.GnsBase);
  EXPECT_EQ(1, r.AutoAPR);
  EXPECT_EQ(1, r.AutoShadin);
  EXPECT_EQ(1, r.AutoCourse);
  EXPECT_EQ(64, r.MemorySize);
  EXPECT_EQ(640, r.GnsAutoWidth);
  EXPECT_EQ(480, r.GnsAutoHeight);
  EXPECT_EQ(1, r.DisplayLabel);
  EXPECT_STREQ("C:\\Trainer\\t.exe", r.Trainer);
  EXPECT_EQ(0, r.Efis);
  EXPECT_EQ(1, r.SimpleMouse);
  EXPECT_EQ(1, r.LinkFsGps);
  EXPECT_EQ(1, r.NoClickSound);
  EXPECT_FALSE(r.fromCommonFolder);
  EXPECT_TRUE(r.aircraftFolderFound);
}

// The aircraft's configuration window writes these keys with WritePrivateProfileString: GnsBase
// as "%2.0f" (" 0", " 1", "-1"), "autoAPR" in its own case, "On"/"Off". The unit reads them all.
TEST_F(NavcomSettingsTest, Gns530ReadsTheKeysAsTheConfigurationWindowWritesThem) {
  const struct {
    const char* gnsBase;
    int expected;
  } bases[] = {{" 0", 0}, {" 1", 1}, {"-1", -1}};
  for (const auto& b : bases) {
    // Emptying the file on each round removes the keys of the round before, so a result can come
    // only from the values written now.
    sim.Write(std::string(navtest::kModuleAircraftPath) + "QVXGNS530.INI", "");
    const std::string file = Path(std::string(navtest::kModuleAircraftPath) + "QVXGNS530.INI");
    const char* const keys[][2] = {{"GnsBase", b.gnsBase},   {"Quality", "Med"},
                                   {"GpssMode", "NAV"},      {"autoAPR", "On"},
                                   {"AutoGpsSwitch", "Off"}, {"Efis", "Off"}};
    for (const auto& k : keys)
      ASSERT_TRUE(WritePrivateProfileStringA("settings", k[0], k[1], file.c_str()));
    Gns530Settings r;
    LoadNavcomGaugeSettings("settings", &r, kGns530IniFile, kNavcomTypeGns530);
    EXPECT_EQ(b.expected, r.GnsBase) << "\"" << b.gnsBase << "\"";
    EXPECT_EQ(1, r.Quality);
    EXPECT_EQ(1, r.GpssMode);
    EXPECT_EQ(1, r.AutoAPR);
    EXPECT_EQ(0, r.AutoGpsSwitch);
    EXPECT_EQ(0, r.Efis);
  }
}

TEST_F(NavcomSettingsTest, UnrecognisedValuesKeepTheDefaults) {
  // These are near misses: Medium is not Med, 02 is not 2, and a GnsBase of 2 is outside -1 to 1.
  // Such a value must leave its own default in place and not disturb the others.
  const Gns530Settings r = ReadGns(navtest::kModuleAircraftPath,
                                   "Quality=Medium\r\nBoost=maybe\r\nGpssMode=GPS\r\n"
                                   "GnsRadios=02\r\nGnsBase=2\r\nEfis=INVALID\r\nTrainer=\r\n");
  ExpectGnsDefaults(r);
  EXPECT_EQ(-1.0, r.Odometer) << "no key, odometer off";
  // A missing odometer key and an unreadable one differ: the first leaves the odometer off at -1,
  // the second switches it on at 0.
  const Gns530Settings broken = ReadGns(navtest::kModuleAircraftPath, "Odometer=lots\r\n");
  EXPECT_EQ(0.0, broken.Odometer) << "not a number: 0 miles, odometer on";
}

TEST_F(NavcomSettingsTest, CommonFolderCopyGivesNoOdometerAndNoDevicePair) {
  // Both devices here are valid names, so the defaults checked below show that the folder is the
  // reason the pair is ignored.
  sim.Write(std::string(navtest::kCommonFolder) + "QVXDEVSWITCH.INI",
            "[settings]\r\nGps1=531\r\nGps2=GPS\r\n");
  const Gns530Settings r = ReadGns(navtest::kCommonFolder, "Odometer=100\r\nQuality=High\r\n");
  EXPECT_EQ(2, r.Quality) << "other keys are read there";
  EXPECT_EQ(-1.0, r.Odometer);
  EXPECT_TRUE(r.fromCommonFolder);
  // The common copy serves more than one aircraft, so one aircraft's distance must not be written
  // into it. A return of 0 means nothing was saved.
  EXPECT_EQ(0, SaveGns530Settings(r, 1, 185200.0));

  LoadSettingsSection(0, nullptr, kDevSwitchIniFile, kNavcomTypeDevSwitch);
  EXPECT_EQ(kNavDeviceZq9, g_navcomSettings.firstDevice);
  EXPECT_EQ(kNavDeviceUnknown, g_navcomSettings.secondDevice);
  EXPECT_EQ(0, g_navcomSettings.twoPosition);
}

TEST_F(NavcomSettingsTest, DeviceSwitchPairFromTheAircraftFolder) {
  const std::string file = std::string(navtest::kAcontainAircraft) + "\\QVXDEVSWITCH.INI";
  // A missing Gps1 keeps the default device, code 1, but a text that is not recognised, such as
  // lower-case gps, becomes 0. The switch has two positions only when both codes are known.
  const struct {
    const char *gps1, *gps2;
    int first, second, twoPosition;
  } cases[] = {{"531", "GPS", 2, 8, 1},
               {"531", "XYZ", 2, 0, 0},
               {"gps", "532", 0, 3, 0},
               {nullptr, "532", 1, 3, 1}};
  for (const auto& c : cases) {
    std::string text = "[settings]\r\n";
    if (c.gps1) text += std::string("Gps1=") + c.gps1 + "\r\n";
    text += std::string("Gps2=") + c.gps2 + "\r\n";
    sim.Write(file, text);
    LoadSettingsSection(0, nullptr, kDevSwitchIniFile, kNavcomTypeDevSwitch);
    EXPECT_EQ(c.first, g_navcomSettings.firstDevice) << text;
    EXPECT_EQ(c.second, g_navcomSettings.secondDevice) << text;
    EXPECT_EQ(c.twoPosition, g_navcomSettings.twoPosition) << text;
  }
}

TEST_F(NavcomSettingsTest, TransponderAndAudioPanelKeys) {
  const std::string dir = navtest::kModuleAircraftPath;
  // An empty or negative code keeps the default 0x1200, and a code that is too long keeps its last
  // four digits.
  const struct {
    const char* text;
    uint32_t bcd;
  } codes[] = {{"7000", 0x7000}, {"12345", 0x2345}, {"", 0x1200}, {"-7000", 0x1200}};
  for (const auto& c : codes) {
    sim.Write(dir + "QVXGTX327.INI", std::string("[settings]\r\nVFRCode=") + c.text + "\r\n");
    LoadSettingsSection(0, nullptr, kGtx327IniFile, kNavcomTypeGtx327);
    EXPECT_EQ(c.bcd, g_navcomSettings.vfrCode) << c.text;
  }
  sim.Write(dir + "QVXGMA340.INI", "[settings]\r\nSimpleMouse=YES\r\n");
  LoadSettingsSection(0, nullptr, kGma340IniFile, kNavcomTypeGma340);
  EXPECT_EQ(1, g_navcomSettings.gmaSimpleMouse);
  // The record still holds the 1 from the previous load. With the file gone, the next load must
  // put the default back and not leave the old value.
  DeleteFileA(Path(dir + "QVXGMA340.INI").c_str());
  LoadSettingsSection(0, nullptr, kGma340IniFile, kNavcomTypeGma340);
  EXPECT_EQ(0, g_navcomSettings.gmaSimpleMouse) << "defaults come back on each read";
}

TEST_F(NavcomSettingsTest, WithoutTheServiceModuleEveryKeyKeepsItsDefault) {
  // Undoes the binding made in SetUp, so the file below exists and is correct but cannot be read
  // through the framework.
  BindServiceModule(0xFFFFFFFFu);
  ASSERT_EQ(nullptr, BoundServiceModule());
  const Gns530Settings r = ReadGns(navtest::kModuleAircraftPath, "Quality=High\r\nOdometer=5\r\n");
  ExpectGnsDefaults(r);
  // The odometer stayed at its default of off, so the save must refuse and the 5 in the file must
  // survive.
  EXPECT_EQ(0, SaveGns530Settings(r, 1, 9260.0));
  EXPECT_EQ("5", Read(std::string(navtest::kModuleAircraftPath) + "QVXGNS530.INI", "Odometer"));
}

TEST_F(NavcomSettingsTest, OdometerWriteBackGoesToTheAircraftsCopyOnly) {
  const std::string file = std::string(navtest::kModuleAircraftPath) + "QVXGNS530.INI";
  Gns530Settings r = ReadGns(navtest::kModuleAircraftPath, "Odometer=100\r\n");
  EXPECT_EQ(1, SaveGns530Settings(r, 1, 185200.0));
  // The distance goes back to miles with six decimals. A factor of 0.0005399568 per metre gives
  // 99.99999936, printed as 99.999999, so an exact 100 is not to be expected here.
  EXPECT_EQ("99.999999", Read(file, "Odometer"));

  // A negative or infinite distance must be refused, or it would replace a good reading; the check
  // below finds the old text still there.
  for (double broken : {-1.0, 1.0 / 0.0}) {
    EXPECT_EQ(0, SaveGns530Settings(r, 1, broken));
  }
  EXPECT_EQ(0, SaveGns530Settings(r, 0, 1852.0)) << "engine not ready";
  EXPECT_EQ("99.999999", Read(file, "Odometer"));

  // The file exists and the engine is ready, so the missing odometer key is the one reason to
  // refuse.
  Gns530Settings off = ReadGns(navtest::kModuleAircraftPath, "Quality=Low\r\n");
  EXPECT_EQ(0, SaveGns530Settings(off, 1, 1852.0)) << "odometer off";

  // The file went away since connect: nothing is created.
  DeleteFileA(Path(file).c_str());
  // WritePrivateProfileString creates a file that does not exist, so the save has to notice for
  // itself that the file is gone. The settings in r still say it was found.
  EXPECT_EQ(0, SaveGns530Settings(r, 1, 1852.0));
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(Path(file).c_str()));
}

TEST(NavcomSettingsHook, Gns530TypesNeedARecordOtherTypesReadNothing) {
  Gns530Settings r;
  // 42 is not a valid quality, so it shows whether a load touched the record at all.
  r.Quality = 42;
  // A null record with this type must be accepted quietly, as there is nowhere to put the keys.
  LoadNavcomGaugeSettings("settings", nullptr, kGns530IniFile, kNavcomTypeGns530);
  // A copy of the shared record, to show that loads for the unit's own record do not change it.
  const NavcomSettings before = g_navcomSettings;
  LoadNavcomGaugeSettings("settings", &r, kGns530IniFile, 3);
  EXPECT_EQ(42, r.Quality);
  // This type does fill the record: Quality falls from 42 to its default of 0.
  LoadNavcomGaugeSettings("settings", &r, kGns530IniFile, kNavcomTypeGns530Default);
  EXPECT_EQ(0, r.Quality);
  EXPECT_EQ(before.vfrCode, g_navcomSettings.vfrCode);
  EXPECT_EQ(before.firstDevice, g_navcomSettings.firstDevice);
  // Through the framework's entry: the unit's own record receives the keys.
  r.Quality = 42;
  EXPECT_EQ(0, LoadSettingsSection(0, &r, kGns530IniFile, kNavcomTypeGns530));
  EXPECT_EQ(0, r.Quality);
  EXPECT_EQ(1, r.GnsRadios);
}

}  // namespace

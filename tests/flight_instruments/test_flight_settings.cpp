// qvx_flightinst's settings hook on fixture folders (QVXARC.INI, section "settings"), its
// once-per-gauge-type loading, and its sound hooks, through the stand-in QvxSrv.dll.
#include <gtest/gtest.h>

#include <string>

#include "flight_settings.h"
#include "flight_sounds.h"
#include "host_fixture.h"
#include "qvxsrv_testing.h"
#include "settings.h"
#include "sound.h"

namespace {

// Each settings test writes a small ini file into a fake simulator folder, fills the global
// g_flightInstrumentOptions with known values, runs the settings reader and compares the record
// field by field. The fixture must set the executable path and load and bind the service module
// before a test reads settings. Most tests call the reader directly, so they can load again for
// each case; one goes through the once-per-type wrapper, whose state outlives a test. The sound
// test uses no fixture and checks how g_soundSet and the sound device follow each other.
const char kCommonIni[] = "Quorvex\\Common\\Settings\\QVXARC.INI";
// The drift rate is held in degrees per second while the ini key is in degrees per hour, hence the
// division by 3600 here and in the expected records.
const FlightInstrumentOptions kDefaults = {
    1, 3.0 / 3600.0, 0, 0, kKi256PopupIdent, kKi525PopupIdent, kFlightLightingMask};

// Options that no default has, so a test sees what the reader reset.
const FlightInstrumentOptions kScrambled = {7, 99.0, 7, 7, 1, 2, 0};

class FlightSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    avtest::SetExePath(sim.Root().c_str());
    ASSERT_TRUE(srv.Load());
    srv.Reset();
    ASSERT_EQ(1, BindServiceModule(kServiceModuleMinVersion));
  }
  void TearDown() override {
    // This runs before the module is unloaded, so the binding is dropped while the module is still
    // there.
    BindServiceModule(0xFFFFFFFFu);  // leaves the framework unbound
    srv.Unload();
  }
  // A gauge type fills only its own options, so all three loads are needed before the whole record
  // can be compared. Calling LoadGaugeSettings directly bypasses the once-per-type rule and lets a
  // test read an edited file again.
  void LoadAllTypes() {
    for (int type : {kGaugeTypeKi256, kGaugeTypeKi525, kGaugeTypeKa51})
      LoadGaugeSettings("settings", nullptr, kFlightInstrumentsIniFile, type);
  }
  // The checks are EXPECT rather than ASSERT, so one failing case reports every option that
  // differs, and the context says which ini line or type it was.
  static void ExpectOptions(const FlightInstrumentOptions& want, const std::string& context) {
    const FlightInstrumentOptions& o = g_flightInstrumentOptions;
    EXPECT_EQ(want.flightDirectorShown, o.flightDirectorShown) << context;
    EXPECT_DOUBLE_EQ(want.driftRate, o.driftRate) << context;
    EXPECT_EQ(want.autopilotCoupling, o.autopilotCoupling) << context;
    EXPECT_EQ(want.verticalLayout, o.verticalLayout) << context;
    EXPECT_EQ(want.ki256PopupIdent, o.ki256PopupIdent) << context;
    EXPECT_EQ(want.ki525PopupIdent, o.ki525PopupIdent) << context;
    EXPECT_EQ(want.lightingMask, o.lightingMask) << context;
  }
  avtest::FakeSimFolder sim;
  avtest::BoxCapture boxes;
  QvxSrvTestApi srv;
};

TEST_F(FlightSettingsTest, KeysFollowTheYesNoRuleAndTheDecimalConversion) {
  // A switch changes only on yes/no or on/off in any letter case; words such as "maybe", "true",
  // "0" and "1" leave the default. The drift rate takes the leading number, so "1.5e1deg" gives 15
  // / 3600. Text without a finite number gives 0.0, but an empty value or INVALID counts as no
  // setting and gives the default.
  const struct {
    const char* line;
    FlightInstrumentOptions expected;
  } cases[] = {
      {"KI256_FD=no", {0, 3.0 / 3600, 0, 0, 12000, 85, 0x4000}},
      {"KI256_FD=Off", {0, 3.0 / 3600, 0, 0, 12000, 85, 0x4000}},
      {"KI256_FD=maybe", kDefaults},
      {"KI256_FD=0", kDefaults},
      {"KI525_DriftRate=9", {1, 0.0025, 0, 0, 12000, 85, 0x4000}},
      {"KI525_DriftRate=1.5e1deg", {1, 15.0 / 3600, 0, 0, 12000, 85, 0x4000}},
      {"KI525_DriftRate=-6", {1, -6.0 / 3600, 0, 0, 12000, 85, 0x4000}},
      {"KI525_DriftRate=fast", {1, 0.0, 0, 0, 12000, 85, 0x4000}},
      {"KI525_DriftRate=inf", {1, 0.0, 0, 0, 12000, 85, 0x4000}},
      {"KI525_DriftRate=nan", {1, 0.0, 0, 0, 12000, 85, 0x4000}},
      {"KI525_DriftRate=", kDefaults},
      {"KI525_DriftRate=INVALID", kDefaults},
      {"KI525_Autopilot=yEs", {1, 3.0 / 3600, 1, 0, 12000, 85, 0x4000}},
      {"KI525_Autopilot=true", kDefaults},
      {"KA51_Vertical=ON", {1, 3.0 / 3600, 0, 1, 12000, 85, 0x4000}},
      {"KA51_Vertical=1", kDefaults},
      {"", kDefaults},
  };
  for (const auto& c : cases) {
    sim.Write(kCommonIni, std::string("[settings]\r\n") + c.line + "\r\n");
    // Starting from the defaults would hide a reader that never wrote an option; from these
    // values, a default in the result proves that it was set.
    g_flightInstrumentOptions = kScrambled;
    // Any level below full works here; it makes the volume check at the end of the loop
    // meaningful.
    SetMasterVolume(20.0);
    LoadAllTypes();
    ExpectOptions(c.expected, c.line);
    EXPECT_EQ(1.0, MasterVolumeScale()) << "the reader ends at full volume";
  }
}

TEST_F(FlightSettingsTest, EachGaugeTypeReadsOnlyItsOwnKeys) {
  sim.Write(kCommonIni,
            "[settings]\r\nKI256_FD=no\r\nKI525_DriftRate=36\r\nKI525_Autopilot=yes\r\n"
            "KA51_Vertical=yes\r\n");
  // Values such as 7, 99.0, 1 and 2 are left over from kScrambled and mark options the type must
  // not touch. For the KI525, 36 degrees per hour becomes 36 / 3600 = 0.01, and its popup ident
  // returns to 85. Type 0 matches no gauge, yet the lighting mask is still reset.
  const struct {
    int type;
    FlightInstrumentOptions expected;
  } cases[] = {{kGaugeTypeKi256, {0, 99.0, 7, 7, 12000, 2, 0x4000}},
               {kGaugeTypeKi525, {7, 0.01, 1, 7, 1, 85, 0x4000}},
               {kGaugeTypeKa51, {7, 99.0, 7, 1, 1, 2, 0x4000}},
               {0, {7, 99.0, 7, 7, 1, 2, 0x4000}}};
  for (const auto& c : cases) {
    g_flightInstrumentOptions = kScrambled;
    // The result is 0 for the three gauge types and for type 0 alike, so it does not tell whether
    // a type was recognised.
    EXPECT_EQ(0, LoadGaugeSettings("settings", nullptr, kFlightInstrumentsIniFile, c.type));
    ExpectOptions(c.expected, "type " + std::to_string(c.type));
  }
}

TEST_F(FlightSettingsTest, TheFileUnderTheModulesAircraftPathWins) {
  // KA51_Vertical is set only in this common file. A reader that merged both files would end with
  // 1; the expected 0 is the default.
  sim.Write(kCommonIni, "[settings]\r\nKI256_FD=yes\r\nKA51_Vertical=yes\r\n");
  sim.Write("Aircraft\\CVT64\\QVXARC.INI", "[settings]\r\nKI256_FD=no\r\n");
  srv.SetAircraftPath("Aircraft\\CVT64\\");
  g_flightInstrumentOptions = kScrambled;
  LoadAllTypes();
  EXPECT_EQ(0, g_flightInstrumentOptions.flightDirectorShown);
  EXPECT_EQ(0, g_flightInstrumentOptions.verticalLayout) << "one file only, no merging";
}

TEST_F(FlightSettingsTest, WithoutServiceModuleOrSimulatorFolderEveryOptionKeepsItsDefault) {
  sim.Write(kCommonIni,
            "[settings]\r\nKI256_FD=no\r\nKI525_DriftRate=9\r\nKI525_Autopilot=yes\r\n"
            "KA51_Vertical=yes\r\n");
  // SetUp has already bound the module, so it is unloaded and the bind repeated to make the
  // framework notice that it is gone.
  srv.Unload();
  BindServiceModule(kServiceModuleMinVersion);
  g_flightInstrumentOptions = kScrambled;
  LoadAllTypes();
  ExpectOptions(kDefaults, "no module");

  // With the module back and bound, the missing simulator folder is the only reason left for the
  // defaults.
  ASSERT_TRUE(srv.Load());
  ASSERT_EQ(1, BindServiceModule(kServiceModuleMinVersion));
  avtest::DeleteExePathKey();
  g_flightInstrumentOptions = kScrambled;
  LoadAllTypes();
  ExpectOptions(kDefaults, "no simulator folder");
}

// The connect call's rule: each type once per library lifetime, later file edits unseen.
TEST_F(FlightSettingsTest, EachTypeLoadsOncePerLibraryLifetime) {
  sim.Write(kCommonIni, "[settings]\r\nKI256_FD=no\r\nKI525_DriftRate=9\r\n");
  // The defaults are used here instead of kScrambled because the drift rate must still read 3 /
  // 3600 while the KI525 is not loaded.
  g_flightInstrumentOptions = kDefaults;
  // The loaded marks last as long as the library, so this must be the first once-only load of the
  // KI256 in the process.
  EXPECT_EQ(0, FlightInstrumentSettingsLoaded(kGaugeTypeKi256));
  EXPECT_EQ(1, LoadFlightInstrumentSettingsOnce(kGaugeTypeKi256));
  EXPECT_EQ(1, FlightInstrumentSettingsLoaded(kGaugeTypeKi256));
  EXPECT_EQ(0, g_flightInstrumentOptions.flightDirectorShown);

  sim.Write(kCommonIni, "[settings]\r\nKI256_FD=yes\r\nKI525_DriftRate=18\r\n");
  EXPECT_EQ(0, LoadFlightInstrumentSettingsOnce(kGaugeTypeKi256));
  EXPECT_EQ(0, g_flightInstrumentOptions.flightDirectorShown) << "the edit has no effect";
  EXPECT_DOUBLE_EQ(3.0 / 3600, g_flightInstrumentOptions.driftRate) << "KI525 not loaded yet";

  // The KI525 reads the file as it is now: 18 / 3600 = 0.005, not the 9 / 3600 that stood there
  // when the KI256 loaded.
  EXPECT_EQ(1, LoadFlightInstrumentSettingsOnce(kGaugeTypeKi525));
  EXPECT_DOUBLE_EQ(0.005, g_flightInstrumentOptions.driftRate);
  EXPECT_EQ(0, g_flightInstrumentOptions.flightDirectorShown) << "KI256 keeps its options";
  EXPECT_EQ(0, LoadFlightInstrumentSettingsOnce(kGaugeTypeKi525));
  // Types outside the known range are neither loaded nor marked as loaded, so asking again still
  // gives 0.
  for (int bad : {0, 4, -1}) {
    EXPECT_EQ(0, LoadFlightInstrumentSettingsOnce(bad));
    EXPECT_EQ(0, FlightInstrumentSettingsLoaded(bad));
  }
}

// No sounds: opening only marks the set open; closing an open set closes the device.
TEST(FlightSounds, OpenMarksTheSetAndCloseClosesTheDevice) {
  // Closing first gives a known start, whatever an earlier test left open.
  SoundDeviceClose();
  SetMasterVolume(100.0);
  if (!SoundDeviceOpen(0)) GTEST_SKIP() << "no sound device";
  FlightSoundSetOpen(GetModuleHandleA(nullptr));
  EXPECT_EQ(1, g_soundSet.open);
  EXPECT_TRUE(SoundDeviceIsOpen()) << "opening the set leaves the device alone";
  for (int i = 0; i < kSoundSetSize; ++i) {
    EXPECT_EQ(nullptr, SoundEntryNode(i));
  }
  // Opens are not counted: after two of them, a single close marks the set closed and closes the
  // device.
  FlightSoundSetOpen(GetModuleHandleA(nullptr));  // a second instance
  FlightSoundSetClose();
  EXPECT_EQ(0, g_soundSet.open);
  EXPECT_FALSE(SoundDeviceIsOpen());

  // A closed set leaves a device open by a later connect alone; reopening works.
  ASSERT_TRUE(SoundDeviceOpen(0));
  FlightSoundSetClose();
  EXPECT_TRUE(SoundDeviceIsOpen());
  FlightSoundSetOpen(GetModuleHandleA(nullptr));
  EXPECT_EQ(1, g_soundSet.open);
  FlightSoundSetClose();
  EXPECT_FALSE(SoundDeviceIsOpen());
}

}  // namespace

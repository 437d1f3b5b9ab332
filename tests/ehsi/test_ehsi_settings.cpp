// qvx_ehsi's settings hook on fixture folders (QVXSANDEL.INI, section "settings") through the
// stand-in QvxSrv.dll, and its sound volumes.
#include <dsound.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ehsi_settings.h"
#include "host_fixture.h"
#include "qvxsrv_testing.h"
#include "settings.h"
#include "sound.h"

namespace {

const char kCommonIni[] = "Quorvex\\Common\\Settings\\QVXSANDEL.INI";
// Entries are 0xRRGGBB in palette index order. Index 3, 0xFF4E15, is the value the malformed
// colorRed lines below must leave in place.
const uint32_t kDefaultPalette[kEhsiPaletteSize] = {0x3BF204, 0x95F4FA, 0xFDFFC7, 0xFF4E15,
                                                    0xFF982C, 0xFFEE32, 0xE6587F, 0x5A8CFF,
                                                    0xA96DFF, 0x000000, 0x7F7F7F};

class EhsiSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    avtest::SetExePath(sim.Root().c_str());
    ASSERT_TRUE(srv.Load());
    srv.Reset();
    ASSERT_EQ(1, BindServiceModule(kServiceModuleMinVersion));
  }
  // The binding is redone with the largest possible minimum version while the DLL is still loaded,
  // and the unload follows.
  void TearDown() override {
    BindServiceModule(0xFFFFFFFFu);
    srv.Unload();
  }
  // Each 32-bit field becomes 0x55555555, which is neither 0, 1 nor a default, so a field the load
  // fails to write shows up. The 20 percent volume does the same for the master scale, which a
  // load must bring back to 1.0.
  static void Scramble() {
    std::memset(&g_ehsiSettings, 0x55, sizeof g_ehsiSettings);
    SetMasterVolume(20.0);
  }
  static void Load() {
    Scramble();
    EXPECT_EQ(0, LoadGaugeSettings("settings", nullptr, kEhsiIniFile, kEhsiGaugeType));
    EXPECT_EQ(1.0, MasterVolumeScale());
  }
  avtest::FakeSimFolder sim;
  avtest::BoxCapture boxes;
  QvxSrvTestApi srv;
};

// The slave mode is the one switch here that is on by default. The context text names the load
// that failed.
void ExpectDefaults(const std::string& context) {
  const EhsiSettings& s = g_ehsiSettings;
  EXPECT_EQ(0, s.simpleMouse) << context;
  EXPECT_EQ(0, s.displayGpsNames) << context;
  EXPECT_EQ(0, s.screws) << context;
  EXPECT_EQ(0, s.popupMaster) << context;
  EXPECT_EQ(0, s.clearMain) << context;
  EXPECT_EQ(1, s.slaveMode) << context;
  EXPECT_EQ(0, s.fsMaster) << context;
  EXPECT_EQ(85, s.popupIdent1) << context;
  EXPECT_EQ(85, s.popupIdent2) << context;
  for (int i = 0; i < kEhsiPaletteSize; ++i) EXPECT_EQ(kDefaultPalette[i], s.palette[i]) << i;
}

// The on switches accept "yes" and "on" in mixed case but not "1". The slave mode works the other
// way round: "off" and "no" clear it, and other text such as "false" leaves it at 1. A colour of
// three numbers is packed as red, green, blue, so 1,2,3 gives 0x010203; a lone 255 ends up in the
// lowest byte, and an empty or non-numeric value keeps the default.
TEST_F(EhsiSettingsTest, EveryKeyFollowsItsRule) {
  const struct {
    const char* line;
    int32_t EhsiSettings::*field;  // null: a palette entry
    int paletteIndex;
    uint32_t expected;
  } cases[] = {
      {"SimpleMouse=yes", &EhsiSettings::simpleMouse, 0, 1},
      {"SimpleMouse=1", &EhsiSettings::simpleMouse, 0, 0},
      {"DisplayGpsNames=On", &EhsiSettings::displayGpsNames, 0, 1},
      {"Screws=YES", &EhsiSettings::screws, 0, 1},
      {"PopupMaster=on", &EhsiSettings::popupMaster, 0, 1},
      {"ClearMain=yes", &EhsiSettings::clearMain, 0, 1},
      {"SlaveMode=off", &EhsiSettings::slaveMode, 0, 0},
      {"SlaveMode=No", &EhsiSettings::slaveMode, 0, 0},
      {"SlaveMode=false", &EhsiSettings::slaveMode, 0, 1},
      {"FsMaster=yes", &EhsiSettings::fsMaster, 0, 1},
      {"colorRed=255,0,0", nullptr, 3, 0xFF0000},
      {"colorRed=255", nullptr, 3, 0x0000FF},
      {"colorRed=", nullptr, 3, 0xFF4E15},
      {"colorRed=INVALID", nullptr, 3, 0xFF4E15},
      {"colorGreen=1,2,3", nullptr, 0, 0x010203},
      {"colorPurple=0,0,0", nullptr, 8, 0},
  };
  for (const auto& c : cases) {
    // The file is written anew with a single key, so no case sees the key of the one before.
    sim.Write(kCommonIni, std::string("[settings]\r\n") + c.line + "\r\n");
    Load();
    if (c.field)
      EXPECT_EQ(static_cast<int32_t>(c.expected), g_ehsiSettings.*c.field) << c.line;
    else
      EXPECT_EQ(c.expected, g_ehsiSettings.palette[c.paletteIndex]) << c.line;
  }
  sim.Write(kCommonIni, "[other]\r\nScrews=yes\r\ncolorRed=1\r\n");
  Load();
  ExpectDefaults("other section");
}

TEST_F(EhsiSettingsTest, TheAircraftPathFileWinsAndWithoutModuleOrFolderDefaultsStay) {
  sim.Write(kCommonIni, "[settings]\r\nScrews=yes\r\nFsMaster=yes\r\n");
  sim.Write("Aircraft\\CVT64\\QVXSANDEL.INI", "[settings]\r\nScrews=no\r\n");
  srv.SetAircraftPath("Aircraft\\CVT64\\");
  Load();
  EXPECT_EQ(0, g_ehsiSettings.screws);
  // FsMaster=yes stands in the common file alone. The result 0 is the default, which shows that
  // the two files are not merged.
  EXPECT_EQ(0, g_ehsiSettings.fsMaster) << "one file only";

  // The common file still says Screws=yes, so getting the defaults below proves that it was not
  // read.
  srv.SetAircraftPath(nullptr);
  srv.Unload();
  BindServiceModule(kServiceModuleMinVersion);
  Load();
  ExpectDefaults("no module");

  // The module is brought back first, so the missing simulator folder is the sole cause of the
  // defaults.
  ASSERT_TRUE(srv.Load());
  ASSERT_EQ(1, BindServiceModule(kServiceModuleMinVersion));
  avtest::DeleteExePathKey();
  Load();
  ExpectDefaults("no simulator folder");
}

TEST(EhsiSounds, VolumesFollowTheMasterScaleAndSpareTheFirstSound) {
  // Volumes are in DirectSound's hundredths of a decibel, where 0 is full volume. They are linear
  // in the scale: WAVE 26885 has -30 at 1.0 and -200 at 0.0, hence -115 at 0.5.
  const struct {
    double s;
    int32_t want[kEhsiSoundCount];
  } cases[] = {{1.0, {0, -1300, -1300, -1300, -1800, -30, -800}},
               {0.0, {0, -2300, -2300, -2300, -2800, -200, -200}},
               {0.5, {0, -1800, -1800, -1800, -2300, -115, -500}}};
  for (const auto& c : cases) {
    // The odd start value shows that a refused index leaves the output alone.
    int32_t v = 12345;
    EXPECT_EQ(0, EhsiSoundVolume(0, c.s, &v)) << "26880 keeps its default";
    EXPECT_EQ(12345, v);
    for (int i = 1; i < kEhsiSoundCount; ++i) {
      ASSERT_EQ(1, EhsiSoundVolume(i, c.s, &v));
      EXPECT_EQ(c.want[i], v) << "WAVE " << kEhsiSoundIds[i] << " s " << c.s;
    }
  }
  // The null output shows that an index out of range is refused before anything is written.
  EXPECT_EQ(0, EhsiSoundVolume(kEhsiSoundCount, 1.0, nullptr));
  EXPECT_EQ(0, EhsiSoundVolume(-1, 1.0, nullptr));
  // The hook on an unloaded set touches nothing (volumes on null nodes do nothing).
  EhsiSoundSetDefine();
  // These names are integer ids carried in a pointer, so the pointers themselves are compared and
  // must not be read as strings.
  EXPECT_EQ(MAKEINTRESOURCEA(26880), g_soundSet.entry[0].resourceName);
  EXPECT_EQ(MAKEINTRESOURCEA(26886), g_soundSet.entry[6].resourceName);
  ApplySoundVolumes();
}

// The hook as SoundSetOpen calls it, on the seven sounds loaded from this executable's WAVE
// resources: each gets its volume for the master scale in force, the first keeps full volume.
TEST(EhsiSounds, EachLoadedSoundGetsItsVolume) {
  // The window is created before the device is opened, as DirectSound ties its cooperative level
  // to a window.
  avtest::FakeHostMainWindow main;
  if (!SoundDeviceOpen(0)) GTEST_SKIP() << "no DirectSound device (display/ALSA)";
  EhsiSoundSetDefine();
  const struct {
    double percent;
    LONG want[kEhsiSoundCount];
  } cases[] = {{100.0, {0, -1300, -1300, -1300, -1800, -30, -800}},
               {50.0, {0, -1800, -1800, -1800, -2300, -115, -500}}};
  for (const auto& c : cases) {
    // The scale has to be set before the set is opened, because the volumes are applied during the
    // open.
    SetMasterVolume(c.percent);
    SoundSetOpen(0, GetModuleHandleA(nullptr));
    for (int i = 0; i < kEhsiSoundCount; ++i) {
      SoundNode* node = SoundEntryNode(i);
      ASSERT_NE(nullptr, node) << "WAVE " << kEhsiSoundIds[i] << " loaded";
      // DirectSound volumes are never above 0, so 1 cannot be mistaken for a value read back.
      LONG volume = 1;
      ASSERT_EQ(DS_OK, node->buffer->GetVolume(&volume));
      EXPECT_EQ(c.want[i], volume) << "WAVE " << kEhsiSoundIds[i] << " at " << c.percent << "%";
    }
    // Closing here makes the next round load the sounds again and run the hook with the new scale.
    SoundSetClose(0);
  }
  // Empties the sound set definition, so that later tests do not inherit these seven entries.
  SoundSetDefine(nullptr, 0);
}

}  // namespace

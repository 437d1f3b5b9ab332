/*
 * Builds aircraft records from small ini and cfg files on disk, then compares the records, the
 * rewritten aircraft.cfg and its backup with what went in. AddAircraft writes the input, Build
 * fills app.records from it, and Find picks a record by type name. Files have to be in place
 * before Build, since the records come from disk; an edit to a record reaches disk through
 * WriteAircraftCfg.
 */
#include <string>

#include "AircraftDatabase.h"
#include "FixtureFiles.h"
#include "ManagerTestFixture.h"

namespace {

// Has comments and a foreign section around the fltsim ones so the writer test can see them
// survive. The \r\n ends matter because the backup is compared with this text in full.
const char kCfg[] =
    "// The simulator's own comment\r\n"
    "[fltsim.0]\r\n"
    "title=Velmaro 64 Factory\r\n"
    "sim=cvt64\r\n"
    "texture=\r\n"
    "atc_id=N64VM\r\n"
    "ui_variation=Factory\r\n"
    "\r\n"
    "[fltsim.1]\r\n"
    "title=Velmaro 64 N1\r\n"
    "texture=N1\r\n"
    "atc_id=N1\r\n"
    "ui_variation=Red\r\n"
    "\r\n"
    "[General]\r\n"
    "atc_type=VELMARO\r\n"
    "; keep this\r\n";

class RecordsTest : public ManagerTest {
 protected:
  // textures is the number of slots to write, 0 to 2. A null cfg makes the aircraft's folder but
  // no aircraft.cfg in it.
  void AddAircraft(const char* typeName, const char* folder, const char* cfg, int textures) {
    TextureRegionStruct slots[2] = {MakeRegion("body.bmp", 0, 0, 0, 63, 31, 0),
                                    MakeRegion("inside.bmp", 1, 0, 0, 0, 0, 1)};
    ASSERT_TRUE(
        WriteTypeFile(ConfigDir() + typeName + ".ini", typeName, folder, slots, textures, nullptr));
    ASSERT_TRUE(MakeFolders(AircraftDir(folder)));
    if (cfg) {
      ASSERT_TRUE(WriteTextFile(AircraftDir(folder) + "\\aircraft.cfg", cfg));
    }
  }
  void Build() {
    AllocateRecords();
    BuildDatabase();
  }
  // The record whose type name is given (the listing order is the file system's).
  const AircraftRecord* Find(const char* typeName) const {
    for (int i = 0; i < app.recordCount; ++i)
      if (app.records[i].templateStrings[0] == typeName) return &app.records[i];
    return nullptr;
  }
};

}  // namespace

TEST_F(RecordsTest, ConfigHoldingOnlyPanelFilesListsNoAircraft) {
  ASSERT_TRUE(WriteTextFile(ConfigDir() + "Panel CVT64.ini", "[Panel.00]\r\nVLName=IFR\r\n"));
  Build();
  EXPECT_EQ(app.recordCount, 0);
}

// Five ini files give two records: NoCfg has no aircraft.cfg, other.ini has just a Template key,
// and the Panel file adds its two panels to CVT64. Bare stays although it has no textures.
TEST_F(RecordsTest, TypesWithoutTemplateOrAircraftCfgAreLeftOut) {
  AddAircraft("CVT64", "cvt64", kCfg, 2);
  AddAircraft("NoCfg", "nocfg", nullptr, 1);
  ASSERT_TRUE(WriteTextFile(ConfigDir() + "other.ini", "[Aircraft]\r\nTemplate=00\r\n"));
  ASSERT_TRUE(WriteTextFile(
      ConfigDir() + "Panel CVT64.ini",
      "[Panel.00]\r\nVLName=IFR\r\nPanelDirName=panel.ifr\r\nModelDirName=model.ifr\r\n"
      "[Panel.01]\r\nVLName=VFR\r\nPanelDirName=panel.vfr\r\n"));
  AddAircraft("Bare", "bare", kCfg, 0);
  Build();
  ASSERT_EQ(app.recordCount, 2);
  const AircraftRecord* cvt = Find("CVT64");
  ASSERT_NE(cvt, nullptr);
  EXPECT_EQ(cvt->templateStrings[1], "cvt64");
  EXPECT_EQ(cvt->textureCount, 2);
  EXPECT_EQ(cvt->textures[1].file, "inside.bmp");
  EXPECT_EQ(cvt->textures[0].right, 63);
  EXPECT_EQ(cvt->panelCount, 2);
  EXPECT_EQ(cvt->PanelDirName[1], "panel.vfr");
  EXPECT_EQ(cvt->fltsimCount, 2);
  EXPECT_EQ(cvt->variations[1].texture, "N1");
  EXPECT_EQ(cvt->variations[0].Title, "Velmaro 64 Factory");
  const AircraftRecord* bare = Find("Bare");
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->textureCount, 0);
  EXPECT_EQ(bare->panelCount, 0);
}

TEST_F(RecordsTest, BackupIsMadeOnceAndNeverRewritten) {
  AddAircraft("CVT64", "cvt64", kCfg, 1);
  const CString bak = AircraftDir("cvt64") + "\\aircraft.bak";
  Build();
  ASSERT_EQ(app.recordCount, 1);
  EXPECT_EQ(ReadText(bak), kCfg);
  app.records[0].variations[1].ui_variation = "Blue";
  ASSERT_TRUE(WriteAircraftCfg(0));
  // This Build reads Blue from the rewritten aircraft.cfg. A backup taken again at this point
  // would hold Blue as well, so equality with kCfg shows the first copy was kept.
  Build();
  EXPECT_EQ(app.records[0].variations[1].ui_variation, "Blue");
  EXPECT_EQ(ReadText(bak), kCfg);
}

TEST_F(RecordsTest, WriterChangesOnlyTheFltsimKeys) {
  AddAircraft("CVT64", "cvt64", kCfg, 1);
  Build();
  ASSERT_EQ(app.recordCount, 1);
  ASSERT_TRUE(WriteAircraftCfg(0));
  const std::string written = ReadText(AircraftDir("cvt64") + "\\aircraft.cfg");
  // rfind with position 0 can match at the start alone, so this is a prefix test.
  EXPECT_EQ(written.rfind(
                "// The simulator's own comment\r\n[fltsim.0]\r\ntitle=Velmaro 64 Factory\r\n", 0),
            0u);
  EXPECT_NE(written.find("\r\n[General]\r\natc_type=VELMARO\r\n; keep this\r\n"),
            std::string::npos);
  // Keys the simulator's file did not have are added to their own section.
  EXPECT_NE(written.find("ui_variation=Red\r\nsim=\r\nmodel=\r\n"), std::string::npos);
  // The system's reader sees what the manager wrote.
  char value[100];
  // The default is empty, so a section or key the system cannot find fails the comparison with N1.
  GetPrivateProfileStringA("fltsim.1", "atc_id", "", value, sizeof value,
                           AircraftDir("cvt64") + "\\aircraft.cfg");
  EXPECT_STREQ(value, "N1");
}

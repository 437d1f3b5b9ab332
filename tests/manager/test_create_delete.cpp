/*
 * Runs the creation, modification and deletion of aircraft variations on real folders and a real
 * aircraft.cfg, with message boxes recorded instead of shown. CreationTest writes one aircraft
 * with three variations, a paint template and its alpha map, and loads them into app.records;
 * DeletionTest adds two more variations. A test typically fills the entry after the last counted
 * one through Answer, calls CreateVariation or DeleteVariation, and compares the result code, the
 * recorded boxes, the folder listing and the file. Load reads the disk again, so it separates what
 * was saved from what merely stands in memory. Failure tests take the file and the listing
 * beforehand and expect both unchanged.
 */
#include <functional>
#include <cstring>
#include <memory>
#include <string>

#include "AircraftDatabase.h"
#include "CreatePlane.h"
#include "DeleteVariation.h"
#include "FixtureFiles.h"
#include "HiddenDevice.h"
#include "ManagerTestFixture.h"

namespace {

// Three variations: the aircraft's own textures (empty value), N1 and "n1 (2)".
const char kCfg[] =
    "[fltsim.0]\r\ntitle=Velmaro 64\r\nsim=cvt64\r\nmodel=\r\npanel=\r\nsound=\r\ntexture=\r\n"
    "atc_id=N64VM\r\nui_manufacturer=Corvale\r\nui_type=V64\r\nui_variation=Factory\r\n"
    "description=The factory paint\r\n\r\n"
    "[fltsim.1]\r\ntitle=Velmaro 64 N1\r\ntexture=N1\r\natc_id=N1\r\nui_variation=Red\r\n\r\n"
    "[fltsim.2]\r\ntitle=Velmaro 64 N1 (2)\r\ntexture=n1 "
    "(2)\r\natc_id=N1\r\nui_variation=Blue\r\n\r\n"
    "[General]\r\natc_type=VELMARO\r\n";

// Reads four bytes, lowest first, as bitmap headers store them: 40 00 00 00 in hex gives 64. The
// top byte is cast before the shift because a value from 0x80 up would overflow a signed int. The
// caller makes sure that at + 3 lies inside the vector.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

class CreationTest : public ManagerTest {
 protected:
  // One device serves the whole suite. If it cannot be created the pointer goes back to null,
  // which SetUp and the end-to-end test take as "no device". DeletionTest inherits this pair, so
  // its suite creates and deletes a device of its own.
  static void SetUpTestSuite() {
    device = new HiddenDevice;
    if (!device->Create()) {
      delete device;
      device = nullptr;
    }
  }
  static void TearDownTestSuite() {
    delete device;
    device = nullptr;
  }

  void SetUp() override {
    ManagerTest::SetUp();
    if (device) {
      app.previewD3D = device->D3D();
      app.previewDevice = device->Device();
    }
    aircraft = AircraftDir("cvt64");
    cfgPath = aircraft + "\\aircraft.cfg";
    ASSERT_TRUE(MakeFolders(aircraft + "\\texture"));
    // These body.bmp files hold just the variation's name as text. They make the folders non-empty
    // and are never read as bitmaps by the tests.
    for (const char* v : {"N1", "n1 (2)"}) {
      ASSERT_TRUE(MakeFolders(aircraft + "\\texture." + v));
      ASSERT_TRUE(WriteTextFile(aircraft + "\\texture." + v + "\\body.bmp", v));
    }
    ASSERT_TRUE(WriteTextFile(cfgPath, kCfg));
    // A 32 x 32 gradient in blue, green, red order; the largest value is 31 x 8 = 248, so it fits
    // a byte.
    ASSERT_TRUE(
        WriteBmp24(aircraft + "\\texture\\inside.bmp", 32, 32, [](int x, int r, uint8_t p[3]) {
          p[0] = static_cast<uint8_t>(x * 8);
          p[1] = static_cast<uint8_t>(r * 8);
          p[2] = 0x40;
        }));
    ASSERT_TRUE(WriteTextFile(aircraft + "\\texture\\glass.dat", "glass bytes"));
    // The first two are cut from the paint template by corners that are included, so 0 to 63 is 64
    // pixels wide. The last two come from the aircraft's own texture folder, which their closing 1
    // marks. The number after the name is 1 for files that are converted and 0 for glass.dat,
    // which is copied as it is.
    TextureRegionStruct slots[] = {
        MakeRegion("body.bmp", 1, 0, 0, 63, 31, 0),
        MakeRegion("wing.bmp", 1, 64, 0, 127, 31, 0),
        MakeRegion("inside.bmp", 1, 0, 0, 0, 0, 1),
        MakeRegion("glass.dat", 0, 0, 0, 0, 0, 1),
    };
    // Comes after aircraft.cfg has been written, because WriteTypes ends by loading the database
    // from it.
    WriteTypes(slots, 4);
    paintScheme = app.programFolder + "\\paint schemes\\red_blue.bmp";
    // The left half is blue and the right half red, so the border falls between the body and wing
    // regions.
    ASSERT_TRUE(WriteBmp24(paintScheme, 128, 32, [](int x, int, uint8_t p[3]) {
      p[0] = x < 64 ? 0xFF : 0;
      p[1] = 0;
      p[2] = x < 64 ? 0 : 0xFF;
    }));
    ASSERT_TRUE(WriteGreyBmp8(app.programFolder + "\\paint schemes\\red_blue_a.bmp", 128, 32,
                              [](int x, int) { return static_cast<uint8_t>(x * 2); }));
  }

  // Replaces the aircraft's list of texture files and reloads. Tests call it again with fewer or
  // broken regions to steer what a creation has to do.
  void WriteTypes(const TextureRegionStruct* slots, int n) {
    ASSERT_TRUE(WriteTypeFile(ConfigDir() + "CVT64.ini", "CVT64", "cvt64", slots, n, nullptr));
    Load();
  }
  // Drops unsaved changes in the records and reads the files afresh. The selection is set as well
  // because CreateVariation takes no aircraft index.
  void Load() {
    AllocateRecords();
    BuildDatabase();
    ASSERT_EQ(app.recordCount, 1);
    app.selectedAircraft = 0;
  }
  AircraftRecord& Record() { return app.records[0]; }
  // The wizard's answers in the next free entry.
  void Answer(const char* registration, const char* name) {
    // With three variations this is entry 3. The count is not raised, so the entry does not belong
    // to the aircraft until a creation succeeds. There must be a free entry left.
    FltsimEntry& e = Record().variations[Record().fltsimCount];
    e.atc_id = registration;
    e.ui_variation = name;
    app.paintSchemePath = paintScheme;
  }
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const RecordedBox& b : boxes) texts.push_back(b.text);
    return texts;
  }

  static HiddenDevice* device;
  CString aircraft, cfgPath, paintScheme;
};
HiddenDevice* CreationTest::device = nullptr;

}  // namespace

TEST_F(CreationTest, CreatesFolderTexturesAndSectionEndToEnd) {
  if (!device) GTEST_SKIP() << "no Direct3D device (needs a display)";
  // Two creations in a row with the same registration, one per format. The tests on f.preference
  // below rely on kTextureDxt3 being zero and kTexture32Bit not.
  const struct {
    int preference;
    uint32_t compression;
    int bitsPerPixel;
  } formats[] = {{kTextureDxt3, 0x33545844 /* "DXT3" */, 16}, {kTexture32Bit, 0, 32}};
  for (const auto& f : formats) {
    Load();
    app.texturePreference = f.preference;
    Answer("N1", "Red_Blue");
    // The first flag asks for a modification and the second for reuse of an existing texture; with
    // both false a new variation gets its own folder.
    EXPECT_EQ(CreateVariation(false, false, nullptr), CreateResult::kCreated);
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0].text);
    // N1 and "n1 (2)" are taken, compared without regard to case, so the first round gets (3) and
    // the second (4).
    const CString folder = aircraft + (f.preference ? "\\texture.N1 (4)" : "\\texture.N1 (3)");
    EXPECT_EQ(List(folder),
              (std::vector<std::string>{"body.bmp", "glass.dat", "inside.bmp", "wing.bmp"}));
    for (const char* converted : {"body.bmp", "wing.bmp", "inside.bmp"}) {
      std::vector<uint8_t> file = ReadFileBytes(folder + "\\" + converted);
      // 74 is the 54 bytes of bitmap headers plus a 20-byte block that begins with "FS70". The
      // size is asserted first because the lines below index into the file.
      ASSERT_GE(file.size(), 74u) << converted;
      // Offset 30 is the compression field of the bitmap header, 28 the bits per pixel, 18 the
      // width and 22 the height.
      EXPECT_EQ(U32(file, 30), f.compression) << converted;
      EXPECT_EQ(file[28], f.bitsPerPixel) << converted;
      EXPECT_EQ(0, std::memcmp(&file[54], "FS70", 4)) << converted;
      // One level, as cut from the template: its data is the whole rest of the file.
      const uint32_t levelBytes = U32(file, 18) * U32(file, 22) * (f.preference ? 4 : 1);
      // For the 64 x 32 body, DXT3 takes one byte per pixel: 2048 + 74 = 2122. At 32 bits it is
      // 8192 + 74 = 8266. An exact match rules out smaller levels behind the first.
      EXPECT_EQ(file.size(), 74u + levelBytes) << converted;
    }
    EXPECT_EQ(U32(ReadFileBytes(folder + "\\body.bmp"), 18), 64u);
    EXPECT_EQ(ReadText(folder + "\\glass.dat"), "glass bytes");
    EXPECT_TRUE(List(app.programFolder + "\\temp").empty());
  }
  Load();
  // The three original variations plus one from each round, counted from the file.
  ASSERT_EQ(Record().fltsimCount, 5);
  const FltsimEntry& e = Record().variations[3];
  // The title is that of fltsim.0 with the new folder suffix added. The fields the wizard does not
  // ask for, such as sim and description, are copied from fltsim.0 too.
  EXPECT_EQ(e.Title, "Velmaro 64 N1 (3)");
  EXPECT_EQ(e.texture, "N1 (3)");
  EXPECT_EQ(e.atc_id, "N1");
  EXPECT_EQ(e.ui_variation, "Red_Blue");
  EXPECT_EQ(e.sim, "cvt64");
  EXPECT_EQ(e.description, "The factory paint");
  EXPECT_EQ(Record().variations[4].texture, "N1 (4)");
  const std::string cfg = ReadText(cfgPath);
  EXPECT_NE(cfg.find("[General]\r\natc_type=VELMARO\r\n"), std::string::npos);
}

TEST_F(CreationTest, MissingAlphaMapIsToldOncePerCreation) {
  DeleteFileA(app.programFolder + "\\paint schemes\\red_blue_a.bmp");
  Answer("N7", "Plain");
  EXPECT_EQ(CreateVariation(false, false, nullptr), CreateResult::kCreated);
  // Counts this one sentence instead of the boxes, since without a device the conversions add
  // messages of their own. Two regions are cut from the template, yet the warning may come just
  // once.
  int told = 0;
  for (const std::string& t : BoxTexts())
    told += t == "There is no _a.bmp file. The aircraft will not have reflections.";
  EXPECT_EQ(told, 1);
}

TEST_F(CreationTest, FailedCutWritesNothingAndRemovesTheNewFolder) {
  // The template is 128 pixels wide, so its last column is 127. The body can be cut and the wing
  // cannot, which makes the failure come after work has begun.
  TextureRegionStruct slots[] = {
      MakeRegion("body.bmp", 1, 0, 0, 63, 31, 0),
      MakeRegion("wing.bmp", 1, 100, 0, 163, 31, 0)};  // past the right edge
  WriteTypes(slots, 2);
  const std::string before = ReadText(cfgPath);
  Answer("N9", "Broken");
  EXPECT_EQ(CreateVariation(false, false, nullptr), CreateResult::kTexturesFailed);
  ASSERT_FALSE(boxes.empty());  // without a device the first conversion reports too
  EXPECT_EQ(boxes.back().text, "Error at Are you sure this is a Template?: No description");
  EXPECT_EQ(ReadText(cfgPath), before);
  EXPECT_EQ(Record().fltsimCount, 3);
  // No "texture.N9" is left. The backup aircraft.bak is expected even though this creation did not
  // save the cfg.
  EXPECT_EQ(List(aircraft), (std::vector<std::string>{"aircraft.bak", "aircraft.cfg", "texture",
                                                      "texture.N1", "texture.n1 (2)"}));
  EXPECT_TRUE(List(app.programFolder + "\\temp").empty());
}

TEST_F(CreationTest, NameSkipsFoldersAlreadyOnDisk) {
  ASSERT_TRUE(MakeFolders(aircraft + "\\texture.N1 (3)"));  // left behind, named by no entry
  ASSERT_TRUE(WriteTextFile(aircraft + "\\texture.N1 (3)\\keep.txt", "someone's"));
  // With a single file to copy, the creation needs neither the template nor a device, so this test
  // runs anywhere.
  TextureRegionStruct copyOnly[] = {MakeRegion("glass.dat", 0, 0, 0, 0, 0, 1)};
  WriteTypes(copyOnly, 1);
  Answer("N1", "Fresh");
  EXPECT_EQ(CreateVariation(false, false, nullptr), CreateResult::kCreated);
  EXPECT_EQ(List(aircraft + "\\texture.N1 (3)"), (std::vector<std::string>{"keep.txt"}));
  // Number 3 is free among the entries but taken on disk, so the name moves on to 4 and the
  // stranger's file stays alone in its folder.
  EXPECT_EQ(List(aircraft + "\\texture.N1 (4)"), (std::vector<std::string>{"glass.dat"}));
  Load();
  EXPECT_EQ(Record().variations[3].texture, "N1 (4)");
}

TEST_F(CreationTest, ReusedTextureMakesNoFolder) {
  Answer("N1", "Same");
  EXPECT_EQ(CreateVariation(false, true, nullptr), CreateResult::kCreated);
  Load();
  // Reuse takes the folder value of the variation with that registration, while the title is still
  // numbered on to (3) so that it stays unique.
  EXPECT_EQ(Record().variations[3].texture, "N1");
  EXPECT_EQ(Record().variations[3].Title, "Velmaro 64 N1 (3)");
  EXPECT_EQ(List(aircraft).size(), 5u);  // cfg, bak and the three texture folders
}

TEST_F(CreationTest, RegistrationsThatAreNoFolderNameAreRefused) {
  const std::string before = ReadText(cfgPath);
  // The outer root is listed too, because a registration such as the first one below could create
  // a folder above the aircraft.
  const std::vector<std::string> rootBefore = List(root), aircraftBefore = List(aircraft);
  for (const char* bad : {"..\\..\\..\\evil", "a/b", "", "C:x", "..", "N1."}) {
    boxes.clear();
    Answer(bad, "Bad");
    EXPECT_EQ(CreateVariation(false, false, nullptr), CreateResult::kRefused) << bad;
    ASSERT_EQ(boxes.size(), 1u) << bad;
    // Searching backwards from position 0 can match at the start alone, so this checks how the
    // message begins.
    EXPECT_EQ(
        boxes[0].text.rfind(std::string("The registration \"") + bad + "\" cannot be used", 0), 0u)
        << boxes[0].text;
    EXPECT_EQ(Record().fltsimCount, 3);
  }
  EXPECT_EQ(ReadText(cfgPath), before);
  EXPECT_EQ(List(root), rootBefore);
  EXPECT_EQ(List(aircraft), aircraftBefore);
}

TEST_F(CreationTest, ModifyWritesTheEditedEntryOnly) {
  // A modification saves the records as they stand, so the edit is made in place and Answer is not
  // needed.
  Record().variations[1].ui_variation = "Crimson";
  EXPECT_EQ(CreateVariation(true, false, nullptr), CreateResult::kCreated);
  Load();
  EXPECT_EQ(Record().fltsimCount, 3);
  EXPECT_EQ(Record().variations[1].ui_variation, "Crimson");
}

TEST_F(CreationTest, FullAircraftRefusesANewVariation) {
  // The count is raised in memory alone; the file still has three sections.
  Record().fltsimCount = kMaxVariations;  // the wizard has no free entry left to fill
  EXPECT_EQ(CreateVariation(false, false, nullptr), CreateResult::kRefused);
  EXPECT_EQ(boxes.size(), 1u);
}

// Deletion ------------------------------------------------------------------------------------

namespace {

// Extends the aircraft to five variations, 0 to 4. The two new sections follow [General], so a
// deletion has to renumber sections on both sides of it and leave it intact.
class DeletionTest : public CreationTest {
 protected:
  void SetUp() override {
    CreationTest::SetUp();
    std::string cfg = kCfg;
    cfg += "[fltsim.3]\r\ntitle=Velmaro 64 N3\r\ntexture=N3\r\natc_id=N3\r\n\r\n";
    cfg += "[fltsim.4]\r\ntitle=Velmaro 64 N4\r\ntexture=N4\r\natc_id=N4\r\n";
    ASSERT_TRUE(WriteTextFile(cfgPath, cfg.c_str()));
    for (const char* v : {"N3", "N4"}) {
      ASSERT_TRUE(MakeFolders(aircraft + "\\texture." + v));
      ASSERT_TRUE(WriteTextFile(aircraft + "\\texture." + v + "\\body.bmp", v));
    }
    // The base SetUp has already loaded three variations; this second load picks up the longer
    // file.
    Load();
    ASSERT_EQ(Record().fltsimCount, 5);
  }
  // Saves the value as well as setting it, so the file and the record agree before a deletion
  // works on them.
  void SetTexture(int v, const char* value) {
    Record().variations[v].texture = value;
    ASSERT_TRUE(WriteAircraftCfg(0));
  }
};

}  // namespace

TEST_F(DeletionTest, DeletingShiftsTheLaterSectionsDownAndRemovesTheFolder) {
  // Entry 2 goes, fltsim.3 becomes 2 and fltsim.4 becomes 3, so no section 4 may remain.
  EXPECT_EQ(DeleteVariation(0, 2), DeleteResult::kDeleted);
  EXPECT_EQ(Record().fltsimCount, 4);  // the record follows the file at once
  EXPECT_EQ(Record().variations[2].Title, "Velmaro 64 N3");
  EXPECT_EQ(Record().variations[3].Title, "Velmaro 64 N4");
  const std::string cfg = ReadText(cfgPath);
  EXPECT_EQ(cfg.find("[fltsim.4]"), std::string::npos);
  EXPECT_NE(cfg.find("[General]\r\natc_type=VELMARO\r\n"), std::string::npos);
  EXPECT_EQ(List(aircraft), (std::vector<std::string>{"aircraft.bak", "aircraft.cfg", "texture",
                                                      "texture.N1", "texture.N3", "texture.N4"}));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(DeletionTest, TheFirstVariationAndOthersOutOfRangeAreNeverDeleted) {
  const std::string before = ReadText(cfgPath);
  // Valid choices are 1 to 4 here: 0 is the aircraft's base entry, and the others lie outside the
  // count. The call after the loop names an aircraft that does not exist.
  for (int v : {0, -1, 5, 49}) EXPECT_EQ(DeleteVariation(0, v), DeleteResult::kNothing) << v;
  EXPECT_EQ(DeleteVariation(1, 1), DeleteResult::kNothing);
  EXPECT_EQ(ReadText(cfgPath), before);
}

TEST_F(DeletionTest, FoldersStillNamedOrTheAircraftsOwnAreKept) {
  // The lower-case "n1" names the same folder as "N1" on Windows, so the comparison has to ignore
  // case.
  SetTexture(3, "n1");  // reuses fltsim.1's folder
  EXPECT_EQ(DeleteVariation(0, 1), DeleteResult::kFolderKept);
  EXPECT_EQ(List(aircraft + "\\texture.N1"), (std::vector<std::string>{"body.bmp"}));
  // After the first deletion, entry 1 is the former fltsim.2. An empty value stands for the plain
  // "texture" folder, which later variations depend on.
  SetTexture(1, "");  // now names the aircraft's own folder
  EXPECT_EQ(DeleteVariation(0, 1), DeleteResult::kFolderKept);
  EXPECT_EQ(List(aircraft + "\\texture"), (std::vector<std::string>{"glass.dat", "inside.bmp"}));
  EXPECT_EQ(Record().fltsimCount, 3);
}

TEST_F(DeletionTest, AFolderValueLeadingOutsideIsNeverFollowed) {
  ASSERT_TRUE(MakeFolders(root + "\\victim"));
  ASSERT_TRUE(WriteTextFile(root + "\\victim\\precious.txt", "x"));
  // Appended to "texture.", this value would climb from the aircraft's folder to the victim
  // folder. The section is still deleted; the folder step is what gets refused, with a message.
  SetTexture(2, "\\..\\..\\..\\..\\victim");
  EXPECT_EQ(DeleteVariation(0, 2), DeleteResult::kFolderKept);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("cannot be used as a folder name"), std::string::npos);
  EXPECT_EQ(List(root + "\\victim"), (std::vector<std::string>{"precious.txt"}));
  EXPECT_EQ(Record().fltsimCount, 4);
}

TEST_F(DeletionTest, AHalfWayDeleteStillRebuildsTheRecord) {
  RemoveTree(aircraft + "\\texture.n1 (2)");  // its folder cannot be listed
  // The cfg is rewritten before the folder is removed, so a failure at the folder leaves the file
  // with four sections. The record has to follow it, or the save below would bring the old five
  // back.
  EXPECT_EQ(DeleteVariation(0, 2), DeleteResult::kFolderFailed);
  ASSERT_EQ(Record().fltsimCount, 4);
  // A later edit writes what the file now holds, not the entries from before the shift.
  Record().variations[1].ui_variation = "Edited";
  ASSERT_TRUE(WriteAircraftCfg(0));
  Load();
  EXPECT_EQ(Record().fltsimCount, 4);
  EXPECT_EQ(Record().variations[2].Title, "Velmaro 64 N3");
  EXPECT_EQ(Record().variations[3].Title, "Velmaro 64 N4");
  EXPECT_EQ(Record().variations[1].ui_variation, "Edited");
}

// Failing disks and files the manager must not change -----------------------------------------

namespace {

// A disk that fills up: half of the block reaches the file, then the write fails as on a full
// disk.
BOOL WINAPI DiskFullHalfWay(HANDLE file, LPCVOID bytes, DWORD count, LPDWORD written,
                            LPOVERLAPPED overlapped) {
  WriteFile(file, bytes, count / 2, written, overlapped);
  // Set after WriteFile, which can change the last error itself. A block of 1000 bytes leaves 500
  // in the file, so the caller must cope with a partly written file.
  SetLastError(ERROR_DISK_FULL);
  return FALSE;
}

// Swaps in the failing writer for as long as the object lives. SetFileBlockWriter hands back the
// previous writer, and the destructor restores it even if an assertion leaves the scope early.
struct FullDisk {
  FullDisk() : old(SetFileBlockWriter(DiskFullHalfWay)) {}
  ~FullDisk() { SetFileBlockWriter(old); }
  FileBlockWriter old;
};

// Writes the byte order mark FF FE and then a zero byte after each character, so "[" becomes 5B
// 00. This is right for plain ASCII text, which is what the callers pass.
std::string Utf16(const std::string& text) {
  std::string out = "\xFF\xFE";
  for (char c : text) {
    out += c;
    out += '\0';
  }
  return out;
}

}  // namespace

TEST_F(DeletionTest, AFullDiskLeavesAircraftCfgByteForByte) {
  // Copying one file needs no conversion, so the creation steps reach the cfg write without other
  // messages and the count of one box below holds.
  TextureRegionStruct copyOnly[] = {MakeRegion("glass.dat", 0, 0, 0, 0, 0, 1)};
  WriteTypes(copyOnly, 1);
  const std::string before = ReadText(cfgPath);
  const std::vector<std::string> filesBefore = List(aircraft);
  // Each step performs one operation and tells whether it failed with the code expected for it.
  // They cover a plain save, a creation that has already made a folder, one that has not, and a
  // deletion.
  const struct {
    const char* what;
    std::function<bool()> fails;
  } steps[] = {
      {"modify",
       [&] {
         Record().variations[1].ui_variation = "Crimson";
         return CreateVariation(true, false, nullptr) == CreateResult::kWriteFailed;
       }},
      {"create with textures",
       [&] {
         Answer("N8", "Full");
         return CreateVariation(false, false, nullptr) == CreateResult::kWriteFailed;
       }},
      {"create on a reused texture",
       [&] {
         Answer("N1", "Full");
         return CreateVariation(false, true, nullptr) == CreateResult::kWriteFailed;
       }},
      {"delete", [&] { return DeleteVariation(0, 2) == DeleteResult::kCfgFailed; }},
  };
  for (const auto& step : steps) {
    // Discards what the previous step left in the records, so each step starts from the five
    // variations in the file.
    Load();
    boxes.clear();
    {
      // The inner block ends the failure before the checks, so reading and reloading run with the
      // normal writer.
      FullDisk full;
      EXPECT_TRUE(step.fails()) << step.what;
    }
    EXPECT_EQ(ReadText(cfgPath), before) << step.what;
    EXPECT_EQ(List(aircraft), filesBefore) << step.what << ": no new file stays behind";
    ASSERT_EQ(boxes.size(), 1u) << step.what;
    EXPECT_NE(boxes[0].text.find(": "), std::string::npos) << boxes[0].text;
    EXPECT_NE(boxes[0].text.find("It was left as it was."), std::string::npos) << boxes[0].text;
    // Two dots in a row would appear if a system error text kept its own full stop in front of the
    // one the message adds.
    EXPECT_EQ(boxes[0].text.find(".."), std::string::npos) << boxes[0].text;
    Load();
    EXPECT_EQ(Record().fltsimCount, 5) << step.what;
  }
  // The same steps on a disk with room succeed.
  Load();
  Answer("N8", "Room");
  EXPECT_EQ(CreateVariation(false, false, nullptr), CreateResult::kCreated);
}

TEST_F(CreationTest, AReplacementThatCannotTakeThePlaceKeepsTheOriginal) {
  const std::string before = ReadText(cfgPath);
  // Another program holds the file open (and does not let it be deleted or renamed).
  HANDLE held = CreateFileA(cfgPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  // The handle shares reading alone, so the new text can be prepared but cannot replace the file
  // while it is open.
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  Record().variations[1].ui_variation = "Crimson";
  CString why;
  EXPECT_FALSE(WriteAircraftCfg(0, &why));
  EXPECT_FALSE(why.IsEmpty());
  // Closed before the checks, so the open handle cannot hinder them or the clean-up of the folder
  // tree.
  CloseHandle(held);
  EXPECT_EQ(ReadText(cfgPath), before);
  // The listing would show a half-finished replacement file if one had been left beside the
  // original.
  EXPECT_EQ(List(aircraft), (std::vector<std::string>{"aircraft.bak", "aircraft.cfg", "texture",
                                                      "texture.N1", "texture.n1 (2)"}));
}

TEST_F(CreationTest, ANewVariationIsRefusedWithoutAFirstOneOrInUnicodeText) {
  // The second case has a section 1 without a section 0. All three files load with a count of 0,
  // so the message has to come from looking at the file itself.
  const struct {
    const char* what;
    std::string cfg;
    const char* told;
  } cases[] = {
      {"empty file", "", "has no [fltsim.0] section"},
      {"no fltsim.0", "[General]\r\natc_type=VELMARO\r\n[fltsim.1]\r\ntitle=Orphan\r\n",
       "has no [fltsim.0] section"},
      {"UTF-16", Utf16(kCfg), "Unicode (UTF-16)"},
  };
  for (const auto& c : cases) {
    // Written as bytes because the UTF-16 text is full of zero bytes, which would end a C string
    // early.
    ASSERT_TRUE(WriteFileBytes(cfgPath, std::vector<uint8_t>(c.cfg.begin(), c.cfg.end())));
    Load();
    const std::vector<std::string> filesBefore = List(aircraft);
    boxes.clear();
    Answer("N5", "Nowhere");
    EXPECT_EQ(CreateVariation(false, false, nullptr), CreateResult::kRefused) << c.what;
    ASSERT_EQ(boxes.size(), 1u) << c.what;
    EXPECT_NE(boxes[0].text.find(c.told), std::string::npos) << boxes[0].text;
    EXPECT_EQ(ReadText(cfgPath), c.cfg) << c.what;
    EXPECT_EQ(List(aircraft), filesBefore) << c.what;
    EXPECT_EQ(Record().fltsimCount, 0) << c.what;
  }
  // Nor is a Unicode file rewritten by a modification.
  boxes.clear();
  // Uses the file left by the last case, so the UTF-16 case has to stay at the end of the table. A
  // modification reports a failed write here, where a creation was refused.
  EXPECT_EQ(CreateVariation(true, false, nullptr), CreateResult::kWriteFailed);
  EXPECT_EQ(ReadText(cfgPath), Utf16(kCfg));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("Unicode (UTF-16)"), std::string::npos) << boxes[0].text;
}

TEST_F(CreationTest, UnchangedKeyLinesAndQuotedValuesSurviveEverySave) {
  // Holds the details a rewrite easily loses: blanks around the equals sign, doubled quotes and a
  // blank at the end of a value.
  const std::string cfg =
      "[fltsim.0]\r\ntitle = Velmaro 64\r\nsim=cvt64\r\ntexture=\r\natc_id=\"\"N64\"\"\r\n"
      "ui_variation=Factory\r\ndescription=A long text that ends in a blank \r\n\r\n"
      "[General]\r\natc_type=VELMARO\r\n";
  ASSERT_TRUE(WriteTextFile(cfgPath, cfg.c_str()));
  Load();
  EXPECT_EQ(CreateVariation(true, false, nullptr), CreateResult::kCreated);
  // The first save adds the keys the section lacked (empty); every line it had stays as it was.
  const std::string first = ReadText(cfgPath);
  const size_t added = first.find("model=\r\n");
  ASSERT_NE(added, std::string::npos);
  // The added keys start with model, so up to that point the saved text must equal the original
  // byte for byte.
  EXPECT_EQ(first.substr(0, added), cfg.substr(0, added));
  // The [General] section is 29 bytes long; 32 also covers the line ends in front of it.
  EXPECT_EQ(first.substr(first.size() - 32), cfg.substr(cfg.size() - 32));
  // Further loads and saves without an edit must change nothing. A save that lost one pair of
  // quotes or one blank each time would show here.
  for (int save = 0; save < 3; ++save) {
    Load();
    EXPECT_EQ(CreateVariation(true, false, nullptr), CreateResult::kCreated);
  }
  EXPECT_EQ(ReadText(cfgPath), first);
  Load();
  // Reading takes off one outer pair of quotes, so the doubled pair in the file leaves a single
  // pair in the value.
  EXPECT_EQ(Record().variations[0].atc_id, "\"N64\"");
  Record().variations[0].ui_variation = " Spaced ";
  EXPECT_EQ(CreateVariation(true, false, nullptr), CreateResult::kCreated);
  Load();
  EXPECT_EQ(Record().variations[0].ui_variation, " Spaced ");
  EXPECT_NE(ReadText(cfgPath).find("\r\ntitle = Velmaro 64\r\n"), std::string::npos);
}

TEST_F(CreationTest, ADamagedTemplateOrAlphaMapStopsTheCreationWithItsReason) {
  const CString schemes = app.programFolder + "\\paint schemes\\";
  const std::vector<uint8_t> goodTemplate = ReadFileBytes(paintScheme);
  const std::vector<uint8_t> goodAlpha = ReadFileBytes(schemes + "red_blue_a.bmp");
  const std::string before = ReadText(cfgPath);
  const std::vector<std::string> filesBefore = List(aircraft);
  // These helpers change a copy, so the good bytes remain for restoring. The template's pixels
  // take 128 x 32 x 3 = 12288 bytes, of which a third is lost; the alpha map has one byte per
  // pixel, so 4096 bytes are its whole picture.
  auto cutByAPage = [](std::vector<uint8_t> b) {
    b.resize(b.size() - 4096);
    return b;
  };
  auto taller = [](std::vector<uint8_t> b) {
    // The height is stored lowest byte first from offset 22, so 0 and 1 make 256.
    b[22] = 0;
    b[23] = 1;  // 256 rows in a file of 32
    return b;
  };
  auto rle = [](std::vector<uint8_t> b) {
    // In the compression field of a bitmap header, 1 stands for 8-bit run-length coding.
    b[30] = 1;
    return b;
  };
  const struct {
    const char* what;
    const char* file;
    std::vector<uint8_t> bytes;
    const char* told;
  } cases[] = {
      {"template cut by a page", "red_blue.bmp", cutByAPage(goodTemplate),
       "red_blue.bmp: The file is cut short"},
      {"template claiming more rows", "red_blue.bmp", taller(goodTemplate),
       "red_blue.bmp: The file is cut short"},
      {"empty template", "red_blue.bmp", {}, "red_blue.bmp: The file is cut short"},
      {"alpha map cut by a page", "red_blue_a.bmp", cutByAPage(goodAlpha),
       "red_blue_a.bmp: The file is cut short"},
      {"run-length alpha map", "red_blue_a.bmp", rle(goodAlpha),
       "red_blue_a.bmp: The bitmap's format is not supported"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(WriteFileBytes(schemes + c.file, c.bytes));
    Load();
    boxes.clear();
    Answer("N6", "Damaged");
    EXPECT_EQ(CreateVariation(false, false, nullptr), CreateResult::kTexturesFailed) << c.what;
    ASSERT_FALSE(boxes.empty()) << c.what;
    // The last box is checked because earlier ones may report a missing device, and just its
    // beginning because more text can follow the reason.
    EXPECT_EQ(boxes.back().text.rfind(
                  std::string("Error at Are you sure this is a Template?: ") + c.told, 0),
              0u)
        << boxes.back().text;
    EXPECT_EQ(ReadText(cfgPath), before) << c.what;
    EXPECT_EQ(List(aircraft), filesBefore) << c.what;
    EXPECT_TRUE(List(app.programFolder + "\\temp").empty()) << c.what;
    // Both files are restored after each case, so a case meets exactly one damaged file.
    ASSERT_TRUE(WriteFileBytes(paintScheme, goodTemplate));
    ASSERT_TRUE(WriteFileBytes(schemes + "red_blue_a.bmp", goodAlpha));
  }
  // A missing template says so too.
  DeleteFileA(paintScheme);
  Load();
  boxes.clear();
  Answer("N6", "Missing");
  EXPECT_EQ(CreateVariation(false, false, nullptr), CreateResult::kTexturesFailed);
  ASSERT_FALSE(boxes.empty());
  // What follows the file name is left open here; the test asks that the message names the file.
  EXPECT_EQ(boxes.back().text.rfind("Error at Are you sure this is a Template?: red_blue.bmp: ", 0),
            0u)
      << boxes.back().text;
}

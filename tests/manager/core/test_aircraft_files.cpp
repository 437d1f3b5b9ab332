/*
 * Checks how aircraft data is read from and written to INI-style text: structs encoded as hex with
 * a checksum, numbered panel and variation sections, and the item ids that stand for variations.
 * The helpers build the text in memory, an IniDocument takes it through SetText, and the functions
 * under test fill an AircraftRecord from it. Numbered entries are read from 0 upwards and end at
 * the first gap or empty name, so several tests place further entries behind that end to show that
 * they are not counted.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "AircraftFiles.h"
#include "ProfileStruct.h"
#include "VariationId.h"

namespace {

// Encodes the raw bytes of the value, so T has to be a plain struct whose layout in memory is the
// one the reader decodes into.
template <typename T>
std::string StructLine(const char* key, const T& value) {
  return std::string(key) + "=" + EncodeProfileStruct(&value, sizeof value) + "\r\n";
}

// The file name has to fit the struct's field together with its NUL, as strcpy does not check. The
// right edge follows from the left one: left = 64 gives right = 127, which the reading test
// compares. reserved1 is not zero, so losing it on the way would show.
TextureRegionStruct Region(const char* file, int left, int fromAircraft) {
  TextureRegionStruct r = {};
  std::strcpy(r.file, file);
  r.mode = 1;
  r.reserved1 = 5;
  r.left = left;
  r.top = 2;
  r.right = left + 63;
  r.bottom = 65;
  r.fromAircraft = fromAircraft;
  return r;
}

// atc_id repeats the number the section was made with, so a section can still be recognised after
// it has moved to another number. Text given as extra has to bring its own line ending.
std::string Fltsim(int k, const std::string& title, const std::string& extra = "") {
  return "[fltsim." + std::to_string(k) + "]\r\ntitle=" + title + "\r\natc_id=N" +
         std::to_string(k) + "\r\n" + extra + "\r\n";
}

}  // namespace

TEST(ProfileStruct, EncodingMatchesTheSystemsForm) {
  const unsigned char bytes[] = {0x01, 0xAB, 0xFF};
  EXPECT_EQ(EncodeProfileStruct(bytes, 3), "01ABFFAB");  // checksum (1 + 0xAB + 0xFF) & 0xFF
  unsigned char out[3] = {};
  EXPECT_TRUE(DecodeProfileStruct("01abffab", out, 3));
  EXPECT_EQ(0, std::memcmp(out, bytes, 3));
  unsigned char keep[3] = {9, 9, 9};
  // In order: a wrong checksum, no checksum, one byte too many, a character that is no hex digit,
  // and nothing at all. The 9 in keep[0] has to survive, so the decoder may not store the leading
  // 01 before it has found an error further on.
  for (const char* bad : {"01ABFFAC", "01ABFF", "01ABFFAB00", "01AGFFAB", ""})
    EXPECT_FALSE(DecodeProfileStruct(bad, keep, 3)) << bad;
  EXPECT_EQ(keep[0], 9);
}

TEST(AircraftTypeFile, ReadsTemplateTexturesAndInitPos) {
  AircraftTemplateStruct t = {};
  std::strcpy(t.typeName, "Velmaro 64");
  std::strcpy(t.folderName, "cvt64");
  std::memset(t.reserved8, 'r', sizeof t.reserved8);  // no NUL: stops at the field's end
  InitPosStruct pos = {90, 5, -1, 10, 0.5f, -0.25f};
  IniDocument file;
  file.SetText("[Aircraft]\r\n" + StructLine("Template", t) +
               StructLine("Texture00", Region("body.bmp", 0, 0)) +
               StructLine("Texture01", Region("wing.bmp", 64, 1)) +
               StructLine("Texture03", Region("after.bmp", 0, 0)) + StructLine("InitPos", pos));
  AircraftTemplateStruct read;
  ASSERT_TRUE(ReadTemplateStruct(file, &read));
  AircraftRecord record;
  CopyTemplateStrings(read, &record);
  EXPECT_EQ(record.templateStrings[0], "Velmaro 64");
  EXPECT_EQ(record.templateStrings[1], "cvt64");
  // The field is filled to its last byte, so the copy has to be bounded by the field's size: one
  // that looked for a NUL would run on into whatever follows.
  EXPECT_EQ(record.templateStrings[9].GetLength(), 300);

  EXPECT_EQ(ReadTextureSlots(file, record.textures), 2);  // stops at the missing Texture02
  EXPECT_EQ(record.textures[1].file, "wing.bmp");
  EXPECT_EQ(record.textures[1].left, 64);
  EXPECT_EQ(record.textures[1].right, 127);
  EXPECT_EQ(record.textures[1].reserved1, 5);
  EXPECT_EQ(record.textures[1].fromAircraft, 1);

  InitPosStruct readPos;
  ASSERT_TRUE(ReadInitPosStruct(file, &readPos));
  EXPECT_FLOAT_EQ(readPos.horizontalOffset, -0.25f);
}

TEST(AircraftTypeFile, UnreadableStructsAreRefused) {
  AircraftTemplateStruct t = {};
  std::string good = EncodeProfileStruct(&t, sizeof t);
  std::string badSum = good;
  // Swapping the last digit for a different one breaks the checksum whatever its value was, while
  // the length stays right.
  badSum.back() = badSum.back() == '0' ? '1' : '0';
  // Besides the wrong checksum, substr(2) drops one byte, so the length no longer fits the struct,
  // and the last value is empty.
  for (const std::string& value : {badSum, good.substr(2), std::string()}) {
    IniDocument file;
    file.SetText("[Aircraft]\r\nTemplate=" + value + "\r\nTexture00=" + value + "\r\n");
    EXPECT_FALSE(ReadTemplateStruct(file, &t));
    AircraftRecord record;
    EXPECT_EQ(ReadTextureSlots(file, record.textures), 0);
  }
}

TEST(PanelFile, ReadsUntilTheFirstSectionWithoutAName) {
  IniDocument panels;
  panels.SetText(
      "[Panel.00]\r\nVLName=IFR\r\nPanelDirName=panel.ifr\r\nModelDirName=model.ifr\r\n"
      "[Panel.01]\r\nVLName=VFR\r\nPanelDirName=panel.vfr\r\n"
      "[Panel.02]\r\nVLName=\r\nPanelDirName=panel.x\r\n"
      "[Panel.03]\r\nVLName=Never\r\n");
  AircraftRecord record;
  EXPECT_EQ(ReadPanelTypes(panels, &record), 2);
  EXPECT_EQ(record.panelCount, 2);
  EXPECT_EQ(record.ModelDirName[0], "model.ifr");
  // Panel.01 has no ModelDirName line; the missing key gives an empty string and does not end the
  // reading, as an empty VLName does.
  EXPECT_EQ(record.ModelDirName[1], "");
  IniDocument none;
  EXPECT_EQ(ReadPanelTypes(none, &record), 0);
}

TEST(AircraftCfg, VariationsEndAtTheFirstMissingOrEmptyTitle) {
  struct Case {
    const char* what;
    std::string text;
    int count;
  } cases[] = {
      {"gap", Fltsim(0, "A") + Fltsim(2, "C"), 1},
      {"empty title",
       Fltsim(0, "A") + Fltsim(1, "B") + Fltsim(2, "C") + Fltsim(3, "") + Fltsim(4, "E"), 3},
      {"no sections", "[General]\r\natc_type=X\r\n", 0},
  };
  for (const Case& c : cases) {
    IniDocument cfg;
    cfg.SetText(c.text);
    AircraftRecord record;
    // Slot 4 lies behind the end in each case, even where the text has a fltsim.4, so reading has
    // to clear the slots it does not fill. Otherwise data from an earlier aircraft would show
    // through.
    record.variations[4].Title = "stale";
    EXPECT_EQ(ReadVariations(cfg, &record), c.count) << c.what;
    EXPECT_EQ(record.fltsimCount, c.count) << c.what;
    EXPECT_TRUE(record.variations[4].Title.IsEmpty()) << c.what;
  }
}

TEST(AircraftCfg, AllNineteenKeysAreReadWholeAndWrittenBackInOrder) {
  const std::string longText(12000, 'd');
  IniDocument cfg;
  cfg.SetText("; header comment\r\n[fltsim.0]\r\nTITLE=First\r\ndescription=" + longText +
              "\r\nextra_key=stays\r\n\r\n[General]\r\natc_type=CVT\r\n");
  AircraftRecord record;
  ASSERT_EQ(ReadVariations(cfg, &record), 1);
  EXPECT_EQ(record.variations[0].description.GetLength(), 12000);
  FltsimEntry& e = record.variations[1];
  // The table pairs a key's name with a pointer to its member, so this loop fills the whole entry
  // with values such as "v_title" that name their own key. A key stored in the wrong member would
  // show up below.
  for (const FltsimKey& key : kFltsimKeys) e.*key.field = CString("v_") + key.name;
  // The second entry exists in memory alone. The count has to be raised for WriteVariations to
  // take it in and add a [fltsim.1] section.
  record.fltsimCount = 2;
  WriteVariations(cfg, record);

  IniDocument again;
  again.SetText(cfg.Text());
  EXPECT_EQ(again.Get("fltsim.0", "extra_key"), "stays");
  EXPECT_EQ(again.Get("General", "atc_type"), "CVT");
  EXPECT_EQ(again.Get("fltsim.0", "description"), longText);
  // rfind with position 0 tests whether the text starts this way: the comment and the spelling
  // TITLE are still there after the writing.
  EXPECT_EQ(cfg.Text().rfind("; header comment\r\n[fltsim.0]\r\nTITLE=First\r\n", 0), 0u);
  std::vector<std::string> lines;
  ASSERT_TRUE(again.GetSectionLines("fltsim.1", &lines));
  ASSERT_EQ(lines.size(), static_cast<size_t>(kFltsimKeyCount));
  for (int i = 0; i < kFltsimKeyCount; ++i)
    EXPECT_EQ(lines[i], std::string(kFltsimKeys[i].name) + "=v_" + kFltsimKeys[i].name);
}

TEST(AircraftCfg, DeletingShiftsTheFollowingSectionsDownWhole) {
  const std::string big = "description=" + std::string(15000, 'x') + "\r\n";
  IniDocument cfg;
  cfg.SetText(Fltsim(0, "A") + Fltsim(1, "B") + Fltsim(2, "C") + Fltsim(3, "D", big) +
              Fltsim(4, "E") + "[General]\r\nkeep=1\r\n");
  // The result is the number of sections moved: removing 2 moves D from 3 to 2 and E from 4 to 3,
  // which makes two. The old fltsim.4 then has to go, or E would be there twice.
  EXPECT_EQ(ShiftVariationsDown(cfg, 2), 2);
  AircraftRecord record;
  EXPECT_EQ(ReadVariations(cfg, &record), 4);
  EXPECT_EQ(record.variations[2].Title, "D");
  EXPECT_EQ(record.variations[2].atc_id, "N3");
  EXPECT_EQ(record.variations[2].description.GetLength(), 15000);
  EXPECT_EQ(record.variations[3].Title, "E");
  EXPECT_FALSE(cfg.HasSection("fltsim.4"));
  EXPECT_EQ(cfg.Get("General", "keep"), "1");

  EXPECT_EQ(ShiftVariationsDown(cfg, 3), 0);  // the last one: only removed
  EXPECT_EQ(ReadVariations(cfg, &record), 3);
  EXPECT_FALSE(cfg.HasSection("fltsim.3"));
}

// The expected values fit id = 100 * (aircraft + 1) * (variation + 1). So 600 for aircraft 1 is
// 100 * 2 * 3, variation 2, while 300 is variation 2 of aircraft 0 but no multiple of 200 and thus
// -1 for aircraft 1. An id has a meaning only together with its aircraft.
TEST(VariationIds, OnlyVariationHeadersOfTheAircraftDecode) {
  struct Case {
    int id, aircraft, variation;
  } cases[] = {{100, 0, 0},  {300, 0, 2}, {600, 1, 2}, {200, 1, 0},  {201, 0, -1},
               {300, 1, -1}, {1, 0, -1},  {0, 0, -1},  {-200, 0, -1}};
  for (const Case& c : cases) EXPECT_EQ(VariationFromItemId(c.id, c.aircraft), c.variation) << c.id;
}

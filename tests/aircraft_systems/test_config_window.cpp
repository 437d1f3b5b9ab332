// The configuration window: rows per page, defaults and apply only on the first two pages, the
// preflight items that need a stopped engine, what each page shows, and the GPS unit's and sound
// set's texts.
#include <gtest/gtest.h>

#include <string>

#include "portable/config_window.h"

using namespace config_window;

namespace {

// The option pointers aim at this object's own fields, so a copied Fixture would still read and
// write the original's values. Click leaves rpm at 0.0, a stopped engine, unless a test passes
// one.
struct Fixture {
  SINT32 vc = 0, glass = 0, cabin = 0, rpod = 0, noShow = 0, cold = 0;
  ModelOptions options{&vc, &glass, &cabin, &rpod, &noShow, &cold};
  ConfigWindowState s{};
  PreflightItems items{};
  RowResult Click(int row, double rpm = 0.0) { return ConfigRowClick(row, s, options, items, rpm); }
};

}  // namespace

// State carries over from click to click, so the order matters: row 2 sets glass to 1, row 8 puts
// it back to 0, and that 0 later shows that row 2 did nothing on page 1.
TEST(ConfigWindow, RowsActOnTheirPageOnly) {
  Fixture f;
  EXPECT_TRUE(f.Click(2).click);  // page 0: glass
  EXPECT_EQ(f.glass, 1);
  f.Click(8);  // page 0: row 8 toggles the glass option too
  EXPECT_EQ(f.glass, 0);
  f.Click(6);
  EXPECT_EQ(f.s.headphoneOption, 1.0);
  EXPECT_FALSE(f.Click(13).click);  // a GPS row on page 0: nothing
  EXPECT_EQ(f.s.gpssMode, 0.0);

  f.Click(30);  // page 1
  EXPECT_EQ(f.s.configPage, 1.0);
  f.Click(9);
  EXPECT_EQ(f.s.gnsBase, 1.0);
  f.Click(12);
  EXPECT_EQ(f.s.gnsQuality, 0.0);
  // A row's meaning depends on the page: row 23 picks quality 2 here but toggles the tie-downs on
  // page 2.
  f.Click(23);
  EXPECT_EQ(f.s.gnsQuality, 2.0);
  f.Click(15);
  EXPECT_EQ(f.s.gpssMode, 2.0);
  f.Click(17);
  EXPECT_EQ(f.s.autoGpsSwitch, 1.0);
  EXPECT_FALSE(f.Click(2).click);
  EXPECT_EQ(f.glass, 0);

  // Whatever the page: the window's own switches and the page tabs.
  f.Click(27);
  EXPECT_EQ(f.noShow, 1);
  f.Click(32);
  EXPECT_EQ(f.cold, 1);
  f.Click(28);
  EXPECT_EQ(f.s.configPage, 3.0);
  EXPECT_TRUE(f.Click(26).close);
}

TEST(ConfigWindow, ApplyAndDefaultsOnlyOnTheFirstTwoPages) {
  Fixture f;
  // Starts away from the default of 2, so a quality still at 0 proves the defaults row was ignored
  // on pages 2 and 3.
  f.s.gnsQuality = 0.0;
  for (double page : {2.0, 3.0}) {
    f.s.configPage = page;
    EXPECT_FALSE(f.Click(24).apply) << page;
    f.Click(25);
    EXPECT_EQ(f.s.gnsQuality, 0.0) << page;
  }
  f.s.configPage = 0.0;
  EXPECT_TRUE(f.Click(24).apply);
  f.s.configPage = 1.0;
  EXPECT_TRUE(f.Click(24).apply);
  f.Click(25);
  EXPECT_EQ(f.s.gnsBase, -1.0);
  EXPECT_EQ(f.s.gnsQuality, 2.0);
  EXPECT_EQ(f.s.autoApr, 1.0);
  EXPECT_EQ(f.s.efis, 1.0);
  EXPECT_EQ(f.s.headphoneOption, 0.0);
}

TEST(ConfigWindow, PilotAndTieDownSetOnlyWithTheEngineStopped) {
  Fixture f;
  f.s.configPage = 2.0;
  // A refused click reports false and leaves the item alone. 1500 counts as running and 50 as
  // stopped, so the engine need not be at exactly zero.
  EXPECT_FALSE(f.Click(20, 1500.0).click);  // running: stays clear
  EXPECT_EQ(f.items.pilot, 0);
  EXPECT_TRUE(f.Click(20, 50.0).click);
  EXPECT_EQ(f.items.pilot, 1);
  EXPECT_TRUE(f.Click(20, 1500.0).click);  // clearing is always allowed
  EXPECT_EQ(f.items.pilot, 0);
  f.Click(23, 0.0);
  EXPECT_EQ(f.items.tieDown, 1);
  f.Click(21);
  f.Click(19);
  EXPECT_EQ(f.items.fuelCaps, 1);
  EXPECT_EQ(f.items.pilotChange, 1);
}

TEST(ConfigWindow, EachPageShowsItsFacesChecksAndCursors) {
  Fixture f;
  f.glass = 1;
  f.cold = 1;
  // The view is a snapshot returned by value, so it is computed again after each change. shown is
  // indexed by element and cursor by row: 5 on rows the page accepts, -1 on the others.
  ConfigView v = ConfigPreUpdate(f.s, f.options, f.items);
  for (int e : {0, 1, 7, 37, 13, 12, 9, 34, 39, 38}) EXPECT_TRUE(v.shown[e]) << e;
  for (int e : {2, 3, 4, 8, 10, 11, 15, 16}) EXPECT_FALSE(v.shown[e]) << e;
  EXPECT_EQ(v.cursor[1], 5);
  EXPECT_EQ(v.cursor[13], -1);
  EXPECT_EQ(v.cursor[24], 5);

  f.s.configPage = 1.0;
  f.s.gnsBase = 0.0;
  f.s.gpssMode = 1.0;
  f.s.efis = 1.0;
  f.noShow = 1;
  v = ConfigPreUpdate(f.s, f.options, f.items);
  // Each choice lights one element of its group: base 0 gives 17 (-1 would give 16), quality 0
  // gives 19, and GPSS mode 1 gives 23 where mode 0 gives 24.
  for (int e : {6, 36, 15, 17, 19, 23, 27}) EXPECT_TRUE(v.shown[e]) << e;
  for (int e : {1, 34, 16, 24, 25}) EXPECT_FALSE(v.shown[e]) << e;
  EXPECT_EQ(v.cursor[1], -1);
  EXPECT_EQ(v.cursor[23], 5);

  f.s.configPage = 2.0;
  f.items.fuelSump = 1;
  v = ConfigPreUpdate(f.s, f.options, f.items);
  // Element 32 follows the fuel sump item just set, while 29 is shown because pilotChange is still
  // 0.
  for (int e : {5, 35, 28, 32, 29}) EXPECT_TRUE(v.shown[e]) << e;
  EXPECT_EQ(v.cursor[24], -1);
  EXPECT_EQ(v.cursor[19], 5);

  f.s.configPage = 3.0;
  v = ConfigPreUpdate(f.s, f.options, f.items);
  EXPECT_TRUE(v.shown[14]);
  EXPECT_EQ(v.cursor[25], -1);
  EXPECT_EQ(v.cursor[26], 5);
}

TEST(ConfigWindow, TextsReadAndWritten) {
  ConfigWindowState s{};
  ReadSoundSet(s, "noheadphone");
  EXPECT_EQ(s.headphoneOption, 1.0);
  ReadSoundSet(s, "headphone");  // the second file, read last, wins
  EXPECT_EQ(s.headphoneOption, 0.0);
  ReadSoundSet(s, "");  // no text: unchanged
  EXPECT_EQ(s.headphoneOption, 0.0);

  ReadGpssMode(s, "HDG");
  EXPECT_EQ(s.gpssMode, 2.0);
  ReadGpssMode(s, "Garmin");
  EXPECT_EQ(s.gpssMode, 0.0);
  // Set to 1 first, since a wrongly accepted "garmin" would give 0 and so be noticed.
  s.gpssMode = 1.0;
  ReadGpssMode(s, "garmin");  // another case: unchanged
  EXPECT_EQ(s.gpssMode, 1.0);
  ReadGnsQuality(s, "Med");
  EXPECT_EQ(s.gnsQuality, 1.0);
  ReadGnsBase(s, "-1");
  EXPECT_EQ(s.gnsBase, -1.0);
  ReadOnOff(s.efis, "On");
  EXPECT_EQ(s.efis, 1.0);
  ReadOnOff(s.efis, "on");
  EXPECT_EQ(s.efis, 1.0);

  // A fresh state keeps the values read above out of the written texts; base and efis are 0 again.
  s = ConfigWindowState{};
  s.gnsQuality = 2.0;
  s.autoApr = 1.0;
  s.gpssMode = 7.0;  // outside its list: that key is not written
  GnsKeyText keys[6];
  GnsKeyTexts(s, keys);
  EXPECT_STREQ(keys[0].key, "GnsBase");
  // The profile API drops this blank on reading, so the key comes back as "0".
  EXPECT_STREQ(keys[0].text, " 0");  // leading blank
  EXPECT_STREQ(keys[1].text, "High");
  EXPECT_FALSE(keys[2].write);
  EXPECT_STREQ(keys[3].key, "autoAPR");
  EXPECT_STREQ(keys[3].text, "On");
  EXPECT_STREQ(keys[5].text, "Off");
  // Option 0 picks the headphone set's source file and 1 the no-headphone one.
  EXPECT_STREQ(SoundSetSource(s), "real_sound.cfg");
  s.headphoneOption = 1.0;
  EXPECT_STREQ(SoundSetSource(s), "org_sound.cfg");
}

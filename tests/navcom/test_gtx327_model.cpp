// The GTX327's controls and display on a driven clock: code entry, VFR, modes and start-up,
// power loss, the pages, IDENT and the reply lamp through the link bytes.
#include <gtest/gtest.h>

#include <string>

#include "clock.h"
#include "gtx327_model.h"

namespace {

// Runs the transponder model on a clock that moves only when a test moves it, so start-up and lamp
// times can be checked to the millisecond. Press sends a key to the model and plays the host by
// feeding a sent squawk back into the inputs; Frame then advances the time and updates the state
// that the display checks read. A test therefore needs a Frame after a Press before it looks at
// the display. The clock value is shared by the whole file and SetUp resets it for the fixture's
// tests.
uint32_t g_now = 0;
uint32_t DrivenClock() { return g_now; }

class Gtx327 : public ::testing::Test {
 protected:
  void SetUp() override {
    g_now = 100000;
    // The driven clock goes in before the init, so that a time taken during the init comes from
    // the same clock as later ones.
    SetClockSource(DrivenClock);
    Gtx327Init(&s, false, kGtx327DefaultVfrCode);
    in = Gtx327Inputs{};
    in.power = 1.0;
    in.code = 0x4321;
    in.altitudeFeet = 35049.0;
    Frame(0);
  }
  // Gives up the driven clock, so tests that run later in the same program do not see a frozen
  // time.
  void TearDown() override { SetClockSource(nullptr); }
  void Frame(uint32_t ms, Gtx327LinkBytes* link = nullptr) {
    // Time moves before the update, so the update already sees the new moment.
    g_now += ms;
    Gtx327Update(&s, in, link);
  }
  // Runs a control; a squawk it sends reaches the host's token as the host would set it.
  Gtx327Requests Press(int code) {
    Gtx327Requests r = Gtx327Command(&s, code, in.hostSeconds);
    if (r.sendSquawk) {
      sent.push_back(r.squawkValue);
      in.code = r.squawkValue;
    }
    return r;
  }
  void SwitchOnRunning(int key) {
    Press(key);
    // One millisecond past the start-up time, so the unit is running and keys act normally.
    Frame(kGtx327StartupMs + 1);
    ASSERT_FALSE(s.starting);
  }
  // The length is given outright, so the page text needs no terminator.
  std::string Page() const { return std::string(s.pageText, kGtxPageChars); }

  TransponderState s;
  Gtx327Inputs in;
  std::vector<uint32_t> sent;
};

TEST_F(Gtx327, CodeEntryTable) {
  SwitchOnRunning(kGtxOnKey);
  struct Case {
    const char* name;
    std::vector<int> keys;
    std::vector<uint32_t> sent;
    int cursorAfter;
  };
  // Codes 11 to 18 are the digits 0 to 7, and 19 and 20 are 8 and 9, which a squawk cannot hold.
  // In the CLR row 2 and 3 are typed, the 3 is taken back, and 4, 5, 6 complete 0x2456. A cursor
  // of -1 means that no entry is open.
  const Case cases[] = {
      {"7000 sent", {18, 11, 11, 11}, {0x7000}, -1},
      {"0000 keeps the fourth digit open", {11, 11, 11, 11}, {}, 3},
      {"then a 1 gives 0001", {11, 11, 11, 11, 12}, {0x0001}, -1},
      {"8 and 9 only click", {19, 20}, {}, -1},
      {"CLR steps back a digit", {13, 14, kGtxClear, 15, 16, 17}, {0x2456}, -1},
      {"CLR back on the first digit, then out of the entry", {13, kGtxClear, kGtxClear}, {}, -1},
      {"CLR after one digit keeps the entry", {13, kGtxClear}, {}, 0},
      {"CRSR drops the entry", {13, 14, kGtxCursor}, {}, -1},
  };
  for (const Case& c : cases) {
    // Closes an entry that the case before left open, such as the one waiting on its fourth digit,
    // so that it cannot leak into this one.
    Press(kGtxCursor);
    in.code = 0x4321;
    Frame(16);
    sent.clear();
    for (int k : c.keys) Press(k);
    Frame(16);
    EXPECT_EQ(c.sent, sent) << c.name;
    EXPECT_EQ(c.cursorAfter, s.cursor) << c.name;
  }
}

TEST_F(Gtx327, EntryShowsTheTypedDigitsWithTheCursorHighlighted) {
  SwitchOnRunning(kGtxOnKey);
  Press(16);  // 5 into the first digit: 5321, cursor on the second
  Frame(16);
  EXPECT_EQ(5, Gtx327DigitImage(&s, 0));
  // The highlighted images follow the ten plain ones, so a 3 under the cursor is image 13.
  EXPECT_EQ(3 + 10, Gtx327DigitImage(&s, 1)) << "highlighted set at the cursor";
  EXPECT_EQ(1, Gtx327DigitImage(&s, 3));
}

TEST_F(Gtx327, VfrTogglesBetweenTheVfrCodeAndTheStoredOne) {
  SwitchOnRunning(kGtxOnKey);
  Press(kGtxVfr);
  // The model has to see 0x1200 come back from the host before the second press, which then
  // returns to the stored 0x4321.
  Frame(16);
  Press(kGtxVfr);
  const std::vector<uint32_t> expected = {0x1200, 0x4321};
  EXPECT_EQ(expected, sent);
}

TEST_F(Gtx327, ModesStartUpAndPowerLoss) {
  EXPECT_EQ(kGtxOff, s.mode);
  Gtx327LinkBytes link{};
  Press(kGtxAltKey);
  Frame(16, &link);
  EXPECT_TRUE(Gtx327StartupShown(&s));
  EXPECT_FALSE(Gtx327AltShown(&s));
  EXPECT_EQ(1, link.standby) << "standby while starting";
  // Together with the 16 ms before it, this passes the end of the start-up, and the mode chosen at
  // the beginning takes effect.
  Frame(kGtx327StartupMs, &link);
  EXPECT_FALSE(s.starting);
  EXPECT_TRUE(Gtx327AltShown(&s));
  EXPECT_EQ(0, link.standby);
  Press(kGtxStandbyKey);
  Frame(16, &link);
  EXPECT_EQ(kGtxStandby, s.mode);
  EXPECT_FALSE(s.starting) << "switching among the on modes needs no start-up";
  EXPECT_EQ(1, link.standby);

  in.power = 0.0;
  Frame(16);
  EXPECT_EQ(kGtxOff, s.mode);
  in.power = 1.0;
  Frame(16);
  EXPECT_EQ(kGtxOff, s.mode) << "power coming back does not switch the unit on";
  // -1 means no image, so the digits are blank while the unit is off.
  EXPECT_EQ(-1, Gtx327DigitImage(&s, 0));
}

TEST_F(Gtx327, AvionicsOnAtConnectStartsInOnWithTheStartUp) {
  Gtx327Init(&s, true, kGtx327DefaultVfrCode);
  Gtx327LinkBytes link{};
  Frame(16, &link);
  EXPECT_EQ(kGtxOn, s.mode);
  EXPECT_TRUE(Gtx327StartupShown(&s));
  EXPECT_EQ(1, link.standby);
  // 16 ms have already gone by, so this stops 84 ms short of the end and the link must still say
  // standby. The next 200 ms carry it over.
  Frame(kGtx327StartupMs - 100, &link);
  EXPECT_EQ(1, link.standby);
  Frame(200, &link);
  EXPECT_EQ(0, link.standby);
}

TEST_F(Gtx327, PressureAltitudePage) {
  struct Case {
    double feet;
    const char* text;
  };
  // The last three characters are hundreds of feet, so 35049 shows 350 and 50 shows 000. High
  // values stop at 630. A negative altitude puts '>' before its digits.
  const Case cases[] = {
      {35049.0, "=;<==350"}, {99999.0, "=;<==630"}, {50.0, "=;<==000"}, {-2000.0, "=;<=>010"}};
  for (const Case& c : cases) {
    in.altitudeFeet = c.feet;
    Frame(16);
    EXPECT_EQ(c.text, Page()) << c.feet;
  }
  EXPECT_EQ(-10, s.pressureAltitude) << "clamped to -1000 ft";
}

TEST_F(Gtx327, FlightTimerPage) {
  SwitchOnRunning(kGtxOnKey);
  Press(kGtxFunction);
  in.hostSeconds = 1000.0;
  Press(kGtxStartStop);
  // 3723.9 seconds are 1 hour, 2 minutes and 3 seconds, with the fraction cut. The timer follows
  // the host's seconds, not the driven clock.
  in.hostSeconds = 1000.0 + 3723.9;
  Frame(16);
  EXPECT_EQ("01:02:03", Page());
  Press(kGtxStartStop);
  in.hostSeconds += 500.0;
  Frame(16);
  EXPECT_EQ("01:02:03", Page()) << "stopped";
  Press(kGtxClear);
  Frame(16);
  EXPECT_EQ("00:00:00", Page());
  // 500 hours do not fit the two digits, so the page stops at its highest reading.
  s.timerAccumulated = 500.0 * 3600.0;
  Frame(16);
  EXPECT_EQ("99:59:59", Page()) << "two digits of hours";
}

TEST_F(Gtx327, IdentAndReplyLampRunTwoSeconds) {
  SwitchOnRunning(kGtxOnKey);
  Gtx327LinkBytes link{};
  EXPECT_EQ(1, Press(kGtxIdent).identToLink);
  link.reply = 1;
  Frame(16, &link);
  EXPECT_EQ(0, link.reply) << "the reply byte is cleared at once";
  EXPECT_TRUE(Gtx327ReplyLampShown(&s));
  EXPECT_TRUE(Gtx327IdentShown(&s));
  Frame(kGtx327ReplyMs + 1, &link);
  EXPECT_FALSE(Gtx327ReplyLampShown(&s));
  EXPECT_FALSE(Gtx327IdentShown(&s));
}

TEST_F(Gtx327, ControlsNeedTheUnitOn) {
  // The fixture leaves the unit off although power is present, so keys must send nothing and open
  // no entry.
  EXPECT_EQ(0, Press(kGtxIdent).identToLink);
  Press(12);
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(-1, s.cursor);
}

TEST(Gtx327Glyphs, CharactersMapToTheirImages) {
  EXPECT_EQ(0, Gtx327GlyphIndex('0'));
  EXPECT_EQ(10, Gtx327GlyphIndex(':'));
  EXPECT_EQ(13, Gtx327GlyphIndex('='));
  EXPECT_EQ(14, Gtx327GlyphIndex('>'));
  // Images follow the character's distance from '0', which makes ':' 10. A character outside that
  // range falls back to image 13.
  EXPECT_EQ(13, Gtx327GlyphIndex('\0')) << "never an image outside the set";
  TransponderState s;
  Gtx327Init(&s, false, 0x1289);
  EXPECT_EQ(kGtx327DefaultVfrCode, s.vfrCode) << "8 and 9 are no squawk digits";
}

}  // namespace

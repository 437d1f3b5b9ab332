// The KR87, the DMEs and the KT76 as models: knob wraps, transfer, timers, slant range and the
// windows' widths, code entry, the reply lamp across the minute and the flight level.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "gauge_host/host_tokens.h"
#include "radios/dme_model.h"
#include "radios/kr87_model.h"
#include "radios/kt76_model.h"

TEST(Kr87, StandbyKnobsWrapWithinTheBand) {
  // A result outside 100..999 is moved by 900, not by 1000: 105 - 10 = 95 becomes 995, 995 + 10 =
  // 1005 becomes 105, and 150 - 100 = 50 becomes 950. The lower digits therefore survive the wrap.
  struct Case {
    int from;
    Kr87Knob knob;
    int direction, to;
  } cases[] = {
      {105, Kr87Knob::kTens, -1, 995},     {995, Kr87Knob::kTens, +1, 105},
      {100, Kr87Knob::kUnits, -1, 999},    {999, Kr87Knob::kUnits, +1, 100},
      {150, Kr87Knob::kHundreds, -1, 950}, {950, Kr87Knob::kHundreds, +1, 150},
      {414, Kr87Knob::kHundreds, -1, 314}, {414, Kr87Knob::kUnits, +1, 415},
  };
  for (const Case& c : cases) {
    Kr87State s = kKr87Start;
    s.adfStandby = c.from;
    if (c.direction < 0)
      Kr87StandbyDown(&s, c.knob);
    else
      Kr87StandbyUp(&s, c.knob);
    EXPECT_EQ(s.adfStandby, c.to) << c.from << " " << static_cast<int>(c.knob);
  }
  Kr87State off = kKr87Start;
  off.adfPower = 0;
  Kr87StandbyUp(&off, Kr87Knob::kUnits);
  EXPECT_EQ(off.adfStandby, 414);  // knobs do nothing while off
}

TEST(Kr87, TransferSwapsTenthsAndFrequencies) {
  Kr87State s = kKr87Start;  // standby 0414.0
  RadioEventList out{};
  // The tenths sit in the low byte of their word, so 256 + 5 means .5. The host's tenths can only
  // be stepped here, and going from 5 round to 0 takes five steps up.
  Kr87Transfer(&s, 0x0350, 256 + 5, &out);  // active 0350.5
  ASSERT_EQ(out.count, 6);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(out.events[i].id, KeyEvent::KEY_ADF1_RADIO_TENTHS_INC);
  }
  EXPECT_EQ(out.events[5].id, KeyEvent::KEY_ADF_SET);
  // The standby is kept as the decimal number 414 but goes out as BCD, one digit to a nibble.
  EXPECT_EQ(out.events[5].value, 0x414u);
  Kr87Texts t;
  // The active text comes from the host's frequency passed in, so the new one is given here as if
  // the host had already taken the event.
  Kr87Text(s, 0x0414, 0, &t);
  EXPECT_STREQ(t.standby, "0350.5");
  EXPECT_STREQ(t.active, "0414.0");

  s.flightShown = 1;  // with a timer shown the button only returns to the frequencies
  RadioEventList none{};
  Kr87Transfer(&s, 0x0414, 0, &none);
  EXPECT_EQ(none.count, 0);
  EXPECT_EQ(s.flightShown, 0);
}

TEST(Kr87, PowerParksAt555AndRestores) {
  Kr87State s = kKr87Start;
  RadioEventList off{};
  // Switching off stores the active 0x0350 in the state before 0x555 is sent; the next click sends
  // the stored value back and clears it.
  Kr87PowerClick(&s, 0x0350, &off);
  ASSERT_EQ(off.count, 1);
  EXPECT_EQ(off.events[0].value, 0x555u);
  Kr87Texts t;
  // The active window is blank while off, although the host does have a frequency, 555.
  Kr87Text(s, 0x0555, 0, &t);
  EXPECT_STREQ(t.active, "");
  RadioEventList on{};
  Kr87PowerClick(&s, 0x0555, &on);
  ASSERT_EQ(on.count, 1);
  EXPECT_EQ(on.events[0].value, 0x350u);
  EXPECT_EQ(s.savedAdf, 0);
}

TEST(Kr87, TimersCountOnTheClockSecondAndShowBlinking) {
  Kr87State s = kKr87Start;
  Kr87TimerSelect(&s);  // flight timer shown
  Kr87TimerStartReset(&s);
  // The time is set after the start, so that a single count carries through all three fields:
  // 0:59:59 becomes 1:00:00.
  s.flightMinutes = 59;
  s.flightSeconds = 59;
  s.flightHours = 0;
  Kr87Step(&s, true, 7);
  EXPECT_EQ(s.flightHours, 1);
  EXPECT_EQ(s.flightMinutes, 0);
  Kr87Step(&s, true, 7);  // same second: no count
  EXPECT_EQ(s.flightSeconds, 0);
  Kr87Texts t;
  // Only hours and minutes are shown, with a leading space that fills the six places of a
  // frequency. The blink flag swaps the colon for a space, so the width stays the same.
  s.flightMinutes = 7;
  s.flightBlink = 0;
  Kr87Text(s, 0x414, 0, &t);
  EXPECT_STREQ(t.standby, " 01:07");
  EXPECT_STREQ(t.flt, "FLT");
  EXPECT_STREQ(t.frq, "FRQ");
  s.flightBlink = 1;
  Kr87Text(s, 0x414, 0, &t);
  EXPECT_STREQ(t.standby, " 01 07");

  Kr87Step(&s, false, 8);  // power lost: back to frequencies, stopped and cleared
  EXPECT_EQ(s.flightShown, 0);
  EXPECT_EQ(s.flightRunning, 0);
  EXPECT_EQ(s.flightHours, 0);
}

TEST(Dme, SlantRangeTakesTheAltitudeInNauticalMiles) {
  // 3 nm ground distance at 7408 m (4 nm) up: 5 nm slant.
  EXPECT_NEAR(DmeSlantRange(3.0, 7408.0), 5.0, 1e-9);
  // A negative distance means there is none and is passed through, so the altitude can't turn it
  // into a plausible range.
  EXPECT_EQ(DmeSlantRange(-1.0, 1000.0), -1.0);
  Kn62State s = kKn62Start;
  s.dmeSource = 1;
  // The first two pairs are distance and speed for NAV1 and NAV2. At 1852 m to the nautical mile,
  // 7408 m is 4 nm, and 3 and 4 give 5.
  Kn62Inputs in{{3.0, 120.0}, {8.0, 90.0}, 7408.0, 0.0, {1, 1}};
  Kn62Step(&s, in);
  EXPECT_NEAR(s.dmeDistance, 5.0, 1e-9);
  s.dmeSource = 2;  // NAV2: the host's distance as it is
  Kn62Step(&s, in);
  EXPECT_EQ(s.dmeDistance, 8.0);
  // Losing the selected radio's power replaces both readings with -1, the mark the formatters turn
  // into dashes.
  in.radioPowered[1] = 0;
  Kn62Step(&s, in);
  EXPECT_EQ(s.dmeDistance, -1.0);
  EXPECT_EQ(s.dmeSpeed, -1.0);
  // GPS mode doesn't need the NAV radio, which is still unpowered here. 18520 m is 10 nm as it
  // stands; a slant correction with 4 nm of height would have given about 10.8.
  s.dmeMode = 1.0;  // GPS
  in.gpsDistanceMetres = 18520.0;
  Kn62Step(&s, in);
  EXPECT_NEAR(s.dmeDistance, 10.0, 1e-9);

  Kdi572State k = kKdi572Start;
  in.radioPowered[0] = 1;
  Kdi572Step(&k, in);
  EXPECT_NEAR(k.kdiDistance, 5.0, 1e-9);
  k.kdiSelector = 0;  // off: still computes (DME2)
  in.radioPowered[1] = 1;
  Kdi572Step(&k, in);
  // Unlike the KN62, this unit corrects the second DME for height too: 8 nm out and 4 nm up is
  // about 8.94.
  EXPECT_NEAR(k.kdiDistance, std::sqrt(64.0 + 16.0), 1e-9);
}

TEST(Dme, WindowsKeepTheirWidths) {
  // Four places are the limit. 9.96 rounds to 10.0 and still fits, but 99.96 would round to 100.0,
  // five characters, so the decimal is dropped. Above that the reading stops at 999.
  struct Case {
    double nm;
    const char* text;
  } distances[] = {
      {4.2, "04.2"},  {9.96, "10.0"}, {12.34, "12.3"}, {99.96, "100"},
      {250.4, "250"}, {-1.0, "----"}, {5000.0, "999"},
  };
  for (const Case& c : distances) {
    char t[8];
    FormatDmeDistance(c.nm, t, sizeof t);
    EXPECT_STREQ(t, c.text) << c.nm;
    EXPECT_LE(std::string(t).size(), 4u);
  }
  // Minutes are distance / speed * 60: 10 nm at 120 kt is 5, and 1 nm at 5 kt is 12. Zero speed
  // gives 99 instead of a division by zero, and 300 nm at 100 kt, 180 minutes, is held to 99 as
  // well.
  struct Gs {
    double nm, kt;
    const char* text;
  } speeds[] = {
      {10.0, 120.0, "120   5"},  {10.0, 0.0, "000  99"}, {10.0, 1200.0, "999   0"},
      {10.0, 60.0, "060  10"},   {1.0, 5.0, "005  12"},  {10.0, -1.0, "---  --"},
      {-1.0, 120.0, "---  --"},   // no distance: dashes, not negative minutes
      {300.0, 100.0, "100  99"},  // minutes end at 99
  };
  for (const Gs& c : speeds) {
    char t[16];
    FormatDmeSpeedTime(c.nm, c.kt, t, sizeof t);
    EXPECT_STREQ(t, c.text) << c.nm << " " << c.kt;
  }
}

TEST(Kn62, TextsByMode) {
  // The mode click runs through three modes and back to the first: frequency, GPS identifier, then
  // speed and time. The one state is carried through, so each block depends on the clicks before
  // it.
  Kn62State s = kKn62Start;
  s.dmeDistance = 12.3;
  s.dmeSpeed = 120.0;
  Kn62Texts t;
  Kn62Text(s, 0x0850, 1, "KSEA", &t);
  EXPECT_STREQ(t.main, "108.50");
  EXPECT_STREQ(t.rmt, "RMT");
  EXPECT_STREQ(t.mhz, "MHZ");
  // An unpowered radio gives dashes, while the unit's own power, tested last, empties the windows.
  Kn62Text(s, 0x0850, 0, "KSEA", &t);
  EXPECT_STREQ(t.main, "------");
  Kn62ModeClick(&s);
  Kn62Text(s, 0x0850, 1, "KSEA", &t);
  EXPECT_STREQ(t.main, "KSEA");
  EXPECT_STREQ(t.mhz, "GPS");
  EXPECT_STREQ(t.rmt, "");
  Kn62ModeClick(&s);
  Kn62Text(s, 0x0850, 1, "KSEA", &t);
  EXPECT_STREQ(t.kt, "KT ");
  EXPECT_STREQ(t.min, "MIN");
  Kn62ModeClick(&s);
  EXPECT_EQ(s.dmeMode, 0.0);
  s.dmePower = 0;
  Kn62Text(s, 0x0850, 1, "KSEA", &t);
  EXPECT_STREQ(t.nm, "");
  EXPECT_STREQ(t.distance, "");
}

namespace {

// Everything but the clock second is held fixed, so a test can drive the transponder by time
// alone.
Kt76Inputs Powered(int second) { return {second, 1.0, 1.0, 1}; }

std::string Code(const Kt76State& s, unsigned host) {
  char t[8];
  Kt76CodeText(s, host, t, sizeof t);
  return t;
}

}  // namespace

TEST(Kt76, FourDigitsGoOutOnTheNextUpdateAndAFifthIsNotTaken) {
  Kt76State s = kKt76Start;
  // Four digits fill the entry, so the 5 is dropped and doesn't push out the first 7. The digits
  // wait in the state until the update sends them as BCD and empties the entry.
  for (int d : {7, 7, 0, 0, 5}) Kt76Digit(&s, d, 1.0);
  EXPECT_EQ(s.entryCount, 4.0);
  EXPECT_EQ(Code(s, 0x1200), "7700");
  Kt76Outputs out = Kt76Step(&s, Powered(0));
  ASSERT_EQ(out.events.count, 1);
  EXPECT_EQ(out.events.events[0].id, KeyEvent::KEY_XPNDR_SET);
  EXPECT_EQ(out.events.events[0].value, 0x7700u);
  EXPECT_EQ(s.entryCount, 0.0);

  // A partial entry is right-aligned and hides the host's code until it is sent or cleared.
  for (int d : {0, 7}) Kt76Digit(&s, d, 1.0);
  EXPECT_EQ(Code(s, 0x1200), "  07");
  s.xpdrMode = 0.0;  // OFF with digits typed in SBY: the host's code
  EXPECT_EQ(Code(s, 0x1200), "1200");
  s.xpdrMode = 1.0;
  // Clearing drops all the waiting digits, so the next update has nothing to send and the host's
  // code is back in the window.
  Kt76Digit(&s, 4, 1.0);
  Kt76Clear(&s, 1.0);
  EXPECT_EQ(Kt76Step(&s, Powered(0)).events.count, 0);
  EXPECT_EQ(Code(s, 0x4321), "4321");
  s.xpdrMode = 2.0;
  EXPECT_EQ(Code(s, 0x4321), "8888");
  Kt76Digit(&s, 1, 1.0);  // TST: the keypad does nothing
  EXPECT_EQ(s.entryCount, 0.0);
}

TEST(Kt76, ReplyLampCyclesOneOnSixOffAcrossTheMinute) {
  // The starts are chosen so that a cycle crosses 59 in different places: from 52 the lamp lights
  // at 52, 59 and 6; from 58 at 58, 5 and 12.
  for (int start : {0, 52, 58, 59}) {
    Kt76State s = kKt76Start;
    s.xpdrMode = 3.0;
    // The remembered second equals the first one passed in, so no second has elapsed and the cycle
    // starts at phase 0.
    s.xpdrSecond = start;
    std::string seen;
    int second = start;
    for (int i = 0; i < 15; ++i) {
      Kt76Outputs out = Kt76Step(&s, Powered(second));
      seen += out.lampShown ? '#' : '.';
      second = (second + 1) % 60;
    }
    // Phase 0 lights it at once; then one second on, six off, through the wrap at 59.
    EXPECT_EQ(seen, "#......#......#") << start;
  }
}

TEST(Kt76, IdentLightsTheLampForSixSecondsInOnOrAlt) {
  Kt76State s = kKt76Start;
  s.xpdrMode = 4.0;
  s.xpdrSecond = 57;
  Kt76Step(&s, Powered(57));
  Kt76Ident(&s);
  EXPECT_EQ(s.identDeadline, 3);  // 57 + 6 past the minute
  // Seconds 58, 59, 0, 1 and 2 lie before the deadline of 3, which makes five lit updates. The
  // normal reply cycle may add more afterwards, hence a lower bound.
  int second = 58, lit = 0;
  for (int i = 0; i < 10; ++i, second = (second + 1) % 60)
    lit += Kt76Step(&s, Powered(second)).lampShown;
  EXPECT_EQ(s.identActive, 0);
  EXPECT_GE(lit, 5);
  s.xpdrMode = 1.0;
  Kt76Ident(&s);
  EXPECT_EQ(s.identActive, 0);  // SBY: no ident
}

TEST(Kt76, FlightLevelWindow) {
  // The level is in hundreds of feet with the fraction cut off: 173.736 m is 570 ft, 5.7, shown as
  // 005. Below zero the window reads 00-, test mode fills it with eights, OFF blanks it and NaN
  // shows 000.
  struct Case {
    double metres;
    double mode;
    const char* text;
  } cases[] = {
      {173.736, 4.0, "005"},  // 5.7
      {1682.5, 4.0, "055"},   // 55.2
      {3810.0, 4.0, "125"},  {-100.0, 4.0, "00-"}, {3810.0, 2.0, "888"},
      {3810.0, 0.0, ""},     {NAN, 4.0, "000"},
  };
  for (const Case& c : cases) {
    Kt76State s = kKt76Start;
    s.xpdrMode = c.mode;
    char t[8];
    Kt76FlightLevelText(s, c.metres, t, sizeof t);
    EXPECT_STREQ(t, c.text) << c.metres;
  }
}

// The stand-in host's portable parts: tooltip text, mouse rows, needle and icon rules, bitmap
// decoding and scenario parsing (built natively as well as for Windows).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "element_math.h"
#include "frame_timing.h"
#include "mouse_hit_test.h"
#include "raster.h"
#include "scenario.h"
#include "tooltip_format.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Arguments are numbered from 1, so %1 is the number 2.345 and %2 the string. The format after the
// number decides the text: !.1f! gives 2.3, !d! cuts to 2, and a bare %1 prints 2.345. %0 ends the
// text. A reference with no argument (%3), an unsupported type (!n!), an oversized width (!999d!)
// or a missing closing mark (%2!s) stays as written, while a lone % is dropped.
TEST(TooltipFormat, InsertsAndEscapes) {
  simhost::TooltipArg n;
  n.number = 2.345;
  simhost::TooltipArg s;
  // An argument counts as a string only with this flag set; the number above leaves it at its
  // default.
  s.has_string = true;
  s.string = "Left + Cross Feed";
  const std::vector<simhost::TooltipArg> args{n, s};
  const struct {
    const char* format;
    const char* text;
  } cases[] = {
      {"Left Fuel Selector (%2!s!%)", "Left Fuel Selector (Left + Cross Feed)"},
      {"%1!.1f! / %1!d! / %1 / 100%%", "2.3 / 2 / 2.345 / 100%"},
      {"%1!5.2f!|", " 2.35|"},
      {"cut%0 here", "cut"},
      {"%3!d! %1!n! %1!999d! %2!s", "%3!d! %1!n! %1!999d! %2!s"},
      {"end %", "end "},
  };
  for (const auto& c : cases) EXPECT_EQ(simhost::FormatTooltip(c.format, args), c.text) << c.format;
  EXPECT_EQ(simhost::FormatTooltip(nullptr, args), "");
}

TEST(Scenario, HashStartsACommentOnlyAtTheStartOfAWord) {
  std::vector<simhost::ScenarioLine> lines;
  std::string error;
  // Four lines go in and two come out: lines holding only a comment yield no entry. KX155#2, G#1
  // and 2#3 keep their hash because it sits inside a word, whereas #second starts one and cuts the
  // rest of the line.
  ASSERT_TRUE(simhost::ParseScenario(
      "click KX155#2 10 20 left #second copy\ntooltip G#1 1 2#3 # note\n#all\n  # too\n", &lines,
      &error));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_THAT(lines[0].words, ElementsAre("click", "KX155#2", "10", "20", "left"));
  // The stored text loses the comment and also the space in front of it.
  EXPECT_EQ(lines[0].text, "click KX155#2 10 20 left");
  EXPECT_THAT(lines[1].words, ElementsAre("tooltip", "G#1", "1", "2#3"));
}

TEST(Scenario, QuotedWordsTakeLineBreakQuoteAndBackslashEscapes) {
  std::vector<simhost::ScenarioLine> lines;
  std::string error;
  // After the C++ compiler has removed its own escapes, the parser still sees a backslash followed
  // by n and a backslash before each inner quote, so it is the parser that has to turn these into
  // a line break and plain quotes. The hash lies inside the quotes and therefore starts no
  // comment.
  ASSERT_TRUE(
      simhost::ParseScenario("expect tooltip G 1 2 \"Two\\nlines \\\"quoted\\\" # kept\"\n"
                             "simfolder \"C:\\sim\\FS9\" \"a\\\\b\" \"\\x\"\n",
                             &lines, &error))
      << error;
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].words.back(), "Two\nlines \"quoted\" # kept");
  // Other backslashes stay, so Windows paths need no doubling.
  EXPECT_THAT(lines[1].words, ElementsAre("simfolder", "C:\\sim\\FS9", "a\\b", "\\x"));
}

TEST(Scenario, SplitsWordsAndRejectsBrokenLines) {
  std::vector<simhost::ScenarioLine> lines;
  std::string error;
  // Carriage returns count as line ends and must not stick to the last word, or a.gau would not
  // compare equal.
  ASSERT_TRUE(simhost::ParseScenario(
      "# intro\r\nload a.gau  # c\r\n\r\nexpect tooltip G 1 2 \"A (B)\"\n", &lines, &error));
  ASSERT_EQ(lines.size(), 2u);
  // Numbers count source lines from 1, including comments and blanks, so the first kept line is
  // number 2. Error messages use the same count.
  EXPECT_EQ(lines[0].number, 2);
  EXPECT_THAT(lines[0].words, ElementsAre("load", "a.gau"));
  EXPECT_EQ(lines[0].text, "load a.gau");
  EXPECT_THAT(lines[1].words, ElementsAre("expect", "tooltip", "G", "1", "2", "A (B)"));
  // A quote left open fails the whole parse, even though the line before it is good.
  EXPECT_FALSE(simhost::ParseScenario("ok\nnamed \"x 1\n", &lines, &error));
  EXPECT_THAT(error, HasSubstr("line 2"));
  EXPECT_FALSE(simhost::ParseScenario("echo \"ends in \\\"\n", &lines, &error))
      << "an escaped quote does not close the word";
  EXPECT_THAT(error, HasSubstr("line 1"));
  long long v = 0;
  // A 0x prefix selects hexadecimal, but a leading zero does not select octal: 010 is 10, not 8.
  // The whole word has to be a number, so 12x is refused instead of being read as 12.
  EXPECT_TRUE(simhost::ParseInt("0x101A3", &v));
  EXPECT_EQ(v, 0x101A3);
  EXPECT_TRUE(simhost::ParseInt("010", &v));
  EXPECT_EQ(v, 10);
  EXPECT_FALSE(simhost::ParseInt("12x", &v));
}

// The table is walked in order, with parents adding up their offsets. The first child covers x and
// y 10 to 19. The inner parent starts at (10 + 20, 10 + 0), so child 2 covers x 30 to 39. After
// its end row the origin is (10, 10) again, which puts child 3 at (10, 30).
TEST(MouseRows, ChildBoxesAreRelativeToTheirParentsAndTooltipsEndWithTheirParent) {
  const MOUSERECT rows[] = {
      {MOUSE_RECT_PARENT, {10, 10, 0, 0}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr},
      {MOUSE_RECT_CHILD,
       {0, 0, 10, 10},
       CURSOR_HAND,
       0,
       int(MOUSE_LEFTSINGLE),
       1,
       nullptr,
       nullptr},
      {MOUSE_RECT_PARENT, {20, 0, 0, 0}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr},
      {MOUSE_RECT_USER, {0, 0, 0, 0}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr},
      {MOUSE_RECT_CHILD,
       {0, 0, 10, 10},
       CURSOR_HAND,
       0,
       int(MOUSE_RIGHTSINGLE),
       2,
       nullptr,
       nullptr},
      {MOUSE_RECT_END_PARENT, {}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr},
      {MOUSE_RECT_CHILD, {0, 20, 40, 5}, CURSOR_HAND, 0, int(MOUSE_WHEEL), 3, nullptr, nullptr},
      // Overlaps the one above: the first row in table order wins.
      {MOUSE_RECT_CHILD, {0, 20, 40, 5}, CURSOR_HAND, 0, int(MOUSE_WHEEL), 4, nullptr, nullptr},
      {MOUSE_RECT_END_PARENT, {}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr},
      {MOUSE_RECT_EOL, {}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr},
      {MOUSE_RECT_CHILD, {0, 0, 100, 100}, CURSOR_HAND, 0, -1, 5, nullptr, nullptr},  // past EOL
  };
  // Right and bottom edges are exclusive, so x = 40 misses child 2 while x = 30 hits it. Flags of
  // 0 match by position alone, which (30, 10) shows. The wheel-up click at (15, 32) hits a row
  // that asks for MOUSE_WHEEL, and it finds no tooltip because the inner parent that held one has
  // ended. At (90, 90) only the row past the end marker would match.
  const struct {
    int x, y;
    FLAGS32 flags;
    int event;  // 0: no hit
    bool tooltip;
  } cases[] = {
      {12, 12, MOUSE_LEFTSINGLE, 1, false},
      {5, 5, MOUSE_LEFTSINGLE, 0, false},
      {12, 12, MOUSE_RIGHTSINGLE, 0, false},
      {31, 15, MOUSE_RIGHTSINGLE, 2, true},
      {30, 10, 0, 2, true},
      {40, 10, MOUSE_RIGHTSINGLE, 0, false},
      {15, 32, MOUSE_WHEEL_UP, 3, false},
      {90, 90, MOUSE_LEFTSINGLE, 0, false},
  };
  for (const auto& c : cases) {
    simhost::MouseHit hit;
    const bool found = simhost::HitTest(rows, c.x, c.y, c.flags, &hit);
    // The child rows use events 1 to 5, which leaves 0 free to mean a miss.
    EXPECT_EQ(found ? hit.row->event_id : 0, c.event) << c.x << "," << c.y;
    if (found) {
      EXPECT_EQ(hit.tooltip != nullptr, c.tooltip) << c.x << "," << c.y;
    }
  }
  simhost::MouseHit hit;
  ASSERT_TRUE(simhost::HitTest(rows, 31, 15, MOUSE_RIGHTSINGLE, &hit));
  // The reported box is in gauge coordinates, with both parents' offsets added: 10 + 20 + 0 = 30
  // across and 10 + 0 + 0 = 10 down.
  EXPECT_EQ(hit.box.x, 30);
  EXPECT_EQ(hit.box.y, 10);
  EXPECT_FALSE(simhost::HitTest(nullptr, 0, 0, 0, &hit));
}

TEST(MouseRows, ATooltipRowWithoutChildRowsSpeaksForItsParentsArea) {
  static char whole[] = "whole gauge", inner[] = "inner area", knob[] = "knob";
  // The text travels in the function pointer field, hence the cast and the writable arrays. The
  // checks below compare row addresses, not texts.
  auto tip = [](char* text) {
    return MOUSERECT{MOUSE_RECT_USER,      {0, 0, 0, 0}, CURSOR_NONE, 0, 0, 0,
                     MOUSE_FUNCTION(text), nullptr};
  };
  auto parent = [](int x, int y, int w, int h) {
    return MOUSERECT{MOUSE_RECT_PARENT, {x, y, w, h}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr};
  };
  const MOUSERECT end{MOUSE_RECT_END_PARENT, {}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr};
  const MOUSERECT eol{MOUSE_RECT_EOL, {}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr};
  const MOUSERECT child{MOUSE_RECT_CHILD, {0, 0, 10, 10}, CURSOR_HAND, 0, -1, 7, nullptr, nullptr};

  // A list start of size 0 x 0 with only a tooltip: the whole gauge.
  const MOUSERECT only[] = {parent(0, 0, 0, 0), tip(whole), end, eol};
  // A 0 x 0 parent sets no bounds here, so even a far point gets the row.
  EXPECT_EQ(simhost::TooltipAt(only, 3, 4), &only[1]);
  EXPECT_EQ(simhost::TooltipAt(only, 500, 400), &only[1]);

  // An area parent inside the gauge: its own childless tooltip, only inside its box; a child
  // elsewhere keeps the tooltip that speaks for it.
  const MOUSERECT nested[] = {
      parent(0, 0, 100, 100), parent(50, 50, 20, 10), tip(inner), end, tip(knob), child, end, eol};
  // The inner box covers x 50 to 69 and y 50 to 59: (69, 59) is its last pixel, while (70, 59) and
  // (55, 65) fall just outside. At (20, 20) the point is in the outer parent but not in the knob's
  // 10 x 10 child, and the knob's tooltip does not spread to the parent.
  const struct {
    int x, y;
    const MOUSERECT* want;
  } cases[] = {{55, 55, &nested[2]}, {69, 59, &nested[2]}, {70, 59, nullptr},
               {5, 5, &nested[4]},   {20, 20, nullptr},    {55, 65, nullptr}};
  for (const auto& c : cases)
    EXPECT_EQ(simhost::TooltipAt(nested, c.x, c.y), c.want) << c.x << "," << c.y;

  // A tooltip row that speaks for a child is not its parent's: outside the child, none.
  const MOUSERECT spoken[] = {parent(0, 0, 100, 100), tip(knob), child, end, eol};
  EXPECT_EQ(simhost::TooltipAt(spoken, 5, 5), &spoken[1]);
  EXPECT_EQ(simhost::TooltipAt(spoken, 50, 50), nullptr);
  EXPECT_EQ(simhost::TooltipAt(nullptr, 0, 0), nullptr);
}

TEST(NeedleRules, CalibrationPointsGiveAnglesAndValuesInterpolate) {
  // A selector: left, up, right about (100, 100), as cvt64fuel's left handle.
  NONLINEARITY table[] = {{{0, 100}, 0, 0}, {{100, 0}, 1, 0}, {{200, 100}, 2, 0}};
  // Each point's angle is measured from the pivot with y growing downward: left is 180, up is -90
  // and right is 0. The degrees given in the table are overwritten.
  simhost::CalibrateNonlinearity(table, 3, PIXPOINT{100, 100});
  EXPECT_DOUBLE_EQ(table[0].degrees, 180);
  EXPECT_DOUBLE_EQ(table[1].degrees, -90);
  EXPECT_DOUBLE_EQ(table[2].degrees, 0);
  // Between points the needle takes the shorter way round. From 180 to -90 it goes up through 225
  // to 270, not back through 45. Values outside the table stay at the nearest end: -5 gives 180
  // and 9 gives 0.
  const struct {
    double value, degrees;
  } cases[] = {{-5, 180}, {0, 180}, {0.5, 225}, {1, 270}, {1.5, 315}, {2, 360}, {9, 0}};
  for (const auto& c : cases) {
    // Angles are compared modulo a full turn, so -90 passes for 270 and 0 for 360. Adding 720
    // keeps the left operand of fmod positive.
    const double d = simhost::NeedleDegrees(table, 3, c.value);
    EXPECT_NEAR(std::fmod(d - c.degrees + 720, 360), 0, 1e-9) << c.value << " -> " << d;
  }
  // Falling values (a right-hand selector: 2 left, 0 right) work the same way.
  NONLINEARITY falling[] = {{{0, 0}, 2, 180}, {{0, 0}, 0, 0}};
  // This table carries its degrees already and needs no calibration. Value 1 is halfway from 2 to
  // 0, so the angle is halfway from 180 to 0.
  EXPECT_NEAR(simhost::NeedleDegrees(falling, 2, 1), 90, 1e-9);
  // With no table the value itself is the angle.
  EXPECT_DOUBLE_EQ(simhost::NeedleDegrees(nullptr, 0, 42), 42);
}

// The last argument is the icon count, and an index outside 0 to count - 1 becomes -1. Fractions
// are cut, so 2.7 selects icon 2. In the range case (25 - 10) * 0.1 = 1.5, which selects icon 1.
TEST(IconRules, IndexFromSwitchType) {
  EXPECT_EQ(simhost::IconIndex(ICON_SWITCH_TYPE_SET_CUR_ICON, 2.7, 0, 0, 3), 2);
  EXPECT_EQ(simhost::IconIndex(ICON_SWITCH_TYPE_SET_CUR_ICON, 3, 0, 0, 3), -1);
  EXPECT_EQ(simhost::IconIndex(ICON_SWITCH_TYPE_SET_CUR_ICON, -1, 0, 0, 3), -1);
  EXPECT_EQ(simhost::IconIndex(ICON_SWITCH_TYPE_SET_CUR_USING_RANGE, 25, 0.1, 10, 3), 1);
  // NaN has to be caught before the conversion to int, which is undefined for it.
  EXPECT_EQ(simhost::IconIndex(ICON_SWITCH_TYPE_SET_CUR_ICON, std::nan(""), 0, 0, 3), -1);
}

// A packed DIB: header, palette, rows bottom-up padded to four bytes.
std::vector<uint8_t> Dib(int w, int h, int bpp, const std::vector<uint8_t>& palette,
                         const std::vector<uint8_t>& bits) {
  // The 40-byte info header starts zeroed, so compression stays 0, meaning plain uncompressed
  // pixels.
  std::vector<uint8_t> d(40, 0);
  // Header fields are little-endian, written byte by byte so that the result does not depend on
  // the host's byte order.
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) d[at + i] = uint8_t(v >> (8 * i));
  };
  put32(0, 40);
  put32(4, uint32_t(w));
  // A positive height marks the rows as bottom-up.
  put32(8, uint32_t(h));
  d[12] = 1;
  d[14] = uint8_t(bpp);
  // Palette entries take four bytes each, so 8 bytes declare 2 colours. For an 8-bit image a count
  // of 0 would mean a full 256-entry palette.
  put32(32, uint32_t(palette.size() / 4));
  d.insert(d.end(), palette.begin(), palette.end());
  // The pixel bytes go in as given; the caller supplies the row padding.
  d.insert(d.end(), bits.begin(), bits.end());
  return d;
}

TEST(Bitmaps, DecodesIndexedAndTrueColourAndRejectsTruncatedData) {
  // 8-bit, 2 x 2, bottom row first: palette 0 red, 1 blue.
  const auto indexed = Dib(2, 2, 8, {0, 0, 255, 0, 255, 0, 0, 0}, {0, 1, 0, 0, 1, 0, 0, 0});
  simhost::Raster r;
  std::string error;
  ASSERT_TRUE(simhost::DecodePackedDib(indexed.data(), indexed.size(), &r, &error)) << error;
  EXPECT_EQ(r.at(0, 1), 0xFF0000u);  // bottom row, left: red
  EXPECT_EQ(r.at(1, 1), 0x0000FFu);
  EXPECT_EQ(r.at(0, 0), 0x0000FFu);  // top row
  // 24-bit, 1 x 1: B, G, R plus padding.
  const auto rgb = Dib(1, 1, 24, {}, {0x30, 0x20, 0x10, 0});
  ASSERT_TRUE(simhost::DecodePackedDib(rgb.data(), rgb.size(), &r, &error)) << error;
  EXPECT_EQ(r.at(0, 0), 0x102030u);
  // The missing byte is only padding and the pixel itself is complete, yet the decoder insists on
  // whole padded rows.
  EXPECT_FALSE(simhost::DecodePackedDib(rgb.data(), rgb.size() - 1, &r, &error));
  // One byte short of the header, so not even the size fields may be relied on.
  EXPECT_FALSE(simhost::DecodePackedDib(indexed.data(), 39, &r, &error));
  auto huge = Dib(1, 1, 24, {}, {0, 0, 0, 0});
  // Bytes 4 to 7 hold the width, here 0x7FFFFFFF. A row size computed from it in 32 bits would
  // overflow, and the data could then appear long enough.
  huge[4] = 0xFF, huge[5] = 0xFF, huge[6] = 0xFF, huge[7] = 0x7F;  // absurd width
  EXPECT_FALSE(simhost::DecodePackedDib(huge.data(), huge.size(), &r, &error));
}

TEST(Bitmaps, RotatedBlitLandsThePivotAndKeepsBlackTransparent) {
  simhost::Raster dst(20, 20, 0x111111);
  simhost::Raster needle(8, 1, 0xFF0000);
  needle.set(0, 0, 0);  // black: not drawn
  // The centre of needle pixel 0 goes to the centre of pixel (10, 10). With y downward a quarter
  // turn sends the needle's right to down, so its pixel 4 lands on (10, 14). Pixel (14, 10), where
  // an unturned needle would lie, keeps the background.
  simhost::BlitRotated(dst, needle, 0.5, 0.5, 10.5, 10.5, 3.14159265358979323846 / 2);  // down
  EXPECT_EQ(dst.at(10, 10), 0x111111u);
  EXPECT_EQ(dst.at(10, 14), 0xFF0000u);
  EXPECT_EQ(dst.at(14, 10), 0x111111u);
  simhost::Raster big = simhost::Scaled(dst, 40, 40);
  // Doubling the size moves (10, 14) to (20, 28).
  EXPECT_EQ(big.at(20, 28), 0xFF0000u);
}

TEST(FrameTimingReport, PanelThenLibrariesThenGaugesCostliestFirst) {
  simhost::FrameTimes t;
  t.frames = 3000;
  t.frame_ms = 1.0;
  t.gauges = {
      {"cvt64sys.gau", "CLOCK", 0.01, 0.002, 0.004, 0},
      {"qvx_flightinst.gau", "KI256", 0.001, 0.12, 0.03, 0.2},
      {"cvt64sys.gau", "CLOCK#2", 0.01, 0.002, 0.004, 0},  // as dear as the first: keeps its place
      {"cvt64fuel.gau", "FUELSYS", 0, 0, 0.001, 0},
  };
  EXPECT_NEAR(t.gauge_ms(), 0.145, 1e-12);
  EXPECT_NEAR(t.platform_ms(), 0.2, 1e-12);
  // Host time is what remains of the frame: 1.0 - 0.145 - 0.2 = 0.655. It is not the sum of the
  // gauges' own host times, which is 0.039.
  EXPECT_NEAR(t.host_ms(), 0.655, 1e-12);
  EXPECT_THAT(
      simhost::FormatFrameTimes(t, 2),
      ElementsAre("time: 3000 frames, 4 gauges: gauge 0.1450 ms/frame (update 0.0210 + draw "
                  "0.1240), stand-in modules 0.2000 ms/frame, host 0.6550 ms/frame, frame "
                  "1.0000 ms",
                  "time library qvx_flightinst.gau: 0.1210 ms/frame (update 0.0010 + draw "
                  "0.1200), stand-in modules 0.2000 ms, 1 gauge",
                  "time library cvt64sys.gau: 0.0240 ms/frame (update 0.0200 + draw 0.0040), "
                  "stand-in modules 0.0000 ms, 2 gauges",
                  "time library cvt64fuel.gau: 0.0000 ms/frame (update 0.0000 + draw 0.0000), "
                  "stand-in modules 0.0000 ms, 1 gauge",
                  "time gauge qvx_flightinst.gau!KI256: 0.1210 ms/frame (update 0.0010 + draw "
                  "0.1200), stand-in modules 0.2000 ms, host 0.0300 ms",
                  "time gauge cvt64sys.gau!CLOCK: 0.0120 ms/frame (update 0.0100 + draw 0.0020), "
                  "stand-in modules 0.0000 ms, host 0.0040 ms"));
  // The second argument limits only the gauge lines; the summary and the three library lines
  // remain. No limit (-1) gives 1 + 3 + 4 = 8 lines, and 0 gives 4.
  EXPECT_EQ(simhost::FormatFrameTimes(t, -1).size(), 8u);
  EXPECT_EQ(simhost::FormatFrameTimes(t, 0).size(), 4u);
  // A run without frames still reports its summary line, with zeros.
  EXPECT_THAT(simhost::FormatFrameTimes(simhost::FrameTimes{}, -1),
              ElementsAre("time: 0 frames, 0 gauges: gauge 0.0000 ms/frame (update 0.0000 + draw "
                          "0.0000), stand-in modules 0.0000 ms/frame, host 0.0000 ms/frame, "
                          "frame 0.0000 ms"));
}

}  // namespace

// The stormscope's strike ring buffer (capacity, wrap, ageing), the cell-to-strike rule and the
// settings' colour and volume values: all portable.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ehsi_colour.h"
#include "strike_buffer.h"

namespace {

Strike At(uint32_t timeMs, int32_t tag = 0) { return Strike{tag, tag, tag, tag, timeMs}; }

class StrikeBufferTest : public ::testing::Test {
 protected:
  void SetUp() override { StrikeBufferReset(); }
};

TEST_F(StrikeBufferTest, HoldsAtMost1023AndWrapsAroundTheRing) {
  Strike out;
  EXPECT_EQ(0, StrikePeekOldest(&out));
  for (int i = 0; i < 1023; ++i) {
    ASSERT_EQ(1, StrikePush(At(100, i)));
  }
  EXPECT_EQ(1023, StrikeCount());
  EXPECT_EQ(0, StrikePush(At(100, 9999))) << "full: tail one slot ahead of head";
  EXPECT_EQ(1023, StrikeCount());

  // Age out 500, refill across the end of the ring: order and count stay right.
  for (int i = 0; i < 500; ++i) g_strikeBuffer.tail = (g_strikeBuffer.tail + 1) & 1023;
  for (int i = 0; i < 500; ++i) {
    ASSERT_EQ(1, StrikePush(At(200, 2000 + i)));
  }
  EXPECT_EQ(0, StrikePush(At(200)));
  EXPECT_EQ(1023, StrikeCount());
  EXPECT_LT(g_strikeBuffer.head, g_strikeBuffer.tail) << "head wrapped";
  ASSERT_EQ(1, StrikePeekOldest(&out));
  EXPECT_EQ(500, out.rawLat);

  g_strikeCountShown = 17;
  StrikesClear();
  EXPECT_EQ(0, StrikeCount());
  EXPECT_EQ(0, g_strikeCountShown);
  EXPECT_EQ(0, StrikePeekOldest(&out));
}

TEST_F(StrikeBufferTest, AgeingDropsOnlyStrikesOlderThanAMinute) {
  const struct {
    uint32_t now;
    int kept;  // of strikes at 1000, 2000, 3000 and 70000 (ahead of now)
  } cases[] = {{61000, 4}, {61001, 3}, {62500, 2}, {63001, 1}, {130000, 1}, {130001, 0}};
  for (const auto& c : cases) {
    StrikeBufferReset();
    for (uint32_t t : {1000u, 2000u, 3000u, 70000u}) StrikePush(At(t));
    StrikesAge(c.now);
    EXPECT_EQ(c.kept, StrikeCount()) << "now " << c.now;
  }
  // Across the 49-day wrap of the millisecond clock a young strike stays.
  StrikeBufferReset();
  StrikePush(At(0xFFFFF000u));
  StrikesAge(0x00001000u);
  EXPECT_EQ(1, StrikeCount());
  StrikesAge(0x00001000u + 60000u);
  EXPECT_EQ(0, StrikeCount());

  // A full buffer refuses strikes until old ones age out.
  StrikeBufferReset();
  for (int i = 0; i < 1023; ++i) StrikePush(At(1000));
  EXPECT_EQ(0, StrikePush(At(50000)));
  StrikesAge(61001);
  EXPECT_EQ(0, StrikeCount());
  EXPECT_EQ(1, StrikePush(At(61001)));
}

TEST(StrikeJitterTest, StaysWithinAbout0088Degrees) {
  EXPECT_EQ(-0x100000, StrikeJitter(0));
  EXPECT_EQ(0x1FFFC0 - 0x100000, StrikeJitter(0x7FFF));
  EXPECT_EQ(0, StrikeJitter(0x4000));
  EXPECT_EQ(-0x100000, StrikeJitter(0x8000)) << "bits above the mask are dropped";
}

// A cell at latitude 0 whose raw longitude is lonUnits; tests offset the latitude by the jitter.
WeatherCell CellAt(int32_t kind, int32_t level, float size, int64_t lonUnits) {
  WeatherCell c{};
  c.kind = kind;
  c.level = level;
  c.sizeA = size;
  c.sizeB = size;
  c.lat = 0;
  c.lon = -(lonUnits << 32);
  return c;
}

TEST(CellStrikeTest, NearFieldPullsStrikesInAndFarOnesStayRaw) {
  StrikePollState st{};
  StrikeReference(0.0, 0.0, &st);
  Strike s;
  // 10 nm due north: 1988411 units become 414252 (about 2.08 nm).
  WeatherCell north = CellAt(9, 8, 4000.0f, 0);
  ASSERT_EQ(1, CellStrike(north, &st, 1988411, 0, 1234, &s));
  EXPECT_EQ(1988411, s.rawLat);
  EXPECT_NEAR(414252, s.shownLat, 1);
  EXPECT_EQ(0, s.shownLon);
  EXPECT_EQ(1234u, s.timeMs);
  // South and west: the offsets keep their signs.
  ASSERT_EQ(1, CellStrike(north, &st, -1988411, -1988411, 0, &s));
  EXPECT_NEAR(-414252, s.shownLat, 1);
  EXPECT_NEAR(-414252, s.shownLon, 1);
  // 60 nm: shown = raw.
  ASSERT_EQ(1, CellStrike(north, &st, 11930465, 0, 0, &s));
  EXPECT_EQ(s.rawLat, s.shownLat);
  EXPECT_EQ(s.rawLon, s.shownLon);

  // The reference point: latitude north, longitude west positive (truncated).
  StrikeReference(-122.5, 47.25, &st);
  EXPECT_EQ(static_cast<int32_t>(47.25 * kStrikeUnitsPerDegree), st.refLat);
  EXPECT_EQ(static_cast<int32_t>(122.5 * kStrikeUnitsPerDegree), st.refLon);
  WeatherCell lon = CellAt(10, 0, 4000.0f, 5);
  ASSERT_EQ(1, CellStrike(lon, &st, 0, 0, 0, &s));
  EXPECT_EQ(5, s.rawLon) << "cell longitude x -2^-32";
}

TEST(CellStrikeTest, KindLevelSizeAndFlickerDecide) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    int32_t kind, level;
    uint8_t select;
    float sizeA, sizeB;
    int32_t flicker;
    int strike, activity;
  } cases[] = {
      {9, 6, 0, 0, 4000, 0, 1, 0},     // s = 0.333
      {9, 5, 0, 0, 9000, 0, 0, 0},     // level below 6
      {9, 0x16, 0, 0, 9000, 0, 1, 0},  // low 4 bits only
      {9, 8, 0, 9000, 2400, 0, 0, 0},  // size below 2500 (0x14 is the size)
      {9, 8, 0, 0, 2600, 0, 0, 0},     // s = 0.2167 <= 0.24
      {9, 8, 0, 0, 4000, 1, 0, 0},     // cos(1.36) x 0.333 = 0.07
      {9, 6, 0, 0, 40000, 1, 1, 0},    // cos(1.02) x 3.33 = 1.74
      {9, 8, 0, 0, nan, 0, 0, 0},        {10, 0, 1, 4000, 0, 0, 1, 9},  // selects 0x0C
      {10, 0, 0, 4000, 0, 0, 0, 9},   // 0x14 = 0: activity counts all the same
      {10, 0, 0, 0, -4000, 0, 1, 9},  // |size|
      {10, 0, 1, 4000, 0, 1, 0, 9},   // cos(5.04) x 0.333 = 0.107
      {7, 15, 1, 99999, 99999, 0, 0, 0},
  };
  for (const auto& c : cases) {
    StrikePollState st{};
    st.flicker = c.flicker;
    WeatherCell cell{};
    cell.kind = c.kind;
    cell.level = c.level;
    cell.sizeSelect = c.select;
    cell.sizeA = c.sizeA;
    cell.sizeB = c.sizeB;
    Strike s;
    double cosArg = c.kind == 9 ? (c.level & 15) * c.flicker * 0.17 : 8 * c.flicker * 0.63;
    EXPECT_EQ(c.strike, CellStrike(cell, &st, 0, 0, 0, &s))
        << "kind " << c.kind << " level " << c.level << " size " << c.sizeB << " cos arg "
        << cosArg;
    EXPECT_EQ(c.activity, st.activity) << "kind " << c.kind;
  }
}

TEST(CellStrikeTest, PollFinishSetsTheRateAndWrapsFlicker) {
  const struct {
    int activity, rate;
  } cases[] = {{0, 0}, {9, 1}, {16, 1}, {17, 1}, {34, 2}, {180, 10}};
  for (const auto& c : cases) {
    StrikePollState st{};
    st.flicker = 7;
    st.activity = c.activity;
    StrikePollFinish(&st);
    EXPECT_EQ(c.rate, g_strikeBuffer.rate) << c.activity;
    EXPECT_EQ(0, st.flicker);
  }
}

TEST(EhsiSettingValues, ColourListsAndVolumes) {
  const struct {
    const char* text;
    uint32_t value;
  } colours[] = {{"255,0,0", 0xFF0000},   {"255", 0x0000FF},         {"59,242,4", 0x3BF204},
                 {"1,2,3,4", 0x01020304}, {" 10 , 20,30", 0x0A141E}, {"x", 0},
                 {"1,,2", 0x010002}};
  for (const auto& c : colours) EXPECT_EQ(c.value, ParseColourList(c.text)) << c.text;

  EXPECT_EQ(-1300, ScaledVolume(1.0, -2300, -1300));
  EXPECT_EQ(-2300, ScaledVolume(0.0, -2300, -1300));
  EXPECT_EQ(-115, ScaledVolume(0.5, -200, -30));
  EXPECT_EQ(-500, ScaledVolume(0.5, -200, -800));
}

}  // namespace

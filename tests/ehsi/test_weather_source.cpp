// Binding the outside weather module (our stand-in WxCells.dll, loaded and freed by the test)
// and the five-second poll that turns its cells into strikes, on a driven clock.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "clock.h"
#include "weather_source.h"
#include "weather_testing.h"

namespace {

uint32_t g_now;
uint32_t TestClock() { return g_now; }

// Cell latitude for a strike at about `units` north (before jitter and low-bit clearing).
int64_t CellLat(double units) { return std::llround(units / 2.495321272613849e-08); }

class WeatherSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_now = 100000;
    SetClockSource(TestClock);
  }
  void TearDown() override {
    SetClockSource(nullptr);
    if (module) FreeLibrary(module);
  }
  void LoadModule() {
    char name[64], entry[64];
    WeatherModuleNames(name, entry);
    module = LoadLibraryA(name);
    ASSERT_NE(nullptr, module) << name;
    clear = Proc<WxTestClearFn>("WxTestClear");
    addCell = Proc<WxTestAddCellFn>("WxTestAddCell");
    setCount = Proc<WxTestSetCountFn>("WxTestSetCount");
    ASSERT_TRUE(clear && addCell && setCount);
    clear(1);
  }
  template <typename Fn>
  Fn Proc(const char* n) {
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, n)));
  }
  // Advances the clock by one poll period and polls at 0 N, 0 W.
  void PollNext() {
    g_now += kWeatherPollMs;
    WeatherPoll(0.0, 0.0);
  }
  HMODULE module = nullptr;
  WxTestClearFn clear = nullptr;
  WxTestAddCellFn addCell = nullptr;
  WxTestSetCountFn setCount = nullptr;
};

TEST_F(WeatherSourceTest, AbsentModuleIsNotInstalledAndNeverPolls) {
  char name[64], entry[64];
  WeatherModuleNames(name, entry);
  EXPECT_STREQ("WxCells.dll", name);
  EXPECT_STREQ("WxCellData", entry);
  ASSERT_EQ(nullptr, GetModuleHandleA(name)) << "the display never loads the module";
  StrikePush(Strike{});
  EXPECT_EQ(0, WeatherSourceBind());
  EXPECT_EQ(nullptr, GetModuleHandleA(name));
  EXPECT_EQ(0, StrikeCount()) << "binding resets the buffer";
  PollNext();
  EXPECT_EQ(0, StrikeCount());
}

TEST_F(WeatherSourceTest, PollSpreadsOneStrikePerQualifyingCellOverFiveSeconds) {
  LoadModule();
  addCell(9, 8, 0, 0, 4000, CellLat(1988411), 0, 0);     // 10 nm north: strike
  addCell(9, 3, 0, 0, 4000, 0, 0, 0);                    // level too low
  addCell(10, 0, 1, 6000, 0, CellLat(-30000000), 0, 0);  // far south: strike, activity 9
  addCell(4, 15, 0, 9999, 9999, 0, 0, 0);                // other kind
  ASSERT_EQ(1, WeatherSourceBind());

  WeatherPoll(0.0, 0.0);
  EXPECT_EQ(0, StrikeCount()) << "less than 5 s since the bind";
  PollNext();
  ASSERT_EQ(2, StrikeCount());
  Strike a = g_strikeBuffer.strikes[0], b = g_strikeBuffer.strikes[1];
  EXPECT_EQ(g_now, a.timeMs);
  EXPECT_EQ(g_now + 2 * 1250, b.timeMs) << "step 5000/4 per visited node";
  EXPECT_NEAR(1988411, a.rawLat, 0x100000 + 70000);
  EXPECT_LT(std::abs(a.shownLat), std::abs(a.rawLat)) << "near field pulled in";
  EXPECT_NEAR(-30000000, b.rawLat, 0x100000 + 70000);
  EXPECT_EQ(b.rawLat, b.shownLat) << "beyond 48 nm";
  EXPECT_EQ(1, g_strikeBuffer.rate) << "activity 9 / 17 rounds up to 1";
  EXPECT_EQ(1, g_weatherSource.poll.flicker);

  // The flicker cycle makes the same cells strike in some polls and not in others.
  int fewest = 2, most = 0;
  for (int i = 0; i < 7; ++i) {
    int before = StrikeCount();
    PollNext();
    fewest = std::min(fewest, StrikeCount() - before);
    most = std::max(most, StrikeCount() - before);
  }
  EXPECT_EQ(0, fewest);
  EXPECT_GE(most, 1);
  EXPECT_EQ(0, g_weatherSource.poll.flicker) << "runs 0 to 7";
}

TEST_F(WeatherSourceTest, StrikesAgeOutAndAFullBufferDropsNewOnes) {
  LoadModule();
  for (int i = 0; i < 1030; ++i) addCell(10, 0, 1, 6000, 0, 0, 0, 0);
  ASSERT_EQ(1, WeatherSourceBind());
  PollNext();
  EXPECT_EQ(1023, StrikeCount());
  EXPECT_EQ(1030 * 9 / 17, g_strikeBuffer.rate);
  uint32_t first = g_now;
  clear(1);
  addCell(10, 0, 1, 6000, 0, 0, 0, 0);
  while (g_now - first <= 60000) PollNext();
  // The first poll's strikes (times first .. first + 5 s) go as each passes a minute.
  EXPECT_LT(StrikeCount(), 1023);
  EXPECT_GT(StrikeCount(), 0);
  EXPECT_LT(StrikeCount(), 13) << "only the single cell's strikes of the last minute";
}

TEST_F(WeatherSourceTest, BrokenListsEndTheWalkSafely) {
  LoadModule();
  ASSERT_EQ(1, WeatherSourceBind());
  clear(0);  // no header
  PollNext();
  EXPECT_EQ(0, StrikeCount());
  EXPECT_EQ(0, g_weatherSource.poll.flicker) << "the poll ended before its last step";

  clear(1);
  addCell(10, 0, 1, 6000, 0, 0, 0, 0);
  setCount(0);  // a count of zero must not divide by zero
  PollNext();
  EXPECT_EQ(1, StrikeCount());

  clear(1);
  addCell(10, 0, 1, 6000, 0, 0, 0, 0);
  addCell(10, 0, 1, 6000, 0, 0, 0, 1);  // no cell data: the walk ends here
  addCell(10, 0, 1, 6000, 0, 0, 0, 0);
  ASSERT_EQ(1, WeatherSourceBind());  // flicker back to 0: a striking poll
  PollNext();
  EXPECT_EQ(1, StrikeCount());
}

}  // namespace

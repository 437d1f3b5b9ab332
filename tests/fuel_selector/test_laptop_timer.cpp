// The laptop-screen timer through its seam (the library's code linked into the test): the
// 2, 4 ... 16, 0 cycle, no timer without a main window, and the timer id that SetTimer gives
// is the one killed.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "fuel_selector_state.h"
#include "fuel_gauges.h"
#include "laptop_timer.h"
#include "gauge_host/panel_services.h"
#include "sim_host.h"

namespace {

struct TimerCall {
  bool set;  // SetTimer, else KillTimer
  HWND window;
  UINT_PTR id;
  UINT ms;
  TIMERPROC proc;
};

std::vector<TimerCall> g_calls;
HWND g_window = nullptr;  // what FindWindowA answers
UINT_PTR g_setTimerResult = 0;

HWND WINAPI FakeFindWindow(LPCSTR cls, LPCSTR title) {
  EXPECT_STREQ(cls, "FS98MAIN");
  EXPECT_EQ(title, nullptr);
  return g_window;
}
UINT_PTR WINAPI FakeSetTimer(HWND w, UINT_PTR id, UINT ms, TIMERPROC proc) {
  g_calls.push_back({true, w, id, ms, proc});
  return g_setTimerResult;
}
BOOL WINAPI FakeKillTimer(HWND w, UINT_PTR id) {
  g_calls.push_back({false, w, id, 0, nullptr});
  return TRUE;
}

class LaptopTimer : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = g_laptopTimerSystem;
    g_laptopTimerSystem = {FakeFindWindow, FakeSetTimer, FakeKillTimer};
    g_calls.clear();
    g_window = reinterpret_cast<HWND>(0x1234);
    g_setTimerResult = LAPTOP_TIMER_ID;
    g_fuelSelector = {};
    ImportTable.PANELSentry.fnptr = host_.Panels();  // this copy of the code talks to host_
  }
  void TearDown() override {
    ImportTable.PANELSentry.fnptr = nullptr;
    g_laptopTimerSystem = saved_;
  }
  static void Service(SINT32 code) { FuelsysGaugeCallback(&gauge_FUELSYS, code, 0); }

  simhost::Host host_;
  LaptopTimerSystem saved_;
};

TEST_F(LaptopTimer, StepsTwoToSixteenThenZero) {
  const int expected[] = {2, 4, 6, 8, 10, 12, 14, 16, 0, 2, 4};
  for (int value : expected) {
    LaptopScreenTimer(nullptr, WM_TIMER, LAPTOP_TIMER_ID, 0);
    EXPECT_EQ(host_.Named("laptop_screen"), value);
  }
  EXPECT_EQ(host_.NamedWrites("laptop_screen"), 11);
}

TEST_F(LaptopTimer, StartsOnceOnTheMainWindowAndKillsWhatItStarted) {
  g_setTimerResult = 0x77;  // what SetTimer hands back is the id to kill
  Service(PANEL_SERVICE_POST_INSTALL);
  Service(PANEL_SERVICE_POST_INSTALL);  // a second post-install: no second timer
  Service(PANEL_SERVICE_PRE_KILL);
  Service(PANEL_SERVICE_PRE_KILL);  // nothing left to kill
  ASSERT_EQ(g_calls.size(), 2u);
  EXPECT_TRUE(g_calls[0].set);
  EXPECT_EQ(g_calls[0].window, g_window);
  EXPECT_EQ(g_calls[0].id, LAPTOP_TIMER_ID);
  EXPECT_EQ(g_calls[0].ms, 5000u);
  EXPECT_EQ(g_calls[0].proc, &LaptopScreenTimer);
  EXPECT_FALSE(g_calls[1].set);
  EXPECT_EQ(g_calls[1].window, g_window);
  EXPECT_EQ(g_calls[1].id, 0x77u);
  // After pre-kill a new load may start it again.
  Service(PANEL_SERVICE_POST_INSTALL);
  EXPECT_EQ(g_calls.size(), 3u);
}

TEST_F(LaptopTimer, NoMainWindowNoTimerButTheSelectorsStillWork) {
  g_window = nullptr;
  host_.SetIntToken(307, 1);
  host_.SetIntToken(906, 0);
  host_.SetIntToken(308, 0);
  Service(PANEL_SERVICE_POST_INSTALL);
  Service(PANEL_SERVICE_POST_UPDATE);
  Service(PANEL_SERVICE_PRE_KILL);
  EXPECT_TRUE(g_calls.empty());
  EXPECT_EQ(host_.Named("T64_FUELSLCT_L"), 1);
  ASSERT_EQ(host_.KeyLog().size(), 2u);
  EXPECT_EQ(host_.KeyLog()[0].id, 65957u);
  EXPECT_EQ(host_.KeyLog()[1].id, 65887u);
}

TEST_F(LaptopTimer, AFailedStartIsRetriedAtTheNextPostInstall) {
  g_setTimerResult = 0;  // SetTimer failed: no timer to kill, and a later load may try again
  Service(PANEL_SERVICE_POST_INSTALL);
  Service(PANEL_SERVICE_PRE_KILL);
  g_setTimerResult = LAPTOP_TIMER_ID;
  Service(PANEL_SERVICE_POST_INSTALL);
  ASSERT_EQ(g_calls.size(), 2u);
  EXPECT_TRUE(g_calls[0].set);
  EXPECT_TRUE(g_calls[1].set);
}

}  // namespace

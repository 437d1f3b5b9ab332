// The gyro model on the host: token records, the shared block's heading, the host angle event
// and the KA51's calls, against a recording panel-services table on a driven clock.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "clock.h"
#include "flight_settings.h"
#include "gyro_host.h"
#include "gyro_slaving.h"
#include "gauge_host/panel_services.h"
#include "shared_systems_block.h"

// The macro supplies the ImportTable through which the gyro code reaches the host, and the fixture
// points its panels entry at a table of small recorders. Token reads are answered from g_tokens,
// key events collect in g_events, and time moves only when a test changes g_now.
// GyroSlavingConnect has to run first, since it binds the tokens and sets the start heading;
// updates and KA51 calls then work on the global g_gyroSlaving, which tests also set directly.
GAUGE_IMPORT_TABLE_DEFINITION

namespace {

uint32_t g_now = 0;
uint32_t DrivenClock() { return g_now; }

std::map<int, double> g_tokens;
std::set<int> g_initialised;
std::vector<std::pair<ID32, UINT32>> g_events;
double g_blockHeading = 0.0;

void FSAPI InitVar(PMODULE_VAR v) { g_initialised.insert(v->id); }
// A bound token without an entry in the map reads 0.0, because operator[] inserts a zero.
void FSAPI LookupVar(PMODULE_VAR v) {
  v->var_value.n = g_initialised.count(v->id) ? g_tokens[v->id] : -12345.0;  // unbound: garbage
}
ERR FSAPI KeyEvent(ID32 id, UINT32 value) {
  g_events.push_back({id, value});
  return 0;
}
FLOAT64 FSAPI BlockHeading() { return g_blockHeading; }

class GyroHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_now = 1000;
    SetClockSource(DrivenClock);
    panels.initialize_var = InitVar;
    panels.lookup_var = LookupVar;
    panels.trigger_key_event = KeyEvent;
    ImportTable.PANELSentry.fnptr = &panels;
    g_tokens = {{81, 100.0}, {336, 1.0}, {364, 1.0}};
    g_initialised.clear();
    g_events.clear();
    // Without drift, the card error changes only through what a test does.
    g_flightInstrumentOptions.driftRate = 0.0;
    block = SharedSystemsBlock{};
    block.getHeading = BlockHeading;
  }
  void TearDown() override {
    // The table is a member of the fixture, so the pointer must not outlive the test.
    ImportTable.PANELSentry.fnptr = nullptr;
    SetClockSource(nullptr);
  }
  PANELS panels = {};
  SharedSystemsBlock block;
};

TEST_F(GyroHostTest, ConnectBindsTheTokensAndStartsFromToken81) {
  GyroSlavingConnect();
  // Comparing whole sets makes an extra token fail as well as a missing one.
  EXPECT_EQ((std::set<int>{81, 336, 282, 364, 70, 85, 849, 850, 852}), g_initialised);
  // The start error is random, so only its range and its relation to the card heading can be
  // checked.
  const double e = g_gyroSlaving.cardError;
  EXPECT_GE(e, 0.0);
  EXPECT_LE(e, 33.0);
  EXPECT_DOUBLE_EQ(GyroWrap360(100.0 + e), g_gyroSlaving.cardHeading);
  EXPECT_FALSE(IsFreeMode());
}

// Unpowered, the error is card minus heading: it shows which heading the update used.
TEST_F(GyroHostTest, TheSharedBlocksHeadingStandsInForToken81) {
  // Without power the card stays frozen, so one card value serves all three updates.
  g_tokens[364] = 0.0;
  g_blockHeading = 150.0;
  GyroSlavingConnect();
  const double card = g_gyroSlaving.cardHeading;
  GyroSlavingUpdate(nullptr);
  EXPECT_NEAR(GyroWrap360(card - 100.0), g_gyroSlaving.cardError, 1e-9);
  GyroSlavingUpdate(&block);
  EXPECT_NEAR(GyroWrap360(card - 150.0), g_gyroSlaving.cardError, 1e-9);
  block.getHeading = nullptr;
  GyroSlavingUpdate(&block);
  EXPECT_NEAR(GyroWrap360(card - 100.0), g_gyroSlaving.cardError, 1e-9) << "no getter: token 81";
}

TEST_F(GyroHostTest, UpdateSendsTheHostAngleEventAndUsesTheOptionsDriftRate) {
  GyroSlavingConnect();
  // Free mode keeps slaving from removing the error set on the next line.
  g_gyroSlaving.freeMode = 1.0;
  g_gyroSlaving.cardError = -20.0;
  g_tokens[85] = 0.0;
  GyroSlavingUpdate(nullptr);
  ASSERT_EQ(1u, g_events.size());
  EXPECT_EQ(66046u, g_events[0].first);
  EXPECT_EQ(static_cast<UINT32>(-20), g_events[0].second) << "negative values as int32";

  g_events.clear();
  // 340 and -20 degrees are the same angle, so nothing needs sending.
  g_tokens[85] = 65536.0 * 340.0 / 360.0;  // in line with -20
  GyroSlavingUpdate(nullptr);
  EXPECT_TRUE(g_events.empty());

  // Over 10 s at 0.5 degrees per second the error moves by 5, from -20 to -15; token 70 reads 0
  // and counts as its minimum of 1 degree.
  g_flightInstrumentOptions.driftRate = 0.5;
  g_now += 10000;
  GyroSlavingUpdate(nullptr);
  EXPECT_NEAR(-15.0, g_gyroSlaving.cardError, 1e-9);
}

TEST_F(GyroHostTest, Ka51CallsReadTheGyroStateAndToken70) {
  GyroSlavingConnect();
  g_gyroSlaving.cardError = 2.0;
  SlewCompassCard(1.0);
  EXPECT_DOUBLE_EQ(2.0, g_gyroSlaving.cardError) << "slave mode";
  g_gyroSlaving.freeMode = 1.0;
  EXPECT_TRUE(IsFreeMode());
  SlewCompassCard(1.0);
  EXPECT_DOUBLE_EQ(3.0, g_gyroSlaving.cardError);
  g_tokens[282] = 1.0;
  SlewCompassCard(1.0);
  EXPECT_DOUBLE_EQ(3.0, g_gyroSlaving.cardError) << "gyro not running";
  g_tokens[282] = 0.0;
  g_tokens[364] = 0.0;
  SlewCompassCard(1.0);
  EXPECT_DOUBLE_EQ(3.0, g_gyroSlaving.cardError) << "unpowered";

  g_gyroSlaving.cardError = 1.0;
  // Token 70 contributes 0.3 and the card error of 1 degree another 0.2.
  g_tokens[70] = 4096.0 / 15.0 * 0.3;
  EXPECT_NEAR(0.5, SlavingMeter(), 1e-12);
}

}  // namespace

// The GMA340's selections, marker lamps and tones, lamp test, volume steps and the host events
// that keep the host's audio selections at the panel's, on a driven clock.
#include <gtest/gtest.h>

#include <vector>

#include "clock.h"
#include "gma340_model.h"

namespace {

// The time the model sees, in milliseconds. It moves only when a test changes it, so the edges
// below can be checked to the millisecond.
uint32_t g_now = 0;
uint32_t DrivenClock() { return g_now; }

using Ops = std::vector<std::pair<int, int>>;  // (entry, play)

// Copies only the first `count` entries, so that leftovers in the fixed array don't enter a
// comparison.
Ops ToVector(const Gma340ToneOps& t) {
  Ops v;
  for (int i = 0; i < t.count; ++i) v.emplace_back(t.ops[i].entry, t.ops[i].play);
  return v;
}

class Gma340 : public ::testing::Test {
 protected:
  void SetUp() override {
    g_now = 200000;
    // The driven clock goes in before Init, so that a time taken during Init would be on the same
    // scale as the later frames.
    SetClockSource(DrivenClock);
    Gma340Init(&s, 1.0);
    in = Gma340Inputs{};
    in.blockPresent = 1;
    in.avionicsPower = 1;
    // The host as the panel leaves it: COM1 transmitting, no other audio.
    in.audio.com1 = 1;
  }
  // The clock source is shared by the whole program, so it is taken out again for the tests that
  // follow.
  void TearDown() override { SetClockSource(nullptr); }
  // Advances the clock first and then updates, so the update sees the new time. The tone
  // operations of the last frame stay in `tones`.
  std::vector<uint32_t> Frame(uint32_t ms) {
    g_now += ms;
    const Gma340HostEvents e = Gma340Update(&s, in, &tones);
    return std::vector<uint32_t>(e.events, e.events + e.count);
  }
  AudioPanelState s;
  Gma340Inputs in;
  Gma340ToneOps tones;
};

TEST_F(Gma340, FirstUpdateBringsTheHostToThePanel) {
  // Three inputs differ from the settled host of SetUp, and three events come back, one for each
  // difference.
  in.audio.hostMarker = 1;
  in.audio.com1 = 0;  // the host transmits on COM2
  in.audio.dme = 1;
  const std::vector<uint32_t> expected = {0x103AD, 0x10134, 0x1039F};
  EXPECT_EQ(expected, Frame(16));
}

TEST_F(Gma340, SyncOrderCoversEverySelection) {
  // Seven selections differ between panel and host here, so seven events are due, and the vector
  // comparison fixes their order as well.
  s.com2Receive = 1;
  s.nav1Audio = s.nav2Audio = s.adfAudio = 1;
  s.com1Transmit = 0;
  s.com2Transmit = 1;
  in.audio.hostMarker = 1;
  in.audio.dme = 1;
  const std::vector<uint32_t> expected = {0x103AD, 0x10134, 0x10136, 0x10132,
                                          0x10133, 0x103A1, 0x103A0};
  EXPECT_EQ(expected, Frame(16));
}

TEST_F(Gma340, ReceiveOfTheTransmittingComCannotBeDropped) {
  Gma340CommandResult r = Gma340Command(&s, kGmaCom1, 0);
  EXPECT_EQ(0, r.click);
  EXPECT_EQ(1, s.com1Receive);
  // Moving the transmitter moves reception with it: COM2 receive goes on and COM1 receive goes off
  // in one command.
  r = Gma340Command(&s, kGmaCom2Tx, 0);
  EXPECT_EQ(1, r.click);
  EXPECT_EQ(1, s.com2Transmit);
  EXPECT_EQ(0, s.com1Transmit);
  EXPECT_EQ(1, s.com2Receive) << "COM2 receive comes with its transmitter";
  EXPECT_EQ(0, s.com1Receive);
  EXPECT_EQ(0, Gma340Command(&s, kGmaCom2Tx, 0).click) << "already transmitting on COM2";
}

TEST_F(Gma340, MarkerMuteLastsUntilTheMarkerStateReturnsToZero) {
  in.audio.marker = 1;
  Frame(16);
  // The other two tones are stopped before the wanted one plays, so two marker tones don't
  // overlap.
  EXPECT_EQ((Ops{{6, 0}, {4, 0}, {5, 1}}), ToVector(tones)) << "outer tone looped";
  // The last argument is the current marker state. With a marker present the button silences the
  // tone, and with 0 it toggles the marker audio selection.
  Gma340CommandResult r = Gma340Command(&s, kGmaMarker, 1);
  EXPECT_EQ((Ops{{6, 0}, {4, 0}, {5, 0}}), ToVector(r.tones));
  EXPECT_EQ(1, s.markerAudio) << "the MKR lamp stays lit";
  in.audio.marker = 2;
  Frame(16);
  EXPECT_TRUE(ToVector(tones).empty()) << "still muted over the middle marker";
  // One frame at 0 lifts the mute. Going straight from 1 to 2, as above, does not.
  in.audio.marker = 0;
  Frame(16);
  in.audio.marker = 3;
  Frame(16);
  EXPECT_EQ((Ops{{5, 0}, {6, 0}, {4, 1}}), ToVector(tones)) << "the next marker sounds again";
}

TEST_F(Gma340, MarkerAudioTogglesWithNoMarker) {
  Gma340Command(&s, kGmaMarker, 0);
  EXPECT_EQ(0, s.markerAudio);
  Gma340Command(&s, kGmaMarker, 0);
  EXPECT_EQ(1, s.markerAudio);
}

TEST_F(Gma340, MarkerLampCycles) {
  struct Case {
    int type;
    uint32_t offsetMs;
    bool lit;
  };
  // Several rows sit on both sides of an edge: type 1 goes on between 4 and 5 ms and off between
  // 379 and 380, and type 3 goes off between 82 and 83.
  const Case cases[] = {
      {1, 4, false},   {1, 5, true},   {1, 379, true},  {1, 380, false}, {1, 505, true},
      {2, 0, false},   {2, 1, true},   {2, 107, false}, {2, 211, true},  {2, 535, false},
      {2, 633, true},  {3, 82, true},  {3, 83, false},  {3, 200, true},  {3, 334, true},
      {3, 415, false}, {3, 501, true},
  };
  for (const Case& c : cases) {
    // A frame without a marker makes the next one a new marker, so its blinking starts at `start`
    // and not somewhere in the previous case's cycle.
    in.audio.marker = 0;
    Frame(16);
    in.audio.marker = c.type;
    Frame(16);
    const uint32_t start = g_now;
    // The clock moves without an update, as the lamp works out its phase from the clock when it is
    // read.
    g_now = start + c.offsetMs;
    EXPECT_EQ(c.lit ? 0.0 : -1.0, Gma340MarkerLamp(&s, c.type, c.type))
        << "type " << c.type << " at " << c.offsetMs;
    // Picks a different lamp from the marker's own: 1 gives 2, 2 gives 3 and 3 gives 1.
    EXPECT_EQ(-1.0, Gma340MarkerLamp(&s, c.type % 3 + 1, c.type)) << "other lamps dark";
  }
}

TEST_F(Gma340, LampTestLightsEverythingForASecondAfterTheLastPress) {
  Frame(16);
  EXPECT_EQ(-1.0, Gma340SelectionLamp(&s, s.dmeAudio));
  EXPECT_EQ(1, Gma340Command(&s, kGmaTest, 0).click);
  Frame(16);
  EXPECT_EQ(0.0, Gma340SelectionLamp(&s, s.dmeAudio));
  EXPECT_EQ(0.0, Gma340MarkerLamp(&s, 2, 0));
  g_now += 900;
  EXPECT_EQ(0, Gma340Command(&s, kGmaTest, 0).click) << "a repeat during the test is silent";
  // This is 1816 ms after the first press but 900 ms after the repeat, so the test still runs. The
  // next frame is 1100 ms after the repeat and ends it.
  Frame(900);
  EXPECT_EQ(0.0, s.testValue) << "restarted by the repeat";
  Frame(200);
  EXPECT_EQ(-1.0, s.testValue);

  in.avionicsPower = 0;
  Gma340Command(&s, kGmaTest, 0);
  Frame(16);
  EXPECT_EQ(-1.0, Gma340SelectionLamp(&s, 1)) << "selection lamps need power";
  EXPECT_EQ(0.0, Gma340MarkerLamp(&s, 1, 0)) << "marker lamps do not";
}

TEST(Gma340Volume, StepsAndMarkerVolumes) {
  Gma340VolumeStep st = Gma340Volume(kGmaVolumeDown, 0, 6);
  EXPECT_EQ(0x60000u, st.firstWord) << "down at 0 stays 0 and still sends";
  EXPECT_EQ(0x20000u, st.secondWord);
  EXPECT_EQ(0x20006u, st.thirdWord);
  // Volume 100 is the ceiling, so up leaves it there. The second word carries half the volume: 100
  // gives 50.
  st = Gma340Volume(kGmaVolumeUp, 100, 6);
  EXPECT_EQ(100u + 0x60000u, st.firstWord);
  EXPECT_EQ(50u + 0x20000u, st.secondWord);
  st = Gma340Volume(kGmaVolumeUp, 6, 6);
  EXPECT_EQ(7, st.markerVolume);
  // From 1 upwards the result is 30 * volume - 4000, so 6 gives -3820. Zero does not follow the
  // line and gives -10000.
  const int volumes[][2] = {{0, -10000}, {1, -3970}, {6, -3820}, {50, -2500}, {100, -1000}};
  for (const auto& v : volumes) EXPECT_EQ(v[1], Gma340MarkerVolume(v[0])) << v[0];
}

}  // namespace

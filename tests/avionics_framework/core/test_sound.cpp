// The WAVE-resource sound layer on Wine's DirectSound (tools/wine-run points ALSA at a null
// sink). The WAVE resources come from test_waves.rc, linked into this executable.
#include <dsound.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "sound.h"
#include "host_fixture.h"
#include "test_hooks.h"

namespace {

HMODULE Self() { return GetModuleHandleA(nullptr); }
// An integer resource id carried in a pointer, not text: it must not be read as a string, so the
// message in the load loop tests IS_INTRESOURCE before printing a name.
const char* const kPcm = MAKEINTRESOURCEA(1001);

// TearDown also runs after a skipped SetUp. It closes the set before the device, and then drops
// the name list, which is a local array of the test that defined it.
class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!SoundDeviceOpen(0)) GTEST_SKIP() << "no DirectSound device (display/ALSA)";
  }
  void TearDown() override {
    SoundSetClose(0);
    SoundDeviceClose();
    SoundSetDefine(nullptr, 0);
  }
  avtest::FakeHostMainWindow main;
};

TEST(MasterVolume, IsHeldWithinZeroAndOne) {
  // Percent is divided by 100 and held within the range: 150 gives 1, -5 gives 0. NaN fails every
  // ordered comparison, so a plain pair of limits could let it through; it must end as 0.
  const struct {
    double percent, scale;
  } cases[] = {{150, 1}, {-5, 0}, {50, 0.5},
               {100, 1}, {0, 0},  {std::numeric_limits<double>::quiet_NaN(), 0}};
  for (const auto& c : cases) {
    SetMasterVolume(c.percent);
    EXPECT_EQ(c.scale, MasterVolumeScale()) << c.percent;
  }
}

TEST_F(SoundTest, PcmAndExtensibleWavesLoadPlayLoopStopAndTakeVolume) {
  for (const char* name : {kPcm, "CLICK_EXT"}) {
    SoundNode* node = nullptr;
    ASSERT_EQ(1, SoundLoad(&node, name, Self())) << (IS_INTRESOURCE(name) ? "1001" : name);
    ASSERT_NE(nullptr, node);

    // DirectSound counts in hundredths of a decibel below full volume: -2000 is -20 dB and 0 is
    // full, so 1 is out of range.
    EXPECT_EQ(1, SoundSetVolume(node, -2000));
    LONG volume = 0;
    node->buffer->GetVolume(&volume);
    EXPECT_EQ(-2000, volume);
    EXPECT_EQ(0, SoundSetVolume(node, 1)) << "above full volume is refused";

    EXPECT_EQ(0, SoundIsPlaying(&node));
    EXPECT_EQ(1, SoundPlay(node, 1));
    EXPECT_EQ(1, SoundIsPlaying(&node));
    Sleep(60);  // several times the 8 ms sound
    EXPECT_EQ(1, SoundIsPlaying(&node)) << "a looping sound keeps playing";
    EXPECT_EQ(1, SoundStop(node));
    EXPECT_EQ(0, SoundIsPlaying(&node));
    // Starts at 1 so that the 0 below must come from the buffer.
    DWORD play = 1, write = 0;
    node->buffer->GetCurrentPosition(&play, &write);
    EXPECT_EQ(0u, play) << "stop rewinds";

    EXPECT_EQ(1, SoundPlay(node, 0));
    // Waits in 10 ms steps for about half a second at most, and stops as soon as the sound ends.
    for (int i = 0; i < 50 && SoundIsPlaying(&node); ++i) Sleep(10);
    EXPECT_EQ(0, SoundIsPlaying(&node)) << "a one-shot sound ends by itself";
    SoundNodeDestroy(&node);
    EXPECT_EQ(nullptr, node);
  }
}

TEST_F(SoundTest, BadRiffLeavesTheSoundUnloaded) {
  // The ABSURD_ and RIFF_ images (absurd_waves.rc) are refused by the wave player as well.
  for (const char* name : {"BAD_FORM", "BAD_EXTRA", "BAD_DATA", "BAD_HUGE", "NO_SUCH_WAVE",
                           "ABSURD_RATE", "ABSURD_CHANNELS", "ABSURD_ALIGN", "ABSURD_BYTE_RATE",
                           "RIFF_CUTS_DATA", "RIFF_CUTS_FORMAT", "RIFF_ENDS_BEFORE_DATA"}) {
    SoundNode* node = nullptr;
    EXPECT_EQ(0, SoundLoad(&node, name, Self())) << name;
    EXPECT_EQ(nullptr, node);
    // After a failed load the pointer is null, and each of these calls must take it and return 0.
    EXPECT_EQ(0, SoundPlay(node, 0));
    EXPECT_EQ(0, SoundStop(node));
    EXPECT_EQ(0, SoundSetVolume(node, 0));
    EXPECT_EQ(0, SoundIsPlaying(&node));
  }
  SoundNode* node = nullptr;
  EXPECT_EQ(0, SoundLoad(&node, kPcm, nullptr)) << "no module";
  EXPECT_EQ(0, SoundLoad(nullptr, kPcm, Self())) << "no node pointer";
}

TEST_F(SoundTest, DeviceGoesWithTheLastNodeAndReloadingTheOnlySoundWorks) {
  SoundNode* a = nullptr;
  SoundNode* b = nullptr;
  ASSERT_EQ(1, SoundLoad(&a, kPcm, Self()));
  ASSERT_EQ(1, SoundLoad(&b, "CLICK_EXT", Self()));
  SoundNodeDestroy(&a);
  EXPECT_TRUE(SoundDeviceIsOpen());
  // b is the last node: reloading it destroys it (closing the device) and must reopen.
  EXPECT_EQ(1, SoundLoad(&b, kPcm, Self()));
  EXPECT_TRUE(SoundDeviceIsOpen());
  EXPECT_EQ(1, SoundPlay(b, 0));
  SoundNodeDestroy(&b);
  EXPECT_FALSE(SoundDeviceIsOpen()) << "released with the last node";
}

TEST_F(SoundTest, SoundSetOpensOnceClosesAndReopens) {
  const char* const names[] = {kPcm, "CLICK_EXT", "BAD_FORM"};
  // The third wave is a bad one: its failure must not keep the set from opening or the other two
  // from loading.
  SoundSetDefine(names, 3);
  Hooks() = HookLog();
  SoundSetOpen(0, Self());
  EXPECT_EQ(1, g_soundSet.open);
  EXPECT_EQ(1, g_soundSet.entry[0].loaded);
  EXPECT_EQ(1, g_soundSet.entry[1].loaded);
  EXPECT_EQ(0, g_soundSet.entry[2].loaded) << "a bad wave stays unloaded";
  EXPECT_EQ(Self(), g_soundSet.entry[0].module);
  // The volume hook runs once for each real opening of the set, not once for each sound, so the
  // counter also shows whether a second open did anything.
  EXPECT_EQ(1, Hooks().volumeCalls);
  EXPECT_EQ(nullptr, SoundEntryNode(2));
  EXPECT_EQ(nullptr, SoundEntryNode(3)) << "unused entry";

  SoundSetOpen(0, Self());
  EXPECT_EQ(1, Hooks().volumeCalls) << "an open set is not loaded again";

  // Left looping so that the close has to deal with a sound that is still playing.
  ASSERT_EQ(1, SoundPlay(SoundEntryNode(0), 1));
  SoundSetClose(0);
  EXPECT_EQ(0, g_soundSet.open);
  EXPECT_FALSE(SoundDeviceIsOpen());
  for (const SoundEntry& e : g_soundSet.entry) {
    EXPECT_EQ(0, e.loaded);
    EXPECT_EQ(nullptr, e.node);
  }

  // The aircraft reloaded without unloading the library: pre-install opens the set again.
  SoundSetOpen(0, Self());
  EXPECT_EQ(1, g_soundSet.entry[0].loaded);
  EXPECT_EQ(1, g_soundSet.entry[1].loaded);
  EXPECT_EQ(2, Hooks().volumeCalls);
  EXPECT_EQ(1, SoundPlay(SoundEntryNode(1), 0));
}

}  // namespace

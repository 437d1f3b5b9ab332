// The library's sound table against the WAVE resources that ship in qvx_navcom.gau.
#include <dsound.h>
#include <gtest/gtest.h>

#include "navcom_sounds.h"
#include "sound.h"

namespace {

// Owns the data-only library, a host window and the sound device for one test. SoundSetOpen is
// left to each test, so a test can check the state before loading.
class NavcomSoundsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    library = LoadLibraryExA("qvx_navcom.gau", nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(nullptr, library);
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "FS98MAIN";
    // The class outlives a test, so later registrations fail; the result is ignored because window
    // creation then finds the existing class.
    RegisterClassA(&wc);
    main = CreateWindowExA(0, "FS98MAIN", "host", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                           nullptr, wc.hInstance, nullptr);
    // A skip here still runs TearDown, so its closing calls also follow a failed open.
    if (!SoundDeviceOpen(0)) GTEST_SKIP() << "no DirectSound device (display/ALSA)";
  }
  void TearDown() override {
    SoundSetClose(0);
    SoundDeviceClose();
    if (main) DestroyWindow(main);
    if (library) FreeLibrary(library);
  }
  static LONG Volume(int entry) {
    // Starts at 1, above DirectSound's range of -10000 to 0, so a failed GetVolume cannot pass for
    // full volume.
    LONG volume = 1;
    SoundEntryNode(entry)->buffer->GetVolume(&volume);
    return volume;
  }
  HMODULE library = nullptr;
  HWND main = nullptr;
};

TEST_F(NavcomSoundsTest, EveryEntryLoadsAndTheNavDeviceSoundIsQuieter) {
  SoundSetOpen(0, library);
  for (int entry = 0; entry < kSoundSetSize; ++entry) {
    ASSERT_NE(nullptr, SoundEntryNode(entry)) << entry;
    // Hundredths of a decibel: -2000 is 20 dB down.
    EXPECT_EQ(entry == kNavcomSoundNavDevice ? -2000 : 0, Volume(entry)) << entry;
  }
}

TEST_F(NavcomSoundsTest, RestartPlaysAndIgnoresUnloadedEntries) {
  NavcomSoundRestart(kNavcomSoundNavDevice);  // nothing loaded yet: no effect, no fault
  SoundSetOpen(0, library);
  SoundNode* node = SoundEntryNode(kNavcomSoundNavDevice);
  NavcomSoundRestart(kNavcomSoundNavDevice);
  EXPECT_EQ(1, SoundIsPlaying(&node)) << "checked at once: the sound lasts 60 ms";
}

}  // namespace

// The cockpit sounds on real DirectSound (Wine with a null ALSA output): loading from the
// module's raw-data resources and from ".\Sound\CVT64\", play/loop/stop/volume, the fuel-pump
// and fan rules, and the release at the KEYBOARD pre-kill.
#include <gtest/gtest.h>
#include <windows.h>
#include <dsound.h>

#include <cstring>
#include <string>
#include <vector>

#include "fake_panels.h"
#include "temp_folder.h"
#include "frame/gauge_list.h"
#include "systems/cockpit_sounds.h"
#include "systems/shared_systems_block.h"
#include "systems/switch_mirroring.h"
#include "systems/systems_core.h"
#include "wave_bytes.h"

// module_exports.cpp (not linked here) names the first entry of Linkage for the routines.
PGAUGEHDR LibraryFirstGaugeHeader() { return &gauge_ASI; }

namespace {

// Rows (0-based) by what the fixture gives them.
const int kSwitchClick = 2, kSelectorClick = 3, kRadioClick = 4, kFuelSelector = 13;
// These are positions in the sound table, so moving a row there means changing the numbers here.
const int kPump0 = 14, kPump1 = 15, kFan0 = 17, kFan1 = 18;

// The samples of the resource "CV_CLICK1.WAV" (test_cockpit_waves.rc).
const unsigned char kResourceSamples[16] = {0x01, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                                            0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};

// Each file's samples follow from its name, so rows sharing a file expect the same bytes.
unsigned char SeedOf(const std::string& name) {
  // The characters are added as unsigned values and the sum is cut to its low byte. DH.WAV adds up
  // to 424, which gives 168.
  unsigned sum = 0;
  for (char ch : name) sum += static_cast<unsigned char>(ch);
  return static_cast<unsigned char>(sum);
}

// The loading test compares each buffer with the same Samples call, so the length 256 here and
// there must agree.
std::vector<unsigned char> FileWave(unsigned char first) {
  WaveBytes c;
  c.Chunk("fmt ", PcmFormat(1, 22050, 16)).Chunk("data", Samples(256, first));
  return RiffWave(c);
}

// The slot is read at each call, so a kept pointer is stale after a release or a second load. The
// tests borrow the buffer and do not release it.
IDirectSoundBuffer* Buffer(int row) { return WaveSoundBuffer(*CockpitSoundSlot(row)); }

// The check is an EXPECT because an ASSERT cannot be used in a function that returns a value. A
// failed call is recorded and reads as 0.
DWORD Status(IDirectSoundBuffer* b) {
  DWORD s = 0;
  EXPECT_EQ(b->GetStatus(&s), DS_OK);
  return s;
}

// DirectSound volumes run from -10000 to 0, so the starting 1 cannot pass for a real reading if
// the call fails.
LONG Volume(IDirectSoundBuffer* b) {
  LONG v = 1;
  EXPECT_EQ(b->GetVolume(&v), DS_OK);
  return v;
}

// Locking the entire buffer from offset 0 gives one unbroken piece, so the second pointer and
// length are not needed. A failed lock returns an empty vector, which the callers' comparisons
// then reject.
std::vector<unsigned char> Contents(IDirectSoundBuffer* b) {
  void* p = nullptr;
  DWORD n = 0;
  std::vector<unsigned char> out;
  if (b->Lock(0, 0, &p, &n, nullptr, nullptr, DSBLOCK_ENTIREBUFFER) != DS_OK) return out;
  out.assign(static_cast<unsigned char*>(p), static_cast<unsigned char*>(p) + n);
  b->Unlock(p, n, nullptr, 0);
  return out;
}

// A private current directory holding ".\Sound\CVT64\"; the test exe is the resource module.
class CockpitSoundsTest : public ::testing::Test {
 protected:
  // The switch state is global and would carry over from the test before, so it is cleared here.
  // The folder must be current before a test calls Load, because the sound path is relative.
  void SetUp() override {
    host.Install();
    g_cabinSwitches = CabinSwitchState{};
    folder.MakeDir("Sound\\CVT64");
    ASSERT_TRUE(folder.EnterAsCurrentDirectory());
  }
  // This runs after a failed ASSERT too, so the next test does not inherit live sounds. It also
  // comes before the temporary folder is destroyed.
  void TearDown() override { ReleaseCockpitSounds(); }
  // A failed ASSERT here leaves only this helper, not the test that called it. The recorded path
  // lets WriteAllFiles see what already exists.
  void Write(const char* name, const std::vector<unsigned char>& bytes) {
    const std::string path = folder.Write(std::string("Sound\\CVT64\\") + name, bytes);
    ASSERT_FALSE(path.empty()) << name;
    written.push_back(path);
  }
  // Every row's file, except the ones a test leaves out.
  void WriteAllFiles(std::vector<std::string> skip = {}) {
    for (int row = 0; row < kCockpitSoundCount; ++row) {
      const std::string name = CockpitSoundName(row);
      bool skipped = false;
      for (const std::string& s : skip) skipped = skipped || s == name;
      // A file the test wrote earlier is kept, and a name shared by several rows is written only
      // once.
      for (const std::string& w : written)
        skipped = skipped || w == folder.Path("Sound\\CVT64\\" + name);
      if (!skipped) Write(name.c_str(), FileWave(SeedOf(name)));
    }
  }
  void Load() { LoadCockpitSounds(UINT32(reinterpret_cast<uintptr_t>(GetModuleHandleA(nullptr)))); }

  FakePanels host;
  TempFolder folder{"cvt64_sounds"};
  std::vector<std::string> written;
};

TEST_F(CockpitSoundsTest, LoadsFromResourceFirstThenFromTheSoundFolder) {
  WriteAllFiles({"DH.WAV", "CVR22_heat.WAV"});
  // The file ends two bytes into the RIFF size field. DH.WAV, by contrast, has no file at all, so
  // both ways of failing must leave an empty slot.
  Write("CVR22_heat.WAV", {'R', 'I', 'F', 'F', 0, 0});  // truncated
  Load();
  ASSERT_TRUE(WavePlayerReady());

  // CV_CLICK1: the resource wins over the file, two buffers for the two rows.
  ASSERT_NE(Buffer(kSwitchClick), nullptr);
  ASSERT_NE(Buffer(kSelectorClick), nullptr);
  // Separate buffers let one click be stopped or set in volume without touching the other.
  EXPECT_NE(Buffer(kSwitchClick), Buffer(kSelectorClick));
  for (int row : {kSwitchClick, kSelectorClick}) {
    const std::vector<unsigned char> got = Contents(Buffer(row));
    // The size alone tells the sources apart: 16 bytes from the resource, 256 from a file.
    ASSERT_EQ(got.size(), sizeof kResourceSamples) << row;
    EXPECT_EQ(std::memcmp(got.data(), kResourceSamples, got.size()), 0) << row;
  }
  // CV_CLICK5: a malformed resource is not replaced by the file.
  EXPECT_EQ(*CockpitSoundSlot(kRadioClick), nullptr);

  for (int row = 0; row < kCockpitSoundCount; ++row) {
    if (row == kSwitchClick || row == kSelectorClick || row == kRadioClick) continue;
    const std::string name = CockpitSoundName(row);
    if (name == "DH.WAV" || name == "CVR22_heat.WAV") {
      EXPECT_EQ(*CockpitSoundSlot(row), nullptr) << name;
      continue;
    }
    ASSERT_NE(Buffer(row), nullptr) << name;
    EXPECT_EQ(Contents(Buffer(row)), Samples(256, SeedOf(name))) << name;
    DSBCAPS caps = {};
    caps.dwSize = sizeof caps;
    ASSERT_EQ(Buffer(row)->GetCaps(&caps), DS_OK);
    // The mask ignores additional flags the device may report, but every bit in it must be set.
    EXPECT_EQ(caps.dwFlags & 0x100E2u, 0x100E2u) << name;
  }
  // The block's sound words are the table's storage.
  EXPECT_EQ(CockpitSoundSlot(kFuelSelector), &g_sharedSystemsBlock.fuelSelectorSound);
  EXPECT_EQ(CockpitSoundSlot(kSelectorClick), &g_sharedSystemsBlock.selectorClickSound);
  EXPECT_EQ(CockpitSoundSlot(kSwitchClick), &g_sharedSystemsBlock.switchClickSound);
  EXPECT_EQ(CockpitSoundSlot(kRadioClick), &g_sharedSystemsBlock.radioClickSound);
  EXPECT_NE(g_sharedSystemsBlock.fuelSelectorSound, nullptr);
  // Files are not held open: the folder can be changed while the sounds play.
  for (const std::string& f : written) EXPECT_TRUE(DeleteFileA(f.c_str())) << f;
}

TEST_F(CockpitSoundsTest, AbsurdFormatsAndACutRiffNeverReachTheDevice) {
  Load();
  ASSERT_TRUE(WavePlayerReady());
  // The two resource clicks are already live, so a refused load is judged by an unchanged count,
  // not by zero.
  const int before = WavePlayerLiveSounds();
  // The same images the avionics sound layer refuses (absurd_waves.rc), as resources and files.
  for (const char* name : {"ABSURD_RATE", "ABSURD_CHANNELS", "ABSURD_ALIGN", "ABSURD_BYTE_RATE",
                           "RIFF_CUTS_DATA", "RIFF_CUTS_FORMAT", "RIFF_ENDS_BEFORE_DATA"})
    EXPECT_EQ(WavePlayerLoad(name), nullptr) << name;
  WaveBytes rate;
  // Two 16-bit channels make 4 bytes a frame, and 0x80000000 times 4 is 0x200000000, which does
  // not fit in 32 bits.
  rate.Chunk("fmt ", PcmFormat(2, 0x80000000u, 16)).Chunk("data", Samples(64, 0));
  Write("RATE.WAV", RiffWave(rate));
  EXPECT_EQ(WavePlayerLoad("RATE.WAV"), nullptr);
  EXPECT_EQ(WavePlayerLiveSounds(), before);
}

TEST_F(CockpitSoundsTest, WithoutTheFolderOnlyResourcesLoadAndNullSoundsAreSkipped) {
  // RemoveDirectoryA only removes an empty folder, so this must come before any file is written.
  RemoveDirectoryA(folder.Path("Sound\\CVT64").c_str());
  Load();
  for (int row = 0; row < kCockpitSoundCount; ++row)
    EXPECT_EQ(*CockpitSoundSlot(row) != nullptr, row == kSwitchClick || row == kSelectorClick)
        << CockpitSoundName(row);
  // This slot is empty because its file is missing, and each player call must still return 1 for
  // it.
  WaveSound* none = g_cockpitSounds.decisionHeightSound;
  EXPECT_EQ(WavePlayerPlay(none, kWavePlayLooped), 1);
  EXPECT_EQ(WavePlayerStop(none), 1);
  EXPECT_EQ(WavePlayerRewind(none, 0), 1);
  EXPECT_EQ(WavePlayerSetVolume(none, -100), 1);
  EXPECT_EQ(WavePlayerRelease(none), 1);
  // The pump and fan slots are empty as well. These calls have no expectations of their own; they
  // only have to return.
  BatteryEdgePumpSounds(0.0, 1.0, 1.0);
  PumpSwitchSound(1, 1.0, 1.0);
  FanSounds();
}

TEST_F(CockpitSoundsTest, PlayLoopStopRewindAndVolume) {
  WriteAllFiles();
  Load();
  WaveSound* s = g_cockpitSounds.eltSound;
  IDirectSoundBuffer* b = WaveSoundBuffer(s);
  ASSERT_NE(b, nullptr);

  WavePlayerPlay(s, kWavePlayLooped);
  EXPECT_EQ(Status(b) & (DSBSTATUS_PLAYING | DSBSTATUS_LOOPING),
            DWORD(DSBSTATUS_PLAYING | DSBSTATUS_LOOPING));
  WavePlayerStop(s);
  EXPECT_EQ(Status(b) & DSBSTATUS_PLAYING, 0u);
  // The offset is in bytes. The sound is stopped first, so the position stays where it was put and
  // can be compared exactly.
  WavePlayerRewind(s, 64);
  DWORD play = 1, write = 0;
  ASSERT_EQ(b->GetCurrentPosition(&play, &write), DS_OK);
  EXPECT_EQ(play, 64u);
  WavePlayerRewind(s, 0);
  ASSERT_EQ(b->GetCurrentPosition(&play, &write), DS_OK);
  EXPECT_EQ(play, 0u);
  WavePlayerPlay(s, kWavePlayOnce);
  // Only the loop bit is tested, since the sound may already have ended: 256 bytes are 128 frames,
  // about 5.8 ms at 22050 Hz.
  EXPECT_EQ(Status(b) & DSBSTATUS_LOOPING, 0u);
  WavePlayerStop(s);

  struct Case {
    int asked;
    LONG set;
  } cases[] = {{200, 0}, {-12000, -10000}, {-2500, -2500}, {0, 0}, {-10000, -10000}};
  // Requests outside the DirectSound range go to the nearer end, so 200 becomes 0 and -12000
  // becomes -10000.
  for (const Case& c : cases) {
    WavePlayerSetVolume(s, c.asked);
    EXPECT_EQ(Volume(b), c.set) << c.asked;
  }

  // The audio panel's volume reaches its eight sounds and no other.
  WavePlayerSetVolume(g_sharedSystemsBlock.switchClickSound, 0);
  SetAudioPanelSoundsVolume(-1500);
  WaveSound* const panel[] = {
      g_cockpitSounds.comStaticSound[0],    g_cockpitSounds.comStaticSound[1],
      g_cockpitSounds.altitudeAlertSound,   g_cockpitSounds.autopilotDisconnectSound,
      g_cockpitSounds.leavingAltitudeSound, g_cockpitSounds.eltSound,
      g_cockpitSounds.gearDownSound,        g_cockpitSounds.checkGearSound};
  for (WaveSound* p : panel) {
    EXPECT_EQ(Volume(WaveSoundBuffer(p)), -1500);
  }
  EXPECT_EQ(Volume(WaveSoundBuffer(g_sharedSystemsBlock.switchClickSound)), 0);
}

TEST_F(CockpitSoundsTest, FuelPumpsFollowBatteryAndPumpSwitches) {
  WriteAllFiles();
  Load();
  IDirectSoundBuffer* p0 = Buffer(kPump0);
  IDirectSoundBuffer* p1 = Buffer(kPump1);
  ASSERT_TRUE(p0 && p1);
  // A restart has to undo all three of these settings, so a pump left alone can be told from one
  // that was started.
  auto quiet = [&] {
    for (IDirectSoundBuffer* p : {p0, p1}) {
      p->Stop();
      p->SetVolume(-4000);
      p->SetCurrentPosition(128);
    }
  };
  DWORD play = 0;

  // Battery on, pump 1 on, pump 2 off: only pump 1 restarts, from the start, at full volume.
  quiet();
  // The first argument is 0 when the battery comes on and 1 when it goes off; the other two are
  // the pump switches.
  BatteryEdgePumpSounds(0.0, 1.0, 0.0);
  EXPECT_EQ(Volume(p0), 0);
  EXPECT_NE(Status(p0) & DSBSTATUS_PLAYING, 0u);
  EXPECT_EQ(Status(p0) & DSBSTATUS_LOOPING, 0u);
  // Stopping first holds the position still. It need not be 0, as a little may have played, but it
  // must lie before the 128 set by quiet.
  p0->Stop();
  p0->GetCurrentPosition(&play, nullptr);
  EXPECT_LT(play, 128u);
  EXPECT_EQ(Volume(p1), -4000);
  EXPECT_EQ(Status(p1) & DSBSTATUS_PLAYING, 0u);

  // Battery off: both quiet, neither started.
  p0->SetVolume(0);
  p1->SetVolume(0);
  // Both volumes were raised to 0 just before, so the -4000 expected below can only come from this
  // call.
  BatteryEdgePumpSounds(1.0, 1.0, 1.0);
  EXPECT_EQ(Volume(p0), -4000);
  EXPECT_EQ(Volume(p1), -4000);
  EXPECT_EQ(Status(p1) & DSBSTATUS_PLAYING, 0u);

  // The two limits differ: a battery value of 0.5 is enough, while a pump switch at 0.999 still
  // counts as off.
  struct Case {
    int index;
    double pump, battery;
    bool audible;
  } cases[] = {{0, 1.0, 0.0, false},
               {0, 1.0, 1.0, true},
               {1, 1.0, 0.5, true},
               {1, 0.0, 1.0, false},
               {1, 0.999, 1.0, false}};
  for (const Case& c : cases) {
    quiet();
    PumpSwitchSound(c.index, c.pump, c.battery);
    IDirectSoundBuffer* p = c.index ? p1 : p0;
    EXPECT_EQ(Volume(p), c.audible ? 0 : -4000) << c.index << " " << c.pump << " " << c.battery;
    EXPECT_EQ((Status(p) & DSBSTATUS_PLAYING) != 0, c.audible) << c.index << " " << c.pump;
  }
  // An index past the two pumps must be ignored; there is no slot for it to play.
  PumpSwitchSound(2, 1.0, 1.0);  // no third pump
}

TEST_F(CockpitSoundsTest, FansLoopWhileTheirBlowerRunsOnPower) {
  WriteAllFiles();
  Load();
  IDirectSoundBuffer* f0 = Buffer(kFan0);
  IDirectSoundBuffer* f1 = Buffer(kFan1);
  ASSERT_TRUE(f0 && f1);
  // The state carries over from row to row, so the third row also proves that two running fans are
  // stopped. Power of 0.999 or 2.0 gives silence, and so does an air conditioning blower at 2: in
  // these rows a fan runs only at exactly 1.
  struct Case {
    int airConBlower, heatBlower;
    double power;
    bool fan0, fan1;
  } cases[] = {{1, 0, 1.0, true, false}, {1, 1, 1.0, true, true},   {1, 1, 0.999, false, false},
               {0, 1, 1.0, false, true}, {1, 1, 2.0, false, false}, {2, 1, 1.0, false, true}};
  for (const Case& c : cases) {
    g_cabinSwitches.airConBlower = c.airConBlower;
    g_cabinSwitches.heatBlower = c.heatBlower;
    host.tokens[769] = c.power;
    FanSounds();
    const DWORD looping = DSBSTATUS_PLAYING | DSBSTATUS_LOOPING;
    // Both bits must be set, because a fan that was merely played once would fall silent at the
    // end of its sample.
    EXPECT_EQ((Status(f0) & looping) == looping, c.fan0) << c.airConBlower << " " << c.power;
    EXPECT_EQ((Status(f1) & looping) == looping, c.fan1) << c.heatBlower << " " << c.power;
  }
}

TEST_F(CockpitSoundsTest, PreKillReleasesEverySoundAndTheDevice) {
  WriteAllFiles();
  Load();
  ASSERT_EQ(WavePlayerLiveSounds(), kCockpitSoundCount - 1);  // all but the bad CV_CLICK5
  // One sound is left looping so that the release also has to deal with a buffer in use.
  Buffer(kFan0)->Play(0, 0, DSBPLAY_LOOPING);
  // The release is reached through the gauge callback, as the host would do it, and not by calling
  // it directly.
  SystemsCore(&gauge_KEYBOARD, PANEL_SERVICE_PRE_KILL, 0);
  EXPECT_EQ(WavePlayerLiveSounds(), 0);
  for (int row = 0; row < kCockpitSoundCount; ++row)
    EXPECT_EQ(*CockpitSoundSlot(row), nullptr) << CockpitSoundName(row);
  EXPECT_FALSE(WavePlayerReady());
  // TearDown releases yet again after this, so repeated releases have to be harmless.
  ReleaseCockpitSounds();  // a second release finds nothing to do
  EXPECT_EQ(WavePlayerLiveSounds(), 0);
  // The next pre-install starts afresh.
  Load();
  EXPECT_TRUE(WavePlayerReady());
  EXPECT_EQ(WavePlayerLiveSounds(), kCockpitSoundCount - 1);
}

TEST_F(CockpitSoundsTest, ASecondLoadReplacesTheFirstWithoutLeaking) {
  WriteAllFiles();
  Load();
  Load();
  // Nothing was released between the two loads. If the first set were still alive, the count would
  // be higher than one load gives.
  EXPECT_EQ(WavePlayerLiveSounds(), kCockpitSoundCount - 1);
  EXPECT_NE(g_cockpitSounds.fuelPumpSound[0], nullptr);
}

}  // namespace

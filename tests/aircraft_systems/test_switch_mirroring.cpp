// The KEYBOARD steps 7 and 8 through the fake panels: the 19 mirrors, the reaction to
// positions changed by another writer (flags, controls, panel lights, sounds) and the clicks for
// the host's own switches. Sounds are real DirectSound buffers (Wine, null ALSA output) long
// enough to be still playing when the test looks.
#include <gtest/gtest.h>
#include <windows.h>
#include <dsound.h>

#include <string>
#include <utility>
#include <vector>

#include "fake_panels.h"
#include "gauge_host/host_tokens.h"
#include "temp_folder.h"
#include "frame/gauge_list.h"
#include "systems/cockpit_sounds.h"
#include "systems/shared_systems_block.h"
#include "systems/switch_mirroring.h"
#include "wave_bytes.h"

// module_exports.cpp (not linked here) names the first entry of Linkage for the routines.
PGAUGEHDR LibraryFirstGaugeHeader() { return &gauge_ASI; }

namespace {

const char* const kWords[19] = {"annuntest", "ac",           "blower",  "stbygyro",   "fuelpump",
                                "firewall",  "forewardheat", "aftheat", "defrost",    "oxygen",
                                "altair",    "ignkeyhidden", "heat",    "heatblower", "fvh",
                                "swh",       "wh",           "dice",    "proph"};

SharedSystemsBlock& B = g_sharedSystemsBlock;
CockpitSounds& S = g_cockpitSounds;

enum class Sound { kNone, kClick, kHeat };

const char kWave[] = "SWITCHES_TEST.WAV";

class SwitchMirroringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.Install();
    g_cabinSwitches = CabinSwitchState{};
    g_cabinControls = CabinControlPositions{};
    g_positionMemory = PositionMemory{};
    g_hostSwitches = HostSwitchSnapshot{};
    B.aftHeatPosition = B.stallWarnHeatPosition = 0;

    // The player reads files from ".\Sound\CVT64\": a private current directory holds one.
    WaveBytes c;  // two seconds: still playing whenever the test looks
    c.Chunk("fmt ", PcmFormat(1, 8000, 8)).Chunk("data", Samples(16000, 0x40));
    ASSERT_FALSE(folder.Write(std::string("Sound\\CVT64\\") + kWave, RiffWave(c)).empty());
    ASSERT_TRUE(folder.EnterAsCurrentDirectory());

    ASSERT_TRUE(WavePlayerInit(GetModuleHandleA(nullptr)) || WavePlayerReady());
    for (WaveSound** slot : Slots()) {
      *slot = WavePlayerLoad(kWave);
      ASSERT_NE(*slot, nullptr);
    }
  }
  void TearDown() override { ReleaseCockpitSounds(); }
  std::vector<WaveSound**> Slots() {
    return {&B.switchClickSound, &S.heatControlSound, &S.fuelPumpSound[0],
            &S.fuelPumpSound[1], &S.fanSound[0],      &S.fanSound[1]};
  }
  static DWORD Status(WaveSound* s) {
    DWORD st = 0;
    WaveSoundBuffer(s)->GetStatus(&st);
    return st;
  }
  static bool Playing(WaveSound* s) { return (Status(s) & DSBSTATUS_PLAYING) != 0; }
  static LONG Volume(WaveSound* s) {
    LONG v = 1;
    WaveSoundBuffer(s)->GetVolume(&v);
    return v;
  }
  // Every buffer stopped and rewound, so the next step's plays show.
  void Quiet() {
    for (WaveSound** slot : Slots()) {
      WaveSoundBuffer(*slot)->Stop();
      WaveSoundBuffer(*slot)->SetCurrentPosition(0);
    }
  }
  void ExpectSound(Sound expected, const std::string& what) {
    EXPECT_EQ(Playing(B.switchClickSound), expected == Sound::kClick) << what;
    EXPECT_EQ(Playing(S.heatControlSound), expected == Sound::kHeat) << what;
  }
  std::vector<std::string> MirrorWrites() const {
    std::vector<std::string> out;
    for (const auto& w : host.namedWrites)
      if (w.first.size() < 4 || w.first.compare(w.first.size() - 4, 4, "_pos") != 0)
        out.push_back(w.first);
    return out;
  }

  FakePanels host;
  TempFolder folder{"cvt64_switches"};
};

TEST_F(SwitchMirroringTest, MirrorsTakeTheirPositionsInOrderAndAreWrittenOnlyOnChange) {
  std::vector<std::string> expected;
  for (const char* word : kWords) {
    host.named[std::string("CVR22") + word + "_pos"] = 1.0;
    expected.push_back(std::string("CVR22") + word);
  }
  host.named["CVR22proph"] = 3.0;  // already reads 1: left alone
  expected.pop_back();
  SyncSwitchMirrors();
  EXPECT_EQ(MirrorWrites(), expected);
  for (const char* word : kWords) EXPECT_NE(host.named[std::string("CVR22") + word], 0.0) << word;

  host.namedWrites.clear();
  SyncSwitchMirrors();
  EXPECT_TRUE(MirrorWrites().empty());

  // 0.7 reads 0: the mirror goes back to 0.
  host.named["CVR22heat_pos"] = 0.7;
  SyncSwitchMirrors();
  EXPECT_EQ(MirrorWrites(), std::vector<std::string>{"CVR22heat"});
  EXPECT_EQ(host.named["CVR22heat"], 0.0);
}

TEST_F(SwitchMirroringTest, AChangedPositionTogglesItsFlagOrControlWithItsSound) {
  struct Case {
    const char* name;
    SINT32* flag;
    FLOAT64* control;
    Sound sound;
    SINT32* memory;
  } cases[] = {
      {"CVR22proph_pos", &g_cabinSwitches.propHeat, nullptr, Sound::kClick, nullptr},
      {"CVR22heat_pos", &g_cabinSwitches.heat, nullptr, Sound::kClick, nullptr},
      {"CVR22heatblower_pos", &g_cabinSwitches.heatBlower, nullptr, Sound::kClick, nullptr},
      {"CVR22fvh_pos", &g_cabinSwitches.fuelVentHeat, nullptr, Sound::kClick, nullptr},
      {"CVR22swh_pos", &g_cabinSwitches.stallWarnHeat, nullptr, Sound::kClick,
       &B.stallWarnHeatPosition},
      {"CVR22wh_pos", &g_cabinSwitches.windshieldHeat, nullptr, Sound::kClick, nullptr},
      {"CVR22dice_pos", &g_cabinSwitches.surfaceDeice, nullptr, Sound::kClick, nullptr},
      {"CVR22ac_pos", &g_cabinSwitches.airCon, nullptr, Sound::kClick, nullptr},
      {"CVR22blower_pos", &g_cabinSwitches.airConBlower, nullptr, Sound::kClick, nullptr},
      {"flood_light", &g_cabinSwitches.avionicsLight, nullptr, Sound::kClick, nullptr},
      {"CVR22firewall_pos", nullptr, &g_cabinControls.firewallAir, Sound::kHeat, nullptr},
      {"CVR22forewardheat_pos", nullptr, &g_cabinControls.forwardHeat, Sound::kHeat, nullptr},
      {"CVR22aftheat_pos", nullptr, &g_cabinControls.aftHeat, Sound::kHeat, &B.aftHeatPosition},
      {"CVR22defrost_pos", nullptr, &g_cabinControls.defrost, Sound::kHeat, nullptr},
      {"CVR22oxygen_pos", nullptr, &g_cabinControls.oxygen, Sound::kHeat, nullptr},
      {"CVR22altair_pos", nullptr, &g_cabinControls.alternateAir, Sound::kNone, nullptr},
      {"CVR22annuntest_pos", nullptr, &g_cabinControls.annunciatorTest, Sound::kNone, nullptr},
  };
  for (const Case& c : cases) {
    SINT32* memory = PositionMemoryFor(c.name);
    ASSERT_NE(memory, nullptr) << c.name;
    if (c.memory) {
      EXPECT_EQ(memory, c.memory) << c.name;  // the shared block's own word
    }
    auto value = [&] { return c.flag ? double(*c.flag) : *c.control; };

    // On at the first look (a variable already 1 at load counts too), then steady, then off.
    for (double position : {1.0, 1.0, 0.0}) {
      const double before = value();
      const bool changed = (position != 0.0) != (*memory != 0);
      Quiet();
      host.named[c.name] = position;
      SyncSwitchMirrors();
      const std::string what = std::string(c.name) + " -> " + std::to_string(position);
      EXPECT_EQ(*memory, position != 0.0 ? 1 : 0) << what;
      EXPECT_EQ(value(), changed ? 1.0 - before : before) << what;
      ExpectSound(changed ? c.sound : Sound::kNone, what);
    }
  }
  EXPECT_TRUE(host.keyEvents.empty());
  EXPECT_EQ(PositionMemoryFor("CVR22stbygyro_pos"), nullptr);  // mirrored only
  EXPECT_EQ(PositionMemoryFor(nullptr), nullptr);
}

TEST_F(SwitchMirroringTest, TheModelTurnsHeatOnAndThe2DGaugeTurnsItOffWithoutAnEcho) {
  host.named["CVR22heat_pos"] = 1.0;
  Quiet();
  SyncSwitchMirrors();
  EXPECT_EQ(host.named["CVR22heat"], 1.0);
  EXPECT_EQ(g_cabinSwitches.heat, 1);
  ExpectSound(Sound::kClick, "model");

  // SWHEAT's click: flag, position and memory together.
  g_cabinSwitches.heat = 0;
  host.named["CVR22heat_pos"] = 0.0;
  *PositionMemoryFor("CVR22heat_pos") = 0;
  Quiet();
  SyncSwitchMirrors();
  EXPECT_EQ(host.named["CVR22heat"], 0.0);
  EXPECT_EQ(g_cabinSwitches.heat, 0);
  ExpectSound(Sound::kNone, "after the gauge");
}

TEST_F(SwitchMirroringTest, GaugeLightTogglesThePanelLightsAndFollowsTheHost) {
  // The model turns it on while the lights are off: click and the toggle event.
  host.tokens[10] = 0.0;
  host.named["gauge_light"] = 1.0;
  Quiet();
  SyncSwitchMirrors();
  ExpectSound(Sound::kClick, "model");
  EXPECT_EQ(host.keyEvents,
            (std::vector<FakePanels::SentKey>{{KeyEvent::KEY_PANEL_LIGHTS_TOGGLE, 0}}));
  EXPECT_EQ(g_positionMemory.gaugeLight, 1);

  // Then the host's own light controls: the variable follows without a click or event (0.5
  // is neither on nor off).
  struct Step {
    double lights, gaugeLight;
    int memory;
  } steps[] = {{1.0, 1.0, 1}, {0.5, 1.0, 1}, {0.0, 0.0, 0}, {0.0, 0.0, 0}, {1.0, 1.0, 1}};
  for (const Step& s : steps) {
    host.keyEvents.clear();
    host.tokens[10] = s.lights;
    Quiet();
    SyncSwitchMirrors();
    const std::string what = "lights " + std::to_string(s.lights);
    EXPECT_EQ(host.named["gauge_light"], s.gaugeLight) << what;
    EXPECT_EQ(g_positionMemory.gaugeLight, s.memory) << what;
    EXPECT_TRUE(host.keyEvents.empty()) << what;
    ExpectSound(Sound::kNone, what);
  }
}

TEST_F(SwitchMirroringTest, HostSwitchesClickOncePerChangeInTheirOrder) {
  const int clicked[] = {565, 575, 740, 788, 13, 11, 368, 619, 369, 15, 14, 778};
  for (int t : clicked) host.tokens[t] = 1.0;
  host.tokens[364] = 1.0;
  host.tokens[323] = 1.0;
  TakeHostSwitchSnapshot();

  // All on at load: nothing sounds.
  Quiet();
  host.lookups.clear();
  HostSwitchClicks();
  ExpectSound(Sound::kNone, "as at load");
  // Every token refreshed just before its test; the fans between the clicks and 778.
  const std::vector<int> order = {364, 323, 565, 575, 740, 788, 13,  11, 368,
                                  619, 369, 15,  14,  769, 778, 891, 892};
  EXPECT_EQ(host.lookups, order);

  // Each change clicks once, the same value again does not; the pumps stay quiet without a
  // change.
  for (int t : clicked) {
    for (double v : {0.0, 0.0, 0.25}) {
      const double before = host.tokens[t];
      host.tokens[t] = v;
      Quiet();
      HostSwitchClicks();
      ExpectSound(before != v ? Sound::kClick : Sound::kNone,
                  std::to_string(t) + " -> " + std::to_string(v));
    }
  }
  EXPECT_EQ(g_hostSwitches.alternator[1], 0.25);
  EXPECT_EQ(g_hostSwitches.standbyVacuum, 0.25);
  EXPECT_FALSE(Playing(S.fuelPumpSound[0]) || Playing(S.fuelPumpSound[1]));
}

TEST_F(SwitchMirroringTest, ParkingBrakeBatteryAndPumps) {
  TakeHostSwitchSnapshot();  // all 0
  // Parking brake: the heat-control sound once per integer change.
  struct Brake {
    double value;
    bool sounds;
  } brakes[] = {{1.0, true}, {1.0, false}, {1.5, false}, {0.0, true}, {32767.0, true}};
  for (const Brake& b : brakes) {
    host.tokens[323] = b.value;
    Quiet();
    HostSwitchClicks();
    ExpectSound(b.sounds ? Sound::kHeat : Sound::kNone, "brake " + std::to_string(b.value));
  }
  EXPECT_EQ(g_hostSwitches.parkingBrake, 32767);

  // Battery on with pump 1 on: the click, and pump 1 starts at full volume with it.
  host.tokens[364] = 1.0;
  host.tokens[891] = 1.0;
  Quiet();
  WavePlayerSetVolume(S.fuelPumpSound[0], -4000);
  HostSwitchClicks();
  EXPECT_TRUE(Playing(B.switchClickSound));
  EXPECT_TRUE(Playing(S.fuelPumpSound[0]));
  EXPECT_EQ(Volume(S.fuelPumpSound[0]), 0);
  EXPECT_EQ(g_hostSwitches.battery, 1.0);
  EXPECT_EQ(g_hostSwitches.fuelPump[0], 1.0);
  EXPECT_FALSE(Playing(S.fuelPumpSound[1]));

  // Pump 2 on with the battery on: click and its sound; off again: quietened.
  host.tokens[892] = 1.0;
  Quiet();
  HostSwitchClicks();
  EXPECT_TRUE(Playing(B.switchClickSound));
  EXPECT_TRUE(Playing(S.fuelPumpSound[1]));
  host.tokens[892] = 0.0;
  Quiet();
  HostSwitchClicks();
  EXPECT_TRUE(Playing(B.switchClickSound));
  EXPECT_EQ(Volume(S.fuelPumpSound[1]), -4000);

  // Battery off: both pumps quietened.
  host.tokens[364] = 0.0;
  WavePlayerSetVolume(S.fuelPumpSound[0], 0);
  Quiet();
  HostSwitchClicks();
  EXPECT_TRUE(Playing(B.switchClickSound));
  EXPECT_EQ(Volume(S.fuelPumpSound[0]), -4000);
}

TEST_F(SwitchMirroringTest, TheBlowerFlagsRunTheFansOnPower) {
  host.tokens[769] = 1.0;
  host.named["CVR22blower_pos"] = 1.0;
  SyncSwitchMirrors();
  HostSwitchClicks();
  const DWORD looping = DSBSTATUS_PLAYING | DSBSTATUS_LOOPING;
  EXPECT_EQ(Status(S.fanSound[0]) & looping, looping);
  EXPECT_EQ(Status(S.fanSound[1]) & looping, 0u);
}

}  // namespace

// The preferences record: stored names, order and defaults, range checks of stored values, and
// the lamp time. Portable.
#include <gtest/gtest.h>

#include <string>

#include "clock.h"
#include "sndl_prefs.h"

namespace {

// The tests reach the one global sndlPrefs record in two ways, by index through PrefsValueName,
// PrefsValueGet and PrefsValueSet, and by field, and check that both views agree. Because the
// record outlives each test, every test calls PrefsDefaults before it relies on the contents. Only
// the lamp test needs the clock, which it installs and removes itself.
uint32_t g_now = 0;
uint32_t DrivenClock() { return g_now; }

// A row's position is the index given to the accessors, so rows must follow the stored order. If a
// row were missing, the last name would be null and the name check would fail.
struct StoredDefault {
  const char* name;
  // Signed so that -2 can be written plainly; the accessors work in uint32_t, where it reads as
  // 0xFFFFFFFE.
  int32_t value;
};

// The stored order and defaults (Brightness is stored after displayTacan).
const StoredDefault kStored[kSndlPrefsValues] = {
    {"sndlPrefs.sndlAB", 0},
    {"sndlPrefs.sndlModesAB[0].modeArc", 0},
    {"sndlPrefs.sndlModesAB[0].brgPointers", 0},
    {"sndlPrefs.sndlModesAB[0].brgIdx1", -2},
    {"sndlPrefs.sndlModesAB[0].brgIdx2", -2},
    {"sndlPrefs.sndlModesAB[0].sndlMapMemIdx", 0},
    {"sndlPrefs.sndlModesAB[0].sndlMapRangeIdx", 1},
    {"sndlPrefs.sndlModesAB[1].modeArc", 0},
    {"sndlPrefs.sndlModesAB[1].brgPointers", 0},
    {"sndlPrefs.sndlModesAB[1].brgIdx1", -2},
    {"sndlPrefs.sndlModesAB[1].brgIdx2", -2},
    {"sndlPrefs.sndlModesAB[1].sndlMapMemIdx", 0},
    {"sndlPrefs.sndlModesAB[1].sndlMapRangeIdx", 1},
    {"sndlPrefs.nav_autoslew", 1},
    {"sndlPrefs.nav_crsptr", 1},
    {"sndlPrefs.nav_devbar", 1},
    {"sndlPrefs.sndlMapMem[0].modes", 0},
    {"sndlPrefs.sndlMapMem[0].rwylIdx", 0},
    {"sndlPrefs.sndlMapMem[1].modes", 0},
    {"sndlPrefs.sndlMapMem[1].rwylIdx", 0},
    {"sndlPrefs.sndlMapMem[2].modes", 0x80000},
    {"sndlPrefs.sndlMapMem[2].rwylIdx", 0},
    {"sndlPrefs.sndlMapMem[3].modes", 0x80001},
    {"sndlPrefs.sndlMapMem[3].rwylIdx", 4},
    {"sndlPrefs.sndlMapMem[4].modes", 0xB0000},
    {"sndlPrefs.sndlMapMem[4].rwylIdx", 4},
    {"sndlPrefs.sndlMapMem[5].modes", 0},
    {"sndlPrefs.sndlMapMem[5].rwylIdx", 0},
    {"sndlPrefs.displayTacan", 0},
    {"sndlPrefs.Brightness", 255},
    {"sndlPrefs.LampSeconds", 0},
};

// Lets the range cases name a value instead of depending on its index. An unknown name gives -1,
// which the caller must reject before using it.
int IndexOf(const std::string& name) {
  for (int i = 0; i < kSndlPrefsValues; ++i)
    if (name == PrefsValueName(i)) return i;
  return -1;
}

TEST(SndlPrefs, DefaultsFillEveryStoredValueAndTheRecordFields) {
  sndlPrefs = SndlPrefs{};
  // The default is 0, so a non-zero start shows that PrefsDefaults really writes this field.
  sndlPrefs.LampSeconds = 77;
  PrefsDefaults();
  for (int i = 0; i < kSndlPrefsValues; ++i) {
    EXPECT_STREQ(kStored[i].name, PrefsValueName(i)) << i;
    EXPECT_EQ(static_cast<uint32_t>(kStored[i].value), PrefsValueGet(i)) << kStored[i].name;
  }
  // Each stored value addresses its own field of the record.
  EXPECT_EQ(255, sndlPrefs.Brightness);
  EXPECT_EQ(-2, sndlPrefs.sndlModesAB[1].brgIdx2);
  EXPECT_EQ(1, sndlPrefs.sndlModesAB[1].sndlMapRangeIdx);
  EXPECT_EQ(0x80001, sndlPrefs.sndlMapMem[3].modes);
  EXPECT_EQ(4, sndlPrefs.sndlMapMem[4].rwylIdx);
  EXPECT_EQ(1, sndlPrefs.nav_devbar);
  EXPECT_EQ(0u, sndlPrefs.LampSeconds);
  // One past the end and -1 both give null, so a bad index is refused at either end.
  EXPECT_EQ(nullptr, PrefsValueName(kSndlPrefsValues));
  EXPECT_EQ(nullptr, PrefsValueName(-1));
}

TEST(SndlPrefs, MapMemoriesDefaultTouchesOnlyTheMemories) {
  PrefsDefaults();
  // Neither number occurs among the defaults of the memories in this pairing, so a memory left
  // untouched would show. The loop needs the reference to change the record itself.
  for (SndlMapMemory& mem : sndlPrefs.sndlMapMem) mem = SndlMapMemory{0x1234, 7};
  // Both this and displayTacan get values other than their defaults (255 and 0), so a reset of the
  // whole record would be noticed.
  sndlPrefs.Brightness = 40;
  sndlPrefs.displayTacan = 1;
  MapMemoriesDefault();
  EXPECT_EQ(0xB0000, sndlPrefs.sndlMapMem[4].modes);
  EXPECT_EQ(0, sndlPrefs.sndlMapMem[5].rwylIdx);
  EXPECT_EQ(40, sndlPrefs.Brightness);
  EXPECT_EQ(1, sndlPrefs.displayTacan);
}

// The value is the raw 32-bit word as stored; taken says whether PrefsValueSet must accept it.
struct StoredValueCase {
  const char* name;
  uint32_t value;
  bool taken;
};

TEST(SndlPrefs, StoredValuesOutsideTheirRangeKeepTheField) {
  // Many rows pair the last accepted value with the first refused one. The same word can differ by
  // field: 0xFFFFFFFF is -1 and accepted for brgIdx1, refused for nav_crsptr, and a plain large
  // count for LampSeconds.
  const StoredValueCase cases[] = {
      {"sndlPrefs.sndlAB", 1, true},
      {"sndlPrefs.sndlAB", 2, false},
      {"sndlPrefs.sndlModesAB[0].brgPointers", 3, true},
      {"sndlPrefs.sndlModesAB[0].brgPointers", 4, false},
      {"sndlPrefs.sndlModesAB[0].brgIdx1", static_cast<uint32_t>(-1), true},  // automatic
      {"sndlPrefs.sndlModesAB[0].brgIdx1", static_cast<uint32_t>(-3), false},
      {"sndlPrefs.sndlModesAB[1].brgIdx2", 15, true},
      {"sndlPrefs.sndlModesAB[1].brgIdx2", 16, false},  // past the 16 navigation sources
      {"sndlPrefs.sndlModesAB[1].sndlMapMemIdx", 5, true},
      {"sndlPrefs.sndlModesAB[1].sndlMapMemIdx", 6, false},
      {"sndlPrefs.sndlModesAB[1].sndlMapRangeIdx", 19, true},
      {"sndlPrefs.sndlModesAB[1].sndlMapRangeIdx", 0, false},
      {"sndlPrefs.sndlModesAB[1].sndlMapRangeIdx", 20, false},
      {"sndlPrefs.nav_crsptr", 0, true},
      {"sndlPrefs.nav_crsptr", 0xFFFFFFFF, false},
      {"sndlPrefs.sndlMapMem[5].modes", 0x1FFFFF, true},
      {"sndlPrefs.sndlMapMem[5].modes", 0x200000, false},  // no such filter bit
      {"sndlPrefs.sndlMapMem[5].modes", 0x80000000, false},
      {"sndlPrefs.sndlMapMem[2].rwylIdx", 7, true},
      {"sndlPrefs.sndlMapMem[2].rwylIdx", 8, false},
      {"sndlPrefs.displayTacan", 1, true},
      {"sndlPrefs.Brightness", 0, true},
      {"sndlPrefs.Brightness", 256, false},
      {"sndlPrefs.LampSeconds", 0xFFFFFFFF, true},
  };
  for (const StoredValueCase& c : cases) {
    // Each row starts from the defaults; otherwise a value accepted by one row would be the
    // starting value of the next.
    PrefsDefaults();
    const int i = IndexOf(c.name);
    ASSERT_GE(i, 0) << c.name;
    const uint32_t before = PrefsValueGet(i);
    EXPECT_EQ(c.taken, PrefsValueSet(i, c.value)) << c.name << " = " << c.value;
    // A refused value is not clamped: range index 20 leaves the default 1, not the maximum 19.
    EXPECT_EQ(c.taken ? c.value : before, PrefsValueGet(i)) << c.name << " = " << c.value;
  }
  EXPECT_FALSE(PrefsValueSet(kSndlPrefsValues, 0));
}

TEST(SndlPrefs, LampTimeAddsWholeSecondsAcrossTheClockWrap) {
  SetClockSource(DrivenClock);
  PrefsDefaults();
  sndlPrefs.LampSeconds = 100;
  // The elapsed time is 61999 ms, which adds 61 seconds to 100; the remaining 999 ms are dropped,
  // not rounded up.
  g_now = 1000 + 61999;
  PrefsAddLampTime(1000);
  EXPECT_EQ(161u, sndlPrefs.LampSeconds);
  // The clock has wrapped past zero since the start time. Unsigned subtraction still gives 0x2000,
  // or 8192 ms, and so 8 more seconds.
  g_now = 0x00001000;
  PrefsAddLampTime(0xFFFFF000);  // 8192 ms
  EXPECT_EQ(169u, sndlPrefs.LampSeconds);
  // No fixture does this here. The checks above are EXPECTs, which do not leave the test early, so
  // this line is reached even when one fails.
  SetClockSource(nullptr);
}

}  // namespace

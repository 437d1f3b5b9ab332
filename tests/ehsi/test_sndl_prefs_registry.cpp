// The preferences' registry key under Wine: creation with all defaults, partial and foreign
// values, and a save/load round trip.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>

#include "sndl_prefs_registry.h"

namespace {

// The tests write and read real values under the current user's preferences key and compare them
// with the global record, going around the preferences code with direct registry calls. The key is
// deleted before and after each test, so running them erases preferences that user had stored
// there. PrefsDefaults must come before PrefsLoad, because a missing or unusable value leaves the
// field as it was.
void DeletePrefsKey() { RegDeleteKeyA(HKEY_CURRENT_USER, SNDL_PREFS_KEY); }

// Opens the key or creates it when absent. The caller owns the handle and must close it; null
// means failure.
HKEY OpenKey() {
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, SNDL_PREFS_KEY, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                      &key, nullptr) != ERROR_SUCCESS)
    return nullptr;
  return key;
}

// The stored DWORD, or false when the value is missing or not a 4-byte DWORD.
bool StoredDword(const char* name, DWORD* out) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, SNDL_PREFS_KEY, 0, KEY_READ, &key) != ERROR_SUCCESS)
    return false;
  // Size goes in as the room available and comes back as the stored length. A longer value makes
  // the query fail instead of overrunning the DWORD.
  DWORD type = 0, size = sizeof *out;
  const LONG rc = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(out), &size);
  RegCloseKey(key);
  return rc == ERROR_SUCCESS && type == REG_DWORD && size == sizeof *out;
}

void SetDword(HKEY key, const char* name, DWORD value) {
  RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
}

class PrefsRegistry : public ::testing::Test {
 protected:
  void SetUp() override { DeletePrefsKey(); }
  void TearDown() override { DeletePrefsKey(); }

  static void ExpectStoredEqualsRecord() {
    for (int i = 0; i < kSndlPrefsValues; ++i) {
      DWORD stored = 0xDEADBEEF;
      // A failed ASSERT leaves only this helper; the calling test carries on.
      ASSERT_TRUE(StoredDword(PrefsValueName(i), &stored)) << PrefsValueName(i);
      EXPECT_EQ(PrefsValueGet(i), stored) << PrefsValueName(i);
    }
  }
};

TEST_F(PrefsRegistry, FirstStartCreatesTheKeyHoldingAll31Defaults) {
  PrefsDefaults();
  // With no key present, loading also writes the defaults, which the next check reads back.
  PrefsLoad();
  ExpectStoredEqualsRecord();
  DWORD brightness = 0, range = 0;
  ASSERT_TRUE(StoredDword("sndlPrefs.Brightness", &brightness));
  ASSERT_TRUE(StoredDword("sndlPrefs.sndlModesAB[1].sndlMapRangeIdx", &range));
  EXPECT_EQ(255u, brightness);
  EXPECT_EQ(1u, range);
}

TEST_F(PrefsRegistry, PartialOrForeignValuesKeepTheirDefaultsAndTheNextSaveWritesAll) {
  HKEY key = OpenKey();
  ASSERT_NE(nullptr, key);
  SetDword(key, "sndlPrefs.Brightness", 128);
  SetDword(key, "sndlPrefs.sndlModesAB[0].brgIdx1", static_cast<DWORD>(-1));
  SetDword(key, "sndlPrefs.sndlMapMem[3].rwylIdx", 7);
  // Accepted range indices end at 19, so the default 1 must survive.
  SetDword(key, "sndlPrefs.sndlModesAB[1].sndlMapRangeIdx", 40);  // hand-edited: no such range
  // The default is 0, so reading this text as a number would show up as 1.
  const char text[] = "1";
  RegSetValueExA(key, "sndlPrefs.sndlAB", 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                 sizeof text);
  const BYTE eight[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  RegSetValueExA(key, "sndlPrefs.LampSeconds", 0, REG_BINARY, eight, sizeof eight);
  // Read as a little-endian number this would be 1, while the default is 0.
  const BYTE two[2] = {1, 0};
  RegSetValueExA(key, "sndlPrefs.displayTacan", 0, REG_BINARY, two, sizeof two);
  // The default is 1, so accepting these bytes would turn the setting off.
  const BYTE four[4] = {0, 0, 0, 0};  // the right size, but not a DWORD
  RegSetValueExA(key, "sndlPrefs.nav_crsptr", 0, REG_BINARY, four, sizeof four);
  RegCloseKey(key);

  PrefsDefaults();
  PrefsLoad();
  EXPECT_EQ(128, sndlPrefs.Brightness);
  EXPECT_EQ(-1, sndlPrefs.sndlModesAB[0].brgIdx1);
  EXPECT_EQ(7, sndlPrefs.sndlMapMem[3].rwylIdx);
  EXPECT_EQ(1, sndlPrefs.sndlModesAB[1].sndlMapRangeIdx);
  EXPECT_EQ(0, sndlPrefs.sndlAB);
  EXPECT_EQ(0u, sndlPrefs.LampSeconds);
  EXPECT_EQ(0, sndlPrefs.displayTacan);
  EXPECT_EQ(1, sndlPrefs.nav_crsptr);
  EXPECT_EQ(0xB0000, sndlPrefs.sndlMapMem[4].modes) << "missing: default";

  PrefsSave();
  // The reader accepts only DWORDs, so the save must have replaced the text and binary values,
  // type included.
  ExpectStoredEqualsRecord();
}

TEST_F(PrefsRegistry, SavedPreferencesComeBackAtTheNextStart) {
  PrefsDefaults();
  PrefsLoad();  // creates the key
  sndlPrefs.sndlAB = 1;
  sndlPrefs.sndlModesAB[1] = SndlModeSet{1, 3, 2, -2, 4, 19};
  sndlPrefs.Brightness = 12;
  sndlPrefs.nav_autoslew = 0;
  sndlPrefs.sndlMapMem[5] = SndlMapMemory{0x1FFFFF, 7};
  sndlPrefs.displayTacan = 1;
  // Above the largest signed 32-bit number, so the round trip must keep the full unsigned range.
  sndlPrefs.LampSeconds = 0xFFFFFFF0u;
  const SndlPrefs saved = sndlPrefs;
  PrefsSave();

  // Clears the saved values from memory, so whatever matches below came from the registry.
  PrefsDefaults();
  PrefsLoad();
  EXPECT_EQ(-2, sndlPrefs.sndlModesAB[1].brgIdx2);
  EXPECT_EQ(0xFFFFFFF0u, sndlPrefs.LampSeconds);
  // Compares raw bytes, any padding included.
  EXPECT_EQ(0, std::memcmp(&saved, &sndlPrefs, sizeof saved)) << "every field comes back";
}

}  // namespace

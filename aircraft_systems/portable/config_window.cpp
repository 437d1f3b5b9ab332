/*
 * Handles the configuration window's clicks, its picture and the text form of its settings.
 * ConfigRowClick changes the state and ConfigPreUpdate derives the visible elements and hand
 * cursors from it, both by configPage. One row number can mean different things on different
 * pages, so the cursor ranges and the rows accepted by a click must be kept in step. The Read
 * functions and GnsKeyTexts share word lists, so a setting written out reads back as the same
 * number.
 */
#include "portable/config_window.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace config_window {

ConfigWindowState g_configWindow = {};

namespace {

const int kHand = 5, kNone = -1;

// A null flag is skipped, yet the row still reports a click.
void Toggle(SINT32* flag) {
  if (flag) *flag = *flag ? 0 : 1;
}
void Toggle(FLOAT64& v) { v = v == 0.0 ? 1.0 : 0.0; }
void Toggle(int& named) { named = named ? 0 : 1; }

const RowResult kClick = {true, false, false};

RowResult EngineStoppedItem(int& item, double engine1Rpm) {
  return ToggleWhileEngineStopped(item, engine1Rpm) ? kClick : RowResult{};
}

}  // namespace

// Clearing works at any engine speed, setting only below 100 rpm: at 700 rpm a set item can be
// removed but not put back. False means nothing changed.
bool ToggleWhileEngineStopped(int& item, double engine1Rpm) {
  if (item) {
    item = 0;
    return true;
  }
  if (engine1Rpm < 100.0) {
    item = 1;
    return true;
  }
  return false;
}

RowResult ConfigRowClick(int row, ConfigWindowState& s, const ModelOptions& o,
                         PreflightItems& items, double engine1Rpm) {
  // The page is held as a floating-point number; any value other than exactly 0 to 3 gives -1,
  // which matches none of the page tests below.
  const int page = s.configPage == 0.0   ? 0
                   : s.configPage == 1.0 ? 1
                   : s.configPage == 2.0 ? 2
                   : s.configPage == 3.0 ? 3
                                         : -1;
  // Rows 1-4 and 7-10 toggle these flags in the same order: rows 1 and 7 both reach vcSelect, rows
  // 4 and 10 rpodSelect.
  SINT32* modelFlags[4] = {o.vcSelect, o.glassSelect, o.cabinSelect, o.rpodSelect};
  switch (row) {
    case 1:
    case 2:
    case 3:
    case 4:
      if (page != 0) return {};
      Toggle(modelFlags[row - 1]);
      return kClick;
    case 5:
    case 6:
      if (page != 0) return {};
      s.headphoneOption = row == 5 ? 0.0 : 1.0;
      return kClick;
    case 7:
    case 8:
    case 9:
      if (page == 1) {
        // Rows 7, 8 and 9 give -1, 0 and 1, the values GnsKeyTexts accepts for writing.
        s.gnsBase = row - 8.0;
        return kClick;
      }
      if (page == 0) {
        Toggle(modelFlags[row - 7]);
        return kClick;
      }
      return {};
    case 10:
      if (page == 0) {
        Toggle(o.rpodSelect);
        return kClick;
      }
      if (page == 1) {
        s.gnsQuality = 2.0;
        return kClick;
      }
      return {};
    case 11:
    case 12:
      if (page == 0) {
        s.headphoneOption = row == 11 ? 0.0 : 1.0;
        return kClick;
      }
      if (page == 1) {
        // The quality falls as the rows go down: row 10 gives 2, row 11 gives 1 and row 12 gives
        // 0, indexes into kQuality.
        s.gnsQuality = row == 11 ? 1.0 : 0.0;
        return kClick;
      }
      return {};
    case 13:
    case 14:
    case 15:
      if (page != 1) return {};
      s.gpssMode = row - 13.0;
      return kClick;
    case 16:
    case 17:
    case 18: {
      if (page != 1) return {};
      // Pointers let three rows share one toggle: row 16 reaches autoApr, row 17 autoGpsSwitch and
      // row 18 efis.
      FLOAT64* v[3] = {&s.autoApr, &s.autoGpsSwitch, &s.efis};
      Toggle(*v[row - 16]);
      return kClick;
    }
    case 19:
      if (page != 2) return {};
      Toggle(items.pilotChange);
      return kClick;
    case 20:
      return page == 2 ? EngineStoppedItem(items.pilot, engine1Rpm) : RowResult{};
    case 21:
      if (page != 2) return {};
      Toggle(items.fuelCaps);
      return kClick;
    case 22:
      if (page != 2) return {};
      Toggle(items.fuelSump);
      return kClick;
    case 23:
      // This row serves two pages: quality 2 on page 1, the tie-down on page 2.
      if (page == 1) {
        s.gnsQuality = 2.0;
        return kClick;
      }
      return page == 2 ? EngineStoppedItem(items.tieDown, engine1Rpm) : RowResult{};
    case 24:
      return s.configPage < 2.0 ? RowResult{false, true, false} : RowResult{};
    case 25:
      // Puts the window's own settings back to their defaults from pages 0 and 1; the model flags
      // and preflight items keep their values.
      if (s.configPage < 2.0) {
        s.headphoneOption = 0.0;
        s.gnsBase = -1.0;
        s.gnsQuality = 2.0;
        s.gpssMode = 0.0;
        s.autoApr = 1.0;
        s.autoGpsSwitch = 1.0;
        s.efis = 1.0;
      }
      return {};
    case 26:
      return {false, false, true};
    case 27:
      Toggle(o.noShowConfig);
      return kClick;
    case 28:
    case 29:
    case 30:
    case 31:
      // Rows 29, 30 and 31 select pages 0, 1 and 2; row 28 stands outside that order and selects
      // page 3.
      s.configPage = row == 28 ? 3.0 : row - 29.0;
      return {};
    case 32:
      Toggle(o.coldAndDark);
      return kClick;
    default:
      return {};
  }
}

ConfigView ConfigPreUpdate(const ConfigWindowState& s, const ModelOptions& o,
                           const PreflightItems& items) {
  ConfigView v;
  for (bool& e : v.shown) e = false;
  v.shown[0] = true;
  v.shown[38] = true;  // never hidden
  // Rows 24-32 start with the hand and rows 1-23 without; the page branches below then add their
  // own rows. Pages 2 and 3 take the hand from rows 24 and 25, whose clicks act only below page 2.
  for (int r = 1; r <= 32; ++r) v.cursor[r] = r <= 23 ? kNone : kHand;
  v.cursor[0] = kNone;
  auto on = [](const SINT32* f) { return f && *f != 0; };
  if (!on(o.noShowConfig)) v.shown[34] = true;
  if (o.coldAndDark && *o.coldAndDark == 1) v.shown[39] = true;
  if (s.configPage == 0.0) {
    for (int r = 1; r <= 12; ++r) v.cursor[r] = kHand;
    v.shown[1] = v.shown[7] = v.shown[37] = true;
    // Shown while the flag is off or null, the reverse of the three flags below. Elements 34 and
    // 29 are reversed in the same way.
    if (!on(o.vcSelect)) v.shown[13] = true;
    if (on(o.glassSelect)) v.shown[12] = true;
    if (on(o.cabinSelect)) v.shown[11] = true;
    if (on(o.rpodSelect)) v.shown[10] = true;
    if (s.headphoneOption == 0.0) v.shown[9] = true;
    if (s.headphoneOption == 1.0) v.shown[8] = true;
  } else if (s.configPage == 1.0) {
    for (int r = 7; r <= 18; ++r) v.cursor[r] = kHand;
    // Row 23 lies outside the range above but also sets the quality on this page.
    v.cursor[23] = kHand;
    v.shown[6] = v.shown[36] = v.shown[15] = true;
    if (s.gnsBase == -1.0) v.shown[16] = true;
    if (s.gnsBase == 0.0) v.shown[17] = true;
    if (s.gnsBase == 1.0) v.shown[18] = true;
    if (s.gnsQuality == 0.0) v.shown[19] = true;
    if (s.gnsQuality == 1.0) v.shown[20] = true;
    if (s.gnsQuality == 2.0) v.shown[21] = true;
    if (s.gpssMode == 0.0) v.shown[24] = true;
    if (s.gpssMode == 1.0) v.shown[23] = true;
    if (s.gpssMode == 2.0) v.shown[22] = true;
    if (s.autoApr == 1.0) v.shown[25] = true;
    if (s.autoGpsSwitch == 1.0) v.shown[26] = true;
    if (s.efis == 1.0) v.shown[27] = true;
  } else if (s.configPage == 2.0) {
    for (int r = 19; r <= 23; ++r) v.cursor[r] = kHand;
    v.cursor[24] = v.cursor[25] = kNone;
    v.shown[5] = v.shown[35] = v.shown[28] = true;
    if (items.fuelCaps) v.shown[31] = true;
    if (items.fuelSump) v.shown[32] = true;
    if (items.tieDown) v.shown[33] = true;
    if (items.pilot) v.shown[30] = true;
    if (items.pilotChange == 0) v.shown[29] = true;
  } else if (s.configPage == 3.0) {
    v.cursor[24] = v.cursor[25] = kNone;
    v.shown[14] = true;
  }
  return v;
}

// Missing or empty text keeps the present setting; any word other than "noheadphone" selects 0.
void ReadSoundSet(ConfigWindowState& s, const char* setText) {
  if (!setText || !*setText) return;
  s.headphoneOption = std::strcmp(setText, "noheadphone") == 0 ? 1.0 : 0.0;
}

void ReadGnsBase(ConfigWindowState& s, const char* text) {
  if (!text || !*text) return;
  // Text without a number reads as 0, and a number outside -1 to 1 is stored as it is; GnsKeyTexts
  // then leaves the key's write flag off.
  s.gnsBase = static_cast<FLOAT64>(std::strtol(text, nullptr, 10));
}

namespace {
// The matching word's index becomes the value, so "Med" in kQuality gives 1. The match is
// case-sensitive, and an unknown word leaves the value unchanged.
bool ReadWord(FLOAT64& value, const char* text, const char* const* words, int count) {
  if (!text) return false;
  for (int i = 0; i < count; ++i)
    if (std::strcmp(text, words[i]) == 0) {
      value = i;
      return true;
    }
  return false;
}
// The order of these lists is the settings' numbering; reordering them would change what the rows
// and the picture mean.
const char* const kQuality[3] = {"Low", "Med", "High"};
const char* const kGpssMode[3] = {"Garmin", "NAV", "HDG"};
const char* const kOnOff[2] = {"Off", "On"};

// The reverse of ReadWord: a value matching no index gives null, which SetKey turns into an empty
// text with write off.
const char* WordOf(FLOAT64 v, const char* const* words, int count) {
  for (int i = 0; i < count; ++i)
    if (v == i) return words[i];
  return nullptr;
}
void SetKey(GnsKeyText& k, const char* key, const char* text) {
  k.key = key;
  k.write = text != nullptr;
  std::snprintf(k.text, sizeof k.text, "%s", text ? text : "");
}
}  // namespace

void ReadGnsQuality(ConfigWindowState& s, const char* text) {
  ReadWord(s.gnsQuality, text, kQuality, 3);
}
void ReadGpssMode(ConfigWindowState& s, const char* text) {
  ReadWord(s.gpssMode, text, kGpssMode, 3);
}
void ReadOnOff(FLOAT64& value, const char* text) { ReadWord(value, text, kOnOff, 2); }

void GnsKeyTexts(const ConfigWindowState& s, GnsKeyText out[6]) {
  out[0].key = "GnsBase";
  out[0].write = s.gnsBase == -1.0 || s.gnsBase == 0.0 || s.gnsBase == 1.0;
  // The field is two wide, so the texts are "-1", " 0" and " 1"; strtol skips the blank when
  // ReadGnsBase reads them back.
  std::snprintf(out[0].text, sizeof out[0].text, "%2.0f", out[0].write ? s.gnsBase : 0.0);
  SetKey(out[1], "Quality", WordOf(s.gnsQuality, kQuality, 3));
  SetKey(out[2], "GpssMode", WordOf(s.gpssMode, kGpssMode, 3));
  SetKey(out[3], "autoAPR", WordOf(s.autoApr, kOnOff, 2));
  SetKey(out[4], "AutoGpsSwitch", WordOf(s.autoGpsSwitch, kOnOff, 2));
  SetKey(out[5], "Efis", WordOf(s.efis, kOnOff, 2));
}

const char* SoundSetSource(const ConfigWindowState& s) {
  return s.headphoneOption == 0.0 ? "real_sound.cfg" : "org_sound.cfg";
}

}  // namespace config_window

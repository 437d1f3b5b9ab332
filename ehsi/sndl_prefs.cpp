/*
 * Holds the preference record and the table that ties each stored value to a field, a name, a
 * default and an accepted range. The registry code walks the table by index through
 * PrefsValueName, PrefsValueGet and PrefsValueSet. The record starts as all zeros, which is not a
 * valid set (the map range begins at 1), so PrefsDefaults has to run before a load: values absent
 * from the key keep what the record holds, and a new key is written from it.
 */
#include "sndl_prefs.h"

#include <cstddef>

#include "clock.h"

SndlPrefs sndlPrefs;

namespace {

// Every bit a map memory's filter word can hold (airports ... flight plan symbols).
const int32_t kMapFilterBits = 0x1FFFFF;

// One table row; min and max are both inclusive, and a row that leaves out anyValue gets false.
struct PrefsValue {
  const char* name;
  size_t offset;  // of the 32-bit field in SndlPrefs
  int32_t defaultValue;
  int32_t min, max;
  bool anyValue;  // no range: every 32-bit value is valid
};

#define SNDL_FIELD(field) offsetof(SndlPrefs, field)
// Expands to the six rows of mode set n, with no comma after the last. The names are the keys used
// for lookup, so a changed name no longer finds the value stored under the old one.
#define SNDL_MODE_SET(n)                                                                           \
  {"sndlPrefs.sndlModesAB[" #n "].modeArc", SNDL_FIELD(sndlModesAB[n].modeArc), 0, 0, 1},          \
      {"sndlPrefs.sndlModesAB[" #n "].brgPointers", SNDL_FIELD(sndlModesAB[n].brgPointers), 0, 0,  \
       3},                                                                                         \
      {"sndlPrefs.sndlModesAB[" #n "].brgIdx1", SNDL_FIELD(sndlModesAB[n].brgIdx1), -2, -2,        \
       kSndlNavSources - 1},                                                                       \
      {"sndlPrefs.sndlModesAB[" #n "].brgIdx2", SNDL_FIELD(sndlModesAB[n].brgIdx2), -2, -2,        \
       kSndlNavSources - 1},                                                                       \
      {"sndlPrefs.sndlModesAB[" #n "].sndlMapMemIdx", SNDL_FIELD(sndlModesAB[n].sndlMapMemIdx), 0, \
       0, kSndlMapMemories - 1},                                                                   \
  {                                                                                                \
    "sndlPrefs.sndlModesAB[" #n "].sndlMapRangeIdx", SNDL_FIELD(sndlModesAB[n].sndlMapRangeIdx),   \
        1, 1, 19                                                                                   \
  }
// Gives the two rows of map memory n. The filter's range accepts exactly the words with no bit set
// above bit 20.
#define SNDL_MAP_MEMORY(n, filter, rwyl)                                                  \
  {"sndlPrefs.sndlMapMem[" #n "].modes", SNDL_FIELD(sndlMapMem[n].modes), filter, 0,      \
   kMapFilterBits},                                                                       \
  {                                                                                       \
    "sndlPrefs.sndlMapMem[" #n "].rwylIdx", SNDL_FIELD(sndlMapMem[n].rwylIdx), rwyl, 0, 7 \
  }

// The stored order; the names are the stored value names.
const PrefsValue kValues[kSndlPrefsValues] = {
    {"sndlPrefs.sndlAB", SNDL_FIELD(sndlAB), 0, 0, 1},
    SNDL_MODE_SET(0),
    SNDL_MODE_SET(1),
    {"sndlPrefs.nav_autoslew", SNDL_FIELD(nav_autoslew), 1, 0, 1},
    {"sndlPrefs.nav_crsptr", SNDL_FIELD(nav_crsptr), 1, 0, 1},
    {"sndlPrefs.nav_devbar", SNDL_FIELD(nav_devbar), 1, 0, 1},
    SNDL_MAP_MEMORY(0, 0, 0),
    SNDL_MAP_MEMORY(1, 0, 0),
    SNDL_MAP_MEMORY(2, 0x80000, 0),
    SNDL_MAP_MEMORY(3, 0x80001, 4),
    SNDL_MAP_MEMORY(4, 0xB0000, 4),
    SNDL_MAP_MEMORY(5, 0, 0),
    {"sndlPrefs.displayTacan", SNDL_FIELD(displayTacan), 0, 0, 1},
    {"sndlPrefs.Brightness", SNDL_FIELD(Brightness), 255, 0, 255},
    {"sndlPrefs.LampSeconds", SNDL_FIELD(LampSeconds), 0, 0, 0, true},
};

#undef SNDL_MAP_MEMORY
#undef SNDL_MODE_SET
#undef SNDL_FIELD

// The record's fields are all 32-bit words; LampSeconds is the only unsigned one.
uint32_t* Field(int index) {
  // Works by byte offset, so each table row must name a 32-bit field. The index is not checked
  // here; callers keep it in range.
  return reinterpret_cast<uint32_t*>(reinterpret_cast<unsigned char*>(&sndlPrefs) +
                                     kValues[index].offset);
}

// Decides by position in the record: a field placed between sndlMapMem and displayTacan would
// count as a map memory value.
bool IsMapMemoryValue(int index) {
  return kValues[index].offset >= offsetof(SndlPrefs, sndlMapMem) &&
         kValues[index].offset < offsetof(SndlPrefs, displayTacan);
}

bool InRange(int index) { return index >= 0 && index < kSndlPrefsValues; }

}  // namespace

// Resets the filters and runway lengths alone; the memory each mode set has selected stays as it
// is.
void MapMemoriesDefault() {
  for (int i = 0; i < kSndlPrefsValues; ++i)
    if (IsMapMemoryValue(i)) *Field(i) = static_cast<uint32_t>(kValues[i].defaultValue);
}

void PrefsDefaults() {
  // LampSeconds is among these values, so the lamp time also goes back to 0.
  for (int i = 0; i < kSndlPrefsValues; ++i)
    if (!IsMapMemoryValue(i)) *Field(i) = static_cast<uint32_t>(kValues[i].defaultValue);
  MapMemoriesDefault();
}

const char* PrefsValueName(int index) { return InRange(index) ? kValues[index].name : nullptr; }

// An index outside the table gives 0, which cannot be told from a stored 0.
uint32_t PrefsValueGet(int index) { return InRange(index) ? *Field(index) : 0; }

bool PrefsValueSet(int index, uint32_t value) {
  if (!InRange(index)) return false;
  const PrefsValue& v = kValues[index];
  // Compared as signed because some ranges start at -2: 0xFFFFFFFE is accepted for brgIdx1, while
  // 0xFFFFFFFF for Brightness reads as -1 and is refused. LampSeconds skips the test, since counts
  // from 2^31 up would look negative.
  const int32_t s = static_cast<int32_t>(value);
  if (!v.anyValue && (s < v.min || s > v.max)) return false;
  *Field(index) = value;
  return true;
}

// The division drops the remainder at each call: 2999 ms add 2 seconds.
void PrefsAddLampTime(uint32_t startMs) { sndlPrefs.LampSeconds += (NowMs() - startMs) / 1000u; }

// The display's start, map memories and ranges, brightness and colours, stormscope mode.
#include <cmath>
#include <cstring>

#include "clock.h"
#include "map_lists.h"
#include "raster_state.h"
#include "sn3308_display.h"
#include "strike_buffer.h"

namespace {

constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kBugSlewRate = 0.0031415927f;      // 180 degrees a second
constexpr float kCourseSlewRate = 0.0010471976f;   // 60 degrees a second
constexpr float kBearingSlewRate = 0.0015707963f;  // 90 degrees a second

struct MapRange {
  const char* label;
  float nm;
  float drawNm;  // the drawing scale: 5 nm for every range up to 5 nm
};
const MapRange kRanges[20] = {
    {"", 0, 0},          {"1nm", 1, 5},       {"1.5nm", 1.5f, 5},  {"2nm", 2, 5},
    {"3nm", 3, 5},       {"5nm", 5, 5},       {"7nm", 7, 7},       {"10nm", 10, 10},
    {"15nm", 15, 15},    {"20nm", 20, 20},    {"30nm", 30, 30},    {"50nm", 50, 50},
    {"75nm", 75, 75},    {"100nm", 100, 100}, {"150nm", 150, 150}, {"200nm", 200, 200},
    {"300nm", 300, 300}, {"500nm", 500, 500}, {"750nm", 750, 750}, {"1000nm", 1000, 1000},
};
constexpr int32_t kRangeMin = 1, kRangeMax = 19;

int32_t ClampRange(int32_t index) {
  return index < kRangeMin ? kRangeMin : index > kRangeMax ? kRangeMax : index;
}

void ResetSlew(AngleSlew& slew, float rate, float angleRad) {
  slew.current = slew.target = angleRad;
  slew.rate = rate;
  slew.lastMs = 0;
}

void RangeFit(bool wholePlan) {
  if (MapIsOff() || !(CurrentMapMemory().modes & 0x80000) || !GpsRecordPresent()) return;
  const GpsNavFields f = GpsFields();
  ActiveModeSet().sndlMapRangeIdx = RangeIndexFitting(wholePlan ? f.planSize : f.distance);
}

}  // namespace

const char* const kRunwayMinimumLabels[8] = {"ALL  ",   ">2000FT", ">2500FT", ">3000FT",
                                             ">3500FT", ">4500FT", ">5500FT", ">6500FT"};

const char* RangeLabel(int32_t index) { return kRanges[ClampRange(index)].label; }
float RangeNm(int32_t index) { return kRanges[ClampRange(index)].nm; }
float RangeDrawNm(int32_t index) { return kRanges[ClampRange(index)].drawNm; }

SndlModeSet& ActiveModeSet() { return sndlPrefs.sndlModesAB[sndlPrefs.sndlAB & 1]; }

SndlMapMemory& CurrentMapMemory() {
  const int32_t i = ActiveModeSet().sndlMapMemIdx;
  return sndlPrefs.sndlMapMem[i >= 0 && i < kSndlMapMemories ? i : 0];
}

// The colours are built in local arrays and copied into the record whole: written element by
// element from one loop over the record, GCC 12 (-O1 and up) folds the three arrays into one
// induction pointer, then takes the function for one without side effects and drops its calls.
void DisplayColoursSet(int32_t brightness) {
  Sn3308Display& d = g_sn3308;
  const uint32_t b = uint32_t(brightness < 0 ? 0 : brightness > 255 ? 255 : brightness);
  uint16_t fill[kDisplayPaletteSize];
  uint32_t line[kDisplayPaletteSize];
  for (int i = 0; i < kDisplayPaletteSize; ++i) {
    const uint32_t c = d.palette[i];
    const uint32_t r = ((c >> 16) & 255) * (b + 1) / 256, g = ((c >> 8) & 255) * (b + 1) / 256,
                   bl = (c & 255) * (b + 1) / 256;
    fill[i] = GfxRgb555(r << 16 | g << 8 | bl);
    line[i] = GfxSpread(fill[i]);
  }
  std::memcpy(d.colourFill, fill, sizeof fill);
  std::memcpy(d.colourLine, line, sizeof line);
}

void DisplayInit() {
  Sn3308Display& d = g_sn3308;
  MessageStackReset();
  NavSourceTableReset();
  d.wxInstalled = d.start.weatherInstalled != 0;
  d.stormMode = kStormOff;
  g_strikeCountShown = 0;
  PrefsDefaults();
  MapListsReset();
  if (Sn3308Hooks().prefsLoad) Sn3308Hooks().prefsLoad();
  for (int i = 0; i < kDisplayPaletteSize; ++i) d.palette[i] = uint32_t(d.start.palette[i]);
  DisplayColoursSet(sndlPrefs.Brightness);
  d.navSource = SelectSource(d.start.slaveMode == 1 && d.start.navSwitchGps == 0 ? 0 : 2);
  SourceLabelUpdate();
  ResetSlew(d.headingBugSlew, kBugSlewRate, 0);
  ResetSlew(d.courseSlew, kCourseSlewRate, 0);
  d.headingBug = d.course = 0;
  ResetSlew(d.brg1Slew, kBearingSlewRate, BearingRadial(BearingSourceKind(1)) * kDegToRad);
  ResetSlew(d.brg2Slew, kBearingSlewRate, BearingRadial(BearingSourceKind(2)) * kDegToRad);
  d.headingKnob = d.courseKnob = KnobAccel{5.0f, 150, 0};
  d.bugHold = ChangeHold{d.headingBug, 1000, 0};
  d.courseHold = ChangeHold{d.course, 1000, 0};
  d.autoslewActive = 0;
  d.lampStartMs = NowMs();
  d.lastPowered = 0;
  d.lastGpsSwitch = d.start.navSwitchGps;
  d.gpsOff = 0;
  d.cardOffset = 0;
  d.weatherPollOn = 0;
  d.fadeStartMs = 0;
}

void MapMemoryNext() {
  SndlModeSet& set = ActiveModeSet();
  int32_t j = set.sndlMapMemIdx + 1;
  while (j < kSndlMapMemories && sndlPrefs.sndlMapMem[j].modes == 0) ++j;
  set.sndlMapMemIdx = j < kSndlMapMemories ? j : 0;
}

void MapOff() { ActiveModeSet().sndlMapMemIdx = 0; }

bool MapIsOff() { return ActiveModeSet().sndlMapMemIdx == 0 || g_sn3308.gpsOff != 0; }

void RangeUp() {
  if (MapIsOff()) return;
  SndlModeSet& set = ActiveModeSet();
  set.sndlMapRangeIdx = ClampRange(set.sndlMapRangeIdx + 1);
}

void RangeDown() {
  if (MapIsOff()) return;
  SndlModeSet& set = ActiveModeSet();
  set.sndlMapRangeIdx = ClampRange(set.sndlMapRangeIdx - 1);
}

// The smallest range above v. Below 1 nm that is "1nm"; at or above 1000 nm (and for a value
// that is not a number) the largest, "1000nm": no range holds it, the largest shows the most.
int32_t RangeIndexFitting(float v) {
  if (!(v >= 0.0f)) return kRangeMax;
  int32_t n = kRangeMax;
  while (n >= 2 && kRanges[n].nm > v) --n;
  if (kRanges[n].nm > v) return n;  // n = 1: 1 nm is above v
  return n + 1 <= kRangeMax ? n + 1 : kRangeMax;
}

void RangeFitPlan() { RangeFit(true); }
void RangeFitWaypoint() { RangeFit(false); }

void BrightnessStep(int32_t delta) {
  int32_t b = sndlPrefs.Brightness + delta;
  sndlPrefs.Brightness = b < 0 ? 0 : b > 255 ? 255 : b;
  DisplayColoursSet(sndlPrefs.Brightness);
}

void StormModeSet(int32_t mode) {
  g_sn3308.stormMode = mode;
  if (mode == kStormOff) StrikesClear();
}

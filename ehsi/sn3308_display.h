// The SN3308 display's working record and its navigation logic: the table of navigation sources
// and the source label, bearing pointers, the course-deviation (CDI) values, the automatic course
// slew, the desired track and the write-back of heading bug and course to the host. The display
// states (ehsi/pages) run these after each host data frame; the drawing (ehsi/draw) and the page
// texts read the record. Portable: no Win32; the host calls go through Sn3308HostHooks.
#pragma once

#include <cstdint>

#include "display_data_frame.h"
#include "display_start_block.h"
#include "gps_nav_record.h"
#include "sndl_prefs.h"
#include "timed_values.h"

// ---- Navigation sources ----------------------------------------------------------------------
// Kinds: -1 NAV 1, -2 NAV 2, 0 ADF, 1 and above a GPS source (its number); -3 none.
enum : int32_t { kKindNav1 = -1, kKindNav2 = -2, kKindAdf = 0, kKindNone = -3 };
enum : int32_t { kNavSourceEntries = 16, kNavSourceAdf = 14 };

struct NavSourceEntry {
  int32_t id;  // -1 empty
  char name[8];
  int32_t kind;
};

struct NavSourceTable {
  NavSourceEntry entry[kNavSourceEntries];
  int32_t added;       // sources added since the reset
  int32_t selectable;  // NAV1, NAV2 and the added GPS sources
};

// ---- Advisory messages -----------------------------------------------------------------------
enum : int32_t {
  kMsgNone = 0,
  kMsgVersion = 1,
  kMsgDefaultMemories = 3,
  kMsgAutoSlewOn = 6,
  kMsgScratchpadCleared = 9,
  kMsgSetupBrg = 10,
  kMsgWxNotInstalled = 11,
  kMsgGyroInvalid = 13,
  kMessageStackSize = 31,
  kMessageShowMs = 2000,
};
extern const char* const kAdvisoryMessages[14];

struct MessageStack {
  int32_t index[kMessageStackSize];  // newest first
  int32_t count;
  TickTimer timer;  // how long the front message has been shown
};

// ---- The display record ----------------------------------------------------------------------
enum : int32_t { kStormOff = 0, kStormCell = 1, kStormStrk = 2 };

struct Sn3308Display {
  DisplayStartBlock start;  // copied at the display's start
  // The preferences are sndlPrefs itself (sndl_prefs.h): loaded, saved and read in one place.
  int32_t wxInstalled;
  int32_t stormMode;
  int32_t navSource;  // index into the source table: 0 NAV1, 1 NAV2, 2.. the GPS sources
  float headingBug;   // degrees, whole numbers, as shown
  float course;
  float brg1Angle, brg2Angle;  // degrees
  float cdiLateral, cdiVertical;
  uint8_t cdiLateralFlags, cdiVerticalFlags;
  float cdiToFrom;  // 1 to, -1 from, 0 none
  float cdiSense;   // 1 or -1 (back course)
  float cdiScale;   // always 1
  AngleSlew headingBugSlew, courseSlew, brg1Slew, brg2Slew;
  KnobAccel headingKnob, courseKnob;
  ChangeHold bugHold, courseHold;
  int32_t autoslewActive;
  uint32_t lampStartMs;
  int32_t lastPowered;
  int32_t lastGpsSwitch;
  int32_t gpsOff;    // bit 30 of the last valid gpsFlags
  float cardOffset;  // the self-test's compass offset, degrees
  DisplayDataFrame frame;
  float hostBugSeen, hostCourseSeen;
  uint32_t palette[kDisplayPaletteSize];     // 0xRRGGBB
  uint32_t colourLine[kDisplayPaletteSize];  // spread RGB555 at the brightness
  uint16_t colourFill[kDisplayPaletteSize];  // RGB555 at the brightness
  char sourceLabel[5];
  NavSourceTable sources;
  MessageStack messages;
  int32_t weatherPollOn;  // the gauge polls the weather module while this is set
  // Page state of the splash, self-test and map set-up pages.
  uint32_t fadeStartMs;  // 0: not fading yet
  AngleSlew selfTestSlew;
  int32_t mapSetupRow;
  int32_t mapSetupCopy;
  int32_t mapSetupSaved;
};

extern Sn3308Display g_sn3308;

// What the display asks of the host; the gauge fills it at connect. Null entries do nothing.
struct Sn3308HostHooks {
  void (*sendKeyEvent)(uint32_t eventId, uint32_t value);  // PanelSendKeyEvent
  // srvIsDeviceActive of the service module; null without the module.
  int32_t (*isDeviceActive)(int32_t id);
  // The preferences' store, at the display's start and stop; null takes the default: PrefsLoad
  // and PrefsSave (the registry) in the gauge library, none natively.
  void (*prefsLoad)();
  void (*prefsSave)();
};
// null: the defaults (no key events, no module, the preferences' default store).
void Sn3308SetHostHooks(const Sn3308HostHooks* hooks);
const Sn3308HostHooks& Sn3308Hooks();
void SendHostKeyEvent(uint32_t eventId, uint32_t value);

// ---- Sources and labels ----------------------------------------------------------------------
// Empties the table to NAV1, NAV2 and ADF1, then re-adds the GPS sources added since the
// library loaded (they are registered once per library load, the table is reset every start).
void NavSourceTableReset();
void NavSourceAdd(int32_t id, const char* name, int32_t number);
// Forgets the remembered sources too (tests; a library load starts with none).
void NavSourceTableForget();
int32_t CurrentSource();
const NavSourceEntry* SourceEntry(int32_t index);  // null for an empty or out-of-range entry
int32_t SourceKind(int32_t index);                 // kKindNone for an empty entry
// A selectable source index that exists: an empty GPS entry falls back to NAV1.
int32_t SelectSource(int32_t index);
void SourceLabelUpdate();
const char* SourceName(int32_t index);  // static text
// The registered simulator GPS source is the module's active device.
bool FsGpsSourceActive();

// ---- GPS record ------------------------------------------------------------------------------
bool GpsRecordPresent();
bool GpsRecordValid();  // present and its invalid word 0
// The record's fields (zero without a record; a float that is not a number reads as 0).
GpsNavFields GpsFields();
float GpsBearing();       // to the active waypoint, magnetic
float GpsDesiredTrack();  // magnetic
// The CDI follows a GPS: the host's GPS switch, or a GPS source selected.
bool CdiFollowsGps();

// ---- Bearing pointers ------------------------------------------------------------------------
int32_t BearingSourceKind(int32_t pointer);
float BearingRadial(int32_t kind);  // degrees from the station
float BearingDistance(int32_t kind);
float BearingSpeed(int32_t kind);
bool BearingValid(int32_t pointer);
void BearingPointerCycle();
void BearingPointersToggle();
void BearingAssignNext(int32_t pointer);
int32_t KindColour(int32_t kind);  // palette index

// ---- CDI, auto slew, desired track, write-back -------------------------------------------------
void CdiSelect();
void CdiFromReceiver(int32_t flags, int32_t toFromIndex, float lateral, float vertical);
void AutoslewUpdate();
float DtkCourse();
void HostWriteBack();
float DisplayedHeading();  // frame heading plus the card offset
// fmod(v + 7200, 360); and the same taken to (-180, 180].
float Wrap360(double v);
float Wrap180(double v);

// ---- Display operations (the states' helpers) ------------------------------------------------
void DisplayInit();
SndlModeSet& ActiveModeSet();
SndlMapMemory& CurrentMapMemory();  // memory 0 when the index is out of range
void MapMemoryNext();
void MapOff();
bool MapIsOff();
void RangeUp();
void RangeDown();
void RangeFitPlan();
void RangeFitWaypoint();
// The range index whose range is the smallest above v nautical miles.
int32_t RangeIndexFitting(float v);
void BrightnessStep(int32_t delta);
// Drawing colours from the palette at brightness b (0..255).
void DisplayColoursSet(int32_t brightness);
void StormModeSet(int32_t mode);
void MessagePush(int32_t index);
void MessagePop();
int32_t MessageCurrent();  // once per drawn frame
void MessageStackReset();

// Map ranges: label and nautical miles (index 1..19), and the drawing scale's distance.
const char* RangeLabel(int32_t index);
float RangeNm(int32_t index);
float RangeDrawNm(int32_t index);
extern const char* const kRunwayMinimumLabels[8];

// Page codes.
enum : int32_t {
  kPageNormal = 1,
  kPageSubFunction = 2,
  kPageNavOptions = 4,
  kPageBearingSetup = 16,
  kPageStormscope = 0x80,
  kPageMapSetup = 0x80,
  kPageOff = 0x10000,
  kPageSplash = 0x20000,
  kPageSelfTest = 0x30000,
};

// GPS steering, automatic course, automatic approach, the navigation-output record and the
// screen's second-radio-set mark, worked out from engine and host values. Win32-free.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gps_engine.h"

enum GpssMode { kGpssGarmin = 0, kGpssNav = 1, kGpssHdg = 2 };

// [0, 2 pi): plus 2 pi when negative, then modulo 2 pi.
double NormalizeRadians(double a);
// The course GPS steering follows: Garmin mode the engine's steering track (0x35); NAV and HDG
// the desired track (0x37) corrected by the cross-track (0x3A, clamped to +-2700 m).
double GpssCourse(int mode, double steeringTrack, double crossTrack, double desiredTrack);
// The heading that flies the course: course + magnetic heading - magnetic track, then less the
// magnetic variation, each normalised.
double GpssHeading(double course, double magHeading, double magTrack, double magVariation);
// The OBS course (whole degrees, 0-359) for the desired track (true, rad).
int AutoCourseDegrees(double desiredTrack, double magVariation);

// ApplyAutoApproach's decision for one steering period.
struct ApproachStep {
  bool toggleGpsDrivesNav;  // event 0x10347
  bool toggleNavHold;       // event 0x10113
  int arm;                  // 1 arm the 2000 ms delay, -1 clear it, 0 leave it
};
ApproachStep ApproachDecide(int32_t approachActive, double gpsDrivesNav, int32_t navHold,
                            int autoGpsSwitch, int autoApr);
// After the delay: the arming sequence goes out when the host's approach is available (token 49
// above 0) and token 46 has bit 0x80 set and bit 0x08 clear.
bool ApproachArmingAllowed(double token49, int32_t token46);

#pragma pack(push, 4)
// The service module's shared navigation-output record (fields the GNS530 writes).
struct NavOutputRecord {
  int32_t reserved0;
  int32_t unitOn;    // 4
  int32_t token848;  // 8
  int32_t reserved12;
  double lateral127;  // 16
  double reserved24;
  double vertical127;    // 32
  double verticalValid;  // 40
  double reserved48;
  int32_t toFromCode;      // 56
  int32_t flags;           // 60
  double distanceM;        // 64
  double magBearing;       // 72 rad
  double crossTrack;       // 80 m
  double magDesiredTrack;  // 88 rad
  const char* ident;       // 96
#if defined(__i386__) || defined(_M_IX86)
  int32_t reserved100;
#endif
  double trueBearingDeg;       // 104
  double trueDesiredTrackDeg;  // 112
  double lateral;              // 120
  double vertical;             // 128
  int32_t flagged;             // 136
  int32_t verticalValidFlag;   // 140
  double toFrom;               // 144
  double magBearingDeg;        // 152
  int32_t flagged2;            // 160
  int32_t reserved164;
  double groundSpeedKt;  // 168
  double distanceNm;     // 176
  const char* ident2;    // 184
};
#pragma pack(pop)
#if defined(__i386__) || defined(_M_IX86)
static_assert(offsetof(NavOutputRecord, ident) == 96, "ident");
static_assert(offsetof(NavOutputRecord, trueBearingDeg) == 104, "true bearing");
static_assert(offsetof(NavOutputRecord, groundSpeedKt) == 168, "ground speed");
static_assert(offsetof(NavOutputRecord, ident2) == 184, "ident 2");
static_assert(sizeof(NavOutputRecord) <= 192, "fits the module's record");
#endif

// Engine values PublishNavOutputs reads, in its order.
struct NavEngineValues {
  int32_t unitOn, mode, navValid;
  double lateral, vertical;
  int32_t toFrom, lateralFlag, verticalValid;
  double bearing, distance, crossTrack, desiredTrack;
  const EngineFlightPlan* plan;  // null without a route
};
// Fills the record; with the unit off only unitOn (0) is written. The active ident is copied
// (bounded to its field) into identBuffer, which the record then points to.
void FillNavOutputRecord(NavOutputRecord* r, const NavEngineValues& v, double token848,
                         double magVariation, double groundSpeed, char* identBuffer,
                         size_t identSize);

// The engine's 4-bit screen buffer: a small "2" at the two places that mark radio set 2.
void StampSecondRadioSetMark(uint8_t* screen);

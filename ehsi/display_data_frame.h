// The host data of one update as the SN3308 display receives it: built by the gauge in one
// static record every update (BuildDisplayDataFrame) and copied whole by the display's top
// state. 208 bytes in the host's 32-bit process and in native builds alike: the two pointers
// sit in 8-byte slots. Portable: no Win32.
#pragma once

#include <cstddef>
#include <cstdint>

struct StrikeBuffer;

enum : uint32_t {
  kFrameNavSourceNameSize = 8,
  kFrameGpsWordValid = 0x80000000u,  // gpsFlags: the word is valid
  kFrameGpsWordUnitOff = 0x40000000u,
  kReceiverFlagsValid = 0x80000000u,  // nav1Flags / nav2Flags: the receiver has a signal
};

// Receiver TO/FROM index of nav1ToFrom / nav2ToFrom.
enum : int32_t { kToFromLocalizer = 0, kToFromTo = 1, kToFromFrom = 2 };

struct DisplayDataFrame {
  int32_t displayGpsNames;                      // 0
  char navSourceName[kFrameNavSourceNameSize];  // 4: active device code, "GPS" without module
  int32_t powered;                              // 12
  int32_t gpsSwitch;                            // 16: host token 848 non-zero
  int32_t reserved20;
  double latitude;       // 24: radians
  double longitude;      // 32: radians, east positive, in [-pi, pi)
  double heading;        // 40: degrees (compass)
  double trueHeading;    // 48: degrees (map)
  float groundSpeed;     // 56: knots
  float hostHeadingBug;  // 60: degrees
  float nav1Obs;         // 64
  float nav2Obs;         // 68: whole degrees
  float variationWest;   // 72: minus the magnetic variation, degrees
  int32_t reserved76;
  union {  // 80: the GpsNavRecord (gps_nav_record.h) or null
    const void* gpsRecord;
    uint64_t gpsRecordSlot;
  };
  uint32_t gpsFlags;     // 88: GpsAnnunciatorWord
  float gpsLateralDev;   // 92
  uint32_t nav1Flags;    // 96
  int32_t nav1ToFrom;    // 100
  float nav1Radial;      // 104: degrees from the station
  float nav1LateralDev;  // 108
  float nav1VerticalDev;
  float nav1Dme;
  float nav1DmeSpeed;
  uint32_t nav2Flags;  // 124
  int32_t nav2ToFrom;
  float nav2Radial;
  float nav2LateralDev;
  float nav2VerticalDev;
  float nav2Dme;
  float nav2DmeSpeed;
  uint32_t adfValid;     // 152: 0x80000000 with an ADF signal
  float adfBearing;      // 156: degrees
  float fsGpsDeviation;  // 160
  float fsGpsValid;      // 164
  float fsGpsToFrom;     // 168
  int32_t markerBeacon;  // 172: 1 outer, 2 middle, 3 inner, 4 "MT"
  union {                // 176
    const StrikeBuffer* strikes;
    uint64_t strikesSlot;
  };
  int32_t reserved184[6];
};

static_assert(sizeof(DisplayDataFrame) == 208, "the display's host data frame");
static_assert(offsetof(DisplayDataFrame, latitude) == 24 &&
                  offsetof(DisplayDataFrame, gpsRecordSlot) == 80 &&
                  offsetof(DisplayDataFrame, nav1Flags) == 96 &&
                  offsetof(DisplayDataFrame, nav2Flags) == 124 &&
                  offsetof(DisplayDataFrame, adfValid) == 152 &&
                  offsetof(DisplayDataFrame, strikesSlot) == 176,
              "frame field offsets");

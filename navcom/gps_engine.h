// The GPS simulation engine "QvxGns530.dll" as the GNS530 gauge calls it: a data export "QvxGar"
// whose first word points to an eight-slot function table, the records passed through it and the
// value ids of GpsEngineGet / GpsEngineSet.
//
// Every slot is stdcall, the convention of the service module's table and of the host's own
// callbacks. Our stand-in engine includes this same header, so the two sides cannot drift apart.
//
// Win32-free on purpose: the portable models and their native tests include it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gauge_host/host_abi.h"  // FSAPI

#define QVX_GARAPI FSAPI

#pragma pack(push, 4)

// The engine refuses nothing; the gauge refuses engines older than this.
enum : uint32_t { kGpsEngineMinVersion = 0x05020000u };

// GpsEngineGet / GpsEngineSet value ids (rad = radians, m = metres).
enum EngineValueId : uint32_t {
  kEngDistanceFlown = 0x15,      // get float64 m
  kEngRadios = 0x1F,             // get RadioBlock
  kEngAnnunciator2E = 0x2E,      // get int32 0/1 (also: approach active)
  kEngAnnunciator2F = 0x2F,      // get int32 0/1
  kEngNavValid = 0x30,           // get int32
  kEngSteeringTrack = 0x35,      // get float64 rad, the course GPS steering follows
  kEngDesiredTrack = 0x37,       // get float64 rad, true
  kEngCrossTrack = 0x3A,         // get float64 m, right of course positive
  kEngDistance = 0x3B,           // get float64 m, to the active waypoint
  kEngBearing = 0x3C,            // get float64 rad, true, to the active waypoint
  kEngLateralDeviation = 0x41,   // get float64, full scale -1..1
  kEngLateralFlag = 0x42,        // get int32, non-zero while the lateral guidance is flagged
  kEngVerticalDeviation = 0x43,  // get float64, full scale -1..1
  kEngVerticalValid = 0x44,      // get int32
  kEngToFrom = 0x45,             // get int32 0 TO, 1 FROM, 2 and 3 off
  kEngUnitOn = 0x47,             // get int32
  kEngMode = 0x48,               // get int32 0-2
  kEngAnnunciator49 = 0x49,      // get int32 0/1, 0x49-0x4D
  kEngAnnunciator4A = 0x4A,
  kEngAnnunciator4B = 0x4B,
  kEngAnnunciator4C = 0x4C,
  kEngAnnunciator4D = 0x4D,
  kEngFlightPlan = 0x500,           // get EngineFlightPlan* (null without a route)
  kEngRouteCounter = 0x501,         // get int32
  kEngRedraw = 0x1000,              // get int32
  kEngContrast = 0x1005,            // get float64
  kEngScreenBuffer = 0x1102,        // get uint8_t* (4 bits a pixel, kEngScreenRowBytes a row)
  kEngVersion = 0x2000,             // get uint32
  kEngDatabaseName = 0x2001,        // get char[kEngDatabaseNameSize]
  kEngPosition = 0x1000A,           // set EnginePositionBlock
  kEngUtcDate = 0x10014,            // set UtcDateBlock
  kEngFuelFirst = 0x10033,          // set float64 litres
  kEngFuelSecond = 0x10034,         // set float64 litres
  kEngHostRadios = 0x10047,         // set RadioBlock
  kEngHostRate = 0x10065,           // set float64
  kEngHostToken341 = 0x10066,       // set float64
  kEngHostToken75 = 0x10067,        // set float64
  kEngTrueHeading = 0x10068,        // set float64 rad
  kEngIndicatedAltitude = 0x10069,  // set float64 m
  kEngGroundSpeed = 0x1006A,        // set float64 m/s
  kEngMagVariation = 0x100CE,       // set float64 rad
  kEngHostToken854 = 0x1012C,       // set float64 rad
  kEngButton = 0x103E8,             // set int32 BezelButtonCode, then GpsEngineCommit
  kEngPowerLost = 0x1044C,          // set int32 0
  kEngRefresh = 0x104B0,            // set int32
  kEngScreenHook = 0x104BA,         // set GpsEngineScreenHook (null to remove)
  kEngChangeDatabase = 0x10515,     // set null
  kEngIdle = 0x11388,               // set null
  kEngActivity = 0x11389,           // set null
};

enum : uint32_t {
  kEngDatabaseNameSize = 100,
  kEngScreenRowBytes = 160,  // 320 pixels of 4 bits
  kEngScreenWidth = 320,
  kEngScreenHeight = 234,
  kEngMaxWaypoints = 32,
};

// Init block option bits (word 0).
enum : uint32_t {
  kInitFlagsBase = 0x24017000u,
  kInitFlagEfis = 0x100000u,
  kInitFlagBoost = 0x8000000u,
  kInitFlagObi = 0x80000u,
  kInitFlagOdometer = 0x8000u,
  kInitFlagMemorySize = 0x2000000u,
  kInitFlagTrainer = 0x10000000u,
};

// Seven int32: year, month 1-12, day of the month, hour, minute, second, 0x7FFFFFFF.
struct UtcDateBlock {
  int32_t year, month, day, hour, minute, second, end;
};

// Frequencies in kHz; valid is always 1.
struct RadioBlock {
  int32_t comActive, comStandby, navActive, navStandby, valid;
};

struct EnginePositionBlock {
  double longitude;    // rad, east positive
  double latitude;     // rad
  double altitude;     // m
  double trueTrack;    // rad
  double groundSpeed;  // m/s
};

enum : uint32_t { kEngWaypointIdentSize = 8, kEngActiveIdentSize = 12 };

struct EngineWaypoint {
  uint8_t reserved0[8];
  char ident[kEngWaypointIdentSize];  // a blank first character marks a user waypoint
  double latitude;                    // degrees, north positive
  double longitude;                   // degrees, WEST positive
  uint8_t reserved32[8];
};

struct EngineFlightPlan {
  uint8_t reserved0[36];
  float distanceNm;  // 36
  uint8_t reserved40[4];
  char activeIdent[kEngActiveIdentSize];  // 44
  int32_t invalid;                        // 56: non-zero = no exportable route
  uint8_t reserved60[4];
  int32_t count;  // 64: 0-32, as the engine says (callers clamp)
  uint8_t reserved68[4];
  EngineWaypoint waypoints[kEngMaxWaypoints];  // 72
};

// The bytes of a route that the shared flight-plan buffer receives for `count` waypoints.
inline uint32_t FlightPlanCopyBytes(int32_t count) {
  return 72u + 40u * static_cast<uint32_t>(count);
}

struct GpsEngineInitBlock {
  uint32_t optionFlags;  // 0x00
  UtcDateBlock date;     // 0x04
  RadioBlock radios;     // 0x20 (its valid word, 1, lands at 0x30)
  uint32_t pad34;
  double fuelAll;    // 0x38 litres
  double fuelFirst;  // 0x40 litres
  int32_t word48;    // 0x48: 0
  uint32_t pad4C;
  int32_t words50[6];     // 0x50-0x64: -1 each
  double odometerMetres;  // 0x68, when Odometer >= 0
  const char* trainer;    // 0x70, when not empty
  int32_t gnsBase;        // 0x74
  int32_t memorySize;     // 0x78, when >= 0
  const void* ident;      // 0x7C: kEngIdentSize bytes
  void* mainWindow;       // 0x80: the host's FS98MAIN window
  uint8_t reserved84[0xB0 - 0x84];
};

enum : uint32_t { kEngIdentSize = 20 };

// The screen hook the gauge registers as kEngScreenHook: called by the engine after it has
// rendered its 4-bit screen buffer and before it converts it.
typedef void(QVX_GARAPI* GpsEngineScreenHook)(void);

struct GpsEngineTable {
  int(QVX_GARAPI* init)(GpsEngineInitBlock* block, void* module, const char* text);  // 1
  void(QVX_GARAPI* release)(int unit);                                               // 2
  int(QVX_GARAPI* ready)(int unit);                                                  // 3
  void(QVX_GARAPI* commit)(int unit);                                                // 4
  void* reserved;                                                                    // 5
  void(QVX_GARAPI* get)(int unit, uint32_t id, void* out);                           // 6
  void(QVX_GARAPI* set)(int unit, uint32_t id, const void* in);                      // 7
  void(QVX_GARAPI* draw)(int unit, int width, int height, void* pixels, int pitch,
                         int quality);  // 8
};

// The exported data object "QvxGar": its first word is the table.
struct GpsEngineExport {
  const GpsEngineTable* table;
};

#pragma pack(pop)

static_assert(sizeof(UtcDateBlock) == 28, "UtcDateBlock");
static_assert(sizeof(RadioBlock) == 20, "RadioBlock");
static_assert(sizeof(EnginePositionBlock) == 40, "EnginePositionBlock");
static_assert(sizeof(EngineWaypoint) == 40, "EngineWaypoint");
static_assert(sizeof(EngineFlightPlan) == 1352, "EngineFlightPlan");
static_assert(offsetof(EngineFlightPlan, activeIdent) == 44, "route ident");
static_assert(offsetof(EngineFlightPlan, count) == 64, "route count");
static_assert(offsetof(EngineFlightPlan, waypoints) == 72, "route waypoints");
#if defined(__i386__) || defined(_M_IX86)
static_assert(sizeof(GpsEngineInitBlock) == 176, "init block");
static_assert(offsetof(GpsEngineInitBlock, radios) == 0x20, "init radios");
static_assert(offsetof(GpsEngineInitBlock, fuelAll) == 0x38, "init fuel");
static_assert(offsetof(GpsEngineInitBlock, words50) == 0x50, "init words");
static_assert(offsetof(GpsEngineInitBlock, odometerMetres) == 0x68, "init odometer");
static_assert(offsetof(GpsEngineInitBlock, trainer) == 0x70, "init trainer");
static_assert(offsetof(GpsEngineInitBlock, ident) == 0x7C, "init ident");
static_assert(offsetof(GpsEngineInitBlock, mainWindow) == 0x80, "init window");
static_assert(sizeof(GpsEngineTable) == 8 * 4, "eight slots");
#endif

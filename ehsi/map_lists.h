// The moving map's lists: the database records around the aircraft that the selected map
// memory's filter word admits. Built in work arrays, then copied into the published arrays that
// the drawing code reads. Portable: no Win32.
#pragma once

#include <cstdint>

enum { kMapListCapacity = 1024 };

// Table tags and area classes in the high 4 bits of a reference.
enum : uint32_t { kMapTagAirport = 1, kMapTagVor = 2, kMapTagNdb = 3, kMapTagIntersection = 4 };
enum : uint32_t {
  kAreaClassB = 1,
  kAreaClassC = 2,
  kAreaMoa = 3,
  kAreaRestricted = 4,
  kAreaWarning = 5,
  kAreaAlways = 6
};
inline uint32_t MapRefTag(uint32_t reference) { return reference >> 28; }
inline uint32_t MapRefOffset(uint32_t reference) { return reference & 0x0FFFFFFFu; }

struct MapPointItem {
  uint32_t reference;  // tag << 28 | file offset of the record
  float distanceNm;
};

struct MapAreaItem {
  uint32_t reference;  // area class << 28 | file offset of the first outline item
  uint32_t count;      // outline items
};

// Published lists; points are sorted farthest first.
extern MapPointItem mapPoints[kMapListCapacity];
extern int32_t mapPointCount;
extern MapAreaItem mapAreas[kMapListCapacity];
extern int32_t mapAreaCount;

// Runway length minimum of a map memory's rwylIdx (0 outside 0..7).
int32_t MapRunwayMinimumFt(int32_t rwylIdx);
// Surface mask from the filter word's bits 0x8 (grass) and 0x10 (other).
uint32_t MapSurfaceMask(uint32_t modes);

// Longitude and latitude in radians, host sign (east positive). full: every step now; else the
// next of the five steps in rotation.
void RebuildMapLists(double longitude, double latitude, int32_t full);
// Empties the work and published lists (display start).
void MapListsReset();
// The step the next call without `full` runs (1..5); 1 when the library loads.
int32_t MapListsNextStep();

// The outside GPS navigation record that host variable 0x101F4 points to, read field by field
// from its byte offsets: the record is not ours and its doubles lie on 4-byte boundaries, so
// every field is copied out (memcpy) rather than read through a cast. Portable: no Win32.
#pragma once

#include <cstdint>

enum : uint32_t {
  kGpsRecordDesiredTrack = 28,   // f32 degrees
  kGpsRecordCrossTrack = 32,     // f32 nautical miles
  kGpsRecordDistance = 36,       // f32 nautical miles to the active waypoint
  kGpsRecordBearing = 40,        // f32 degrees to it
  kGpsRecordIdent = 44,          // text, 8 bytes
  kGpsRecordVariation = 52,      // f32, subtracted from track and bearing
  kGpsRecordInvalid = 56,        // int32, non-zero: no valid data
  kGpsRecordPlanSize = 60,       // f32 nautical miles
  kGpsRecordWaypointCount = 64,  // int32
  kGpsRecordWaypoints = 76,      // 40 bytes each
  kGpsWaypointSize = 40,
  kGpsWaypointFlags = 0,       // int32, 0x20 = active
  kGpsWaypointIdent = 4,       // text, 8 bytes
  kGpsWaypointLongitude = 12,  // f64 degrees
  kGpsWaypointLatitude = 20,   // f64 degrees
  kGpsIdentSize = 8,
  kGpsWaypointActive = 0x20,
  kGpsRecordMaxWaypoints = 64,  // read at most this many (the count is outside data)
};

struct GpsNavFields {
  float desiredTrack, crossTrack, distance, bearing, variation, planSize;
  int32_t invalid;
  int32_t waypointCount;  // clamped to 0..kGpsRecordMaxWaypoints
  char ident[kGpsIdentSize + 1];
};

struct GpsWaypoint {
  int32_t flags;
  char ident[kGpsIdentSize + 1];
  double longitude, latitude;  // degrees
};

// False (and *out zeroed) for a null record.
bool GpsNavRecordRead(const void* record, GpsNavFields* out);
// Waypoint `index` of the record; false for a null record or an index outside the clamped count.
bool GpsNavWaypointRead(const void* record, int index, GpsWaypoint* out);
// Valid: present and its invalid word is 0.
bool GpsNavRecordValid(const void* record);

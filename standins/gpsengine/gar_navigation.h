// The navigation of our stand-in GPS engine: a flight plan of up to 32 waypoints and the
// aircraft's position, and from them the desired track, cross-track, distance and bearing to the
// active waypoint along great circles, with waypoint sequencing. Portable (native tests).
#pragma once

#include <cstdint>

enum : int { kGarMaxWaypoints = 32, kGarIdentSize = 8 };

struct GarWaypoint {
  char ident[kGarIdentSize];  // up to 7 characters
  double latitude;            // degrees, north positive
  double longitude;           // degrees, east positive
};

struct GarNavigation {
  GarWaypoint plan[kGarMaxWaypoints];
  int count;
  int active;       // index of the waypoint flown to (the leg is active - 1 -> active)
  int32_t changes;  // counts route changes: loads and waypoint sequencing

  bool havePosition;
  double latitude, longitude;  // rad, east positive

  // Results of GarNavigationUpdate (valid while navValid).
  bool navValid;
  double desiredTrack;   // rad, true, along the leg at the aircraft's abeam point
  double crossTrack;     // m, positive while the aircraft is LEFT of the leg (steer right)
  double distance;       // m, to the active waypoint
  double bearing;        // rad, true, to the active waypoint
  double steeringTrack;  // rad: the desired track turned towards the leg to intercept it
  int toFrom;            // 0 TO, 1 FROM, 2 no guidance
};

extern const double kGarEarthRadius;  // m: one arc minute is one nautical mile

void GarNavigationClear(GarNavigation* n);
// Text: one waypoint a line, "IDENT latitude longitude" (degrees, east positive); '#' starts a
// comment. An ident written with a leading '_' is a user waypoint: its first character becomes
// the blank that marks one in the engine's route. Returns the waypoints read (at most 32; the rest
// ignored), 0 for none.
int GarParsePlan(const char* text, GarWaypoint* out, int capacity);
void GarNavigationLoad(GarNavigation* n, const GarWaypoint* waypoints, int count);
void GarNavigationUpdate(GarNavigation* n);

// Great-circle helpers (radians).
double GarDistance(double lat1, double lon1, double lat2, double lon2);  // central angle
double GarInitialCourse(double lat1, double lon1, double lat2, double lon2);

/*
 * Solves great-circle guidance on a spherical earth for one aircraft following a list of
 * waypoints. Text passes through GarParsePlan into the caller's array, GarNavigationLoad copies
 * that into a GarNavigation, and GarNavigationUpdate works out the results from the plan and
 * position held there. The caller sets havePosition and the position, in radians, before an
 * update; plan coordinates stay in degrees and are converted as they are used. Between loads, an
 * update moves the active leg only forwards.
 */
#include "gar_navigation.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

const double kGarEarthRadius = 1852.0 * 60.0 * 180.0 / 3.141592653589793;

namespace {

const double kPi = 3.141592653589793;
const double kDeg = kPi / 180.0;
const double kSequenceDistance = 0.2 * 1852.0;  // m: close enough to take the next leg
const double kInterceptGain = 0.0004;           // rad of intercept per metre off the leg
// Reached 1500 m off the leg (1500 * 0.0004 = 0.6), so farther out the intercept stays near 34
// degrees.
const double kInterceptLimit = 0.6;             // rad

double Wrap2Pi(double a) {
  a = std::fmod(a, 2 * kPi);
  return a < 0 ? a + 2 * kPi : a;
}

// Steps from a point along a course by a central angle; a negative angle steps backwards. The
// longitude uses *lat2, so the latitude has to be written first.
void Destination(double lat, double lon, double course, double angle, double* lat2, double* lon2) {
  *lat2 = std::asin(std::sin(lat) * std::cos(angle) +
                    std::cos(lat) * std::sin(angle) * std::cos(course));
  *lon2 = lon + std::atan2(std::sin(course) * std::sin(angle) * std::cos(lat),
                           std::cos(angle) - std::sin(lat) * std::sin(*lat2));
}

}  // namespace

double GarDistance(double lat1, double lon1, double lat2, double lon2) {
  const double a = std::sin((lat2 - lat1) / 2), b = std::sin((lon2 - lon1) / 2);
  const double h = a * a + std::cos(lat1) * std::cos(lat2) * b * b;
  // Rounding can push h just above 1 for nearly opposite points, where asin would give NaN.
  return 2 * std::asin(std::sqrt(h < 1.0 ? h : 1.0));
}

double GarInitialCourse(double lat1, double lon1, double lat2, double lon2) {
  const double dl = lon2 - lon1;
  return Wrap2Pi(
      std::atan2(std::sin(dl) * std::cos(lat2),
                 std::cos(lat1) * std::sin(lat2) - std::sin(lat1) * std::cos(lat2) * std::cos(dl)));
}

void GarNavigationClear(GarNavigation* n) {
  std::memset(n, 0, sizeof *n);
  // Zero would read as TO.
  n->toFrom = 2;
}

int GarParsePlan(const char* text, GarWaypoint* out, int capacity) {
  int count = 0;
  const char* p = text;
  while (p && *p && count < capacity) {
    const char* end = std::strchr(p, '\n');
    const size_t len = end ? static_cast<size_t>(end - p) : std::strlen(p);
    char line[128];
    const size_t n = len < sizeof line - 1 ? len : sizeof line - 1;
    std::memcpy(line, p, n);
    line[n] = '\0';
    if (char* hash = std::strchr(line, '#')) *hash = '\0';
    char ident[32];
    double lat = 0, lon = 0;
    char* cursor = line;
    while (*cursor == ' ' || *cursor == '\t') ++cursor;
    size_t i = 0;
    while (cursor[i] && cursor[i] != ' ' && cursor[i] != '\t' && cursor[i] != '\r' &&
           i < sizeof ident - 1) {
      ident[i] = cursor[i];
      ++i;
    }
    ident[i] = '\0';
    if (i > 0) {
      char* rest = cursor + i;
      char* after = nullptr;
      lat = std::strtod(rest, &after);
      if (after != rest) {
        char* after2 = nullptr;
        lon = std::strtod(after, &after2);
        // NaN fails these comparisons, so it is rejected along with out-of-range values; a
        // rejected line uses no slot in out.
        if (after2 != after && std::fabs(lat) <= 90.0 && std::fabs(lon) <= 180.0) {
          GarWaypoint& w = out[count++];
          std::memset(&w, 0, sizeof w);
          std::memcpy(w.ident, ident, i < kGarIdentSize - 1 ? i : kGarIdentSize - 1);
          if (w.ident[0] == '_') w.ident[0] = ' ';
          w.latitude = lat;
          w.longitude = lon;
        }
      }
    }
    p = end ? end + 1 : nullptr;
  }
  return count;
}

void GarNavigationLoad(GarNavigation* n, const GarWaypoint* waypoints, int count) {
  if (count < 0) count = 0;
  if (count > kGarMaxWaypoints) count = kGarMaxWaypoints;
  std::memcpy(n->plan, waypoints, sizeof(GarWaypoint) * count);
  n->count = count;
  // With two or more waypoints guidance starts on the leg 0 -> 1; index 0 means there is no leg.
  n->active = count > 1 ? 1 : 0;
  ++n->changes;
}

void GarNavigationUpdate(GarNavigation* n) {
  n->navValid = n->havePosition && n->count > 0;
  if (!n->navValid) {
    n->toFrom = 2;
    return;
  }
  const double lat = n->latitude, lon = n->longitude;
  // Each pass solves the active leg; a passed leg advances active and starts over, so one update
  // can skip several legs.
  for (;;) {
    const GarWaypoint& to = n->plan[n->active];
    const double tLat = to.latitude * kDeg, tLon = to.longitude * kDeg;
    n->distance = GarDistance(lat, lon, tLat, tLon) * kGarEarthRadius;
    n->bearing = GarInitialCourse(lat, lon, tLat, tLon);
    if (n->active == 0) {  // a single waypoint: straight to it
      n->desiredTrack = n->bearing;
      n->crossTrack = 0.0;
      break;
    }
    const GarWaypoint& from = n->plan[n->active - 1];
    const double fLat = from.latitude * kDeg, fLon = from.longitude * kDeg;
    const double leg = GarDistance(fLat, fLon, tLat, tLon);
    const double legCourse = GarInitialCourse(fLat, fLon, tLat, tLon);
    const double d13 = GarDistance(fLat, fLon, lat, lon);
    const double c13 = GarInitialCourse(fLat, fLon, lat, lon);
    const double xtd = std::asin(std::sin(d13) * std::sin(c13 - legCourse));  // right positive
    double c = std::cos(d13) / std::cos(xtd);
    c = c > 1.0 ? 1.0 : (c < -1.0 ? -1.0 : c);
    // acos drops the sign, so the angle off the leg course restores it: an aircraft behind the
    // leg's start gets a negative distance.
    const double atd = std::acos(c) * (std::cos(c13 - legCourse) < 0 ? -1.0 : 1.0);
    const bool passed = atd >= leg || n->distance < kSequenceDistance;
    // The last waypoint stays active after it is passed, which lets toFrom turn to 1.
    if (passed && n->active + 1 < n->count) {
      ++n->active;
      ++n->changes;
      continue;
    }
    double pLat, pLon;
    Destination(fLat, fLon, legCourse, atd, &pLat, &pLon);
    // At or past the leg's end the course to the waypoint would point back, so the reversed course
    // from the waypoint to the leg's start is used.
    n->desiredTrack = atd < leg - 1e-9 ? GarInitialCourse(pLat, pLon, tLat, tLon)
                                       : Wrap2Pi(GarInitialCourse(tLat, tLon, fLat, fLon) + kPi);
    n->crossTrack = -xtd * kGarEarthRadius;
    break;
  }
  // 500 m left of the leg gives 0.2 rad, which turns the steering track right, towards the leg.
  double intercept = n->crossTrack * kInterceptGain;
  if (intercept > kInterceptLimit) intercept = kInterceptLimit;
  if (intercept < -kInterceptLimit) intercept = -kInterceptLimit;
  n->steeringTrack = Wrap2Pi(n->desiredTrack + intercept);
  n->toFrom = std::cos(n->bearing - n->desiredTrack) >= 0.0 ? 0 : 1;
}

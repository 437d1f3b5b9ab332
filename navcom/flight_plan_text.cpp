/*
 * Turns an engine route into the key and value texts of a flight-plan file. BuildFlightPlanLines
 * clamps the waypoint count, writes the fixed keys and both endpoints, then one line per waypoint.
 * The endpoint and waypoint formatters share IdentText and Position, and every text goes into a
 * bounded buffer, so overlong input is cut short.
 */
#include "flight_plan_text.h"

#include <cmath>
#include <cstdio>
#include <cstring>

const char kPlanSection[] = "flightplan";
const char kPlanFileName[] = "\\!!530QV!!.pln";

namespace {

// "N47* 26.40', ": the degrees and the minutes come from one rounding of the absolute value, so
// 47.999999 becomes 48* 0.00' rather than 47* 60.00'.
int FormatAngle(char* out, size_t size, double value, char positive, char negative) {
  // Taken from the signed value before fabs drops the sign; zero counts as positive.
  const char hemisphere = value >= 0.0 ? positive : negative;
  double a = std::fabs(value);
  if (!std::isfinite(a) || a > 1000.0) a = 0.0;
  // One degree is 6000 hundredths of a minute: 47.44 gives 284640, which splits into 47, 26 and
  // 40. The limit above keeps the product well inside long long.
  const long long hundredths = std::llround(a * 6000.0);
  return std::snprintf(out, size, "%c%lld* %lld.%02lld', ", hemisphere, hundredths / 6000,
                       hundredths % 6000 / 100, hundredths % 100);
}

void IdentText(char* out, size_t size, const char* ident) {
  if (ident[0] == ' ')
    std::snprintf(out, size, "USER ");
  else
    CopyBoundedIdent(out, size, ident, kEngWaypointIdentSize);
}

void Position(char* out, size_t size, double latitude, double longitude) {
  // The longitude starts where the latitude's terminator stands. If the latitude failed or was
  // cut, size - n would be no valid remainder, so the longitude is left out.
  const int n = FormatAngle(out, size, latitude, 'N', 'S');
  if (n > 0 && static_cast<size_t>(n) < size) FormatAngle(out + n, size - n, longitude, 'W', 'E');
}

}  // namespace

int ClampWaypointCount(int32_t count) {
  if (count < 0) return 0;
  return count > static_cast<int32_t>(kEngMaxWaypoints) ? static_cast<int>(kEngMaxWaypoints)
                                                        : count;
}

void CopyBoundedIdent(char* dst, size_t dstSize, const char* src, size_t srcField) {
  // Without room for even the terminator, nothing is written.
  if (!dstSize) return;
  size_t n = 0;
  while (n < srcField && n + 1 < dstSize && src[n]) ++n;
  std::memcpy(dst, src, n);
  dst[n] = '\0';
}

void FormatPlanEndpoint(char* out, size_t size, const char* ident, double latitude,
                        double longitude, double altitude) {
  // One byte more than the engine's field, so an ident that fills it without a terminator keeps
  // its last character.
  char id[kEngWaypointIdentSize + 1], pos[64];
  IdentText(id, sizeof id, ident);
  Position(pos, sizeof pos, latitude, longitude);
  std::snprintf(out, size, "%s, %s+%09.2f", id, pos, altitude);
}

void FormatPlanWaypoint(char* out, size_t size, const char* ident, const char* type,
                        double latitude, double longitude, double altitude) {
  char id[kEngWaypointIdentSize + 1], pos[64];
  IdentText(id, sizeof id, ident);
  Position(pos, sizeof pos, latitude, longitude);
  std::snprintf(out, size, "%s, %s, %s+%09.2f,", id, type, pos, altitude);
}

int BuildFlightPlanLines(const EngineFlightPlan& plan, PlanFileLine* lines, int capacity) {
  const int count = ClampWaypointCount(plan.count);
  // The add helper does not check bounds, so capacity is tested here: three waypoints need 9
  // lines, six fixed and three numbered.
  if (plan.invalid != 0 || count < 1 || capacity < 6 + count) return 0;
  int n = 0;
  auto add = [&](const char* key, const char* value) {
    std::snprintf(lines[n].key, sizeof lines[n].key, "%s", key);
    std::snprintf(lines[n].value, sizeof lines[n].value, "%s", value);
    ++n;
  };
  add("description", "Quorvex Garmin Gps Exported Route");
  add("type", "VFR");
  add("routetype", "0");
  add("cruising_altitude", "0");
  const EngineWaypoint& first = plan.waypoints[0];
  // A route of one waypoint has the same departure and destination. A count of 40 is clamped to
  // 32, which makes waypoints[31] the destination.
  const EngineWaypoint& last = plan.waypoints[count - 1];
  char value[kPlanValueSize];
  FormatPlanEndpoint(value, sizeof value, first.ident, first.latitude, first.longitude, 0.0);
  add("departure_id", value);
  FormatPlanEndpoint(value, sizeof value, last.ident, last.latitude, last.longitude, 0.0);
  add("destination_id", value);
  for (int i = 0; i < count; ++i) {
    const EngineWaypoint& w = plan.waypoints[i];
    char key[kPlanKeySize];
    std::snprintf(key, sizeof key, "waypoint.%d", i);
    FormatPlanWaypoint(value, sizeof value, w.ident, "A", w.latitude, w.longitude, 0.0);
    add(key, value);
  }
  return n;
}

/*
 * Copies fields out of the outside navigation record into aligned structures of our own. Both
 * readers clear their output before any check, so a failed read leaves zeros, and both take the
 * waypoint limit from ClampedCount, so the reported count and the accepted indexes agree. The
 * invalid word does not stop a read; callers ask GpsNavRecordValid or look at the copied field.
 */
#include "gps_nav_record.h"

#include <cstring>

namespace {

// T must be trivially copyable, since its bytes are copied as they stand.
template <typename T>
T At(const void* record, uint32_t offset) {
  T v;
  std::memcpy(&v, static_cast<const unsigned char*>(record) + offset, sizeof v);
  return v;
}

// The record's text may fill its 8 bytes without a terminator, so the ninth byte supplies one.
void Text(const void* record, uint32_t offset, char (&out)[kGpsIdentSize + 1]) {
  std::memcpy(out, static_cast<const unsigned char*>(record) + offset, kGpsIdentSize);
  out[kGpsIdentSize] = '\0';
}

int32_t ClampedCount(const void* record) {
  const int32_t n = At<int32_t>(record, kGpsRecordWaypointCount);
  return n < 0 ? 0 : n > int32_t(kGpsRecordMaxWaypoints) ? int32_t(kGpsRecordMaxWaypoints) : n;
}

}  // namespace

bool GpsNavRecordRead(const void* record, GpsNavFields* out) {
  *out = GpsNavFields{};
  if (!record) return false;
  out->desiredTrack = At<float>(record, kGpsRecordDesiredTrack);
  out->crossTrack = At<float>(record, kGpsRecordCrossTrack);
  out->distance = At<float>(record, kGpsRecordDistance);
  out->bearing = At<float>(record, kGpsRecordBearing);
  out->variation = At<float>(record, kGpsRecordVariation);
  out->planSize = At<float>(record, kGpsRecordPlanSize);
  out->invalid = At<int32_t>(record, kGpsRecordInvalid);
  out->waypointCount = ClampedCount(record);
  Text(record, kGpsRecordIdent, out->ident);
  return true;
}

bool GpsNavWaypointRead(const void* record, int index, GpsWaypoint* out) {
  *out = GpsWaypoint{};
  if (!record || index < 0 || index >= ClampedCount(record)) return false;
  // Index 2 gives 76 + 2 * 40 = 156, which puts its longitude at byte 168.
  const uint32_t base = kGpsRecordWaypoints + uint32_t(index) * kGpsWaypointSize;
  out->flags = At<int32_t>(record, base + kGpsWaypointFlags);
  Text(record, base + kGpsWaypointIdent, out->ident);
  out->longitude = At<double>(record, base + kGpsWaypointLongitude);
  out->latitude = At<double>(record, base + kGpsWaypointLatitude);
  return true;
}

bool GpsNavRecordValid(const void* record) {
  return record && At<int32_t>(record, kGpsRecordInvalid) == 0;
}

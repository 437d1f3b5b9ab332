// The texts of the exported flight-plan file (section "flightplan") and the bounds on what the
// engine's route hands us. Win32-free.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gps_engine.h"

// The engine's waypoint count clamped to 0..32: it sizes copies and loops over a fixed array.
int ClampWaypointCount(int32_t count);
// Copies at most srcField bytes of a text that should end inside its field (it may not), always
// terminating dst.
void CopyBoundedIdent(char* dst, size_t dstSize, const char* src, size_t srcField);

// "<ident>, N47* 26.40', W122* 18.60', +000000.00": the ident ("USER " for one beginning with a
// blank), latitude and longitude (west positive) as whole degrees and minutes rounded to
// hundredths (carried into the degrees at 60.00), the altitude as "+%09.2f".
void FormatPlanEndpoint(char* out, size_t size, const char* ident, double latitude,
                        double longitude, double altitude);
// "<ident>, <type>, <latitude> <longitude> +%09.2f," (with the final comma).
void FormatPlanWaypoint(char* out, size_t size, const char* ident, const char* type,
                        double latitude, double longitude, double altitude);

enum { kPlanKeySize = 24, kPlanValueSize = 96, kPlanMaxLines = 6 + kEngMaxWaypoints };
struct PlanFileLine {
  char key[kPlanKeySize];
  char value[kPlanValueSize];
};
extern const char kPlanSection[];   // "flightplan"
extern const char kPlanFileName[];  // "\!!530QV!!.pln"
// The file's keys in order; 0 (nothing to write) for an invalid route or one without waypoints.
int BuildFlightPlanLines(const EngineFlightPlan& plan, PlanFileLine* lines, int capacity);

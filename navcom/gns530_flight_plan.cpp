// The flight-plan export: the engine's route as the host's flight-plan file in the documents
// folder, and, with LinkFsGps, handed to the host's own GPS through its request variable.
#include <windows.h>

#include <cstring>

#include "flight_plan_text.h"
#include "gns530_feed.h"
#include "gns530_guidance.h"
#include "gns530_tokens.h"
#include "gns530_unit.h"
#include "host_env.h"
#include "gauge_host/host_tokens.h"
#include "gauge_host/token_var.h"
#include "gauge_host/panel_services.h"

namespace {

const char kFsGpsData[] = "FS2002 GPS DATA";
const char kFsGpsRequest[] = "FS2002 GPS DATA REQUEST";

void* FindNamed(const char* name) {
  MODULE_VAR record = {};
  char buffer[64];
  std::strncpy(buffer, name, sizeof buffer - 1);
  buffer[sizeof buffer - 1] = '\0';
  QVX_PANEL_DO(initialize_var_by_name, &record, buffer);
  return record.var_ptr;
}

template <typename T>
void Put(uint8_t* base, size_t offset, T value) {
  std::memcpy(base + offset, &value, sizeof value);
}

// The host's GPS request record (offsets as the host reads them); its waypoint entries live
// where the record's pointer at offset 172 says, 64 bytes each.
void LinkToHostGps(const EngineFlightPlan& plan, int count) {
  if (!g_gns.fsGpsData) g_gns.fsGpsData = FindNamed(kFsGpsData);
  if (!g_gns.fsGpsRequest) g_gns.fsGpsRequest = FindNamed(kFsGpsRequest);
  if (!g_gns.fsGpsData || !g_gns.fsGpsRequest) return;
  auto* data = static_cast<const uint8_t*>(g_gns.fsGpsData);
  auto* r = static_cast<uint8_t*>(g_gns.fsGpsRequest);
  const Gns530Feed& f = g_gns.feed;
  Put<int32_t>(r, 4, 0);
  std::memcpy(r + 8, data + 8, 24);
  Put(r, 32, f.magVariation);
  Put(r, 40, f.knots551 * 0.5144445747704034);
  Put(r, 48, f.trueTrack);
  Put(r, 56, f.trueTrack);
  Put<int32_t>(r, 64, 1);
  Put<int32_t>(r, 68, 1);
  Put<int32_t>(r, 72, 0);
  Put<int32_t>(r, 76, count > 1 ? 1 : 0);
  std::memcpy(r + 104, data + 8, 24);
  Put(r, 128, static_cast<double>(plan.distanceNm) * 1852.0);
  Put<int64_t>(r, 144, 0);
  Put<int32_t>(r, 168, count);
  uint8_t* entries = nullptr;
  std::memcpy(&entries, r + 172, sizeof entries);
  if (entries) {
    const double altitude = Gns530Token(Token::GPS_POSITION_ALT);
    const double speed = Gns530Token(Token::GPS_GROUND_SPEED);
    for (int i = 0; i < count; ++i) {
      const EngineWaypoint& w = plan.waypoints[i];
      uint8_t* e = entries + 64 * i;
      Put<int32_t>(e, 0, 0x40);
      Put<int32_t>(e, 4, 5);
      Put(e, 8, static_cast<int64_t>(w.latitude * 111130.55555555556 * 4294967296.0));
      Put(e, 16, static_cast<int64_t>(-w.longitude * 11930464.711111112 * 4294967296.0));
      Put(e, 24, static_cast<int64_t>(altitude * 4294967296.0));
      Put(e, 40, speed);
      Put(e, 48, altitude);
      e[56] = 0;
    }
  }
  Put<int32_t>(r, 4, 2);  // ready
}

}  // namespace

int Gns530FlightPlanExport() {
  if (!Gns530EngineReady() || !GetFsFolder() || !GetFsDocumentsFolder()) return 0;
  const EngineFlightPlan* route = nullptr;
  Gns530Get(kEngFlightPlan, &route, sizeof route);
  if (!route) return 0;
  EngineFlightPlan plan;
  std::memcpy(&plan, route, sizeof plan);
  static PlanFileLine lines[kPlanMaxLines];
  const int n = BuildFlightPlanLines(plan, lines, kPlanMaxLines);
  if (n == 0) return 0;  // no route to export: the old file stays as it was
  char path[kFsPathSize];
  if (!JoinPath(path, sizeof path, FsDocumentsFolder(), kPlanFileName)) return 0;
  DeleteFileA(path);
  for (int i = 0; i < n; ++i)
    WritePrivateProfileStringA(kPlanSection, lines[i].key, lines[i].value, path);
  if (g_gns.s.settings.LinkFsGps) LinkToHostGps(plan, ClampWaypointCount(plan.count));
  return 1;
}

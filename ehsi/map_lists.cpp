/*
 * Selects the database records near the aircraft and publishes them as the point and area lists.
 * RebuildMapLists makes a Window from the position and the selected map memory, then runs one of
 * five steps, or all of them. Steps 1 to 4 gather airports, VORs, NDBs and intersections into one
 * shared work list, and step 4 sorts and publishes it; step 5 builds and publishes the areas by
 * itself. The point steps therefore depend on running in order.
 */
#include "map_lists.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "nav_database.h"
#include "sndl_prefs.h"

MapPointItem mapPoints[kMapListCapacity];
int32_t mapPointCount;
MapAreaItem mapAreas[kMapListCapacity];
int32_t mapAreaCount;

// In rotation the point list grows over several calls; keeping it here leaves the published list
// complete until step 4 replaces it.
static MapPointItem workPoints[kMapListCapacity];
static int32_t workPointCount;
static MapAreaItem workAreas[kMapListCapacity];
static int32_t workAreaCount;
static int32_t nextStep = 1;

namespace {

// The latitude bands are slightly wider than the arc ranges below, so they reject distant records
// cheaply without losing one that is in range.
constexpr double kBandRad = 0.046542113386515455;    // 2.6667 degrees
constexpr double kVorBandRad = 0.09017534468637368;  // 5.1667 degrees
// At 60 nautical miles to a degree the ranges are 150 and, for VORs, 300 nautical miles.
constexpr double kRangeRad = 0.0436332312998575;     // 2.5 degrees of arc
constexpr double kVorRangeRad = 0.087266462599715;   // 5 degrees of arc
constexpr double kNmPerRad = 3437.7467707849974;

// Search window around the aircraft, in file units (longitude west positive).
struct Window {
  double lon, cosLat, sinLat;  // centre longitude (file sign, radians), the latitude's cos, sin
  double latMin, latMax, vorLatMin, vorLatMax, lonMin, lonMax;
  uint32_t modes;
  int32_t runwayMin;
};

Window MakeWindow(double longitude, double latitude) {
  Window w;
  // The host counts east positive and the file west positive, so the sign is turned once here and
  // the rest works in file sign.
  w.lon = -longitude;
  w.cosLat = std::cos(latitude);
  w.sinLat = std::sin(latitude);
  const double lat = latitude * kNavDbUnitsPerRadian;
  w.latMin = lat - kBandRad * kNavDbUnitsPerRadian;
  w.latMax = lat + kBandRad * kNavDbUnitsPerRadian;
  w.vorLatMin = lat - kVorBandRad * kNavDbUnitsPerRadian;
  w.vorLatMax = lat + kVorBandRad * kNavDbUnitsPerRadian;
  // At a pole cos is 0 and the band is unbounded: every longitude lies in it.
  const double lonBand = kBandRad / w.cosLat * kNavDbUnitsPerRadian;
  w.lonMin = w.lon * kNavDbUnitsPerRadian - lonBand;
  w.lonMax = w.lon * kNavDbUnitsPerRadian + lonBand;
  const SndlModeSet& set = sndlPrefs.sndlModesAB[sndlPrefs.sndlAB & 1];
  const int32_t mem = set.sndlMapMemIdx;
  // An index outside the memories gives an empty filter: no points are listed, and only the areas
  // of class kAreaAlways remain.
  const bool memOk = mem >= 0 && mem < kSndlMapMemories;
  w.modes = memOk ? uint32_t(sndlPrefs.sndlMapMem[mem].modes) : 0;
  w.runwayMin = memOk ? MapRunwayMinimumFt(sndlPrefs.sndlMapMem[mem].rwylIdx) : 0;
  return w;
}

// Arc distance in radians; the cosine is clamped so that rounding cannot make a record at the
// aircraft's own position NaN (and so never listed).
double ArcTo(const Window& w, int32_t lat, int32_t lon) {
  const double rlat = lat * kNavDbRadiansPerUnit;
  const double rlon = lon * kNavDbRadiansPerUnit;
  // Spherical law of cosines between the record and the aircraft.
  double c = std::cos(w.lon - rlon) * std::cos(rlat) * w.cosLat + std::sin(rlat) * w.sinLat;
  c = std::min(1.0, std::max(-1.0, c));
  return std::acos(c);
}

bool InBand(int32_t lat, double lo, double hi) { return lat >= lo && lat <= hi; }

bool AddPoint(uint32_t tag, uint32_t offset, double arc) {
  if (workPointCount >= kMapListCapacity) return false;
  // The tag takes the top 4 bits, so the offset must stay below 2^28: tag 4 with offset 0x1234
  // gives 0x40001234.
  workPoints[workPointCount++] = {tag << 28 | offset, float(arc * kNmPerRad)};
  return true;
}

const NavDbTable& TableOf(int index) {
  return reinterpret_cast<const NavDbHeader*>(NavDbView())->table[index];
}

// One and the same runway must meet both the length and the surface condition; a long runway of
// one surface and a short one of another do not combine. An airport without runways does not
// qualify.
bool AirportQualifies(const NavDbAirport* a, const Window& w, uint32_t surfaces) {
  for (int r = 0; r < a->runwayCount; ++r) {
    const NavDbRunway* rw = NavDbRunwayOf(a, r);
    // The mask keeps the shift below 32, where it is defined, whatever the record holds.
    if (rw && rw->lengthFt >= w.runwayMin && (surfaces & (1u << (rw->surface & 31)))) return true;
  }
  return false;
}

void ScanAirports(const Window& w) {
  if (!(w.modes & 0x7)) return;
  const uint32_t surfaces = MapSurfaceMask(w.modes);
  const NavDbTable& t = TableOf(kNavDbAirports);
  uint32_t at = t.offset;
  for (uint32_t i = 0; i < t.count && workPointCount < kMapListCapacity; ++i) {
    const NavDbAirport* a = NavDbAirportAt(at);
    if (!a) return;  // the checked view holds every record; this only guards
    if (InBand(a->latitude, w.latMin, w.latMax)) {
      const double d = ArcTo(w, a->latitude, a->longitude);
      if (d <= kRangeRad && AirportQualifies(a, w, surfaces)) AddPoint(kMapTagAirport, at, d);
    }
    // Airport records vary in length, so the offset must advance for rejected records too.
    at += uint32_t(a->length);
  }
}

uint32_t VorClassBit(const NavDbPoint& p) {
  static const uint32_t bit[4] = {0, 0x40000, 0x20000, 0x10000};
  // Bits 4 and 5 of the class byte choose the filter bit: 0x20 gives index 2 and so 0x20000. Index
  // 0 gives no bit, so such a VOR is not listed.
  return bit[(p.classByte >> 4) & 3];
}

// Serves VORs and NDBs, whose records have one fixed size and can be addressed by index. VORs get
// the wider band and range and a class test of their own.
void ScanPoints(const Window& w, int table, uint32_t tag) {
  const bool vor = table == kNavDbVors;
  const NavDbTable& t = TableOf(table);
  for (uint32_t i = 0; i < t.count && workPointCount < kMapListCapacity; ++i) {
    const uint32_t at = t.offset + i * uint32_t(sizeof(NavDbPoint));
    const NavDbPoint* p = NavDbPointAt(at);
    if (!p) return;
    if (vor ? !InBand(p->latitude, w.vorLatMin, w.vorLatMax)
            : !InBand(p->latitude, w.latMin, w.latMax))
      continue;
    if (vor && !(w.modes & VorClassBit(*p))) continue;
    const double d = ArcTo(w, p->latitude, p->longitude);
    if (d <= (vor ? kVorRangeRad : kRangeRad)) AddPoint(tag, at, d);
  }
}

// Low bits 6 and 7 return two filter bits, so either one admits the record; values that match no
// case return 0 and are not listed. A class word of 0x0D has low bits 5 and gives 0x400.
uint32_t IntersectionClassBits(int32_t classWord) {
  switch (classWord & 7) {
    case 1:
    case 2:
    case 5:
      return 0x400;
    case 6:
    case 7:
      return 0x800 | 0x1000;
    default:
      return 0;
  }
}

void ScanIntersections(const Window& w) {
  if (!(w.modes & 0x1C00)) return;
  const NavDbTable& t = TableOf(kNavDbIntersections);
  for (uint32_t i = 0; i < t.count && workPointCount < kMapListCapacity; ++i) {
    const uint32_t at = t.offset + i * uint32_t(sizeof(NavDbShortPoint));
    const NavDbShortPoint* p = NavDbShortPointAt(at);
    if (!p) return;
    if (!InBand(p->latitude, w.latMin, w.latMax)) continue;
    if (!(w.modes & IntersectionClassBits(p->classWord))) continue;
    const double d = ArcTo(w, p->latitude, p->longitude);
    if (d <= kRangeRad) AddPoint(kMapTagIntersection, at, d);
  }
}

// Sorting happens in the work list, so the published list receives only the finished order.
void PublishPoints() {
  std::sort(workPoints, workPoints + workPointCount,
            [](const MapPointItem& a, const MapPointItem& b) {
              return a.distanceNm > b.distanceNm;  // farthest first: the drawing relies on it
            });
  memcpy(mapPoints, workPoints, sizeof(MapPointItem) * size_t(workPointCount));
  mapPointCount = workPointCount;
}

uint32_t AreaClassOf(uint16_t type) {
  switch (type) {
    case 3:
      return kAreaClassB;
    case 4:
      return kAreaClassC;
    case 14:
      return kAreaMoa;
    case 15:
      return kAreaRestricted;
    case 17:
      return kAreaWarning;
    case 16:
      return kAreaAlways;
    default:
      return 0;
  }
}

bool AreaShown(uint32_t areaClass, uint32_t modes) {
  static const uint32_t bit[7] = {0, 0x20, 0x40, 0x80, 0x100, 0x200, 0};
  // The table is indexed by area class: class 3 needs filter bit 0x80. Class 0, an unlisted type,
  // is not shown.
  return areaClass == kAreaAlways || (areaClass != 0 && (modes & bit[areaClass]));
}

void BuildAreas(const Window& w) {
  workAreaCount = 0;
  const NavDbTable& t = TableOf(kNavDbAreas);
  uint32_t at = t.offset;
  for (uint32_t i = 0; i < t.count && workAreaCount < kMapListCapacity; ++i) {
    const NavDbArea* a = reinterpret_cast<const NavDbArea*>(
        NavDbView() + at);  // every record was checked inside the view when it was attached
    const uint32_t cls = AreaClassOf(a->type);
    // Two boxes overlap when each starts before the other ends, so an area that encloses the whole
    // window is still found.
    if (AreaShown(cls, w.modes) && a->latMin <= w.latMax && a->latMax >= w.latMin &&
        a->lonMin <= w.lonMax && a->lonMax >= w.lonMin)
      workAreas[workAreaCount++] = {cls << 28 | (at + uint32_t(sizeof(NavDbArea))), a->itemCount};
    at += uint32_t(a->length);
  }
  memcpy(mapAreas, workAreas, sizeof(MapAreaItem) * size_t(workAreaCount));
  mapAreaCount = workAreaCount;
}

// Step 1 empties the work list and step 4 publishes it. Publishing stands outside the intersection
// filter, so the other points still appear when intersections are switched off.
void RunStep(int32_t step, const Window& w) {
  switch (step) {
    case 1:
      workPointCount = 0;
      ScanAirports(w);
      break;
    case 2:
      if (w.modes & 0x70000) ScanPoints(w, kNavDbVors, kMapTagVor);
      break;
    case 3:
      if (w.modes & 0xE000) ScanPoints(w, kNavDbNdbs, kMapTagNdb);
      break;
    case 4:
      ScanIntersections(w);
      PublishPoints();
      break;
    default:
      BuildAreas(w);
      break;
  }
}

}  // namespace

int32_t MapRunwayMinimumFt(int32_t rwylIdx) {
  static const int32_t minimum[8] = {0, 2000, 2500, 3000, 3500, 4500, 5500, 6500};
  // Index 3 gives 3000 feet; an index outside the table gives 0, which sets no practical length
  // limit.
  return rwylIdx >= 0 && rwylIdx < 8 ? minimum[rwylIdx] : 0;
}

uint32_t MapSurfaceMask(uint32_t modes) {
  static const uint32_t mask[4] = {0x01CC, 0x01FE, 0x07CD, 0x07FF};
  // Filter bits 0x8 and 0x10 form an index from 0 to 3: 0x10 alone gives 2 and so 0x07CD.
  return mask[(modes >> 3) & 3];
}

void RebuildMapLists(double longitude, double latitude, int32_t full) {
  // Without a database the published lists are emptied at once, as their references would have no
  // records behind them.
  if (!NavDbView()) {
    mapPointCount = 0;
    mapAreaCount = 0;
    return;
  }
  // Made anew on each call, so each step in the rotation uses the position and filter of its own
  // call.
  const Window w = MakeWindow(longitude, latitude);
  if (full) {
    for (int32_t step = 1; step <= 5; ++step) RunStep(step, w);
    // The rotation starts again from its first step: carried on from where it was, it would add
    // the later tables to the work list a second time and publish every such point twice.
    nextStep = 1;
    return;
  }
  RunStep(nextStep, w);
  // Runs 1 to 5 and wraps: 5 % 5 + 1 = 1.
  nextStep = nextStep % 5 + 1;
}

// Only the counts are cleared; old entries stay in the arrays, so readers must stop at the count.
void MapListsReset() {
  workPointCount = mapPointCount = 0;
  workAreaCount = mapAreaCount = 0;
}

int32_t MapListsNextStep() { return nextStep; }

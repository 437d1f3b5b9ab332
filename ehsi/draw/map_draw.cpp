// The moving map: projection, database points with their symbols and labels, runways, airspace
// outlines, the GPS flight plan with great-circle legs. Every list and record is read only when
// it exists: without a database or GPS record those layers draw nothing.
#include <cmath>
#include <initializer_list>
#include <cstdio>
#include <cstring>
#include <utility>

#include "det_math.h"
#include "draw_kit.h"
#include "layers.h"
#include "map_lists.h"
#include "nav_database.h"
#include "sn3308_display.h"

// Indexed by reference tag, 0 to 6. MapPointsDraw clears and recounts it, so it also reads zero
// while the map is off.
int32_t g_mapUndrawnByTag[7];

namespace {

constexpr double kPi = 3.14159265358979323846;
// A full circle is 2^32 database units and 21600 nautical miles, so one unit is 21600 / 2^32 nm.
// kFeetToUnits follows from the same scale at about 6076 feet per nautical mile, and kRadPerNm is
// one minute of arc in radians.
constexpr double kNmPerUnit = 5.029142e-06;
constexpr double kUnitsPerCircle = 4294967296.0;
constexpr double kFeetToUnits = 32.7249492347211;
constexpr double kRadPerNm = 0.0002908882086657216;
constexpr int32_t kMaxPointsDrawn = 75;
constexpr int32_t kMaxLegSteps = 400;

// The state behind all projecting here. MapProjectionSetup fills it from the current data frame
// and must run before any map layer, or points land by the previous frame's position, range and
// heading.
struct Projection {
  double refLat;      // database units
  double refLon;      // database units, west positive, in [-2^31, 2^31)
  double scale;       // design units per database unit (north-south)
  double ewScale;     // the same east-west
  double cosR, sinR;  // map rotation
  double rotationDeg;
  double cosRefLat;
  float cy;
  float unitsPerNm;
  float drawNm;
} g_proj;

// A difference of angles in database units taken the short way round (near the date line too).
double WrapUnits(double d) {
  d = std::fmod(d, kUnitsPerCircle);
  if (d >= kUnitsPerCircle / 2) d -= kUnitsPerCircle;
  if (d < -kUnitsPerCircle / 2) d += kUnitsPerCircle;
  return d;
}

// The result lies in (-pi, pi]: 3 - (-3) = 6 becomes about -0.283. LegDraw reads the sign as "lies
// east of" when negative, since longitudes are west positive.
double WrapPi(double a) {
  a = std::fmod(a, 2 * kPi);
  if (a > kPi) a -= 2 * kPi;
  if (a <= -kPi) a += 2 * kPi;
  return a;
}

// Flat projection around the aircraft: e counts westward and n northward, both in design units,
// and are then rotated and subtracted because screen x grows to the right and y downward. On
// heading 90 the rotation is 270, so a point 10 units north lands at x = 205, left of the centre.
GfxPoint ProjectUnits(double lat, double lonWest) {
  const double e = WrapUnits(lonWest - g_proj.refLon) * g_proj.ewScale;
  const double n = (lat - g_proj.refLat) * g_proj.scale;
  return GfxPoint{float(215.0 - (e * g_proj.cosR - n * g_proj.sinR)),
                  float(g_proj.cy - (e * g_proj.sinR + n * g_proj.cosR))};
}

void ClippedLine(GfxPoint a, GfxPoint b) { KitClippedLine(a, b); }

void Label(int32_t colour, GfxPoint p, const char* text) {
  TextStyleSet(14, false, kAlignLeft, false);
  TextAt(colour, p.x + 9, p.y - 9, text);
}

// Waypoint i of the GPS record: flags, identifier and position (radians, database sign).
struct PlanWaypoint {
  int32_t flags;
  char ident[kGpsIdentSize + 1];
  double lat, lonWest;
};

// Returns false for a record that cannot be read or a position that is not finite, leaving w
// unchanged. Degrees become radians, and longitude changes sign to west positive.
bool ReadWaypoint(int32_t i, PlanWaypoint* w) {
  GpsWaypoint g;
  if (!GpsNavWaypointRead(g_sn3308.frame.gpsRecord, i, &g)) return false;
  if (!std::isfinite(g.longitude) || !std::isfinite(g.latitude)) return false;
  w->flags = g.flags;
  std::memcpy(w->ident, g.ident, sizeof w->ident);
  w->lat = g.latitude * kPi / 180.0;
  w->lonWest = -g.longitude * kPi / 180.0;
  return true;
}

}  // namespace

float MapUnitsPerNm() { return g_proj.unitsPerNm; }
float MapRotationDeg() { return float(g_proj.rotationDeg); }

// Tests against the clip rectangle in force, edges included, so the answer means "on the map" only
// while the frame has the map's rectangle set.
bool InsideMapClip(GfxPoint p) {
  const RasterState& s = Gfx();
  return p.x >= s.clipX0 && p.x <= s.clipX1 && p.y >= s.clipY0 && p.y <= s.clipY1;
}

void MapProjectionSetup() {
  DrawLayer("MapProjectionSetup");
  const DisplayDataFrame& f = g_sn3308.frame;
  const CompassView v = CurrentView();
  const int32_t range = ActiveModeSet().sndlMapRangeIdx;
  g_proj.drawNm = RangeDrawNm(range);
  g_proj.unitsPerNm = v.mapRadius / g_proj.drawNm;
  g_proj.refLat = f.latitude * kNavDbUnitsPerRadian;
  // The frame's longitude is east positive in radians, the database's west positive, hence the
  // minus.
  g_proj.refLon = WrapUnits(-f.longitude * kNavDbUnitsPerRadian);
  g_proj.scale = double(g_proj.unitsPerNm) * kNmPerUnit;
  double s, c;
  SinCosDeg(f.latitude * 180.0 / kPi, &s, &c);
  g_proj.cosRefLat = c;
  // Meridians draw together away from the equator, so east-west distances shrink by the cosine of
  // the aircraft's latitude, taken as one value for the whole map.
  g_proj.ewScale = g_proj.scale * c;
  // The added 7200 is 20 full turns and keeps the fmod argument positive: heading 90 gives 7470,
  // which leaves 270.
  g_proj.rotationDeg = std::fmod(360.0 - f.trueHeading + 7200.0, 360.0);
  SinCosDeg(g_proj.rotationDeg, &g_proj.sinR, &g_proj.cosR);
  g_proj.cy = v.cy;
}

GfxPoint MapProject(int32_t lat, int32_t lon) { return ProjectUnits(lat, lon); }

GfxPoint MapProjectRad(double lat, double lonEast) {
  return ProjectUnits(lat * kNavDbUnitsPerRadian, -lonEast * kNavDbUnitsPerRadian);
}

// Note the order of the arguments: y comes before x. Shapes built with GfxSetTransform leave the
// last rotation set, so later transformed drawing must set its own. An unknown tag draws nothing.
void SymbolDraw(int32_t tag, float y, float x) {
  switch (tag) {
    case 1:
      RingOutline(x, y, 9.5f, false, true);
      break;
    case 2: {
      const GfxPoint tri[4] = {
          {x, y + 9.5f}, {x - 8.22f, y - 4.75f}, {x + 8.22f, y - 4.75f}, {x, y + 9.5f}};
      KitPolyline(tri, 4, true);
      // The bar is defined at the lower corner and turned by 120 degrees for each of the other
      // two.
      for (int k = 0; k < 3; ++k) {
        GfxSetTransform(120.0f * k, x, y);
        FillBoxXf(x - 2.5f, y + 6, x + 2.5f, y + 9);
      }
      break;
    }
    case 3:
      for (float r : {9.5f, 7.5f, 5.5f, 3.5f}) RingOutline(x, y, r, false, false);
      break;
    case 4: {
      const GfxPoint tri[4] = {{x, y - 8}, {x + 6.93f, y + 4}, {x - 6.93f, y + 4}, {x, y - 8}};
      KitPolyline(tri, 4, true);
    } break;
    case 5: {
      KitLine({x - 9, y}, {x + 9, y});
      KitLine({x, y - 9}, {x, y + 9});
      // One kite from the centre towards the top, repeated at quarter turns, makes the
      // four-pointed star over the cross.
      for (int k = 0; k < 4; ++k) {
        GfxSetTransform(90.0f * k, x, y);
        const GfxPoint kite[4] = {{x, y - 7}, {x + 2, y - 2}, {x, y}, {x - 2, y - 2}};
        FillPolygon(kite, 4, true);
      }
      break;
    }
    case 6: {
      const GfxPoint s[9] = {{x, y - 9},        {x + 6, y - 7.5f}, {x + 9, y - 4.5f},
                             {x + 3, y + 8.5f}, {x, y + 7},        {x - 3, y + 8.5f},
                             {x - 9, y - 4.5f}, {x - 6, y - 7.5f}, {x, y - 9}};
      KitPolyline(s, 9, true);
      break;
    }
    default:
      break;
  }
}

void RunwaysDraw(uint32_t airportOffset) {
  DrawLayer("RunwaysDraw");
  const NavDbAirport* a = NavDbAirportAt(airportOffset);
  if (!a) return;
  const bool labels = ActiveModeSet().sndlMapRangeIdx < 6;
  for (int i = 0; i < a->runwayCount; ++i) {
    const NavDbRunway* rw = NavDbRunwayOf(a, i);
    if (!rw || rw->designator == 4) continue;
    const double half = rw->lengthFt * kFeetToUnits / 2;
    // The heading is a 16-bit fraction of a circle: 16384 is 90 degrees. It is negated because
    // longitude grows westward, so e1 is the end where that heading begins, the west end for 90.
    const double angle = 360.0 - rw->heading * 360.0 / 65536.0;
    double s, c;
    SinCosDeg(angle, &s, &c);
    // Dividing by the cosine cancels the east-west shrink in ProjectUnits, so the runway keeps its
    // true length on the map. The floor avoids a division by zero at a pole.
    const double cosLat = g_proj.cosRefLat > 1e-6 ? g_proj.cosRefLat : 1e-6;
    const GfxPoint e1 = ProjectUnits(rw->latitude - c * half, rw->longitude - s * half / cosLat);
    const GfxPoint e2 = ProjectUnits(rw->latitude + c * half, rw->longitude + s * half / cosLat);
    UseColour(kColourAmber);
    ClippedLine(e1, e2);
    if (!labels) continue;
    double ls, lc;
    // Subtracting the map rotation gives the runway's direction on the screen, and the labels then
    // sit 14 units beyond each end, along the runway's line.
    SinCosDeg(angle - g_proj.rotationDeg, &ls, &lc);
    const GfxPoint l1{e1.x + 14 * float(ls), e1.y + 14 * float(lc)};
    const GfxPoint l2{e2.x - 14 * float(ls), e2.y - 14 * float(lc)};
    char t1[8], t2[8];
    const int number = rw->number;
    // Numbers 37 to 40 name their ends by compass direction, and the two tables pair opposites: 39
    // gives "SE" and "NW".
    if (number >= 37 && number <= 40) {
      static const char* const kEnd1[4] = {"N", "E", "SE", "NE"};
      static const char* const kEnd2[4] = {"S", "W", "NW", "SW"};
      std::snprintf(t1, sizeof t1, "%s", kEnd1[number - 37]);
      std::snprintf(t2, sizeof t2, "%s", kEnd2[number - 37]);
    } else {
      static const char* const kLetter1[4] = {"", "L", "R", "C"};
      static const char* const kLetter2[4] = {"", "R", "L", "C"};
      // The far end is 18 further round with 36 in place of 0: 27 gives 09, and 18 gives 36. Left
      // and right swap at the far end, so "27L" faces "09R", while C stays.
      const int n1 = number % 36 == 0 ? 36 : number % 36;
      const int r = (n1 + 18) % 36;
      const int n2 = r == 0 ? 36 : r;
      std::snprintf(t1, sizeof t1, "%02d%s", n1, kLetter1[rw->designator & 3]);
      std::snprintf(t2, sizeof t2, "%02d%s", n2, kLetter2[rw->designator & 3]);
    }
    TextStyleSet(14, false, kAlignCentre, false);
    if (InsideMapClip(l1)) TextAt(kColourAmber, l1.x, l1.y, t1);
    if (InsideMapClip(l2)) TextAt(kColourAmber, l2.x, l2.y, t2);
  }
}

// Draws one listed point; true when it counts as drawn.
static bool PointDrawn(uint32_t reference) {
  const uint32_t tag = MapRefTag(reference), offset = MapRefOffset(reference);
  int32_t lat, lon;
  char label[8] = {0};
  if (tag == kMapTagAirport) {
    const NavDbAirport* a = NavDbAirportAt(offset);
    if (!a) return false;
    lat = a->latitude;
    lon = a->longitude;
    NavDbCopyText(label, sizeof label, a->ident, sizeof a->ident);
  } else if (tag == kMapTagVor || tag == kMapTagNdb) {
    const NavDbPoint* p = NavDbPointAt(offset);
    if (!p) return false;
    lat = p->latitude;
    lon = p->longitude;
    NavDbCopyText(label, sizeof label, p->ident, sizeof p->ident);
  } else if (tag == kMapTagIntersection) {
    const NavDbShortPoint* p = NavDbShortPointAt(offset);
    if (!p) return false;
    lat = p->latitude;
    lon = p->longitude;
    NavDbCopyText(label, sizeof label, p->ident, sizeof p->ident);
  } else {
    return false;
  }
  const GfxPoint at = ProjectUnits(lat, lon);
  const bool inside = InsideMapClip(at);
  // At range indexes up to 7 an airport shows its runways instead of its symbol.
  const bool runways = tag == kMapTagAirport && ActiveModeSet().sndlMapRangeIdx <= 7;
  if (runways)
    RunwaysDraw(offset);
  else if (inside) {
    UseColour(kColourAmber);
    SymbolDraw(int32_t(tag), at.y, at.x);
  }
  if (inside) Label(kColourAmber, at, label);
  // An airport drawn with runways counts even when its own position is outside the clip, as a
  // runway may still reach into view.
  return inside || runways;
}

// Ignores the result, so g_mapUndrawnByTag stays as MapPointsDraw left it.
void MapPointDraw(uint32_t reference) {
  DrawLayer("MapPointDraw");
  PointDrawn(reference);
}

void MapPointsDraw() {
  DrawLayer("MapPointsDraw");
  std::memset(g_mapUndrawnByTag, 0, sizeof g_mapUndrawnByTag);
  if (MapIsOff() || !NavDbView()) return;
  int32_t drawn = 0;
  for (int32_t i = 0; i < mapPointCount && i < kMapListCapacity; ++i) {
    const MapPointItem& item = mapPoints[i];
    // Points beyond the drawn range are skipped without being counted as undrawn.
    if (item.distanceNm > g_proj.drawNm) continue;
    const uint32_t tag = MapRefTag(item.reference);
    // Once 75 points are drawn the test stops before PointDrawn, so the rest of the list is only
    // counted. Points in range that PointDrawn rejects, for a missing record or a place outside
    // the clip, are counted too.
    if (drawn < kMaxPointsDrawn && PointDrawn(item.reference))
      ++drawn;
    else if (tag < 7)
      ++g_mapUndrawnByTag[tag];
  }
}

void AreaDraw(uint32_t reference, uint32_t count) {
  DrawLayer("AreaDraw");
  const uint32_t cls = MapRefTag(reference), first = MapRefOffset(reference);
  struct Look {
    int32_t colour;
    uint16_t pattern;
  };
  static const Look kLooks[7] = {{kColourRed, 0xFFFF},    {kColourGreen, 0x0FFF},
                                 {kColourGreen, 0x1F1F},  {kColourPurple, 0x1F1F},
                                 {kColourYellow, 0x0FFF}, {kColourYellow, 0x1F1F},
                                 {kColourRed, 0xFFFF}};
  const Look look = kLooks[cls < 7 ? cls : 0];
  UseColour(look.colour);
  GfxSetLinePattern(look.pattern, 1.0f);
  // An outline has to begin with command 1, or its first line would start at the screen's corner.
  GfxPoint pen{0, 0};
  for (uint32_t i = 0; i < count; ++i) {
    const NavDbOutlineItem* item = NavDbOutlineAt(first + i * uint32_t(sizeof(NavDbOutlineItem)));
    if (!item) return;
    const GfxPoint p = ProjectUnits(item->latitude, item->longitude);
    if (item->command == 1) {
      pen = p;
    } else if (item->command == 2) {
      KitDashedLine(pen, p);
      pen = p;
    } else if (item->command == 3) {
      // The low 14 bits hold the radius in steps of 5/256 nm, so 512 means 10 nm. A circle is
      // centred on its own item and leaves the pen where it was.
      const float r = float((item->radius & 0x3FFF) * 0.01953125) * g_proj.unitsPerNm;
      if (cls == kAreaAlways)
        KitCircle(p, r);
      else
        KitCircleDashed(p, float(g_proj.rotationDeg * kPi / 180.0), r);
    }
  }
}

void AreasDraw() {
  DrawLayer("AreasDraw");
  if (MapIsOff() || !NavDbView()) return;
  for (int32_t i = 0; i < mapAreaCount && i < kMapListCapacity; ++i)
    AreaDraw(mapAreas[i].reference, mapAreas[i].count);
}

// Draws the part of a great circle that crosses the map as short straight pieces. It orders the
// ends from west to east, cuts the leg to a longitude window around the aircraft, and then walks
// from the eastern end westward.
void LegDraw(double latFrom, double lonFrom, double latTo, double lonTo) {
  DrawLayer("LegDraw");
  auto project = [](double lat, double lonWest) { return MapProjectRad(lat, -lonWest); };
  // Under 0.02 radians of longitude a single line is used, which also keeps near-meridian legs
  // away from the division by s21, the sine of that difference.
  if (std::fabs(WrapPi(lonFrom - lonTo)) < 0.02) {
    ClippedLine(project(latFrom, lonFrom), project(latTo, lonTo));
    return;
  }
  double l1 = lonFrom, p1 = latFrom, l2 = lonTo, p2 = latTo;
  if (WrapPi(l1 - l2) < 0) {
    std::swap(l1, l2);
    std::swap(p1, p2);
  }
  const double cosRef = g_proj.cosRefLat > 1e-6 ? g_proj.cosRefLat : 1e-6;
  // Half the window's width: the drawn range plus a 10 nm margin, widened by latitude. For 40 nm
  // at 60 degrees this is 50 * 0.00029089 / 0.5, about 0.029 radians.
  const double w = (g_proj.drawNm + 10.0) * kRadPerNm / cosRef;
  const double lref = g_proj.refLon / kNavDbUnitsPerRadian;
  const double lmin = lref - w, lmax = lref + w;
  // West is positive, so lmin is the window's east edge and lmax its west edge. The leg is dropped
  // when its west end lies east of the window or its east end lies west of it.
  if (WrapPi(l1 - lmin) < 0 || WrapPi(lmax - l2) < 0) return;
  double s21, c21, s1, c1, s2, c2;
  detmath::SinCos(WrapPi(l2 - l1), &s21, &c21);
  detmath::SinCos(p1, &s1, &c1);
  detmath::SinCos(p2, &s2, &c2);
  const double t1 = s1 / c1, t2 = s2 / c2;
  // Latitude of the great circle at longitude l, from the tangents of the end latitudes. At l1 the
  // first term vanishes and the second gives t1; at l2 it gives t2.
  auto phi = [&](double l) {
    double sa, ca, sb, cb;
    detmath::SinCos(WrapPi(l - l1), &sa, &ca);
    detmath::SinCos(WrapPi(l - l2), &sb, &cb);
    return DetAtan(t2 * sa / s21 - t1 * sb / s21);
  };
  double ls = l2, ps = p2, le = l1, pe = p1;
  if (WrapPi(l2 - lmin) < 0) {
    ls = lmin;
    ps = phi(lmin);
  }
  if (WrapPi(lmax - l1) < 0) {
    le = lmax;
    pe = phi(lmax);
  }
  GfxPoint prev = project(ps, ls);
  const double span = WrapPi(le - ls);
  // A span of 0.05 gives points at 0.02 and 0.04, and the line after the loop covers the rest, so
  // the end is met exactly. As WrapPi limits the span to pi, about 157 steps are enough and the
  // cap is not reached.
  for (int k = 1; k < kMaxLegSteps && k * 0.02 < span; ++k) {
    const double l = ls + k * 0.02;
    const GfxPoint next = project(phi(l), l);
    ClippedLine(prev, next);
    prev = next;
  }
  ClippedLine(prev, project(pe, le));
}

void FlightPlanDraw() {
  DrawLayer("FlightPlanDraw");
  if (MapIsOff() || !(CurrentMapMemory().modes & 0x80000) || !GpsRecordPresent()) return;
  const GpsNavFields fields = GpsFields();
  const int32_t count = fields.waypointCount;  // clamped by the reader
  PlanWaypoint prev{}, active{};
  bool havePrev = false, haveActive = false;
  for (int32_t i = 0; i < count; ++i) {
    PlanWaypoint w;
    if (!ReadWaypoint(i, &w)) {
      // Breaks the chain, so no leg bridges an unreadable waypoint: with the third of five
      // missing, only the first and the last pair are joined.
      havePrev = false;
      continue;
    }
    const bool isActive = (w.flags & kGpsWaypointActive) != 0;
    // A leg takes the colour of the waypoint it leads to, so the leg into the active one is
    // magenta.
    const int32_t colour = isActive ? kColourMagenta : kColourWhite;
    if (havePrev) {
      UseColour(colour);
      LegDraw(prev.lat, prev.lonWest, w.lat, w.lonWest);
    }
    const GfxPoint at = MapProjectRad(w.lat, -w.lonWest);
    // Held back until the loop ends, so that later legs and labels cannot cover it. If several
    // waypoints carry the flag, the last one is kept.
    if (isActive) {
      active = w;
      haveActive = true;
    } else if (InsideMapClip(at)) {
      UseColour(colour);
      SymbolDraw(5, at.y, at.x);
      Label(colour, at, w.ident);
    }
    prev = w;
    havePrev = true;
  }
  if (!haveActive) return;
  const GfxPoint at = MapProjectRad(active.lat, -active.lonWest);
  if (!InsideMapClip(at)) return;
  UseColour(kColourMagenta);
  SymbolDraw(5, at.y, at.x);
  TextStyleSet(14, false, kAlignLeft, true);
  // The text here is the identifier from the record's own fields, not the one stored with the
  // waypoint.
  TextAt(kColourMagenta, at.x + 9, at.y - 9, fields.ident);
}

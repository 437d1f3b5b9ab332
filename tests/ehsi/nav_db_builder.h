// Builds QVXSN3308.BIN images byte by byte for the database and map list tests: records are
// added per table and laid out after the header in table order (airports, VORs, NDBs,
// intersections, airspace; the sixth table empty).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "nav_database.h"

namespace navtest {

// Degrees to file units (2^31 = 180 degrees).
inline int32_t Units(double degrees) {
  return int32_t(std::lround(degrees * 2147483648.0 / 180.0));
}

struct Runway {
  uint16_t lengthFt;
  uint8_t surface;
  uint8_t number = 9;                 // 1..36, 37..40 the direction pairs
  uint8_t designator = 0;             // low 2 bits the letters, 4 not drawn
  uint16_t heading = 0;               // 65536 = 360 degrees
  double latOff = 0, lonOffEast = 0;  // runway centre from the airport, degrees
};

// One outline item of an area: 1 move to, 2 line to, 3 circle (radius in 0.01953125 nm).
struct OutlineItem {
  uint16_t command;
  double lat, lonEast;
  uint32_t radius = 0;
};

class DbBuilder {
 public:
  typedef std::vector<uint8_t> Bytes;

  // latitude north, longitude EAST (host sign; stored west positive).
  void Airport(double lat, double lonEast, const std::vector<Runway>& runways,
               const char* ident = "KAPT") {
    Bytes r(sizeof(NavDbAirport) + runways.size() * sizeof(NavDbRunway));
    Put32(r, 0, int32_t(r.size()));
    PutPos(r, 4, lat, lonEast);
    strncpy(reinterpret_cast<char*>(&r[16]), ident, 6);
    r[61] = uint8_t(runways.size());
    for (size_t i = 0; i < runways.size(); ++i) {
      const size_t at = sizeof(NavDbAirport) + i * sizeof(NavDbRunway);
      const Runway& w = runways[i];
      PutPos(r, at, lat + w.latOff, lonEast + w.lonOffEast);
      r[at + 12] = w.number;
      r[at + 13] = w.designator;
      r[at + 15] = w.surface;
      memcpy(&r[at + 16], &w.lengthFt, 2);
      memcpy(&r[at + 22], &w.heading, 2);
    }
    tables_[kNavDbAirports].push_back(r);
  }
  // vorClass 0..3 (bits 4-5 of byte 31); NDBs use 0.
  void Point(int table, double lat, double lonEast, int vorClass = 0, const char* ident = "PNT") {
    Bytes r(sizeof(NavDbPoint));
    PutPos(r, 0, lat, lonEast);
    strncpy(reinterpret_cast<char*>(&r[8]), ident, 5);
    r[31] = uint8_t(vorClass << 4);
    tables_[table].push_back(r);
  }
  void Intersection(double lat, double lonEast, int32_t classWord, const char* ident = "FIXAB") {
    Bytes r(sizeof(NavDbShortPoint));
    PutPos(r, 0, lat, lonEast);
    memcpy(&r[10], ident, std::min<size_t>(strlen(ident), 5));
    Put32(r, 16, classWord);
    tables_[kNavDbIntersections].push_back(r);
  }
  // Box in degrees (longitude east); `items` outline items.
  void Area(uint16_t type, double latMin, double lonMinEast, double latMax, double lonMaxEast,
            uint16_t items = 2) {
    Bytes r(sizeof(NavDbArea) + items * sizeof(NavDbOutlineItem));
    Put32(r, 0, int32_t(r.size()));
    memcpy(&r[4], &type, 2);
    Put32(r, 8, Units(latMin));
    Put32(r, 12, Units(-lonMaxEast));  // west-positive: the east maximum is the west minimum
    Put32(r, 16, Units(latMax));
    Put32(r, 20, Units(-lonMinEast));
    memcpy(&r[44], &items, 2);
    for (uint16_t i = 0; i < items; ++i) r[48 + i * 16] = uint8_t(i == 0 ? 1 : 2);
    tables_[kNavDbAreas].push_back(r);
  }
  // An area with its outline; the bounding box is that of the items (circles included).
  void Area(uint16_t type, const std::vector<OutlineItem>& outline) {
    const uint16_t items = uint16_t(outline.size());
    double latMin = 90, latMax = -90, lonMin = 180, lonMax = -180;
    for (const OutlineItem& o : outline) {
      const double r = o.radius * 0.01953125 / 60.0;  // nm to degrees of latitude (roughly)
      latMin = std::min(latMin, o.lat - r);
      latMax = std::max(latMax, o.lat + r);
      lonMin = std::min(lonMin, o.lonEast - 2 * r);
      lonMax = std::max(lonMax, o.lonEast + 2 * r);
    }
    Area(type, latMin, lonMin, latMax, lonMax, items);
    Bytes& r = tables_[kNavDbAreas].back();
    for (uint16_t i = 0; i < items; ++i) {
      const size_t at = 48 + size_t(i) * 16;
      memcpy(&r[at], &outline[i].command, 2);
      PutPos(r, at + 4, outline[i].lat, outline[i].lonEast);
      memcpy(&r[at + 12], &outline[i].radius, 4);
    }
  }

  Bytes Build() {
    Bytes out(sizeof(NavDbHeader));
    Put32(out, 4, int32_t(kNavDbMagic0));
    Put32(out, 8, int32_t(kNavDbMagic1));
    for (int t = 0; t < kNavDbTableCount; ++t) {
      Put32(out, 0x44 + 8 * t, int32_t(out.size()));
      Put32(out, 0x48 + 8 * t, int32_t(tables_[t].size()));
      offsets_[t].clear();
      for (const Bytes& r : tables_[t]) {
        offsets_[t].push_back(uint32_t(out.size()));
        out.insert(out.end(), r.begin(), r.end());
      }
    }
    return out;
  }
  // File offset of a record (after Build).
  uint32_t OffsetOf(int table, size_t index) const { return offsets_[table][index]; }

  static void Put32(Bytes& b, size_t at, int32_t v) { memcpy(&b[at], &v, 4); }

 private:
  static void PutPos(Bytes& b, size_t at, double lat, double lonEast) {
    Put32(b, at, Units(lat));
    Put32(b, at + 4, Units(-lonEast));
  }
  std::vector<Bytes> tables_[kNavDbTableCount];
  std::vector<uint32_t> offsets_[kNavDbTableCount];
};

}  // namespace navtest

// Builds QVXSN3308.BIN images byte by byte for the database and map list tests: records are
// added per table and laid out after the header in table order (airports, VORs, NDBs,
// intersections, airspace; the sixth table empty).
#pragma once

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
      r[at + 12] = 9;
      r[at + 15] = runways[i].surface;
      memcpy(&r[at + 16], &runways[i].lengthFt, 2);
    }
    tables_[kNavDbAirports].push_back(r);
  }
  // vorClass 0..3 (bits 4-5 of byte 31); NDBs use 0.
  void Point(int table, double lat, double lonEast, int vorClass = 0) {
    Bytes r(sizeof(NavDbPoint));
    PutPos(r, 0, lat, lonEast);
    memcpy(&r[8], "PNT", 3);
    r[31] = uint8_t(vorClass << 4);
    tables_[table].push_back(r);
  }
  void Intersection(double lat, double lonEast, int32_t classWord) {
    Bytes r(sizeof(NavDbShortPoint));
    PutPos(r, 0, lat, lonEast);
    memcpy(&r[10], "FIXAB", 5);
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

// Map list building: which records each filter bit admits, distances and order, the 1024-item
// limit, the search window at high latitude and the five-step rotation.
#include <gtest/gtest.h>

#include <cmath>

#include "map_lists.h"
#include "nav_db_builder.h"
#include "sndl_prefs.h"

using navtest::DbBuilder;

namespace {

// Builds small navigation databases in memory, attaches them, sets the filter and runs
// RebuildMapLists for an aircraft position; the results are read from mapPoints and mapAreas.
// Positions are written in degrees and converted to radians for the call. The filter lives in map
// memory 3 of the second mode set, which SetUp selects, and takes effect at the next rebuild. A
// rebuild either does every step at once or one step of a rotation of five, so tests of the
// rotation first bring it to step 1.
constexpr double kDeg = 3.14159265358979323846 / 180.0;
// Groups of filter bits: an airport, VOR or NDB class is admitted by a bit of its group, while
// kGrass and kOther just widen the runway surfaces accepted.
constexpr uint32_t kAllAirports = 0x7, kGrass = 0x8, kOther = 0x10, kAllVors = 0x70000,
                   kAllNdbs = 0xE000;

class MapListsTest : public ::testing::Test {
 protected:
  // The defaults come first, since they would overwrite the selection and the filter. Set 1 and
  // memory 3 are used so that a lookup stuck at index 0 would be noticed.
  void SetUp() override {
    PrefsDefaults();
    sndlPrefs.sndlAB = 1;
    sndlPrefs.sndlModesAB[1].sndlMapMemIdx = 3;
    Filter(0, 0);
    MapListsReset();
  }
  void TearDown() override { NavDbDetachView(); }
  static void Filter(uint32_t modes, int32_t rwylIdx) {
    sndlPrefs.sndlMapMem[3].modes = int32_t(modes);
    sndlPrefs.sndlMapMem[3].rwylIdx = rwylIdx;
  }
  void Attach() {
    // The image is a member so that its bytes stay valid while the view is attached. TearDown
    // detaches the view before the members are destroyed.
    image = b.Build();
    ASSERT_TRUE(NavDbAttachView(image.data(), image.size())) << NavDbLastError;
  }
  // Aircraft at (lat, lon east) in degrees, every step at once.
  static void Build(double lat, double lonEast) { RebuildMapLists(lonEast * kDeg, lat * kDeg, 1); }
  bool Listed(int table, size_t index, uint32_t tag) const {
    // A reference holds the kind of record in its top four bits and the record's file offset in
    // the lower 28.
    const uint32_t ref = tag << 28 | b.OffsetOf(table, index);
    for (int i = 0; i < mapPointCount; ++i)
      if (mapPoints[i].reference == ref) return true;
    return false;
  }

  DbBuilder b;
  DbBuilder::Bytes image;
};

TEST_F(MapListsTest, AirportsNeedRangeARunwayLongEnoughAndAnAdmittedSurface) {
  b.Airport(46, 8, {{3000, 2}});             // 0: 1 degree south, hard surface
  b.Airport(49.6, 8, {{3000, 2}});           // 1: 2.6 degrees north: in the band, out of range
  b.Airport(47, 9, {{2400, 2}, {1000, 2}});  // 2: every runway too short for 2500 ft
  // Length and surface must be met by the same runway: the first has an admitted surface but is
  // too short, the second is long enough but on surface code 1.
  b.Airport(47, 7, {{1000, 2}, {2600, 1}});  // 3: long enough only on surface code 1
  b.Airport(47, 8.5, {});                    // 4: no runway at all
  Attach();
  // Bit n of the surface mask admits surface code n. 0x01CC has bit 2 set and bit 1 clear, so
  // airport 0 passes and airport 3 fails.
  Filter(kAllAirports, 2);  // 2500 ft, surface mask 0x01CC
  Build(47, 8);
  EXPECT_TRUE(Listed(kNavDbAirports, 0, kMapTagAirport));
  for (size_t i = 1; i < 5; ++i) EXPECT_FALSE(Listed(kNavDbAirports, i, kMapTagAirport)) << i;

  Filter(kAllAirports | kGrass, 2);  // 0x01FE admits surface code 1
  Build(47, 8);
  EXPECT_TRUE(Listed(kNavDbAirports, 3, kMapTagAirport));
  EXPECT_FALSE(Listed(kNavDbAirports, 2, kMapTagAirport));

  Filter(kGrass | kOther, 0);  // no airport class bit: no airports at all
  Build(47, 8);
  EXPECT_EQ(0, mapPointCount);
}

TEST_F(MapListsTest, SurfaceMasksAndRunwayMinimums) {
  // Each filter bit adds to the base mask: grass adds 0x32 (codes 1, 4 and 5) and other adds 0x601
  // (codes 0, 9 and 10). Together with 0x01CC they give 0x07FF.
  EXPECT_EQ(0x01CCu, MapSurfaceMask(0));
  EXPECT_EQ(0x01FEu, MapSurfaceMask(kGrass));
  EXPECT_EQ(0x07CDu, MapSurfaceMask(kOther));
  EXPECT_EQ(0x07FFu, MapSurfaceMask(kGrass | kOther));
  const int32_t minimum[8] = {0, 2000, 2500, 3000, 3500, 4500, 5500, 6500};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(minimum[i], MapRunwayMinimumFt(i));
  }
  EXPECT_EQ(0, MapRunwayMinimumFt(-1)) << "an index from a bad store admits every runway";
  EXPECT_EQ(0, MapRunwayMinimumFt(8));
}

TEST_F(MapListsTest, PointsAreSortedFarthestFirstWithDistancesInNauticalMiles) {
  b.Point(kNavDbNdbs, 47, 8);     // at the aircraft
  b.Point(kNavDbNdbs, 48, 8);     // 60 nm north
  b.Point(kNavDbNdbs, 46.5, 8);   // 30 nm south
  b.Point(kNavDbVors, 51, 8, 1);  // 240 nm: only VORs reach 5 degrees
  b.Point(kNavDbNdbs, 51, 8);
  Attach();
  Filter(kAllNdbs | kAllVors, 0);
  Build(47, 8);
  ASSERT_EQ(4, mapPointCount);
  // One degree of latitude is 60 nm, so the VOR 4 degrees north is at 240. The NDB at the same
  // place is beyond the reach of its kind, which leaves four of the five records.
  const float expected[4] = {240, 60, 30, 0};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(expected[i], mapPoints[i].distanceNm, 0.01) << i;
  EXPECT_EQ(kMapTagVor << 28 | b.OffsetOf(kNavDbVors, 0), mapPoints[0].reference);
  EXPECT_EQ(kMapTagNdb << 28 | b.OffsetOf(kNavDbNdbs, 0), mapPoints[3].reference)
      << "a record right under the aircraft is listed at distance 0";
}

TEST_F(MapListsTest, LongitudeIsTakenWestPositiveInTheFile) {
  b.Point(kNavDbNdbs, 10, -100);  // 100 W
  Attach();
  Filter(kAllNdbs, 0);
  Build(10, -100);
  EXPECT_EQ(1, mapPointCount);
  // The same position mirrored to the east must find nothing. A wrong longitude sign would swap
  // the two results.
  Build(10, 100);
  EXPECT_EQ(0, mapPointCount);
}

TEST_F(MapListsTest, VorAndIntersectionClassesNeedTheirBits) {
  // The records share the aircraft's position, so the class bits alone decide.
  for (int cls = 0; cls < 4; ++cls) b.Point(kNavDbVors, 47, 8, cls);
  // The additional 0x40 must not affect the class, which is taken from the low bits.
  for (int32_t cls = 0; cls < 8; ++cls) b.Intersection(47, 8, cls | 0x40);
  Attach();
  struct Case {
    uint32_t modes;
    bool vor[4];
    bool fix[8];
  } cases[] = {
      {0x40000, {false, true, false, false}, {}},
      {0x20000, {false, false, true, false}, {}},
      {0x10000, {false, false, false, true}, {}},
      {0x400, {}, {false, true, true, false, false, true, false, false}},
      {0x800, {}, {false, false, false, false, false, false, true, true}},
      {0x1000, {}, {false, false, false, false, false, false, true, true}},
  };
  for (const Case& c : cases) {
    Filter(c.modes, 0);
    Build(47, 8);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(c.vor[i], Listed(kNavDbVors, i, kMapTagVor)) << std::hex << c.modes << " " << i;
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(c.fix[i], Listed(kNavDbIntersections, i, kMapTagIntersection))
          << std::hex << c.modes << " " << i;
  }
}

TEST_F(MapListsTest, AreasByClassBitAndBoxOverlap) {
  const uint16_t types[] = {3, 4, 14, 15, 17, 16, 5};  // class B ... always shown, then never
  for (uint16_t t : types) b.Area(t, 46, 7, 48, 9);
  b.Area(16, 50, 7, 51, 9);          // 7: box entirely north of the band
  b.Area(16, 46, 20, 48, 21);        // 8: box east of the window
  // The band reaches 47 + 2.6667 = 49.67 degrees north, so a box starting at 49.5 overlaps it
  // although its far edges lie outside. Record 7 starts at 50 and misses it.
  b.Area(16, 49.5, 8.5, 50, 30, 5);  // 9: overlaps the band's northern edge
  Attach();
  Filter(0x20 | 0x100, 0);  // class B and restricted
  Build(47, 8);
  ASSERT_EQ(4, mapAreaCount);
  // An area's reference points just behind its NavDbArea header, not at the record itself.
  const uint32_t offset = uint32_t(sizeof(NavDbArea));
  EXPECT_EQ(kAreaClassB << 28 | (b.OffsetOf(kNavDbAreas, 0) + offset), mapAreas[0].reference);
  EXPECT_EQ(2u, mapAreas[0].count);
  EXPECT_EQ(kAreaRestricted << 28 | (b.OffsetOf(kNavDbAreas, 3) + offset), mapAreas[1].reference);
  EXPECT_EQ(kAreaAlways << 28 | (b.OffsetOf(kNavDbAreas, 5) + offset), mapAreas[2].reference);
  EXPECT_EQ(kAreaAlways << 28 | (b.OffsetOf(kNavDbAreas, 9) + offset), mapAreas[3].reference);
  EXPECT_EQ(5u, mapAreas[3].count);
  EXPECT_EQ(0, mapPointCount);

  Filter(0x3E0, 0);  // every class
  Build(47, 8);
  // The six types 3, 4, 14, 15, 17 and 16 near the aircraft and record 9 make seven. Type 5 stays
  // out even with every class bit set.
  EXPECT_EQ(7, mapAreaCount);
}

TEST_F(MapListsTest, AtLatitude89TheLongitudeWindowWidens) {
  b.Area(16, 88, 60, 89.5, 61);  // 60 degrees of longitude away
  Attach();
  Build(89, 0);
  // 2.6667 / cos(89) is about 153 degrees, which takes in the box 60 degrees away. No filter bit
  // is needed, because type 16 is always shown.
  EXPECT_EQ(1, mapAreaCount) << "the band is 2.6667 / cos(89) degrees wide";
  Build(45, 0);
  EXPECT_EQ(0, mapAreaCount);
  Build(90, 0);  // cos is 0 at the pole: no NaN, every longitude is in the window
  EXPECT_EQ(1, mapAreaCount);
}

TEST_F(MapListsTest, TheListsStopAt1024Items) {
  // The 1100 VORs span just 0.11 degrees of latitude, so distance excludes none of them and the
  // capacity alone cuts the list.
  for (int i = 0; i < 1100; ++i) b.Point(kNavDbVors, 47 + i * 1e-4, 8, 1);
  b.Point(kNavDbNdbs, 47, 8);  // scanned after the VORs
  for (int i = 0; i < 1030; ++i) b.Area(16, 46, 7, 48, 9, 1);
  Attach();
  Filter(kAllNdbs | kAllVors, 0);
  Build(47, 8);
  EXPECT_EQ(kMapListCapacity, mapPointCount);
  EXPECT_FALSE(Listed(kNavDbNdbs, 0, kMapTagNdb)) << "later tables add nothing";
  // Index 1024 is the first record beyond the capacity. Keeping file order means that the nearest
  // records are not preferred when the list is full.
  EXPECT_FALSE(Listed(kNavDbVors, 1024, kMapTagVor)) << "records are taken in file order";
  EXPECT_EQ(kMapListCapacity, mapAreaCount);
}

TEST_F(MapListsTest, OneStepPerCallInRotation) {
  b.Airport(47, 8, {{3000, 2}});
  b.Point(kNavDbVors, 47, 8, 1);
  b.Area(16, 46, 7, 48, 9);
  Attach();
  Filter(kAllAirports | kAllVors, 0);
  while (MapListsNextStep() != 1) RebuildMapLists(8 * kDeg, 47 * kDeg, 0);
  // The rotation is already at step 1; the reset clears what the preceding rounds left in the
  // lists.
  MapListsReset();
  // Points found in the first three steps are not visible until step 4, when both appear together.
  // The areas follow in step 5.
  const int32_t points[5] = {0, 0, 0, 2, 2}, areas[5] = {0, 0, 0, 0, 1};
  for (int step = 0; step < 5; ++step) {
    RebuildMapLists(8 * kDeg, 47 * kDeg, 0);
    EXPECT_EQ(points[step], mapPointCount) << "after step " << step + 1;
    EXPECT_EQ(areas[step], mapAreaCount) << "after step " << step + 1;
  }
  EXPECT_EQ(1, MapListsNextStep());

  // The filter changes between rounds, so the two old points must disappear within one full round,
  // while the area of type 16 remains.
  Filter(0, 0);  // the next round starts from an empty point list
  for (int step = 0; step < 5; ++step) RebuildMapLists(8 * kDeg, 47 * kDeg, 0);
  EXPECT_EQ(0, mapPointCount);
  EXPECT_EQ(1, mapAreaCount);
}

TEST_F(MapListsTest, AFullRebuildInTheMiddleOfTheRotationNeverListsAPointTwice) {
  // One record in each of the four point tables, so a table scanned twice would raise the count
  // above 4.
  b.Airport(47, 8, {{3000, 2}});
  b.Point(kNavDbVors, 47, 8.1, 1);
  b.Point(kNavDbNdbs, 47, 8.2);
  b.Intersection(47, 8.3, 1);
  Attach();
  Filter(kAllAirports | kAllVors | kAllNdbs | 0x400, 0);
  while (MapListsNextStep() != 1) RebuildMapLists(8 * kDeg, 47 * kDeg, 0);
  for (int stepsBefore = 0; stepsBefore < 5; ++stepsBefore) {
    // Stops the rotation after 0 to 4 steps, with points possibly collected but not yet shown. The
    // full rebuild must drop them, not add to them.
    for (int i = 0; i < stepsBefore; ++i) RebuildMapLists(8 * kDeg, 47 * kDeg, 0);
    RebuildMapLists(8 * kDeg, 47 * kDeg, 1);  // a page entered
    EXPECT_EQ(4, mapPointCount) << stepsBefore;
    EXPECT_EQ(1, MapListsNextStep()) << "the rotation restarts";
    // Ten single steps are two whole rounds. They also bring the rotation back to step 1, so
    // stepsBefore counts from the same place in each pass.
    for (int i = 0; i < 10; ++i) {
      RebuildMapLists(8 * kDeg, 47 * kDeg, 0);
      ASSERT_LE(mapPointCount, 4) << "after " << stepsBefore << " steps, then " << i + 1;
    }
  }
}

TEST_F(MapListsTest, WithoutADatabaseBothListsAreEmpty) {
  b.Point(kNavDbVors, 47, 8, 1);
  Attach();
  Filter(kAllVors, 0);
  Build(47, 8);
  // The list must hold something first, otherwise the zeros after the detach would prove nothing.
  ASSERT_EQ(1, mapPointCount);
  NavDbDetachView();
  // One single step is enough to empty both lists once the database is gone, wherever the rotation
  // stands.
  RebuildMapLists(8 * kDeg, 47 * kDeg, 0);
  EXPECT_EQ(0, mapPointCount);
  EXPECT_EQ(0, mapAreaCount);
}

TEST_F(MapListsTest, AMapMemoryIndexOutOfRangeShowsNothing) {
  b.Point(kNavDbVors, 47, 8, 1);
  b.Area(16, 46, 7, 48, 9);
  Attach();
  Filter(kAllVors, 0);
  // The VOR bits stay set in memory 3, but the index no longer points there. An index out of range
  // has to act as an empty filter.
  sndlPrefs.sndlModesAB[1].sndlMapMemIdx = 6;
  Build(47, 8);
  EXPECT_EQ(0, mapPointCount);
  EXPECT_EQ(1, mapAreaCount) << "always-shown areas need no filter bit";
}

}  // namespace

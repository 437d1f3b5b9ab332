// The stand-in engine's great-circle navigation: legs, cross-track sides, sequencing, plan text.
#include <gtest/gtest.h>

#include <cmath>

#include "gar_navigation.h"

namespace {

const double kPi = 3.141592653589793, kDeg = kPi / 180.0;

GarNavigation Plan(const char* text) {
  GarNavigation n;
  GarNavigationClear(&n);
  GarWaypoint w[kGarMaxWaypoints];
  const int count = GarParsePlan(text, w, kGarMaxWaypoints);
  GarNavigationLoad(&n, w, count);
  return n;
}

void At(GarNavigation* n, double latDeg, double lonDeg) {
  n->latitude = latDeg * kDeg;
  n->longitude = lonDeg * kDeg;
  n->havePosition = true;
  GarNavigationUpdate(n);
}

TEST(GarNavigation, EquatorLegDistancesAndSides) {
  // Along the equator eastwards: one arc minute is one nautical mile.
  GarNavigation n = Plan("A 0 0\nB 0 1  # sixty miles east\n");
  ASSERT_EQ(2, n.count);
  EXPECT_EQ(1, n.active);
  At(&n, 0.0, 0.5);
  EXPECT_NEAR(30 * 1852.0, n.distance, 1.0);
  EXPECT_NEAR(kPi / 2, n.desiredTrack, 1e-9);
  EXPECT_NEAR(kPi / 2, n.bearing, 1e-9);
  EXPECT_NEAR(0.0, n.crossTrack, 1e-6);
  EXPECT_EQ(0, n.toFrom);
  // Two miles north of an eastbound leg is left of it: positive, steer right (south).
  At(&n, 2.0 / 60.0, 0.5);
  EXPECT_NEAR(2 * 1852.0, n.crossTrack, 1.0);
  EXPECT_GT(n.steeringTrack, n.desiredTrack);
  At(&n, -2.0 / 60.0, 0.5);
  EXPECT_NEAR(-2 * 1852.0, n.crossTrack, 1.0);
  EXPECT_LT(n.steeringTrack, n.desiredTrack);
}

TEST(GarNavigation, GreatCircleTrackChangesAlongAHighLatitudeLeg) {
  // West to east at 60 N: the great circle starts north of east and ends south of it.
  GarNavigation n = Plan("W 60 -10\nE 60 10\n");
  At(&n, 60.0, -9.99);
  const double start = n.desiredTrack;
  At(&n, 60.0, 9.9);
  EXPECT_GT(kPi / 2, start);
  EXPECT_LT(kPi / 2, n.desiredTrack);
  EXPECT_NEAR(kPi - start, n.desiredTrack, 0.02);
}

TEST(GarNavigation, SequencesToTheNextLegAndStopsAtTheLast) {
  GarNavigation n = Plan("A 0 0\nB 0 1\nC 1 1\n");
  const int changes = n.changes;
  At(&n, 0.0, 0.999);  // within 0.2 nm of B
  EXPECT_EQ(2, n.active);
  EXPECT_EQ(changes + 1, n.changes);
  EXPECT_NEAR(0.0, n.desiredTrack, 1e-6) << "north to C";
  At(&n, 1.5, 1.0);  // past C: the last waypoint stays active, now FROM
  EXPECT_EQ(2, n.active);
  EXPECT_EQ(1, n.toFrom);
}

TEST(GarNavigation, PlanTextIsCheckedAndBounded) {
  GarWaypoint w[kGarMaxWaypoints];
  EXPECT_EQ(1, GarParsePlan("# only\nGOOD 1 2\nBAD 91 0\nNOLON 5\n\n  \n", w, 2));
  EXPECT_STREQ("GOOD", w[0].ident);
  EXPECT_EQ(2, GarParsePlan("GOOD 1 2\nLONGIDENT12 3 4\nX 0 0", w, 2)) << "capacity 2";
  EXPECT_STREQ("LONGIDE", w[1].ident) << "idents keep 7 characters";
  ASSERT_EQ(1, GarParsePlan("_0001 1 2", w, 2));
  EXPECT_STREQ(" 0001", w[0].ident) << "a user waypoint";
  GarNavigation n = Plan("");
  At(&n, 0, 0);
  EXPECT_FALSE(n.navValid);
  EXPECT_EQ(2, n.toFrom);
  n = Plan("ONLY 0 1");
  At(&n, 0, 0);
  EXPECT_TRUE(n.navValid);
  EXPECT_NEAR(kPi / 2, n.desiredTrack, 1e-9);
}

}  // namespace

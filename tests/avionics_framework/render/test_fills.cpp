// Convex, outside and general polygon fills: the pixel-centre rule, orientation, rotation,
// winding rules and polygons reaching past the image.
#include <gtest/gtest.h>

#include <cmath>

#include "render_fixture.h"

namespace {

// The tests build a black canvas, record a polygon vertex by vertex, fill it through the convex,
// outside or general route and read the pixels back. The canvas has to come first, because drawing
// goes to the one set up last, and a transform must be set before the Xf fill that applies it. A
// pixel equal to the fill colour marks the interior. Outlines blend to something less, so several
// checks leave out the pixels along an edge.
constexpr uint16_t kFill = 0x7FFF;

// The corner order matters, because the convex fill draws nothing for the opposite direction. The
// fifth vertex repeats the first, so the left edge is part of the path too.
void Square(float x0, float y0, float x1, float y1) {  // clockwise on the screen, closed
  GfxPathBegin();
  GfxPathAdd(x0, y0);
  GfxPathAdd(x1, y0);
  GfxPathAdd(x1, y1);
  GfxPathAdd(x0, y1);
  GfxPathAdd(x0, y0);
}

TEST(RenderFill, ConvexFillTakesPixelsWhoseCentreIsInsideOnTheRightAndBottom) {
  Canvas cv(40, 40);
  Square(10, 10, 20, 20);
  GfxPathFill();
  // A pixel p is taken when x0 < p <= x1, and rows follow the same rule: 10 lies on the left edge
  // and is left out, 20 lies on the right edge and counts.
  EXPECT_EQ(cv.CountEqual(kFill), 100);  // rows 11..20, pixels 11..20
  for (int i = 11; i <= 20; ++i) {
    EXPECT_EQ(cv.at(i, 11), kFill);
    EXPECT_EQ(cv.at(i, 20), kFill);
    EXPECT_EQ(cv.at(11, i), kFill);
    EXPECT_EQ(cv.at(20, i), kFill);
    EXPECT_EQ(cv.at(i, 10), 0);
    EXPECT_EQ(cv.at(10, i), 0);
    EXPECT_EQ(cv.at(21, i), 0);
  }
}

TEST(RenderFill, NearlyHorizontalEdgeCrossingARowCentreKeepsItsBound) {
  // The top edge rises 0.0002 pixels over 400: its inverse slope does not fit 32 bits.
  for (int general : {0, 1}) {
    Canvas cv(400, 40);
    GfxSetTransform(0, 0, 0);
    GfxPathBegin();
    // The edge moves 400 / 0.0002 = 2 million pixels sideways per row. It crosses y = 10 at x =
    // 200, so row 10 is inside the triangle from 0 to 200 only: x = 190 is filled and x = 300 is
    // not.
    GfxPathAdd(0, 9.9999f);
    GfxPathAdd(400, 10.0001f);
    GfxPathAdd(200, 30);
    GfxPathAdd(0, 9.9999f);
    if (general)
      GfxPathFillRuleXf(1);
    else
      GfxPathFill();
    EXPECT_EQ(cv.at(100, 10), kFill) << general;
    EXPECT_EQ(cv.at(190, 10), kFill) << general;
    EXPECT_NE(cv.at(300, 10), kFill) << general;
    EXPECT_EQ(cv.at(200, 25), kFill) << general;
  }
}

TEST(RenderFill, CounterClockwiseTriangleIsNotFilledButItsOutlineIsDrawn) {
  Canvas fill(40, 40);
  GfxPathBegin();
  GfxPathAdd(10, 10);
  GfxPathAdd(10, 30);
  GfxPathAdd(30, 30);
  GfxPathAdd(10, 10);
  GfxPathFill();
  EXPECT_EQ(fill.CountEqual(0), 1600);

  Canvas both(40, 40);
  // Blue keeps the fill apart from the white outline, whose blends on black are grey and so can
  // never equal 0x001F.
  Gfx().fillColour = 0x001F;
  GfxPathBegin();
  GfxPathAdd(10, 10);
  GfxPathAdd(10, 30);
  GfxPathAdd(30, 30);
  GfxPathAdd(10, 10);
  GfxPathFillStroke();
  EXPECT_EQ(both.CountEqual(0x001F), 0);
  EXPECT_EQ(both.at(15, 25), 0);      // inside, away from the edges
  EXPECT_GT(both.blue(10, 20), 20u);  // on the left edge
  EXPECT_GT(both.blue(20, 30), 20u);  // on the bottom edge
}

TEST(RenderFill, TooShortPathsFillNothing) {
  Canvas cv(40, 40);
  GfxPathBegin();
  GfxPathAdd(10, 10);
  GfxPathFill();
  GfxPathFillRuleXf(1);
  Square(5, 5, 30, 30);
  // Square stored five vertices; cutting the path to three puts it just under the minimum.
  Gfx().pathCount = 3;  // a general fill needs 4 vertices
  Gfx().pathWrite = 3;
  GfxPathFillRuleXf(0);
  EXPECT_EQ(cv.CountEqual(0), 1600);
}

// Pixels exactly equal to the fill colour: the outline, white on black, never reaches it.
std::vector<bool> FilledSet(const Canvas& cv) {
  // Comparing these flags instead of raw pixels lets two fills match even where their outlines
  // differ. A white line peaks at 30 of 31 per channel, one step below the fill.
  std::vector<bool> s;
  for (uint16_t p : cv.Pixels()) s.push_back(p == kFill);
  return s;
}

TEST(RenderFill, ConvexAndGeneralFillsAgreeUnderRotation) {
  for (float angle : {0.0f, 30.0f, 90.0f, 200.0f, -45.0f}) {
    Canvas convex(60, 60);
    GfxSetTransform(angle, 30, 30);
    Square(17.3f, 21.1f, 41.6f, 38.2f);
    GfxPathFillStrokeXf();
    const auto ref = FilledSet(convex);
    // The square covers 24.3 x 17.1, about 415 pixels. The lower bound stops two empty results
    // from passing as equal.
    EXPECT_GT(std::count(ref.begin(), ref.end(), true), 300) << angle;
    for (int evenOdd : {1, 0}) {
      Canvas general(60, 60);
      GfxSetTransform(angle, 30, 30);
      // The path is recorded again for each fill, because an Xf fill turns the stored vertices in
      // place and a second use would turn them twice.
      Square(17.3f, 21.1f, 41.6f, 38.2f);
      GfxPathFillRuleXf(evenOdd);
      EXPECT_EQ(FilledSet(general), ref) << angle << " evenOdd " << evenOdd;
    }
  }
}

TEST(RenderFill, QuarterTurnOfASquareFillsTheSamePixels) {
  Canvas plain(40, 40);
  Square(10.5f, 10.5f, 20.5f, 20.5f);
  GfxPathFill();
  const auto ref = FilledSet(plain);
  Canvas turned(40, 40);
  // The centre of the turn is the centre of the square, so the corners map onto each other. Edges
  // at .5 keep pixel centres off the boundary, where the left and right sides are treated
  // differently.
  GfxSetTransform(90, 15.5f, 15.5f);
  Square(10.5f, 10.5f, 20.5f, 20.5f);
  GfxPathFillStrokeXf();
  EXPECT_EQ(FilledSet(turned), ref);
  EXPECT_FLOAT_EQ(Gfx().path[0].x, 20.5f);  // the stored path was turned in place
}

TEST(RenderFill, WindingRulesDifferOnAPentagram) {
  auto star = [] {
    GfxSetTransform(0, 0, 0);
    GfxPathBegin();
    // i * 2 % 5 visits the points 0, 2, 4, 1, 3, 0: each step skips a neighbour, which makes the
    // sides cross, and the last one closes the star.
    for (int i = 0; i <= 5; ++i) {
      const double t = (i * 2 % 5) * 2 * 3.14159265358979 / 5;
      GfxPathAdd(float(50 + 40 * std::sin(t)), float(50 - 40 * std::cos(t)));
    }
  };
  Canvas evenOdd(100, 100);
  star();
  GfxPathFillRuleXf(1);
  Canvas nonZero(100, 100);
  star();
  GfxPathFillRuleXf(0);
  EXPECT_NE(evenOdd.at(50, 52), kFill);  // the pentagon in the middle is crossed twice
  EXPECT_EQ(nonZero.at(50, 52), kFill);
  EXPECT_EQ(evenOdd.at(50, 20), kFill);  // a point of the star
  EXPECT_EQ(nonZero.at(50, 20), kFill);
}

TEST(RenderFill, GeneralFillReachingLeftOfTheImageStartsAtPixelZero) {
  Canvas cv(40, 30);
  GfxSetTransform(0, 0, 0);
  Square(-50, 10, 20.5f, 20);
  GfxPathFillRuleXf(1);
  for (int y = 11; y <= 20; ++y) {
    for (int x = 0; x <= 19; ++x) ASSERT_EQ(cv.at(x, y), kFill) << x << "," << y;
    // Columns 20 to 22 are left unchecked, as the right edge at 20.5 may be smoothed there.
    for (int x = 23; x < 40; ++x) ASSERT_EQ(cv.at(x, y), 0) << x << "," << y;
  }
  EXPECT_TRUE(cv.GuardsIntact());

  Canvas gone(40, 30);  // wholly left of the image: nothing, and nothing wraps to the right
  GfxSetTransform(0, 0, 0);
  Square(-50, 10, -10, 20);
  GfxPathFillRuleXf(0);
  EXPECT_EQ(gone.CountEqual(0), 1200);
}

TEST(RenderFill, UnclosedGeneralPathDoesNotSpillIntoOtherRows) {
  Canvas cv(40, 40);
  GfxSetTransform(0, 0, 0);
  GfxPathBegin();  // a square without its last edge: rows 11..20 have one crossing each
  GfxPathAdd(10.5f, 10.5f);
  GfxPathAdd(30.5f, 10.5f);
  GfxPathAdd(30.5f, 30.5f);
  GfxPathAdd(10.5f, 30.5f);
  // The fifth vertex takes the path past the four-vertex minimum, so the fill really runs and has
  // to cope with rows that hold an unpaired crossing.
  GfxPathAdd(5.5f, 35.5f);
  GfxPathFillRuleXf(1);
  EXPECT_EQ(cv.CountEqual(kFill), 0);
}

TEST(RenderFill, OutsideFillMasksAroundACircle) {
  Canvas cv(100, 100);
  Gfx().outsideColour = 0x001F;
  GfxPathBegin();
  for (int i = 0; i <= 36; ++i) {
    const double t = i * 10 * 3.14159265358979 / 180;
    GfxPathAdd(float(50 + 30 * std::sin(t)), float(50 - 30 * std::cos(t)));
  }
  GfxPathFillOutsideStroke();
  // The point (15, 50) is 35 from the centre, 5 beyond the circle; the inner points below are at
  // most 25 away. The band between is left to the outline.
  for (auto [x, y] : {std::pair{0, 0}, {99, 99}, {0, 50}, {99, 50}, {50, 0}, {50, 99}, {15, 50}})
    EXPECT_EQ(cv.at(x, y), 0x001F) << x << "," << y;
  for (auto [x, y] : {std::pair{50, 50}, {30, 50}, {70, 50}, {50, 25}, {50, 75}})
    EXPECT_EQ(cv.at(x, y), 0) << x << "," << y;
  EXPECT_TRUE(cv.GuardsIntact());
}

TEST(RenderFill, ShapesBeyondEveryEdgeStayInsideTheImage) {
  Canvas cv(23, 19);
  Gfx().outsideColour = 0x0300;
  // Only the guard pixels are checked here, so the angles and sizes serve to push spans past all
  // four sides.
  for (float a : {0.0f, 37.0f, 145.0f}) {
    GfxSetTransform(a, 11, 9);
    Square(-30, -40, 60, 70);
    GfxPathFillStrokeXf();
    Square(-30, -40, 60, 70);
    GfxPathFillRuleXf(0);
    Square(5, -10, 40, 12);
    GfxPathFillOutsideStroke();
    Square(-3000, -3000, 3000, 3000);
    GfxPathFillRuleXf(1);
  }
  EXPECT_TRUE(cv.GuardsIntact());
}

}  // namespace

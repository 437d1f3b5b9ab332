// Clip codes, dash rhythm across segments and clipped starts, circles and dashed circles.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "render_fixture.h"

namespace {

struct ClipCase {
  GfxPoint p0, p1;
  int code;
  GfxPoint q0, q1;  // the clipped points when visible
};

TEST(RenderClip, CodesTellWhichEndMovedWhere) {
  Canvas cv(100, 100);  // clip (0, 0) - (100, 100)
  const ClipCase cases[] = {
      {{-10, 10}, {-5, 20}, 0, {}, {}},                 // wholly left
      {{110, 10}, {120, 90}, 0, {}, {}},                // wholly right
      {{50, -10}, {60, -1}, 0, {}, {}},                 // wholly above
      {{-20, 10}, {10, -20}, 0, {}, {}},                // passes outside the corner
      {{10, 10}, {20, 20}, 0x100, {10, 10}, {20, 20}},  // inside
      {{0, 0}, {100, 100}, 0x100, {0, 0}, {100, 100}},  // on the edges is inside
      {{-10, 50}, {50, 50}, 0x108, {0, 50}, {50, 50}},
      {{-10, 50}, {110, 50}, 0x148, {0, 50}, {100, 50}},
      {{110, 50}, {-10, 50}, 0x184, {100, 50}, {0, 50}},
      {{50, 50}, {150, 50}, 0x140, {50, 50}, {100, 50}},
      {{50, 50}, {-50, 50}, 0x180, {50, 50}, {0, 50}},
      {{50, -10}, {50, 50}, 0x102, {50, 0}, {50, 50}},
      {{50, -10}, {50, 110}, 0x112, {50, 0}, {50, 100}},
      {{50, 110}, {50, -10}, 0x121, {50, 100}, {50, 0}},
      {{50, 50}, {50, 200}, 0x110, {50, 50}, {50, 100}},
      {{-50, -50}, {150, 150}, 0x148, {0, 0}, {100, 100}},   // through two corners
      {{-50, -100}, {150, 100}, 0x14A, {50, 0}, {100, 50}},  // both axes
  };
  for (const ClipCase& c : cases) {
    GfxPoint a = c.p0, b = c.p1;
    const int code = GfxClipLine(&a, &b);
    EXPECT_EQ(code, c.code) << c.p0.x << "," << c.p0.y << " " << c.p1.x << "," << c.p1.y;
    if (code && c.code) {
      EXPECT_FLOAT_EQ(a.x, c.q0.x);
      EXPECT_FLOAT_EQ(a.y, c.q0.y);
      EXPECT_FLOAT_EQ(b.x, c.q1.x);
      EXPECT_FLOAT_EQ(b.y, c.q1.y);
    }
  }
}

// Ink along row 20 of a dashed horizontal line: one flag per design unit, read at unit centres.
std::vector<bool> InkAlongRow(const Canvas& cv, int from, int to) {
  std::vector<bool> ink;
  for (int x = from; x < to; ++x) ink.push_back(cv.blue(x, 20) > 20);
  return ink;
}

TEST(RenderDash, RhythmContinuesAcrossThePolylineAndRestartsOnNewPattern) {
  // Pattern 0x00FF at period 1: eight units of ink, eight of gap.
  Canvas whole(80, 40);
  GfxSetLinePattern(0x00FF, 1.0f);
  GfxLinePatterned({10, 20}, {60, 20});
  Canvas split(80, 40);
  GfxSetLinePattern(0x00FF, 1.0f);
  GfxLinePatterned({10, 20}, {15, 20});
  GfxLinePatterned({15, 20}, {37, 20});
  GfxLinePatterned({37, 20}, {60, 20});
  // Unit centres well inside each dash or gap agree; ink is [10,18) [26,34) [42,50) [58,60).
  for (int x : {12, 14, 16, 28, 31, 44, 47})
    EXPECT_TRUE(whole.blue(x, 20) > 20 && split.blue(x, 20) > 20) << x;
  for (int x : {20, 22, 24, 36, 38, 40, 52, 55})
    EXPECT_TRUE(whole.blue(x, 20) == 0 && split.blue(x, 20) == 0) << x;

  Canvas restart(80, 40);
  GfxSetLinePattern(0x00FF, 1.0f);
  GfxLinePatterned({10, 20}, {15, 20});
  GfxSetLinePattern(0x00FF, 1.0f);  // phase back to 0: the next segment starts with 8 of ink
  GfxLinePatterned({15, 20}, {60, 20});
  EXPECT_GT(restart.blue(20, 20), 20u);
  EXPECT_EQ(restart.blue(26, 20), 0u);
}

TEST(RenderDash, ClippedStartKeepsTheDashesWhereTheyWere) {
  Canvas free(80, 40, 80, 40);
  GfxSetClipRect(-20, 0, 80, 40);
  GfxSetLinePattern(0x0F0F, 1.0f);  // four on, four off
  GfxLinePatterned({-5, 20}, {40, 20});
  const auto ref = InkAlongRow(free, 2, 38);
  Canvas clipped(80, 40, 80, 40);
  GfxSetLinePattern(0x0F0F, 1.0f);
  GfxLinePatterned({-5, 20}, {40, 20});  // start moves 5 units to x = 0
  EXPECT_EQ(InkAlongRow(clipped, 2, 38), ref);
  // Ink where -5 + 8k <= x < -1 + 8k.
  EXPECT_GT(clipped.blue(4, 20), 20u);
  EXPECT_EQ(clipped.blue(8, 20), 0u);
}

TEST(RenderDash, PeriodScalesTheDashLength) {
  Canvas cv(80, 40);
  GfxSetLinePattern(0x00FF, 2.0f);  // each bit two design units: 16 on, 16 off
  GfxLinePatterned({0, 20}, {70, 20});
  EXPECT_GT(cv.blue(14, 20), 20u);
  EXPECT_EQ(cv.blue(22, 20), 0u);
  EXPECT_GT(cv.blue(36, 20), 20u);
}

TEST(RenderCircle, OutlineIsClippedToTheClipRectangle) {
  Canvas cv(100, 100);
  GfxSetClipRect(0, 0, 60, 100);
  GfxCircle({50, 50}, 20);
  EXPECT_GT(cv.blue(50, 70), 20u);  // start at (cx, cy + r)
  EXPECT_GT(cv.blue(50, 30), 20u);
  EXPECT_GT(cv.blue(30, 50), 20u);
  EXPECT_EQ(cv.at(50, 50), 0);
  for (int y = 0; y < 100; ++y)
    for (int x = 62; x < 100; ++x) ASSERT_EQ(cv.at(x, y), 0) << x << "," << y;
}

TEST(RenderCircle, DashedCircleAlternatesAndStaysInside) {
  Canvas cv(100, 100);
  GfxSetLinePattern(0x00FF, 1.0f);
  GfxCircleDashed({50, 50}, 0.0f, 30);
  int lit = 0, dark = 0;
  for (int k = 0; k < 360; k += 3) {
    const double t = k * 3.14159265358979 / 180;
    const int x = int(50 + 30 * std::sin(t) + 0.5), y = int(50 - 30 * std::cos(t) + 0.5);
    (cv.blue(x, y) > 10 ? lit : dark)++;
  }
  EXPECT_GT(lit, 30);
  EXPECT_GT(dark, 30);
  EXPECT_GT(cv.blue(50, 20), 10u);  // starts with ink at the top (angle 0)
  EXPECT_TRUE(cv.GuardsIntact());
}

TEST(RenderCircle, HugeOrOddRadiiAndAnglesEnd) {
  Canvas cv(50, 50);
  GfxCircle({25, 25}, 0);
  GfxCircle({25, 25}, -10);
  GfxCircle({25, 25}, 1e9f);
  GfxCircleDashed({25, 25}, 1e30f, 10);
  GfxCircleDashed({25, 25}, 0, std::numeric_limits<float>::quiet_NaN());
  EXPECT_TRUE(cv.GuardsIntact());
}

}  // namespace

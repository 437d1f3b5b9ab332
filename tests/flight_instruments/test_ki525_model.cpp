// The KI525 HSI's knobs on a driven clock, its card glyphs, and its card area drawn into a plain
// canvas with test versions of the service module's picture copy and rotated draw.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "clock.h"
#include "ki525_draw.h"
#include "ki525_glyphs.h"
#include "ki525_model.h"
#include "render_fixture.h"

namespace {

// Tests the KI525's parts without a host. The knob tests pass the current course, bug and card
// headings to Ki525KnobAction and check the event it returns, with the clock deciding between slow
// and fast steps. The card tests go through Draw, which renders one set of arguments into a
// guarded canvas and returns its pixels for comparing, counting or hashing. Renderer state
// outlasts a test, so each card test resets it before drawing.
uint32_t g_now = 0;
uint32_t DrivenClock() { return g_now; }

class Ki525Knobs : public ::testing::Test {
 protected:
  void SetUp() override {
    g_now = 50000;
    SetClockSource(DrivenClock);
    Ki525Init(&s);
  }
  void TearDown() override { SetClockSource(nullptr); }
  Ki525State s;
};

TEST_F(Ki525Knobs, QuickTurnsAccelerateAfterTheFirst) {
  double course = 100.0;
  const int expected[] = {101, 106, 111, 116, 121};  // steps 1, 5, 5, 5, 5
  for (int want : expected) {
    const Ki525KeyEvent e = Ki525KnobAction(&s, kCourseUp, course, 0.0, 0.0);
    EXPECT_EQ(kKi525CourseEvent, e.id);
    EXPECT_EQ(want, e.value);
    // The knob function takes the course from its caller, so the new value is fed back to make the
    // steps add up.
    course = e.value;
    g_now += 30;
  }
  EXPECT_DOUBLE_EQ(10.0, s.courseCounter) << "two counter units per click";
  EXPECT_DOUBLE_EQ(90.0, Ki525KnobAngle(s.courseCounter)) << "nine degrees per unit";

  // The loop's last 30 ms counts too: this turn comes 181 ms after the previous one and steps by
  // 1, from 121 to 120.
  g_now += 151;
  EXPECT_EQ(120, Ki525KnobAction(&s, kCourseDown, course, 0.0, 0.0).value) << "slow again";
}

TEST_F(Ki525Knobs, ActionTableSendsTheRightEventAndWrappedValue) {
  struct Case {
    Ki525KnobActionId action;
    double course, bug, card;
    uint32_t event;
    int32_t value;
  };
  // Values are wrapped first and rounded last: 0 - 1 gives 359 and -90 gives 270, but 359.6 rounds
  // up to 360 and is not brought back to 0.
  const Case cases[] = {
      {kCourseDown, 0.0, 0.0, 0.0, kKi525CourseEvent, 359},
      {kBugUp, 0.0, 359.6, 0.0, kKi525HeadingBugEvent, 1},  // 360.6 wraps to 0.6, rounds to 1
      {kBugDown, 0.0, 10.0, 0.0, kKi525HeadingBugEvent, 9},
      {kBugToCard, 0.0, 0.0, 359.6, kKi525HeadingBugEvent, 360},
      {kCourseToCard, 0.0, 0.0, 0.4, kKi525CourseEvent, 0},
      {kCourseToCard, 0.0, 0.0, -90.0, kKi525CourseEvent, 270},
  };
  for (const Case& c : cases) {
    g_now += 1000;  // every turn slow
    const Ki525KeyEvent e = Ki525KnobAction(&s, c.action, c.course, c.bug, c.card);
    EXPECT_EQ(c.event, e.id) << c.action;
    EXPECT_EQ(c.value, e.value) << c.action;
  }
  // Converting NaN to an integer is undefined in C++, so it has to be caught and sent as 0.
  EXPECT_EQ(0, Ki525EventDegrees(NAN));
}

TEST(Ki525Glyphs, ListsHaveTheirCountsAndStayInTheirCell) {
  for (int g = 0; g < kKi525GlyphCount; ++g) {
    const Ki525GlyphList l = Ki525GlyphOutline(static_cast<Ki525Glyph>(g));
    // Stops the test on a wrong count, since the checks below index the points by it.
    ASSERT_EQ(kKi525GlyphVertexCounts[g], l.count) << g;
    EXPECT_EQ(l.points[0].x, l.points[l.count - 1].x) << "closed " << g;
    EXPECT_EQ(l.points[0].y, l.points[l.count - 1].y) << "closed " << g;
    for (int i = 0; i < l.count; ++i) {
      EXPECT_LE(std::fabs(l.points[i].x), 5.0f) << g << " vertex " << i;
      EXPECT_GE(l.points[i].y, -1.0f) << g;
      EXPECT_LE(l.points[i].y, 17.5f) << g;
    }
  }
}

// Test stand-ins for the module's pictures: a straight copy and a nearest-pixel rotated draw
// that leaves pixel 0 of the source transparent, clipped to the destination.
void QVX_SRVAPI CopyImage(const ImageDesc* src, const ImageDesc* dst) {
  const int w = src->width < dst->width ? src->width : dst->width;
  const int h = src->height < dst->height ? src->height : dst->height;
  for (int y = 0; y < h; ++y)
    std::memcpy(reinterpret_cast<char*>(uintptr_t(dst->pixels)) + y * dst->pitch,
                reinterpret_cast<const char*>(uintptr_t(src->pixels)) + y * src->pitch, w * 2);
}

// Walks the destination and turns each pixel centre back into the source, so the rotation leaves
// no holes. Coordinates run from -0.5 to 0.5 about the centre, which also scales between pictures
// of different sizes. At 90 degrees c is 0 and s is 1, so the middle of row 0 (dx 0, dy about
// -0.5) reads source column 0 at half height.
void QVX_SRVAPI DrawImage(const ImageDesc* src, const ImageDesc* dst, float degrees) {
  const double r = degrees * 3.14159265358979 / 180.0, c = std::cos(r), s = std::sin(r);
  for (int y = 0; y < dst->height; ++y)
    for (int x = 0; x < dst->width; ++x) {
      const double dx = (x + 0.5) / dst->width - 0.5, dy = (y + 0.5) / dst->height - 0.5;
      const int sx = int((dx * c + dy * s + 0.5) * src->width);
      const int sy = int((-dx * s + dy * c + 0.5) * src->height);
      if (sx < 0 || sy < 0 || sx >= src->width || sy >= src->height) continue;
      const uint16_t p =
          reinterpret_cast<const uint16_t*>(uintptr_t(src->pixels) + sy * src->pitch)[sx];
      if (p) reinterpret_cast<uint16_t*>(uintptr_t(dst->pixels) + y * dst->pitch)[x] = p;
    }
}

// The module's pictures take 32-bit addresses: only a 32-bit build can hand them the canvas.
const bool kPictures = sizeof(void*) == 4;

struct Scene {
  const char* name;
  Ki525DrawArgs args;
};

// The target describes the canvas's own memory, so picture parts and vector parts land in one
// image. With pictures false the two functions and the target are all null, and only the vector
// parts are drawn.
std::vector<uint16_t> Draw(const Ki525DrawArgs& a, bool pictures, const char* png) {
  Canvas canvas(kKi525BackgroundWidth, kKi525BackgroundHeight, 432.0f, 390.0f);
  ImageDesc target{};
  // Keeps only the low 32 bits of the address, so the target may be used only where pointers are
  // that size; callers pass kPictures or false.
  target.pixels = uint32_t(uintptr_t(canvas.bits()));
  target.width = kKi525BackgroundWidth;
  target.height = kKi525BackgroundHeight;
  target.pitch = uint16_t(canvas.pitch());
  Ki525DrawCard(a, pictures ? CopyImage : nullptr, pictures ? DrawImage : nullptr,
                pictures ? &target : nullptr);
  GfxEndFrame();
  EXPECT_TRUE(canvas.GuardsIntact());
  std::vector<uint16_t> px = canvas.Pixels();
  if (png) MaybeWritePng(png, px, canvas.width(), canvas.height());
  return px;
}

// Counts in a half-open rectangle, x1 and y1 excluded. It must lie inside the picture, and px must
// have rows of the background's width, as Draw returns them.
int CountColour(const std::vector<uint16_t>& px, uint16_t c, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += px[y * kKi525BackgroundWidth + x] == c;
  return n;
}

TEST(Ki525Card, CardTurnsWithTheHeadingAndTheArrowFollowsToFrom) {
  Canvas::ResetRenderer();
  Ki525BuildImages();
  const Ki525DrawArgs north{0.0, 30.0, 90.0, 0.0, 0.0, 1.0, -1.0};
  const std::vector<uint16_t> a = Draw(north, kPictures, "ki525_north_to");
  Ki525DrawArgs none = north;
  none.toFrom = 0.0;
  const std::vector<uint16_t> b = Draw(none, kPictures, nullptr);
  EXPECT_NE(a, b) << "the TO arrow is drawn only with a TO/FROM value";

  // The label at the top of the card is the one at the card heading: N at 0, E at 90.
  Ki525DrawArgs east = none;
  east.cardHeading = 90.0;
  const std::vector<uint16_t> e = Draw(east, kPictures, "ki525_east");
  // Both pictures lack the TO arrow and differ only in card heading, so a different count in this
  // small box means a different label outline.
  const int topN = CountColour(b, kKi525TickColour, 205, 76, 227, 94);
  const int topE = CountColour(e, kKi525TickColour, 205, 76, 227, 94);
  EXPECT_GT(topN, 30);
  EXPECT_GT(topE, 30);
  EXPECT_NE(topN, topE) << "a different glyph sits at the top";
}

TEST(Ki525Card, CoverLeavesOnlyTheGlideslopeParts) {
  Canvas::ResetRenderer();
  // The last value puts the cover on: 0.0 here, against -1.0 in the uncovered scenes.
  Ki525DrawArgs covered{45.0, 30.0, 90.0, 0.5, 0.2, 1.0, 0.0};
  const std::vector<uint16_t> px = Draw(covered, false, "ki525_covered");
  int drawn = 0;
  for (uint16_t p : px) drawn += p != 0;
  // Without this check an empty picture would also pass the clear-centre test below.
  EXPECT_GT(drawn, 0);
  // Nothing of the card, bug or pointer: the centre column stays clear.
  EXPECT_EQ(0, CountColour(px, kKi525TickColour, 150, 40, 290, 360));
  EXPECT_GT(CountColour(px, 0x7FA6, 10, 200, 40, 240), 0) << "left glideslope pointer";
}

TEST(Ki525Card, GoldenScenes) {
  const Scene scenes[] = {
      {"ki525_ils_left_of_course", {123.4, 140.0, 110.0, -0.6, 0.3, 1.0, -1.0}},
      {"ki525_from_stowed", {271.0, 90.0, 300.0, 0.25, 4.0 / 3.0, -1.0, -1.0}},
  };
  // Paired with the scenes by index; a new scene needs its hash here and a higher loop bound.
  const uint32_t expected[] = {0x3276b1e3u, 0x0922d585u};
  for (size_t i = 0; i < 2; ++i) {
    // Keeps a hash from depending on renderer state left by the scene before.
    Canvas::ResetRenderer();
    // Vector parts only, so the hashes agree natively and under Wine.
    const uint32_t h = Fnv1a(Draw(scenes[i].args, false, scenes[i].name));
    EXPECT_EQ(expected[i], h) << scenes[i].name << std::hex << " 0x" << h;
  }
}

TEST(Ki525Card, NonFiniteInputsDrawSafely) {
  Canvas::ResetRenderer();
  // The cover stays off, so the bad numbers reach the card's parts as well. The test has no
  // expected picture: it passes if drawing returns and the canvas guards checked in Draw are
  // intact.
  Ki525DrawArgs bad{NAN, INFINITY, -INFINITY, NAN, NAN, NAN, -1.0};
  Draw(bad, kPictures, nullptr);
}

}  // namespace

// The KI256's per-frame model on a driven clock (the command bars' slew, the decision-height
// lamp, the pitch command error) and its face drawn into a plain buffer without the sphere:
// whole pictures checked by their hashes, the same natively and under Wine
// (QVX_RENDER_PNG_DIR=<dir> writes them as PNG files).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "clock.h"
#include "ki256_draw.h"
#include "ki256_model.h"
#include "raster_state.h"
#include "render_fixture.h"

namespace {

uint32_t g_now = 0;
uint32_t DrivenClock() { return g_now; }

class Ki256Model : public ::testing::Test {
 protected:
  void SetUp() override {
    g_now = 10000;
    SetClockSource(DrivenClock);
    Ki256Init(&s);
    in = Ki256Inputs{};
    in.blockPresent = 1;
    in.avionicsPower = 1;
    in.fdOn = 1.0;
    in.decisionHeight = 200.0;
    in.altitudeMetres = 1000.0;
  }
  void TearDown() override { SetClockSource(nullptr); }
  void StepAfter(uint32_t ms) {
    g_now += ms;
    Ki256Step(&s, in);
  }

  Ki256State s;
  Ki256Inputs in;
};

TEST_F(Ki256Model, CommandBarsSlewInAndOutAtOneHundredTwentyDegreesPerSecond) {
  StepAfter(0);  // the target changes to in view: the slew starts now
  EXPECT_NEAR(150.0, s.barAngle, 1e-3);
  StepAfter(500);
  EXPECT_NEAR(90.0, s.barAngle, 0.01);
  StepAfter(800);
  EXPECT_NEAR(0.0, std::fmod(s.barAngle + 180.0, 360.0) - 180.0, 1e-3) << "in view, no overshoot";
  EXPECT_DOUBLE_EQ(in.fdBank, s.rollCommand);

  in.fdOn = 0.0;
  in.bank = 12.0;
  StepAfter(250);
  EXPECT_DOUBLE_EQ(12.0, s.rollCommand) << "director off: the bars follow the bank";
  StepAfter(250);
  EXPECT_NEAR(30.0, s.barAngle, 0.01);
  StepAfter(2000);
  EXPECT_NEAR(150.0, s.barAngle, 1e-3) << "stowed";
}

TEST_F(Ki256Model, LampLightsForFiveSecondsOnlyWhenDescendingThroughTheDecisionHeight) {
  StepAfter(0);
  in.altitudeMetres = 60.0;  // 196.9 ft
  StepAfter(100);
  EXPECT_EQ(0.0, Ki256LampValue(&s));
  StepAfter(4800);
  EXPECT_EQ(0.0, Ki256LampValue(&s));
  StepAfter(201);  // the timer expires once past its deadline
  EXPECT_EQ(-1.0, Ki256LampValue(&s)) << "out after 5 s";

  in.altitudeMetres = 100.0;  // climbing back through it
  StepAfter(100);
  EXPECT_EQ(-1.0, Ki256LampValue(&s));

  Ki256Init(&s);
  in.altitudeMetres = 10.0;  // the first frame below the height is no descent
  StepAfter(100);
  EXPECT_EQ(-1.0, Ki256LampValue(&s));
}

TEST_F(Ki256Model, PitchErrorIsClampedAndPowerFollowsTheBlock) {
  struct Case {
    double fdPitch, pitch, error;
  } cases[] = {{5, 2, 3}, {40, 0, 25}, {-10, 30, -25}, {NAN, 0, 0}};
  for (const Case& c : cases) {
    in.fdPitch = c.fdPitch;
    in.pitch = c.pitch;
    StepAfter(10);
    EXPECT_DOUBLE_EQ(c.error, s.pitchError) << c.fdPitch << " " << c.pitch;
  }
  in.avionicsPower = 0;
  StepAfter(10);
  EXPECT_EQ(0.0, s.powered);
  in.blockPresent = 0;
  in.lights = 1.0;
  StepAfter(10);
  EXPECT_EQ(0, s.lights) << "no block: lights read as off";
}

TEST(Ki256Face, DrawsInsideTheWindowAndStaysInItsBuffer) {
  const unsigned side = 200;
  std::vector<uint16_t> image(side * side + 64, 0xBEEF);
  GfxInitTables();
  GfxSetFrameBufferSource(nullptr);
  GfxSetClearColor(0, 0);
  GfxSetDesignSizeClip(400, 400);
  GfxBeginFrame(side, side);
  GfxSetTarget(image.data(), side * 2, 0);
  Ki256DrawArgs a{30.0, 60.0, 0.0, -40.0, 25.0, 1};
  Ki256Draw(a, nullptr, nullptr);
  GfxEndFrame();
  for (size_t i = side * side; i < image.size(); ++i) ASSERT_EQ(0xBEEF, image[i]) << i;
  EXPECT_EQ(0, image[0]) << "corner outside the window stays clear";
  EXPECT_NE(0, image[100 * side + 100]) << "centre drawn";
}

// The face as the gauge draws it (design 400 x 400 scaled to the element), without the sphere
// picture, which comes from the service module.
TEST(Ki256Face, GoldenPicturesAtSetAttitudesAndCommandBars) {
  const struct {
    const char* name;
    unsigned side;
    Ki256DrawArgs args;  // bank, pitch, bar angle, roll command, pitch error, flight director
    uint32_t hash;
  } goldens[] = {
      {"ki256_level_bars_in_view", 400, {0.0, 0.0, 0.0, 0.0, 0.0, 1}, 0x3e990014u},
      {"ki256_bank30_climb_bars_rolled", 400, {30.0, 10.0, 0.0, 10.0, -5.0, 1}, 0xe609be72u},
      {"ki256_bank_m45_dive_bars_half_stowed",
       400,
       {-45.0, -20.0, 75.0, -45.0, 8.0, 1},
       0xb88440b1u},
      {"ki256_pitch_pinned_no_director_200", 200, {15.0, 40.0, 0.0, 0.0, 25.0, 0}, 0x6b7e9649u},
  };
  for (const auto& g : goldens) {
    Canvas cv(g.side, g.side, 400.0f, 400.0f);
    Ki256Draw(g.args, nullptr, nullptr);
    GfxEndFrame();
    EXPECT_TRUE(cv.GuardsIntact()) << g.name;
    const auto pixels = cv.Pixels();
    MaybeWritePng(g.name, pixels, g.side, g.side);
    EXPECT_EQ(Fnv1a(pixels), g.hash) << g.name << std::hex << " got 0x" << Fnv1a(pixels);
  }
}

}  // namespace

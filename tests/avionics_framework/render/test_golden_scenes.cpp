// Whole SN3308 frames checked by a hash of their pixels; identical natively and on Windows.
// QVX_RENDER_PNG_DIR=<dir> writes each frame as a PNG for a person to look at.
#include <gtest/gtest.h>

#include <cstdio>

#include "render_fixture.h"
#include "sn3308_scene.h"

namespace {

struct Golden {
  const char* name;
  uint32_t w, h;
  float heading;
  uint32_t hash;
};

TEST(RenderGolden, Sn3308FramesMatchTheirHashes) {
  const Golden goldens[] = {
      {"sn3308_430", 430, 430, 17.0f, 0x269f416du},
      {"sn3308_215_thin", 215, 215, 17.0f, 0xebef1356u},  // scale 0.5: thin lines, single bold
      {"sn3308_301x260", 301, 260, 251.5f, 0x666f8d02u},  // unequal scales
  };
  for (const Golden& g : goldens) {
    Canvas cv(g.w, g.h, 430, 430);
    RenderSn3308Frame(cv.bits(), cv.pitch(), g.w, g.h, g.heading);
    EXPECT_TRUE(cv.GuardsIntact()) << g.name;
    const auto pixels = cv.Pixels();
    MaybeWritePng(g.name, pixels, g.w, g.h);
    EXPECT_EQ(Fnv1a(pixels), g.hash) << g.name << std::hex << " got 0x" << Fnv1a(pixels);
  }
}

// Rotated boxed text as the flight instruments draw their labels: the box filled, turned and
// outlined in the line colour, the glyphs turned with it.
TEST(RenderGolden, RotatedBoxedTextMatchesItsHash) {
  const struct {
    const char* name;
    float angle;
    uint32_t hash;
  } goldens[] = {
      {"font_box_xf_30", 30.0f, 0xba7f7f35u},
      {"font_box_xf_m75", -75.0f, 0x3f544ec0u},
  };
  for (const auto& g : goldens) {
    Canvas cv(160, 120, 160, 120);
    Gfx().fillColour = 0x0010;             // dark blue box
    Gfx().lineColour = GfxSpread(0x7FE0);  // yellow outline and glyphs
    GfxSetTransform(g.angle, 80, 60);
    FontSetStyleEx(24, 1, 0.5f, kTextBox);
    FontDrawTextXf(80, 60, "N33");
    EXPECT_TRUE(cv.GuardsIntact()) << g.name;
    const auto pixels = cv.Pixels();
    MaybeWritePng(g.name, pixels, cv.width(), cv.height());
    EXPECT_EQ(Fnv1a(pixels), g.hash) << g.name << std::hex << " got 0x" << Fnv1a(pixels);
  }
}

}  // namespace

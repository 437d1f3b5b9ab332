// The KI256 in the stand-in host: it reads the shared systems block, draws its face into the
// element's image, lights the decision-height lamp, answers clicks and tooltips, and runs
// without the service module.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "face_mark.h"
#include "flight_probe.h"
#include "host_fixture.h"
#include "panel_elements.h"
#include "qvxsrv_testing.h"
#include "shared_systems_block.h"
#include "sim_host.h"

namespace {

double g_blockBank = 0.0, g_blockPitch = 0.0;
FLOAT64 FSAPI BlockBank() { return g_blockBank; }
FLOAT64 FSAPI BlockPitch() { return g_blockPitch; }

struct Rgb {
  int r, g, b;
};

class Ki256InHost : public ::testing::Test {
 protected:
  void SetUp() override {
    avtest::SetExePath(sim.Root().c_str());
    ASSERT_TRUE(srv.Load());
    srv.Reset();
    g_blockBank = g_blockPitch = 0.0;
  }
  // Loads the library (with or without the service module and the block) and starts a KI256.
  void Start(bool withServiceModule = true, bool withBlock = true) {
    if (withServiceModule)
      ASSERT_TRUE(host.LoadServiceModule("QvxSrv.dll"));
    else
      srv.Unload();
    if (withBlock) {
      block = SharedSystemsBlock{};
      block.avionicsPower = 1;
      block.present = 1;
      block.getBankAngle = BlockBank;
      block.getPitchAngle = BlockPitch;
      char name[] = SHARED_SYSTEMS_BLOCK_NAME;
      host.Panels()->register_var_by_name(&block, TYPE_PVOID, name);
    }
    host.SetToken(615, 200.0);   // decision height, feet
    host.SetToken(614, 1000.0);  // metres
    host.SetToken(792, 1.0);     // flight director on
    lib = host.LoadModule("qvx_flightinst_probe.gau");
    ASSERT_NE(nullptr, lib) << host.LastError();
    ki = host.Place(lib, "KI256", 0, 0, 0, 0, 0);
    ASSERT_NE(nullptr, ki);
    host.Place(lib, "FLIGHTPROBE", 0, 600, 0, 10, 10);
    host.StartAll();
    probe = static_cast<FlightProbe*>(host.Registered(FLIGHT_PROBE_NAME));
    ASSERT_NE(nullptr, probe);
  }
  void TearDown() override {
    if (lib) {
      EXPECT_TRUE(host.Faults().empty()) << host.Faults()[0].where << ": " << host.Faults()[0].what;
      host.Unload(lib);
    }
    srv.Unload();
  }
  PELEMENT_HEADER Element(int index) {
    return ElementGetNth(host.Header(ki)->elements_list[0], index);
  }
  int Icon(int index) { return reinterpret_cast<ELEMENT_ICON*>(Element(index))->cur_icon; }
  void Render() { ASSERT_TRUE(host.RenderInstancePixels(ki, &rgb, &w, &h)) << host.LastError(); }
  Rgb Pixel(int x, int y) const {
    const uint8_t* p = &rgb[(static_cast<size_t>(y) * w + x) * 3];
    return Rgb{p[0], p[1], p[2]};
  }
  // A hash of the face's pixels (element 1 at (50, 38), 400 x 400) as the host shows them.
  uint64_t FaceHash() {
    host.Frame();
    Render();
    uint64_t hash = 1469598103934665603ull;
    for (int y = 38; y < 438 && y < h; ++y)
      for (int x = 50; x < 450 && x < w; ++x) {
        const Rgb p = Pixel(x, y);
        hash = (hash ^ static_cast<uint64_t>(p.r << 16 | p.g << 8 | p.b)) * 1099511628211ull;
      }
    return hash;
  }

  avtest::FakeSimFolder sim;
  QvxSrvTestApi srv;
  simhost::Host host;
  SharedSystemsBlock block{};
  simhost::Module* lib = nullptr;
  simhost::Instance* ki = nullptr;
  FlightProbe* probe = nullptr;
  std::vector<uint8_t> rgb;
  int w = 0, h = 0;
};

bool Bluish(const Rgb& p) { return p.b > p.r + 20; }
bool Brownish(const Rgb& p) { return p.r > p.b + 20; }
// Yellow command-bar pixels (the aircraft symbol is orange: less green).
int CommandBarPixels(const std::vector<uint8_t>& rgb) {
  int n = 0;
  for (size_t i = 0; i + 2 < rgb.size(); i += 3)
    if (rgb[i] > 200 && rgb[i + 1] > 220 && rgb[i + 2] < 120) ++n;
  return n;
}

TEST_F(Ki256InHost, DrawsTheAttitudeFromTheSharedBlock) {
  Start();
  EXPECT_EQ(0, probe->boxes) << probe->lastBox;
  host.SetToken(80, 0.0);
  host.SetToken(78, 0.0);
  host.Frame();
  Render();
  ASSERT_EQ(500, w);
  ASSERT_EQ(475, h);
  // Face centre (250, 238): sky above the horizon, ground below.
  EXPECT_TRUE(Bluish(Pixel(250, 238 - 80)));
  EXPECT_TRUE(Brownish(Pixel(250, 238 + 100)));
  EXPECT_TRUE(Bluish(Pixel(250 - 100, 238 - 40))) << "level: both sides show sky";
  EXPECT_TRUE(Bluish(Pixel(250 + 100, 238 - 40)));

  // A 90 degree bank from the block (the host's token 80 stays 0) stands the horizon on end.
  g_blockBank = 90.0;
  host.Frame();
  Render();
  const Rgb left = Pixel(250 - 100, 238), right = Pixel(250 + 100, 238);
  EXPECT_NE(Bluish(left), Bluish(right));
  EXPECT_NE(Brownish(left), Brownish(right));
  EXPECT_GT(CommandBarPixels(rgb), 100) << "flight director shown by default";
}

// The face is drawn only when what it shows changes; in between the image keeps the picture.
TEST_F(Ki256InHost, SteadyAttitudeKeepsThePictureAndAChangeDrawsItAgain) {
  Start();
  // A tenth of a second a frame: the bars, pointers and smoothed deviations settle.
  host.DriveClock(100);
  host.Frames(100);
  const uint64_t level = FaceHash();
  uint16_t* mark = FaceMiddlePixel(Element(1));
  ASSERT_NE(nullptr, mark);
  *mark = kFaceMark;
  host.Frames(2);
  EXPECT_EQ(kFaceMark, *mark) << "steady: not drawn again";
  EXPECT_EQ(level, FaceHash()) << "the host still shows the picture";
  const struct {
    const char* input;
    double* value;
    double changed;
  } cases[] = {{"bank", &g_blockBank, 10.0}, {"pitch", &g_blockPitch, 5.0}};
  for (const auto& c : cases) {
    *mark = kFaceMark;
    *c.value = c.changed;
    host.Frame();
    EXPECT_NE(kFaceMark, *mark) << c.input;
    *c.value = 0.0;
    host.Frames(3);
    EXPECT_EQ(level, FaceHash()) << c.input << " back: drawn again as it was";
  }
}

TEST_F(Ki256InHost, PitchBeyondTwentyFiveDegreesPinsTheLadder) {
  Start();
  host.SetToken(792, 0.0);  // no command bars
  g_blockPitch = 25.0;
  const uint64_t at25 = FaceHash();
  g_blockPitch = 40.0;
  EXPECT_EQ(at25, FaceHash());
  g_blockPitch = 10.0;
  EXPECT_NE(at25, FaceHash());
}

TEST_F(Ki256InHost, DescendingThroughTheDecisionHeightLightsTheLamp) {
  Start();
  host.Frame();
  EXPECT_LT(Icon(3), 0) << "lamp dark above the decision height";
  host.SetToken(614, 80.0);  // 262 ft: still above 200
  host.Frame();
  EXPECT_LT(Icon(3), 0);
  host.SetToken(614, 60.0);  // 197 ft
  host.Frame();
  EXPECT_EQ(0, Icon(3)) << "lit";
  host.SetToken(614, 100.0);  // climbing back keeps the running lamp, starts nothing new
  host.Frame();
  EXPECT_EQ(0, Icon(3));
}

TEST_F(Ki256InHost, ClicksTooltipsAndCover) {
  Start();
  EXPECT_EQ("DH: 200", host.Tooltip(ki, 50, 110));
  EXPECT_EQ("Popup / Cover", host.Tooltip(ki, 250, 238));

  host.ClearKeyLog();
  EXPECT_TRUE(host.Mouse(ki, 50, 110, MOUSE_LEFTSINGLE));
  EXPECT_TRUE(host.Mouse(ki, 50, 110, MOUSE_RIGHTSINGLE));
  EXPECT_TRUE(host.Mouse(ki, 50, 110, MOUSE_WHEEL_DOWN));
  EXPECT_TRUE(host.Mouse(ki, 50, 110, MOUSE_WHEEL_UP));
  ASSERT_EQ(4u, host.KeyLog().size());
  const uint32_t events[] = {66322, 66321, 66322, 66321};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(events[i], host.KeyLog()[i].id) << i;
    EXPECT_EQ(10u, host.KeyLog()[i].value) << i;
  }

  host.ClearWindowLog();
  EXPECT_TRUE(host.Mouse(ki, 250, 238, MOUSE_LEFTSINGLE));
  ASSERT_EQ(1u, host.WindowLog().size());
  EXPECT_EQ(simhost::WindowChange::kToggle, host.WindowLog()[0].kind);
  EXPECT_EQ(12000u, host.WindowLog()[0].ident);

  host.Frame();
  EXPECT_LT(Icon(4), 0) << "cover hidden while the face shows";
  EXPECT_TRUE(host.Mouse(ki, 250, 238, MOUSE_RIGHTSINGLE));
  host.Frame();
  EXPECT_EQ(0, Icon(4)) << "covered";
  EXPECT_TRUE(host.Mouse(ki, 250, 238, MOUSE_RIGHTSINGLE));
  host.Frame();
  EXPECT_LT(Icon(4), 0);
}

TEST_F(Ki256InHost, PanelLightingMarksTheFaceWhilePoweredAndLit) {
  Start();
  host.SetToken(10, 0.0);
  host.Frame();
  EXPECT_EQ(0, Element(1)->image_flags & 0x4000);
  host.SetToken(10, 1.0);
  host.Frame();
  EXPECT_EQ(0x4000, Element(1)->image_flags & 0x4000);
  block.avionicsPower = 0;
  host.Frame();
  EXPECT_EQ(0, Element(1)->image_flags & 0x4000) << "unpowered: dark";
}

TEST_F(Ki256InHost, RunsWithoutServiceModuleOrBlockAndDrawsNothing) {
  Start(false, false);
  EXPECT_GE(probe->boxes, 1) << "the missing module is reported";
  host.SetToken(80, 0.0);
  host.SetToken(78, 10.0);  // tokens stand in for the block
  host.Frame();
  Render();
  // No sphere picture and no frame buffer without the module: the face is not drawn.
  for (int y : {138, 158, 278})
    EXPECT_FALSE(Bluish(Pixel(290, y)) || Brownish(Pixel(290, y))) << "no sky or ground at " << y;
  host.SetToken(614, 50.0);
  host.Frame();
  EXPECT_EQ(0, Icon(3)) << "the lamp works without the block";
  host.ClearWindowLog();
  EXPECT_TRUE(host.Mouse(ki, 250, 238, MOUSE_LEFTSINGLE));
  ASSERT_EQ(1u, host.WindowLog().size());
  EXPECT_EQ(12000u, host.WindowLog()[0].ident);
}

TEST_F(Ki256InHost, FlightDirectorOptionHidesTheCommandBars) {
  srv.SetAircraftPath("Aircraft\\C64\\");
  sim.Write("Aircraft\\C64\\QVXARC.INI", "[settings]\r\nKI256_FD=NO\r\n");
  Start();
  host.Frame();
  Render();
  EXPECT_EQ(0, CommandBarPixels(rgb));
}

}  // namespace

// The KI525 in the stand-in host: its card drawn from the gyro model into the element's image,
// the knobs' events, the flags and tooltips, the cover; and the KA51 on the same model, with and
// without a KI525 beside it.
#include <gtest/gtest.h>

#include <cmath>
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

double g_heading = 0.0;
FLOAT64 FSAPI BlockHeading() { return g_heading; }

class Ki525InHost : public ::testing::Test {
 protected:
  void SetUp() override {
    avtest::SetExePath(sim.Root().c_str());
    ASSERT_TRUE(srv.Load());
    srv.Reset();
    g_heading = 0.0;
  }
  void Start(bool withKi525 = true, bool withServiceModule = true) {
    // SetUp has already loaded the module through srv, so a run without it has to unload it and
    // not merely skip the host's load.
    if (withServiceModule)
      ASSERT_TRUE(host.LoadServiceModule("QvxSrv.dll"));
    else
      srv.Unload();
    block = SharedSystemsBlock{};
    block.avionicsPower = 1;
    block.present = 1;
    block.getHeading = BlockHeading;
    char name[] = SHARED_SYSTEMS_BLOCK_NAME;
    host.Panels()->register_var_by_name(&block, TYPE_PVOID, name);
    host.SetToken(364, 1.0);  // the gyro runs: 282 is 0, 364 is not
    host.SetToken(336, 1.0);
    host.SetToken(854, 40.0);   // course
    host.SetToken(107, 100.0);  // heading bug
    lib = host.LoadModule("qvx_flightinst_probe.gau");
    ASSERT_NE(nullptr, lib) << host.LastError();
    // Without a KI525, ki stays null, so such a test must not call CardTickPixels or read the
    // KI525's icons.
    if (withKi525) ki = host.Place(lib, "KI525", 0, 0, 0, 0, 0);
    ka = host.Place(lib, "KA51", 0, 520, 0, 0, 0);
    host.Place(lib, "FLIGHTPROBE", 0, 600, 600, 10, 10);
    host.StartAll();
  }
  void TearDown() override {
    if (lib) {
      // The message is built only when the check fails, so Faults()[0] is not read from an empty
      // list.
      EXPECT_TRUE(host.Faults().empty()) << host.Faults()[0].where << ": " << host.Faults()[0].what;
      host.Unload(lib);
    }
    srv.Unload();
  }
  PELEMENT_HEADER Element(simhost::Instance* inst, int index) {
    return ElementGetNth(host.Header(inst)->elements_list[0], index);
  }
  // The cast holds only for icon elements, so the caller must pass the index of one. The reading
  // is 0 for an icon in view and -1 for a hidden one.
  int Icon(simhost::Instance* inst, int index) {
    return reinterpret_cast<ELEMENT_ICON*>(Element(inst, index))->cur_icon;
  }
  // Pixels of the card's tick colour (0x737D, drawn as RGB 231,222,239) in the card area.
  int CardTickPixels() {
    std::vector<uint8_t> rgb;
    int w = 0, h = 0;
    EXPECT_TRUE(host.RenderInstancePixels(ki, &rgb, &w, &h)) << host.LastError();
    int n = 0;
    for (int y = 44 + 40; y < 44 + 360 && y < h; ++y)
      for (int x = 33 + 100; x < 33 + 330 && x < w; ++x) {
        const uint8_t* p = &rgb[(static_cast<size_t>(y) * w + x) * 3];
        // A pixel counts when all three channels pass 200, as 231, 222, 239 does, so other light
        // pixels in the area count too.
        n += p[0] > 200 && p[1] > 200 && p[2] > 200;
      }
    return n;
  }

  avtest::FakeSimFolder sim;
  QvxSrvTestApi srv;
  simhost::Host host;
  SharedSystemsBlock block{};
  simhost::Module* lib = nullptr;
  simhost::Instance* ki = nullptr;
  simhost::Instance* ka = nullptr;
};

TEST_F(Ki525InHost, DrawsTheCardAndTheCoverHidesIt) {
  Start();
  host.Frames(3);
  EXPECT_GT(CardTickPixels(), 500) << "card, lubber and course pointer drawn";
  EXPECT_TRUE(host.Mouse(ki, 250, 250, MOUSE_RIGHTSINGLE));
  host.Frames(2);
  EXPECT_EQ(0, Icon(ki, 7)) << "cover shown";
  EXPECT_TRUE(host.Mouse(ki, 250, 250, MOUSE_RIGHTSINGLE));
  host.Frames(1);
  EXPECT_EQ(-1, Icon(ki, 7));
  EXPECT_TRUE(host.Mouse(ki, 250, 250, MOUSE_LEFTSINGLE));
  EXPECT_TRUE(host.WindowVisible(85)) << "the popup window";
}

// The card is drawn only when what it shows changes; in between the image keeps the picture.
TEST_F(Ki525InHost, SteadyCardKeepsThePictureAndAChangeDrawsItAgain) {
  Start();
  // A tenth of a second a frame: the bars, pointers and smoothed deviations settle.
  host.DriveClock(100);
  // 100 frames of 100 ms give ten seconds to settle; a part still moving would redraw the card and
  // wipe the mark.
  host.Frames(100);
  const int ticks = CardTickPixels();
  // Points into the element's own image, so a value written here lasts until the card is drawn
  // again.
  uint16_t* mark = FaceMiddlePixel(Element(ki, 1));
  ASSERT_NE(nullptr, mark);
  *mark = kFaceMark;
  host.Frames(2);
  EXPECT_EQ(kFaceMark, *mark) << "steady: not drawn again";
  EXPECT_EQ(ticks, CardTickPixels()) << "the host still shows the picture";
  const struct {
    int token;
    double steady, changed;
  } cases[] = {{854, 40.0, 75.0}, {107, 100.0, 130.0}};  // course, heading bug
  // Each case puts its token back to the steady value, so the next one starts from the same
  // picture.
  for (const auto& c : cases) {
    *mark = kFaceMark;
    host.SetToken(c.token, c.changed);
    host.Frame();
    EXPECT_NE(kFaceMark, *mark) << "token " << c.token;
    host.SetToken(c.token, c.steady);
    host.Frame();
    EXPECT_EQ(ticks, CardTickPixels()) << "token " << c.token << " back: drawn again as it was";
  }
}

TEST_F(Ki525InHost, KnobsSendCourseAndBugEvents) {
  Start();
  host.Frames(2);
  EXPECT_EQ("Course: 040", host.Tooltip(ki, 56, 394));
  EXPECT_EQ("Heading: 100", host.Tooltip(ki, 443, 394));
  EXPECT_EQ("Popup / Cover", host.Tooltip(ki, 250, 250));
  struct Case {
    int x;
    uint32_t flags;
    uint32_t event;
  };
  const Case cases[] = {
      {56, MOUSE_LEFTSINGLE, 65716},    {56, MOUSE_WHEEL_UP, 65716},
      {443, MOUSE_RIGHTSINGLE, 66042},  {443, MOUSE_WHEEL_DOWN, 66042},
      {443, MOUSE_MIDDLESINGLE, 66042}, {56, MOUSE_MIDDLESINGLE, 65716},
  };
  host.ClearKeyLog();
  for (const Case& c : cases) {
    EXPECT_TRUE(host.Mouse(ki, c.x, 394, c.flags));
  }
  ASSERT_EQ(6u, host.KeyLog().size());
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(cases[i].event, host.KeyLog()[i].id) << i;
  // Only the direction is checked, because the step size depends on how quickly the turns follow
  // each other.
  EXPECT_LT(host.KeyLog()[0].value, 40u) << "course down";
  EXPECT_GT(host.KeyLog()[1].value, 40u) << "course up";
  // The middle clicks set the card heading (heading 0 plus a start error of 0 to 33 degrees).
  const uint32_t card = host.KeyLog()[4].value;
  // No frame runs between the two middle clicks, so both send the card heading of the same frame.
  EXPECT_EQ(card, host.KeyLog()[5].value);
  // Rounding comes after the wrap, so a card at 359.6 is sent as 360, not 0.
  EXPECT_TRUE(card <= 34 || card >= 359) << card;
}

TEST_F(Ki525InHost, NavFlagFollowsTheNavValidToken) {
  Start();
  host.SetToken(851, 0.0);
  host.Frames(1);
  EXPECT_EQ(0, Icon(ki, 5)) << "NAV flag in view";
  host.SetToken(851, 1.0);
  host.Frames(1);
  EXPECT_EQ(-1, Icon(ki, 5));
  EXPECT_EQ(0, Icon(ki, 6)) << "HDG flag in view while fast slaving";
}

TEST_F(Ki525InHost, Ka51CalibratesTheCardTheKi525Shows) {
  Start();
  host.Frames(2);
  EXPECT_EQ("Slave Mode", host.Tooltip(ka, 142 + 45, 100));
  EXPECT_TRUE(host.Mouse(ka, 142 + 45, 100, MOUSE_LEFTSINGLE));
  host.Frames(1);
  EXPECT_EQ("Free Mode", host.Tooltip(ka, 142 + 45, 100));
  // In slave mode this tooltip reads "INOP in Slave Mode", so the new text shows that the mode
  // click reached the calibration switch too.
  EXPECT_EQ("Calibrate Compass Card", host.Tooltip(ka, 236 + 45, 100));
}

TEST_F(Ki525InHost, Ka51WithoutAKi525StaysSafe) {
  Start(false);
  host.Frames(2);
  // Free mode has to come first, as the calibration switch clicked next is INOP in slave mode.
  EXPECT_TRUE(host.Mouse(ka, 142 + 45, 100, MOUSE_LEFTSINGLE));
  EXPECT_TRUE(host.Mouse(ka, 236 + 45, 100, MOUSE_LEFTSINGLE));
  host.Frames(3);
  simhost::ElementReading meter;
  // Checks only that the meter can be read; faults from the clicks surface in TearDown.
  ASSERT_TRUE(host.ReadElement(ka, 3, &meter));
}

TEST_F(Ki525InHost, WithoutTheServiceModuleNothingIsDrawn) {
  Start(true, false);
  host.Frames(3);
  EXPECT_EQ(0, CardTickPixels());
  EXPECT_EQ("Course: 040", host.Tooltip(ki, 56, 394));
}

}  // namespace

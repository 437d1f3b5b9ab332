// The KA51 in the stand-in host: the mode switch, the spring-loaded calibration switch that turns
// the card only in free mode with the gyro running, the slaving meter and the vertical layout.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "host_fixture.h"
#include "panel_elements.h"
#include "qvxsrv_testing.h"
#include "sim_host.h"

namespace {

// Mouse points in the two layouts.
struct Layout {
  int modeX, modeY, calX, calY;
};
// The vertical points are the normal ones with x and y swapped.
const Layout kNormal = {180, 100, 280, 100};
const Layout kVertical = {100, 180, 100, 280};

class Ka51InHost : public ::testing::Test {
 protected:
  void SetUp() override {
    avtest::SetExePath(sim.Root().c_str());
    ASSERT_TRUE(srv.Load());
    srv.Reset();
  }
  // Kept apart from SetUp because settings and the shared block are read while the gauge connects:
  // a test writes its ini file or installs an event sink first, then calls this. The tokens are
  // set before the gauge loads, so its first update already sees a running gyro.
  void Start() {
    ASSERT_TRUE(host.LoadServiceModule("QvxSrv.dll"));
    host.SetToken(282, 0.0);  // gyro running
    host.SetToken(364, 1.0);
    host.SetToken(70, 0.0);
    lib = host.LoadModule("qvx_flightinst_probe.gau");
    ASSERT_NE(nullptr, lib) << host.LastError();
    ka = host.Place(lib, "KA51", 0, 0, 0, 0, 0);
    ASSERT_NE(nullptr, ka);
    host.StartAll();
    host.Frame();
  }
  // lib is null when Start failed early, and then there is nothing to unload. The first fault is
  // read only when the list is not empty, because gtest evaluates the message only on failure. The
  // gauge goes before the service module it uses.
  void TearDown() override {
    if (lib) {
      EXPECT_TRUE(host.Faults().empty()) << host.Faults()[0].where << ": " << host.Faults()[0].what;
      host.Unload(lib);
    }
    srv.Unload();
  }
  // Index 1 is the mode switch, 2 the calibration switch and 3 the meter. The casts in Icon and
  // Meter are unchecked, so an index must match its element type.
  PELEMENT_HEADER Element(int index) {
    return ElementGetNth(host.Header(ka)->elements_list[0], index);
  }
  int Icon(int index) { return reinterpret_cast<ELEMENT_ICON*>(Element(index))->cur_icon; }
  const ELEMENT_SLIDER* Meter() { return reinterpret_cast<ELEMENT_SLIDER*>(Element(3)); }
  // The frame after the mouse call is needed because the tests read the icon and slider position
  // that the last update left in the elements.
  void Click(int x, int y, uint32_t flags) {
    EXPECT_TRUE(host.Mouse(ka, x, y, flags));
    host.Frame();
  }

  avtest::FakeSimFolder sim;
  QvxSrvTestApi srv;
  simhost::Host host;
  simhost::Module* lib = nullptr;
  simhost::Instance* ka = nullptr;
};

TEST_F(Ka51InHost, SlaveModeMovesTheSwitchButNotTheCard) {
  Start();
  const Layout& l = kNormal;
  EXPECT_EQ("Slave Mode", host.Tooltip(ka, l.modeX, l.modeY));
  EXPECT_EQ("INOP in Slave Mode", host.Tooltip(ka, l.calX, l.calY));
  EXPECT_EQ(0, Icon(1));
  EXPECT_EQ(1, Icon(2)) << "calibration switch centred";
  Click(l.calX, l.calY, MOUSE_LEFTSINGLE);
  EXPECT_EQ(0, Icon(2)) << "the switch moves";
  EXPECT_DOUBLE_EQ(0.0, Meter()->previous_y) << "the card does not turn";
  Click(l.calX, l.calY, MOUSE_LEFTRELEASE);
  EXPECT_EQ(1, Icon(2)) << "back to centre on release";
}

TEST_F(Ka51InHost, FreeModeCalibrationTurnsTheCardAndTheMeter) {
  Start();
  const Layout& l = kNormal;
  Click(l.modeX, l.modeY, MOUSE_LEFTSINGLE);
  EXPECT_EQ(1, Icon(1));
  EXPECT_EQ("Free Mode", host.Tooltip(ka, l.modeX, l.modeY));
  EXPECT_EQ("Calibrate Compass Card", host.Tooltip(ka, l.calX, l.calY));
  // The card error starts at 0: steps larger than the error move half as far (meter 0.2 / deg).
  const double meters[] = {0.1, 0.2, 0.4, 0.6};
  // With a step of 1 degree the error goes 0, 0.5, 1, 2, 3: the first two clicks find an error
  // smaller than the step and move half a degree. Times 0.2 this gives 0.1, 0.2, 0.4 and 0.6.
  for (double expected : meters) {
    Click(l.calX, l.calY, MOUSE_LEFTSINGLE);
    EXPECT_NEAR(expected, Meter()->previous_y, 1e-9);
    EXPECT_DOUBLE_EQ(0.0, Meter()->previous_x);
  }
  EXPECT_EQ("Calibrating Counter Clockwise", host.Tooltip(ka, l.calX, l.calY));
  // No release comes between the left and right press, so the switch goes straight from one side
  // to the other. The error drops from 3 to 2 degrees, which the meter shows as 0.4.
  Click(l.calX, l.calY, MOUSE_RIGHTSINGLE);
  EXPECT_EQ(2, Icon(2));
  EXPECT_EQ("Calibrating Clockwise", host.Tooltip(ka, l.calX, l.calY));
  EXPECT_NEAR(0.4, Meter()->previous_y, 1e-9);

  // A stopped gyro is not turned by hand.
  host.SetToken(364, 0.0);
  Click(l.calX, l.calY, MOUSE_LEFTSINGLE);
  EXPECT_NEAR(0.4, Meter()->previous_y, 1e-9);

  // The host angle adds to the meter, which stops at full scale.
  host.SetToken(70, 4096.0 / 15.0 * 0.3);
  host.Frame();
  EXPECT_NEAR(0.7, Meter()->previous_y, 1e-9);
  host.SetToken(70, 4096.0);
  host.Frame();
  EXPECT_DOUBLE_EQ(1.0, Meter()->previous_y);

  Click(l.modeX, l.modeY, MOUSE_RIGHTSINGLE);
  EXPECT_EQ(0, Icon(1)) << "any click toggles the mode";
}

// The waits are real time, 500 ms and then about 1100 ms after the press, one on each side of the
// one-second limit.
TEST_F(Ka51InHost, APressWithoutReleaseSpringsBackAfterOneSecond) {
  Start();
  Click(kNormal.calX, kNormal.calY, MOUSE_RIGHTSINGLE);
  EXPECT_EQ(2, Icon(2));
  Sleep(500);
  host.Frame();
  EXPECT_EQ(2, Icon(2)) << "held within the second";
  Sleep(600);
  host.Frame();
  EXPECT_EQ(1, Icon(2));
}

TEST_F(Ka51InHost, ConnectLooksUpTheSharedSystemsBlockByName) {
  std::vector<std::string> lookups;
  // The sink must be in place before Start, because the lookup happens during connect. Comparing
  // the whole list also proves that only one variable is looked up by name.
  host.SetEventSink([&](const std::string& line) {
    if (line.rfind("var by name ", 0) == 0) lookups.push_back(line);
  });
  Start();
  const std::vector<std::string> expected = {
      "var by name 11B84D96-90E6-45ce-9F1D-9A1C4E41041E: not registered"};
  EXPECT_EQ(expected, lookups);
  // The sink refers to the local list, so it is removed before that list goes out of scope and
  // TearDown unloads the gauge.
  host.SetEventSink(nullptr);
}

TEST_F(Ka51InHost, VerticalLayoutStacksTheSwitchesAndInvertsTheMeterAlongX) {
  // The path and file must exist before Start, since the layout is chosen from the settings read
  // at connect.
  srv.SetAircraftPath("Aircraft\\C64\\");
  sim.Write("Aircraft\\C64\\QVXARC.INI", "[settings]\r\nKA51_Vertical=YES\r\n");
  Start();
  EXPECT_EQ(6432u, Element(0)->resource_id);
  EXPECT_EQ(6442u, Element(1)->resource_id);
  EXPECT_EQ(6437u, Element(2)->resource_id);
  EXPECT_EQ(6448u, Element(3)->resource_id);
  EXPECT_EQ(143, Element(1)->position.y);
  EXPECT_EQ(237, Element(2)->position.y);
  EXPECT_EQ(96, Element(3)->position.y);
  const Layout& l = kVertical;
  EXPECT_EQ("Slave Mode", host.Tooltip(ka, l.modeX, l.modeY));
  Click(l.modeX, l.modeY, MOUSE_LEFTSINGLE);
  EXPECT_EQ(1, Icon(1));
  Click(l.calX, l.calY, MOUSE_LEFTSINGLE);
  // The first click moves the error by half a degree, worth 0.1 as in the normal layout, but here
  // with the sign reversed and along x while y stays at 0.
  EXPECT_NEAR(-0.1, Meter()->previous_x, 1e-9);
  EXPECT_DOUBLE_EQ(0.0, Meter()->previous_y);
}

}  // namespace

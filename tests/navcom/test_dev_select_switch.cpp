// DEV_SELECT_SWITCH in the stand-in host with the stand-in service module: its pictures, clicks
// and tooltip, in cycle and two-position mode and without the service module.
#include <gtest/gtest.h>

#include <string>

#include "navcom_fixture.h"
#include "navcom_probe.h"
#include "sim_host.h"

namespace {

// Resource ids of the switch's base picture, the first in cycle mode and the second in
// two-position mode. Comparing them with BasePicture() shows which mode the gauge chose at its
// start.
const unsigned kBase = 0x4A00, kBaseTwoPosition = 0x4A05;

class DevSelectSwitchTest : public navtest::NavcomHostTest {
 protected:
  // Loads `library` with a switch (and the probe gauge when the library has one) and starts them.
  void Start(const char* library, bool withServiceModule = true) {
    if (withServiceModule)
      ASSERT_TRUE(host.LoadServiceModule("QvxSrv.dll"));
    else
      srv.Unload();
    lib = host.LoadModule(library);
    ASSERT_NE(nullptr, lib) << host.LastError();
    sw = host.Place(lib, "DEV_SELECT_SWITCH", 0, 0, 0, 60, 60);
    ASSERT_NE(nullptr, sw);
    // A library without the probe gives null here, which is no failure: the shipped one has none.
    // The probe is placed before StartAll so that it has registered itself by the lookup below.
    simhost::Instance* p = host.Place(lib, "NAVCOMPROBE", 0, 100, 0, 10, 10);
    host.StartAll();
    if (p) {
      probe = static_cast<NavcomProbe*>(host.Registered(NAVCOM_PROBE_NAME));
      ASSERT_NE(nullptr, probe);
    }
  }
  // The library goes before the base fixture's own teardown. The fault text is built only when the
  // check fails, so indexing an empty list cannot happen.
  void TearDown() override {
    if (lib) {
      EXPECT_TRUE(host.Faults().empty()) << host.Faults()[0].where << ": " << host.Faults()[0].what;
      host.Unload(lib);
    }
    NavcomHostTest::TearDown();
  }
  // Needs the probe, so it works only with the probe library.
  void PowerOn() { *probe->avionicsPower = 1.0; }
  unsigned BasePicture() { return host.Header(sw)->elements_list[0]->resource_id; }
  // The icon picture after a frame: 0x4A30 + n, or 0 while hidden.
  unsigned Icon() {
    // The frame comes first so that the icon reflects the state the test has just set.
    host.Frame();
    // The icon is the first child of the base picture, and the list holds generic headers, hence
    // the cast. Icon 10, for example, reads as 0x4A3A, and a negative number means nothing is
    // drawn.
    auto* icon =
        reinterpret_cast<ELEMENT_ICON*>(host.Header(sw)->elements_list[0]->next_element[0]);
    return icon->cur_icon < 0 ? 0u : 0x4A30u + static_cast<unsigned>(icon->cur_icon);
  }
  void Click(uint32_t flags = MOUSE_LEFTSINGLE) { EXPECT_TRUE(host.Mouse(sw, 30, 30, flags)); }
  std::string ActiveCode() {
    char code[kSrvDeviceCodeSize] = "";
    srv.table->srvActiveDeviceName(nullptr, code);
    return code;
  }
  void RegisterGns530(const char* code) {
    ASSERT_NE(0, srv.table->srvRegisterDevice(nullptr, "GNS 530", code));
  }
  void WriteSwitchFile(const std::string& text) {
    // Write this before Start, and set the same aircraft path in the service module, or the gauge
    // comes up in cycle mode.
    sim.Write(std::string(navtest::kModuleAircraftPath) + "QVXDEVSWITCH.INI",
              "[settings]\r\n" + text);
  }

  simhost::Host host;
  simhost::Module* lib = nullptr;
  simhost::Instance* sw = nullptr;
  NavcomProbe* probe = nullptr;
};

TEST_F(DevSelectSwitchTest, TwoPositionModeTogglesBetweenTheNamedDevices) {
  srv.SetAircraftPath(navtest::kModuleAircraftPath);
  WriteSwitchFile("Gps1=531\r\nGps2=GPS\r\n");
  RegisterGns530("531");
  Start("qvx_navcom_probe.gau");
  EXPECT_EQ(0, probe->boxes) << probe->lastBox;
  EXPECT_EQ(kBaseTwoPosition, BasePicture());
  EXPECT_EQ(0u, Icon()) << "no GNS530 power yet: base picture only";

  PowerOn();
  EXPECT_EQ(0x4A3Au, Icon()) << "the host's GPS is active at start: the second device";
  Click();
  EXPECT_EQ("GPS", ActiveCode()) << "the first click selects the second device, whatever is active";
  EXPECT_EQ(0x4A3Au, Icon());
  // A right click moves on just as a left one does. Gps2 is picture 10 (0x4A3A) and Gps1 is
  // picture 9 (0x4A39).
  Click(MOUSE_RIGHTSINGLE);
  EXPECT_EQ("531", ActiveCode());
  EXPECT_EQ(0x4A39u, Icon());
  EXPECT_EQ("Active Nav Device: GNS 530", host.Tooltip(sw, 30, 30));

  srv.SetActiveSource("ZP1");
  EXPECT_EQ(0x4A30u, Icon()) << "a device that is neither of the two";
  *probe->avionicsPower = 0.0;
  EXPECT_EQ(0u, Icon());
}

TEST_F(DevSelectSwitchTest, TwoPositionModeRetriesADeviceThatIsNotRegistered) {
  srv.SetAircraftPath(navtest::kModuleAircraftPath);
  WriteSwitchFile("Gps1=531\r\nGps2=532\r\n");
  RegisterGns530("531");
  Start("qvx_navcom_probe.gau");
  PowerOn();
  Click();
  EXPECT_EQ("GPS", ActiveCode()) << "532 is not there: nothing changes";
  // The failed click must not advance the position. Had it done so, the next click would pick 531
  // instead of 532.
  RegisterGns530("532");
  Click();
  EXPECT_EQ("532", ActiveCode()) << "the same device is tried again";
  EXPECT_EQ(0x4A3Au, Icon());
  Click();
  EXPECT_EQ("531", ActiveCode());
}

TEST_F(DevSelectSwitchTest, CycleModeShowsEachDevicesCode) {
  RegisterGns530("531");
  srv.SetActiveSource("ZQ9");
  // Setting ZQ9 also made it active, so GPS is put back as the starting point. The cycle then runs
  // GPS, 531, ZQ9, GPS, with pictures 8, 2, 1 and 8.
  srv.table->srvSetActiveDevice(0, 0, "GPS");
  Start("qvx_navcom_probe.gau");
  EXPECT_EQ(kBase, BasePicture());
  PowerOn();
  EXPECT_EQ(0x4A38u, Icon()) << "host GPS, code 8";
  Click();
  EXPECT_EQ("531", ActiveCode());
  EXPECT_EQ(0x4A32u, Icon());
  Click();
  EXPECT_EQ(0x4A31u, Icon()) << "ZQ9";
  Click();
  EXPECT_EQ("GPS", ActiveCode()) << "the module's order wraps round";
  // A code without a picture falls back to picture 0, and the tooltip shows the bare code instead
  // of a device name.
  srv.SetActiveSource("XYZ");
  EXPECT_EQ(0x4A30u, Icon()) << "unknown code";
  EXPECT_EQ("Active Nav Device: XYZ", host.Tooltip(sw, 10, 50));
}

TEST_F(DevSelectSwitchTest, WithoutTheServiceModuleTheSwitchIsInert) {
  srv.SetAircraftPath(navtest::kModuleAircraftPath);
  WriteSwitchFile("Gps1=531\r\nGps2=GPS\r\n");
  Start("qvx_navcom_probe.gau", false);
  EXPECT_EQ(1, probe->boxes);
  EXPECT_STREQ("Quorvex Service Module is not found", probe->lastBox);
  EXPECT_EQ(kBase, BasePicture()) << "settings not read: cycle mode";
  EXPECT_EQ(0u, Icon());
  PowerOn();
  // With power but no active device the switch shows the same picture 0 as for an unknown code.
  EXPECT_EQ(0x4A30u, Icon());
  Click();
  EXPECT_EQ("Active Nav Device: Unkown device", host.Tooltip(sw, 30, 30));
}

// The shipped library: its two gauges, the switch hidden until a GNS530 powers up, and clicks.
TEST_F(DevSelectSwitchTest, ShippedLibrary) {
  Start("qvx_navcom.gau");
  EXPECT_EQ(nullptr, probe);
  EXPECT_NE(nullptr, host.Place(lib, "WICL", 0, 70, 0, 16, 16));
  EXPECT_EQ(kBase, BasePicture());
  EXPECT_EQ(0u, Icon());
  EXPECT_EQ("Active Nav Device: Flight Simulator GPS", host.Tooltip(sw, 30, 30));
  RegisterGns530("531");
  // Clicks select a device even while the icon is hidden, and the icon stays hidden because
  // nothing here gives the unit power.
  Click();
  EXPECT_EQ("531", ActiveCode());
  EXPECT_EQ(0u, Icon());
}

}  // namespace

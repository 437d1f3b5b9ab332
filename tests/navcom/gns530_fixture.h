// The GNS530 in the stand-in host: the probe build of qvx_navcom on a fake simulator folder, with
// the stand-in service module, the stand-in GPS engine (loaded by path, or not at all) and the
// aircraft's shared systems block; the library's clock is driven by the test.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gar_testing.h"
#include "gns530_state.h"
#include "host_fixture.h"
#include "navcom_probe.h"
#include "panel_elements.h"
#include "qvxsrv_testing.h"
#include "shared_systems_block.h"
#include "sim_host.h"

namespace gnstest {

// Seattle, where the fixture plan starts.
const double kLatitude = 47.40, kLongitude = -122.32;
const char kPlan[] =
    "KSEA 47.4490 -122.3093\n"
    "ALDER 47.2400 -122.5300\n"
    "OLM 46.9708 -122.9022\n";

inline double& BlockLatitude() {
  static double v = kLatitude / 8.998425275576774e-06;
  return v;
}
inline FLOAT64 FSAPI BlockLatitudeGetter() { return BlockLatitude(); }
inline FLOAT64 FSAPI BlockAltitudeGetter() { return 300.0; }

enum class Engine { kPresent, kMissing, kNoExport, kNoTable };

class Gns530Host : public ::testing::Test {
 protected:
  void SetUp() override {
    avtest::SetExePath(sim.Root().c_str());
    ASSERT_TRUE(srv.Load());
    srv.Reset();
    BlockLatitude() = kLatitude / 8.998425275576774e-06;
  }
  void TearDown() override {
    if (lib) {
      EXPECT_TRUE(host.Faults().empty()) << host.Faults()[0].where << ": " << host.Faults()[0].what;
      host.Unload(lib);
    }
    gar.Unload();
    srv.Unload();
  }

  // Host tokens for an aircraft standing at the fixture plan's start.
  void StandardTokens() {
    host.SetToken(9, 2004);
    host.SetToken(8, 60);
    host.SetToken(6, 13);
    host.SetToken(7, 45);
    host.SetToken(5, 30);
    host.SetIntToken(23, 0x1802);   // COM 118.025
    host.SetIntToken(617, 0x2345);  // COM standby 123.450
    host.SetIntToken(24, 0x1090);   // NAV 110.90
    host.SetIntToken(872, 0x0800);  // NAV standby 108.00
    host.SetIntToken(870, 0x2200);
    host.SetIntToken(871, 0x2210);
    host.SetIntToken(27, 0x1130);
    host.SetIntToken(873, 0x1150);
    host.SetToken(72, kLongitude / 1.2789769e-12);
    host.SetToken(71, kLatitude / 8.998425275576774e-06);
    host.SetToken(86, 200.0);
    host.SetToken(81, 180.0);
    host.SetToken(82, -20.0);  // easterly variation: magnetic = true - (-20)... true - mag = 20
    host.SetToken(61, 1.0);
    for (int t : {303, 304}) host.SetToken(t, 20.0);  // US gallons
  }

  // Loads the library with or without each piece and starts NAVCOMPROBE and one GNS530.
  void Start(Engine engine = Engine::kPresent, bool withService = true, bool withBlock = true) {
    // A test that set the engine up itself (version, readiness) has loaded it already.
    if (engine == Engine::kPresent && !gar.module) {
      ASSERT_TRUE(gar.Load("gpsengine"));
      gar.Reset();
      gar.LoadPlan(kPlan);
    } else if (engine == Engine::kNoExport || engine == Engine::kNoTable) {
      ASSERT_TRUE(
          gar.Load(engine == Engine::kNoExport ? "gpsengine_noexport" : "gpsengine_notable"));
      gar.Reset();
    }
    if (withService)
      ASSERT_TRUE(host.LoadServiceModule("QvxSrv.dll"));
    else
      srv.Unload();
    if (withBlock) {
      block = SharedSystemsBlock{};
      block.avionicsPower = 1;
      block.present = 1;
      block.getLatitude = BlockLatitudeGetter;
      block.getAltitudeMeters = BlockAltitudeGetter;
      char name[] = SHARED_SYSTEMS_BLOCK_NAME;
      host.Panels()->register_var_by_name(&block, TYPE_PVOID, name);
    }
    StandardTokens();
    lib = host.LoadModule("qvx_navcom_probe.gau");
    ASSERT_NE(nullptr, lib) << host.LastError();
    host.Place(lib, "NAVCOMPROBE", 0, 600, 0, 10, 10);
    gns = host.Place(lib, "GNS530", 0, 0, 0, 0, 0);
    ASSERT_NE(nullptr, gns);
    // Further copies load with the panel, as the host loads them: all connect, then all install.
    for (uint32_t window : moreWindows)
      more.push_back(host.Place(lib, "GNS530", window, 0, 0, 0, 0));
    host.StartAll();
    probe = static_cast<NavcomProbe*>(host.Registered(NAVCOM_PROBE_NAME));
    ASSERT_NE(nullptr, probe);
  }

  // Frames of `ms` milliseconds each on the library's clock.
  void Run(int frames, uint32_t ms = 50) {
    for (int i = 0; i < frames; ++i) {
      probe->nowMs += ms;
      host.Frame();
    }
  }
  // The unit on, past the screen's first second.
  void PowerOn() {
    Run(25);
    ASSERT_EQ(1, Unit().bezel.powerKnobOn);
    ASSERT_EQ(1, UnitOn());
  }
  int32_t UnitOn() {
    int32_t on = 0;
    if (gar.table) gar.table->get(0, kEngUnitOn, &on);
    return on;
  }
  Gns530Unit& Unit() { return *probe->gns; }

  std::vector<GarCall> Calls() const {
    std::vector<GarCall> out;
    if (!gar.module) return out;
    const int n = gar.CallCount();
    for (int i = 0; i < n; ++i) {
      GarCall c;
      gar.Call(i, &c);
      out.push_back(c);
    }
    return out;
  }
  int Count(char op, uint32_t id = 0) const {
    int n = 0;
    for (const GarCall& c : Calls()) n += c.op == op && (id == 0 || c.id == id);
    return n;
  }
  bool Last(char op, uint32_t id, GarCall* out) const {
    const std::vector<GarCall> calls = Calls();
    for (size_t i = calls.size(); i-- > 0;)
      if (calls[i].op == op && calls[i].id == id) {
        *out = calls[i];
        return true;
      }
    return false;
  }
  // The button codes sent since the log was cleared, each followed by its commit.
  std::vector<int> Buttons() const {
    std::vector<int> codes;
    const std::vector<GarCall> calls = Calls();
    for (size_t i = 0; i < calls.size(); ++i)
      if (calls[i].op == 'S' && calls[i].id == kEngButton) {
        EXPECT_TRUE(i + 1 < calls.size() && calls[i + 1].op == 'C') << "commit follows the code";
        codes.push_back(calls[i].i);
      }
    return codes;
  }
  std::string ActiveCode() const {
    char code[kSrvDeviceCodeSize] = "";
    srv.table->srvActiveDeviceName(nullptr, code);
    return code;
  }

  avtest::FakeSimFolder sim;
  QvxSrvTestApi srv;
  GarTestApi gar;
  simhost::Host host;
  SharedSystemsBlock block{};
  simhost::Module* lib = nullptr;
  simhost::Instance* gns = nullptr;
  NavcomProbe* probe = nullptr;
  std::vector<uint32_t> moreWindows;  // windows of further GNS530 copies (set before Start)
  std::vector<simhost::Instance*> more;
};

}  // namespace gnstest

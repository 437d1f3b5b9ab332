// The test gauge library in our stand-in host: placed copies, frames, WICL clicks and tooltip.
#include <gtest/gtest.h>

#include "qvxsrv_testing.h"
#include "sim_host.h"
#include "test_gauge_state.h"

namespace {

TEST(ThroughSimHost, FramesRunTheSimulationOnceAndWiclClosesItsWindow) {
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  HKEY key;
  RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0",
                  0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
  RegSetValueExA(key, "EXE Path", 0, REG_SZ, reinterpret_cast<BYTE*>(temp),
                 static_cast<DWORD>(strlen(temp) + 1));
  RegCloseKey(key);

  simhost::Host host;
  ASSERT_TRUE(host.LoadServiceModule("QvxSrv.dll"));
  simhost::Module* lib = host.LoadModule("qvx_testgauge.gau");
  ASSERT_NE(nullptr, lib) << host.LastError();
  simhost::Instance* closer = host.Place(lib, "WICL", 0, 0, 0, 16, 16, "GPS_PANEL");
  simhost::Instance* idle = host.Place(lib, "WICL", 0, 20, 0, 16, 16);
  simhost::Instance* first = host.Place(lib, "QVXTEST", 0, 40, 0, 50, 50);
  simhost::Instance* second = host.Place(lib, "QVXTEST", 1, 0, 0, 50, 50);
  // The avionics gauges expect the host to connect a gauge before its pre-install (the connect
  // resets the registry that pre-install fills; the panel ident comes with the connect).
  for (simhost::Instance* i : {closer, idle, first, second}) {
    ASSERT_NE(nullptr, i);
    host.Connect(i);
  }
  for (simhost::Instance* i : {closer, idle, first, second}) host.Install(i);
  host.Frames(3);
  auto* state = static_cast<TestGaugeState*>(host.Registered(TEST_GAUGE_STATE_NAME));
  ASSERT_NE(nullptr, state);
  EXPECT_EQ(1, state->bound) << state->lastBox;
  EXPECT_EQ(3, state->simulationRuns) << "two copies, one simulation per frame";

  EXPECT_EQ("Close Window", host.Tooltip(closer, 8, 8));
  host.ClearWindowLog();
  host.Mouse(idle, 8, 8, MOUSE_LEFTSINGLE);
  EXPECT_TRUE(host.WindowLog().empty()) << "no parameter, no window";
  host.Mouse(closer, 8, 8, MOUSE_RIGHTSINGLE);
  ASSERT_EQ(1u, host.WindowLog().size());
  EXPECT_EQ(simhost::WindowChange::kClose, host.WindowLog()[0].kind);
  EXPECT_EQ(225u, host.WindowLog()[0].ident);
  EXPECT_TRUE(host.Faults().empty()) << host.Faults()[0].where << ": " << host.Faults()[0].what;
  host.Unload(lib);
}

}  // namespace

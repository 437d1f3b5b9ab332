// Fixture for the navcom tests on Windows: a fake simulator folder registered as the host's,
// the stand-in service module and ACONTAIN.DLL naming the current aircraft's folder.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "host_fixture.h"
#include "qvxsrv_testing.h"

namespace navtest {

const char kModuleAircraftPath[] = "Aircraft\\C64\\";  // what the service module reports
const char kAcontainAircraft[] = "Aircraft\\C64Alt";   // the host's current aircraft
const char kCommonFolder[] = "Quorvex\\Common\\Settings\\";

class NavcomHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    avtest::SetExePath(sim.Root().c_str());
    ASSERT_TRUE(srv.Load());
    srv.Reset();
    auto setAircraft = acontain.Proc<void (*)(const char*)>("AcontainTestSetAircraftPath");
    ASSERT_NE(nullptr, setAircraft);
    setAircraft(kAcontainAircraft);
  }
  void TearDown() override { srv.Unload(); }
  std::string Path(const std::string& relative) const { return sim.Root() + "\\" + relative; }

  avtest::FakeSimFolder sim;
  avtest::LoadedModule acontain{"ACONTAIN.DLL"};
  QvxSrvTestApi srv;
};

}  // namespace navtest

// BindAvionicsService against the stand-in service module: absent, too old, new enough.
#include <gtest/gtest.h>
#include <windows.h>

#include "frame/avionics_service.h"
#include "qvxsrv_testing.h"

TEST(BindAvionicsService, NeverLoadsTheModule) {
  ASSERT_EQ(GetModuleHandleA("QvxSrv.dll"), nullptr);
  EXPECT_EQ(BindAvionicsService(5), 0);
  EXPECT_EQ(AvionicsService(), nullptr);
  EXPECT_EQ(GetModuleHandleA("QvxSrv.dll"), nullptr);
}

TEST(BindAvionicsService, KeepsTheObjectOnlyWhenNewEnough) {
  QvxSrvTestApi srv;
  ASSERT_TRUE(srv.Load());
  srv.Reset();
  struct Case {
    uint32_t moduleVersion, minimum;
    int bound;
  } cases[] = {{5, 5, 1}, {4, 5, 0}, {0x05010007, 5, 1}, {0, 5, 0}, {6, 5, 1}, {0xFFFFFFFF, 5, 1}};
  for (const Case& c : cases) {
    srv.SetVersion(c.moduleVersion);
    EXPECT_EQ(BindAvionicsService(c.minimum), c.bound) << c.moduleVersion;
    EXPECT_EQ(AvionicsService(), c.bound ? srv.table : nullptr) << c.moduleVersion;
  }
  // The one query the aircraft library makes of it afterwards: the active source's name.
  srv.SetVersion(5);
  ASSERT_EQ(BindAvionicsService(5), 1);
  char name[64] = {};
  EXPECT_EQ(AvionicsService()->srvQuery(kSrvQueryActiveSourceName, name), 1);

  srv.Unload();
  EXPECT_EQ(BindAvionicsService(5), 0);  // unloaded since: forgotten
  EXPECT_EQ(AvionicsService(), nullptr);
}

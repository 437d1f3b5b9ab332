// The host variable groups, against a recording panel-services table.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "host_vars.h"
#include "gauge_host/panel_services.h"

GAUGE_IMPORT_TABLE_DEFINITION

namespace {

std::vector<int> g_init, g_lookups;
void FSAPI InitVar(PMODULE_VAR v) { g_init.push_back(v->id); }
// Each token gets its own value, id + 0.5, so a test can tell which token a number came from.
// Token 60 gets 3.7, which shows that its fraction is cut and not rounded.
void FSAPI LookupVar(PMODULE_VAR v) {
  g_lookups.push_back(v->id);
  v->var_value.n = v->id == 60 ? 3.7 : v->id + 0.5;
}

class HostVarsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    panels.initialize_var = InitVar;
    panels.lookup_var = LookupVar;
    ImportTable.PANELSentry.fnptr = &panels;
    g_init.clear();
    g_lookups.clear();
  }
  // The table is a member of the fixture, so the pointer to it must not outlive the test.
  void TearDown() override { ImportTable.PANELSentry.fnptr = nullptr; }
  PANELS panels = {};
};

TEST_F(HostVarsTest, NavcomStandardGroupHasNoToken882) {
  InitHostVarsStd();
  EXPECT_EQ(37u, g_init.size());
  EXPECT_EQ(1, std::count(g_init.begin(), g_init.end(), 882));
  g_init.clear();
  InitHostVarsStdNavcom();
  EXPECT_EQ(36u, g_init.size());
  EXPECT_EQ(0, std::count(g_init.begin(), g_init.end(), 882));
  EXPECT_EQ(23, g_init.front());
  EXPECT_EQ(38, g_init.back());
}

// Both groups register the token, and each keeps its own record: HostVarRecord finds one,
// HostVarRecordD848 the other.
TEST_F(HostVarsTest, Token848HasARecordInGroupsBAndD) {
  InitHostVarsB();
  InitHostVarsD();
  EXPECT_EQ(2, std::count(g_init.begin(), g_init.end(), 848));
  ASSERT_NE(nullptr, HostVarRecord(848));
  ASSERT_NE(nullptr, HostVarRecordD848());
  EXPECT_NE(HostVarRecord(848), HostVarRecordD848());
  EXPECT_EQ(848, HostVarRecordD848()->id);
}

TEST_F(HostVarsTest, BaseGroupKeepsItsValuesAndLookupRefreshes) {
  InitHostVarsBase();
  EXPECT_EQ((std::vector<int>{604, 336, 60}), g_init);
  EXPECT_EQ((std::vector<int>{604, 336, 60}), g_lookups);
  EXPECT_EQ(604.5, g_hostBase.value604);
  // The first reading fills both the current and the previous value with 604.5, so it counts as
  // unchanged from the start.
  EXPECT_EQ(604.5, g_hostBase.previous604);
  EXPECT_EQ(1, g_hostBase.unchanged604);
  EXPECT_EQ(336.5, g_hostBase.value336);
  EXPECT_EQ(3, g_hostBase.value60);

  InitHostVarsC();
  g_lookups.clear();
  EXPECT_EQ(874.5, HostVarLookup(874));
  EXPECT_EQ((std::vector<int>{874}), g_lookups);
  EXPECT_EQ(0.0, HostVarLookup(9999)) << "a token outside the groups";
  EXPECT_EQ(nullptr, HostVarRecord(9999));
  // Still the one call for 874: an unknown token gives 0.0 without asking the host.
  EXPECT_EQ(1u, g_lookups.size());
}

}  // namespace

// The click-spots' table and the side panels' tidying at panel-open.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "portable/click_spots.h"

using namespace click_spots;

TEST(ClickSpots, TableKeepsTheSystemsTextsAndNamesEachSpotOnce) {
  std::set<std::string> names;
  for (const ClickSpotRow& row : kClickSpotTable) {
    // The set holds strings, so two rows with the same name collide by text even when their
    // pointers differ.
    EXPECT_TRUE(names.insert(row.gauge).second);
  }
  EXPECT_STREQ(FindClickSpot("CS_MAINR2")->tooltip, "Select Left Main Panel");
  EXPECT_STREQ(FindClickSpot("CS_GPS")->tooltip, "Toggle GPS500 Window");
  EXPECT_EQ(FindClickSpot("CS_MAIN")->action, SpotAction::kSendEvent);
  EXPECT_EQ(FindClickSpot("CS_MAIN")->target, 65674u);
  EXPECT_EQ(FindClickSpot("CS_MAINL2")->target, 0u);
  EXPECT_EQ(FindClickSpot("CS_PR"), nullptr);  // no click area
  EXPECT_EQ(FindClickSpot(nullptr), nullptr);
}

TEST(ClickSpots, RightPanelsBringBackTheMainPanelOnlyTheFirstTime) {
  // One state passes through the calls below, so their order matters: each open or take changes
  // what the next one returns.
  TidyState s = kTidyAtLoad;
  const PanelTidyRow& right = kPanelTidyTable[2];
  const PanelTidyRow& rightLanding = kPanelTidyTable[3];
  TidyCalls c = PanelOpenTidy(right, s);
  EXPECT_EQ(c.closes[0], 0u);
  EXPECT_EQ(c.closes[2], 39u);
  EXPECT_TRUE(c.openMainPanel);
  // The first take uses up the request left by the open, so the second finds none.
  EXPECT_TRUE(TakeStackOpen(s));
  EXPECT_FALSE(TakeStackOpen(s));
  EXPECT_FALSE(PanelOpenTidy(right, s).openMainPanel);  // the second open: no stack
  EXPECT_FALSE(TakeStackOpen(s));

  // With noshow_select the main panel comes back but no configuration window.
  EXPECT_TRUE(PanelOpenTidy(rightLanding, s).openMainPanel);
  // The request is cleared even though the answer is no, so it cannot fire at a later call.
  EXPECT_FALSE(TakeConfigOpen(s, true));
  EXPECT_EQ(s.openConfigPending, 0);
  TidyState fresh = kTidyAtLoad;
  PanelOpenTidy(rightLanding, fresh);
  EXPECT_TRUE(TakeConfigOpen(fresh, false));

  // Opening the left panel leaves the right side's first open unspent.
  TidyState left = kTidyAtLoad;
  EXPECT_FALSE(PanelOpenTidy(kPanelTidyTable[0], left).openMainPanel);
  EXPECT_EQ(left.firstOpenRight, 1);
}

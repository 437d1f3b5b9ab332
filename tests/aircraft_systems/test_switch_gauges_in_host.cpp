// The switch panel in the built cvt64sys.gau, driven through the stand-in host: clicks and the
// key events (or position variables) they give, the image each switch shows for its state,
// tooltips, SWAC's supply check, the momentary test switch and the advisory lamp.
#include <string>
#include <vector>

#include "cockpit_host_fixture.h"

namespace {

const uint32_t L = MOUSE_LEFTSINGLE, R = MOUSE_RIGHTSINGLE;

struct HostSwitchCase {
  const char* gauge;
  int token;
  uint32_t event;
  const char* tooltip;
  int x, y;  // a point in its area
};
const HostSwitchCase kHostSwitches[] = {
    {"SWBAT", 364, 0x102C1, "Battery Master Switch", 38, 50},
    {"SWALT1", 565, 0x1033B, "Alternator Master Switch", 38, 50},
    {"SWALT2", 575, 0x1033C, "Alternator 2 Switch", 38, 50},
    {"SWAVM", 740, 0x102F5, "Avionics Master Switch", 38, 50},
    {"SWPS", 788, 0x102EF, "Prop Sync Switch", 38, 50},
    {"SWPH", 13, 0x10142, "Pitot Heat Switch", 38, 50},
    {"SWSTRB", 11, 0x10018, "Strobe Lights Switch", 38, 50},
    {"SWBCN", 368, 0x102BF, "Beacon Light Switch", 38, 50},
    {"SWNAV", 619, 0x1034B, "Navigation Lights Switch", 38, 50},
    {"SWTAXI", 369, 0x102C0, "Taxi Lights Switch", 38, 50},
    {"SWICE", 15, 0x10017, "Ice Light Switch", 38, 50},
    {"SWLDG", 14, 0x100D7, "Landing Lights Switch", 38, 50},
    {"SWGYRO", 778, 0x102F2, "Standby Vacuum Switch", 38, 50},
    {"SWFP1", 891, 0x10324, "Fuel Pump Switch", 18, 47},
    {"SWFP2", 892, 0x10325, "Fuel Pump Switch", 18, 47},
};

TEST_F(CockpitInHost, HostSwitchesSendTheirEventAndShowTheHostsState) {
  for (const HostSwitchCase& c : kHostSwitches) {
    SCOPED_TRACE(c.gauge);
    host.SetToken(c.token, 0.5);  // not 0.0: the install shows the second image
    simhost::Instance* sw = Gauge(c.gauge);
    ASSERT_NE(sw, nullptr);
    // SWPS sets no image at pre-install.
    if (std::string(c.gauge) != "SWPS") {
      EXPECT_EQ(Shown(sw), 2);
    }
    host.Frame();
    EXPECT_EQ(Shown(sw), 1);  // exactly 1.0 counts as on
    host.ClearKeyLog();
    for (uint32_t flags : {L, R}) {
      EXPECT_TRUE(host.Mouse(sw, c.x, c.y, flags));
    }
    std::vector<uint32_t> keys;
    for (const simhost::KeyEvent& k : host.KeyLog()) {
      keys.push_back(k.id);
      EXPECT_EQ(k.value, 0u);
    }
    EXPECT_EQ(keys, (std::vector<uint32_t>{c.event, c.event}));
    EXPECT_EQ(Shown(sw), 1);  // the image waits for the host
    host.SetToken(c.token, 1.0);
    host.Frame();
    EXPECT_EQ(Shown(sw), 2);
    host.SetToken(c.token, 0.0);
    host.Frame();
    EXPECT_EQ(Shown(sw), 1);
    EXPECT_EQ(host.Tooltip(sw, c.x, c.y), c.tooltip);
  }
}

struct CabinSwitchCase {
  const char* gauge;
  const char* position;
  const char* tooltip;
};
const CabinSwitchCase kCabinSwitches[] = {
    {"SWPROPH", "CVR22proph_pos", "Prop Heater Switch"},
    {"SWFLOOD", "flood_light", "Avionics Light Switch"},
    {"SWHEAT", "CVR22heat_pos", "Heat Switch"},
    {"SWAC", "CVR22ac_pos", "A/C Switch"},
    {"SWBLOW", "CVR22blower_pos", "A/C Blower Switch"},
    {"SWFVH", "CVR22fvh_pos", "Fuel Vent Heater Switch"},
    {"SWSWH", "CVR22swh_pos", "Stall Warn Heater Switch"},
    {"SWDICE", "CVR22dice_pos", "Surface Heat Switch"},
    {"SWWH", "CVR22wh_pos", "Windshield Heat Switch"},
    {"SWBLOWH", "CVR22heatblower_pos", "A/C Blower Switch"},
};

TEST_F(CockpitInHost, CabinSwitchesKeepTheirFlagAndPositionWithoutAnEchoFromKeyboard) {
  host.SetToken(622, 1.0);  // SWAC's supply check stays quiet: battery off is handled below
  host.SetToken(364, 1.0);
  for (const CabinSwitchCase& c : kCabinSwitches) {
    SCOPED_TRACE(c.gauge);
    simhost::Instance* sw = Gauge(c.gauge);
    ASSERT_NE(sw, nullptr);
    host.Frame();
    EXPECT_EQ(Shown(sw), 1);
    EXPECT_TRUE(host.Mouse(sw, 38, 50, L));
    EXPECT_EQ(host.Named(c.position), 1.0);
    // KEYBOARD sees the gauge's own write as no change: the flag stays on.
    host.Frames(2);
    EXPECT_EQ(Shown(sw), 2);
    EXPECT_TRUE(host.Mouse(sw, 38, 50, R));
    EXPECT_EQ(host.Named(c.position), 0.0);
    host.Frames(2);
    EXPECT_EQ(Shown(sw), 1);
    // The 3D cockpit turns it on: KEYBOARD toggles the flag, the switch follows.
    host.SetNamed(c.position, 1.0);
    host.Frames(2);
    EXPECT_EQ(Shown(sw), 2);
    EXPECT_EQ(host.Tooltip(sw, 38, 50), c.tooltip);
    // and one 2D click turns flag and variable off together.
    EXPECT_TRUE(host.Mouse(sw, 38, 50, L));
    host.Frames(2);
    EXPECT_EQ(Shown(sw), 1);
    EXPECT_EQ(host.Named(c.position), 0.0);
  }
  EXPECT_TRUE(host.KeyLog().empty());
}

TEST_F(CockpitInHost, AirConditioningFollowsTheSupplyOneEventPerChange) {
  simhost::Instance* ac = Gauge("SWAC");
  ASSERT_NE(ac, nullptr);
  struct Step {
    double battery, alternator, token622;
    int events;  // 0x10349 events sent by this update
  } steps[] = {
      {0.0, 0.0, 1.0, 1},                      // no supply, lights on: one event...
      {0.0, 0.0, 1.0, 0},                      // ...and none while the host has not carried it out
      {0.0, 0.0, 1.0, 0}, {0.0, 0.0, 0.0, 0},  // carried out: the check runs again next time
      {0.0, 0.0, 0.0, 0}, {1.0, 0.0, 0.0, 1},  // battery on
      {1.0, 0.0, 1.0, 0}, {0.0, 5.0, 1.0, 0},  // alternator output alone is a supply
      {0.0, 0.0, 1.0, 1},                      // supply gone again: once more
  };
  for (const Step& s : steps) {
    host.SetToken(364, s.battery);
    host.SetToken(762, s.alternator);
    host.SetToken(622, s.token622);
    host.ClearKeyLog();
    host.Frame();
    int events = 0;
    for (const simhost::KeyEvent& k : host.KeyLog()) events += k.id == 0x10349 ? 1 : 0;
    EXPECT_EQ(events, s.events) << s.battery << " " << s.alternator << " " << s.token622;
  }
}

TEST_F(CockpitInHost, PanelLightSwitchWorksOnGaugeLight) {
  host.SetToken(10, 1.0);
  simhost::Instance* sw = Gauge("SWPANEL");
  ASSERT_NE(sw, nullptr);
  EXPECT_EQ(host.Named("gauge_light"), 1.0);  // from the panel lights at install
  EXPECT_EQ(Shown(sw), 2);
  host.Frame();
  host.ClearKeyLog();
  EXPECT_TRUE(host.Mouse(sw, 38, 50, L));
  EXPECT_EQ(host.Named("gauge_light"), 0.0);
  EXPECT_TRUE(host.KeyLog().empty());  // the event is KEYBOARD's, at its next update
  host.Frame();
  ASSERT_EQ(host.KeyLog().size(), 1u);
  EXPECT_EQ(host.KeyLog()[0].id, 0x100D6u);
  EXPECT_EQ(Shown(sw), 1);
  EXPECT_EQ(host.Tooltip(sw, 38, 50), "Panel Lights Switch");
}

struct PushPullCase {
  const char* gauge;
  const char* position;
  const char* tooltip;
  int x, y;
  bool pulledFirst;  // AIR shows its first image while pulled
};
const PushPullCase kPushPulls[] = {
    {"AIR", "CVR22firewall_pos", "Oxygen", 38, 50, true},
    {"HEAT1", "CVR22forewardheat_pos", "Pilot Air", 38, 50, false},
    {"HEAT2", "CVR22aftheat_pos", "Cabin Air", 38, 50, false},
    {"DEFROST", "CVR22defrost_pos", "Defrost Control", 38, 50, false},
    {"TIEDN", "CVR22oxygen_pos", "Oxygen", 140, 90, false},
    {"PREFLT", "CVR22altair_pos", "Alt Air", 140, 90, false},
};

TEST_F(CockpitInHost, PushPullControlsToggleTheirPositionVariable) {
  for (const PushPullCase& c : kPushPulls) {
    SCOPED_TRACE(c.gauge);
    simhost::Instance* pp = Gauge(c.gauge);
    ASSERT_NE(pp, nullptr);
    host.Frame();
    EXPECT_EQ(Shown(pp), c.pulledFirst ? 2 : 1);
    EXPECT_TRUE(host.Mouse(pp, c.x, c.y, L));
    EXPECT_EQ(host.Named(c.position), 1.0);
    host.Frames(2);  // no echo from KEYBOARD
    EXPECT_EQ(Shown(pp), c.pulledFirst ? 1 : 2);
    EXPECT_TRUE(host.Mouse(pp, c.x, c.y, R));
    EXPECT_EQ(host.Named(c.position), 0.0);
    host.Frame();
    EXPECT_EQ(Shown(pp), c.pulledFirst ? 2 : 1);
    EXPECT_EQ(host.Tooltip(pp, c.x, c.y), c.tooltip);
  }
}

TEST_F(CockpitInHost, AnnunciatorTestIsMomentary) {
  simhost::Instance* t = Gauge("ANNTEST");
  ASSERT_NE(t, nullptr);
  const PMOUSERECT row = &host.Header(t)->mouse_rect[2];
  EXPECT_EQ(uint32_t(row->mouse_flags), 0xA00A0000u);
  struct Step {
    uint32_t flags;
    double position;
    int shown;
  } steps[] = {{MOUSE_LEFTSINGLE, 1, 2},
               {MOUSE_LEFTRELEASE, 0, 1},
               {MOUSE_RIGHTSINGLE, 1, 2},
               {MOUSE_RIGHTRELEASE, 0, 1},
               {MOUSE_LEFTSINGLE, 1, 2}};
  for (const Step& s : steps) {
    EXPECT_TRUE(host.Mouse(t, 26, 26, s.flags));
    EXPECT_EQ(host.Named("CVR22annuntest_pos"), s.position) << std::hex << s.flags;
    host.Frames(2);
    EXPECT_EQ(Shown(t), s.shown) << std::hex << s.flags;
  }
  EXPECT_EQ(host.Tooltip(t, 26, 26), "Annunciator Test Switch");
}

TEST_F(CockpitInHost, ParkingBrakeSendsItsToggleAndShowsTheHandle) {
  simhost::Instance* pb = Gauge("PB");
  ASSERT_NE(pb, nullptr);
  for (double brake : {0.0, 0.3, 1.0, 0.0}) {
    host.SetToken(323, brake);
    host.Frame();
    EXPECT_EQ(Shown(pb), brake != 0.0 ? 2 : 1) << brake;
  }
  host.ClearKeyLog();
  EXPECT_TRUE(host.Mouse(pb, 70, 50, L));
  ASSERT_EQ(host.KeyLog().size(), 1u);
  EXPECT_EQ(host.KeyLog()[0].id, 0x100D8u);
  EXPECT_EQ(host.Tooltip(pb, 70, 50), "Parking Brake");
}

TEST_F(CockpitInHost, AudioAdvisoryLampNeedsTheAvionicsMasterAndPower) {
  simhost::Instance* aas = Gauge("AAS");
  ASSERT_NE(aas, nullptr);
  struct Step {
    bool click;
    double master, power;
    bool lit;
  } steps[] = {
      {false, 1.0, 1.0, true},   // on at load
      {false, 1.0, 0.0, false},  // no electrical power: dark, advisories still on
      {false, 1.0, 1.0, true},  {true, 1.0, 1.0, false},  // switched off
      {true, 1.0, 1.0, true},   {false, 0.9, 1.0, false},
  };
  for (const Step& s : steps) {
    if (s.click) {
      EXPECT_TRUE(host.Mouse(aas, 29, 29, L));
    }
    host.SetToken(740, s.master);
    host.SetToken(769, s.power);
    host.Frame();
    EXPECT_EQ(!Hidden(aas, 1), s.lit) << s.master << " " << s.power;
  }
  EXPECT_EQ(host.Tooltip(aas, 29, 29), "Audio Advisory System");
}

}  // namespace

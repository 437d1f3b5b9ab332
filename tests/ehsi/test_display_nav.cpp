// The display record's navigation logic: sources and labels, bearing pointers, the CDI values,
// auto slew, the desired track and the write-back of bug and course to the host.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "display_scenes.h"
#include "display_states.h"
#include "sn3308_display.h"

using namespace ehsitest;

namespace {

// One key event the display sent to the host. The equality lets whole vectors be compared, so
// order and number of events are checked along with their contents.
struct KeyEvent {
  uint32_t id, value;
  bool operator==(const KeyEvent& o) const { return id == o.id && value == o.value; }
};
std::vector<KeyEvent> g_events;
void RecordEvent(uint32_t id, uint32_t value) { g_events.push_back({id, value}); }
// Id that DeviceActive reports as active. -1 matches no source used here, so devices read as
// inactive until a test sets it.
int32_t g_activeId = -1;
int32_t DeviceActive(int32_t id) { return id == g_activeId; }

class DisplayNav : public ::testing::Test {
 protected:
  // The scene runs first and may send events of its own, so the recording list is emptied last and
  // a test sees just what it causes.
  void SetUp() override {
    RunToScene(BasicScene());
    const Sn3308HostHooks hooks{&RecordEvent, &DeviceActive, &NoPrefsStore, &NoPrefsStore};
    Sn3308SetHostHooks(&hooks);
    g_events.clear();
    g_activeId = -1;
  }
  void TearDown() override { DisplayStateMachineStop(&g_sndlMachine); }
  // A reference to the live frame: what a test writes here is what the display's functions read on
  // the next direct call, with no display step between.
  DisplayDataFrame& f() { return g_sn3308.frame; }
};

TEST_F(DisplayNav, SourceLabels) {
  struct Row {
    int32_t source;
    uint32_t nav1Flags, nav2Flags;
    int32_t gpsNames;
    const char* label;
  };
  // Bit 2 (0x04) turns NAV into LOC, and 0x10 on top of it gives ILS. The LOC2 row has 0x04
  // without bit 31, so the label follows the kind bits even when no signal is flagged. A GPS
  // source shows a device name just when displayGpsNames is set.
  const Row rows[] = {
      {0, 0x80000102, 0, 0, "NAV1"}, {0, 0x80000104, 0, 0, "LOC1"}, {0, 0x80000114, 0, 0, "ILS1"},
      {1, 0, 0x80000114, 0, "ILS2"}, {1, 0, 0x04, 0, "LOC2"},       {1, 0, 0, 0, "NAV2"},
      {2, 0, 0, 0, "GPS1"},          {2, 0, 0, 1, "GNS5"},
  };
  // Seven bytes include the terminator. The label keeps the first four characters, "GNS5".
  std::memcpy(f().navSourceName, "GNS530", 7);
  for (const Row& r : rows) {
    g_sn3308.navSource = r.source;
    f().nav1Flags = r.nav1Flags;
    f().nav2Flags = r.nav2Flags;
    f().displayGpsNames = r.gpsNames;
    SourceLabelUpdate();
    EXPECT_STREQ(r.label, g_sn3308.sourceLabel) << r.label;
  }
}

TEST_F(DisplayNav, TheSimulatorsGpsSourceSurvivesEveryStartOfTheDisplay) {
  // Registered once per library load, the source is put back after each reset of the table.
  for (int start = 0; start < 3; ++start) {
    // Stop clears the machine's top state, so Init has to supply it again before Start can enter
    // it.
    DisplayStateMachineStop(&g_sndlMachine);
    DisplayStateMachineInit(&g_sndlMachine, &g_sndlStates[kSndlTop]);
    DisplayStateMachineStart(&g_sndlMachine);
    // Indices 0 and 1 are the two NAV receivers, so the registered source sits at 2 and makes
    // three selectable entries.
    ASSERT_NE(nullptr, SourceEntry(2)) << "start " << start;
    EXPECT_EQ(7, SourceEntry(2)->id);
    EXPECT_EQ(3, g_sn3308.sources.selectable);
  }
}

TEST_F(DisplayNav, WithoutAGpsSourceNoEmptySourceIsSelected) {
  // Forget has to come before Reset: Reset puts a remembered source back into the table, and the
  // count would be 3 again.
  NavSourceTableForget();
  NavSourceTableReset();
  EXPECT_EQ(2, g_sn3308.sources.selectable);
  EXPECT_EQ(0, SelectSource(2));
  // The host's GPS switch with slave mode asks for source 2: there is none, NAV1 stays.
  g_sn3308.start.slaveMode = 1;
  SceneFrame().gpsSwitch = 1;
  StepDisplay(20);
  EXPECT_EQ(0, g_sn3308.navSource);
  EXPECT_STREQ("NAV1", g_sn3308.sourceLabel);
}

TEST_F(DisplayNav, CdiFromReceiverFlags) {
  struct Row {
    const char* what;
    uint32_t flags;
    int32_t toFrom;
    float course;  // against the displayed heading of 30
    uint8_t lateral, vertical;
    float sense, cdiToFrom;
  };
  // Read the rows against each other. Lateral 3 becomes 7 when 0x100 is missing (0x80000004), and
  // 11, which is 3 + 8, when 0x08 marks a back course. Vertical stays 0 without 0x10, is 3 with
  // 0x10 and 0x200, and 7 with 0x10 alone. The sense flips by the angle between course and
  // heading: 60 against 30 is 30 degrees, sense 1; 200 against 30 is 170 degrees, sense -1.
  const Row rows[] = {
      {"VOR TO", 0x80000102, 1, 30, 3, 0, 1, 1},
      {"VOR FROM", 0x80000102, 2, 30, 3, 0, 1, -1},
      {"localizer", 0x80000104, 0, 30, 3, 0, 1, 0},
      {"ILS", 0x80000314, 0, 30, 3, 3, 1, 0},
      {"ILS, glideslope flagged", 0x80000114, 0, 30, 3, 7, 1, 0},
      {"localizer flagged", 0x80000004, 0, 30, 7, 0, 1, 0},
      {"back course ahead", 0x8000010C, 0, 60, 11, 0, 1, 0},
      {"back course behind", 0x8000010C, 0, 200, 11, 0, -1, 0},
  };
  for (const Row& r : rows) {
    g_sn3308.course = r.course;
    CdiFromReceiver(int32_t(r.flags), r.toFrom, 0.5f, 0.25f);
    EXPECT_EQ(r.lateral, g_sn3308.cdiLateralFlags) << r.what;
    EXPECT_EQ(r.vertical, g_sn3308.cdiVerticalFlags) << r.what;
    EXPECT_EQ(r.sense, g_sn3308.cdiSense) << r.what;
    EXPECT_EQ(r.cdiToFrom, g_sn3308.cdiToFrom) << r.what;
  }
  g_sn3308.cdiToFrom = 1;
  // The call passes a deviation of 0.5 and to/from 2, which would read as -1. With flags 0 the
  // deviation is zeroed, while to/from stays at the 1 set above.
  CdiFromReceiver(0, 2, 0.5f, 0.25f);
  EXPECT_EQ(5, g_sn3308.cdiLateralFlags) << "no signal";
  EXPECT_EQ(0.0f, g_sn3308.cdiLateral);
  EXPECT_EQ(1.0f, g_sn3308.cdiToFrom) << "keeps its to/from";
}

TEST_F(DisplayNav, CdiOfAGpsSourceAndOfTheHostsGps) {
  g_sn3308.navSource = 2;
  f().gpsRecord = nullptr;
  CdiSelect();
  EXPECT_EQ(5, g_sn3308.cdiLateralFlags) << "no record: no deviation";
  RunToScene(PageScenes()[6]);  // GPS source with a record
  // Course equal to the bearing puts the waypoint straight ahead; adding 180 below puts it behind
  // and turns TO into FROM.
  g_sn3308.course = GpsBearing();
  CdiSelect();
  EXPECT_EQ(3, g_sn3308.cdiLateralFlags);
  EXPECT_EQ(1.0f, g_sn3308.cdiToFrom) << "the waypoint ahead of the course: TO";
  g_sn3308.course = Wrap360(GpsBearing() + 180.0);
  CdiSelect();
  EXPECT_EQ(-1.0f, g_sn3308.cdiToFrom);
  // The record that gave 3 a moment ago is still in the frame, so the 7 shows that the host's
  // switch takes precedence over it.
  g_sn3308.frame.gpsSwitch = 1;
  g_sn3308.frame.fsGpsValid = 0;
  CdiSelect();
  EXPECT_EQ(7, g_sn3308.cdiLateralFlags) << "the host's GPS without a valid signal";
}

TEST_F(DisplayNav, BearingPointerCycleAndValidity) {
  SndlModeSet& set = ActiveModeSet();
  struct Row {
    int32_t idx1, idx2, before, after;
  };
  // brgPointers is a bit mask: 1 shows pointer 1, 2 shows pointer 2, 3 shows both. An index of -2
  // means the pointer has no source, and the cycle skips it: with idx1 at -2 the values run 0, 2,
  // 0. With both set up, 0 goes to 1, 1 to 2, and 3 back to 0.
  const Row rows[] = {{-2, 0, 0, 2}, {-2, 0, 2, 0}, {0, -2, 0, 1}, {0, -2, 1, 0},
                      {0, 1, 0, 1},  {0, 1, 1, 2},  {0, 1, 3, 0}};
  for (const Row& r : rows) {
    set.brgIdx1 = r.idx1;
    set.brgIdx2 = r.idx2;
    set.brgPointers = r.before;
    BearingPointerCycle();
    EXPECT_EQ(r.after, set.brgPointers) << r.idx1 << " " << r.idx2 << " " << r.before;
  }
  set.brgIdx1 = set.brgIdx2 = -2;
  // Emptying the message list first guarantees that index[0] is the message pushed by this call.
  g_sn3308.messages.count = 0;
  BearingPointerCycle();
  EXPECT_EQ(10, g_sn3308.messages.index[0]) << "SETUP USING <SHFT-BRG>";

  // Both pointers are made visible because BearingValid also fails for a hidden one, which would
  // mask the source checks that follow.
  set.brgPointers = 3;
  set.brgIdx1 = -1;  // AUTO: the navigation source
  g_sn3308.navSource = 2;
  f().gpsRecord = nullptr;
  EXPECT_FALSE(BearingValid(1)) << "AUTO on a GPS without a record";
  g_sn3308.navSource = 0;
  f().nav1Flags = 0x80000102;
  EXPECT_TRUE(BearingValid(1));
  set.brgIdx2 = kNavSourceAdf;
  f().adfValid = 0;
  EXPECT_FALSE(BearingValid(2));
  f().adfValid = 0x80000000u;
  EXPECT_TRUE(BearingValid(2));
  // The ADF is still valid here; dropping pointer 2's bit from the mask is enough to make the
  // result false.
  set.brgPointers = 1;
  EXPECT_FALSE(BearingValid(2)) << "hidden";
}

TEST_F(DisplayNav, HostWriteBackSendsTheChangedValues) {
  struct Row {
    const char* what;
    int32_t source, gpsSwitch, fsMaster;
    std::vector<KeyEvent> events;
  };
  // The bug's 60 goes out first, then the course 20. NAV1 sends the course as 65716 and NAV2 as
  // 65717; fsMaster adds the other receiver's event after it. With the host's GPS switch on, the
  // course goes out as 65716 although NAV2 is selected.
  const Row rows[] = {
      {"NAV1", 0, 0, 0, {{66042, 60}, {65716, 20}}},
      {"NAV1, FsMaster", 0, 0, 1, {{66042, 60}, {65716, 20}, {65717, 20}}},
      {"NAV2", 1, 0, 0, {{66042, 60}, {65717, 20}}},
      {"NAV2, FsMaster", 1, 0, 1, {{66042, 60}, {65717, 20}, {65716, 20}}},
      {"NAV2 with the host's GPS switch", 1, 1, 0, {{66042, 60}, {65716, 20}}},
  };
  for (const Row& r : rows) {
    g_events.clear();
    g_sn3308.navSource = r.source;
    g_sn3308.start.fsMaster = r.fsMaster;
    f().gpsSwitch = r.gpsSwitch;
    g_sn3308.headingBug = 60;
    g_sn3308.course = 20;
    // HostWriteBack compares the display's values with the host's. Setting the host side to 10
    // makes bug and course differ in each row, whichever receiver is selected.
    f().hostHeadingBug = 10;
    f().nav1Obs = 10;
    f().nav2Obs = 10;
    HostWriteBack();
    EXPECT_EQ(r.events, g_events) << r.what;
  }
  g_events.clear();
  // The source and switch of the last row are still in force, so both receivers get the matching
  // course and neither can cause an event.
  f().hostHeadingBug = 60;
  f().nav1Obs = f().nav2Obs = 20;
  HostWriteBack();
  EXPECT_TRUE(g_events.empty()) << "nothing differs";
  g_sn3308.stormMode = 1;
  HostWriteBack();
  EXPECT_EQ(1, g_sn3308.weatherPollOn);
}

TEST_F(DisplayNav, DesiredTrackAndAutoSlew) {
  f().heading = 30;
  g_sn3308.cardOffset = 0;
  g_sn3308.navSource = 0;
  f().nav1Flags = 0x80000102;
  // A radial points away from the station, so the course to it is the reciprocal: 200 - 180 = 20.
  f().nav1Radial = 200;
  EXPECT_FLOAT_EQ(20.0f, DtkCourse()) << "NAV1: the bearing to the station";
  f().nav1Flags = 0;
  EXPECT_FLOAT_EQ(30.0f, DtkCourse()) << "no signal: the heading";

  RunToScene(PageScenes()[6]);  // GPS source with a valid record
  // Installed again after the second RunToScene, so that AutoslewUpdate asks DeviceActive and
  // g_activeId below has its effect.
  const Sn3308HostHooks hooks{&RecordEvent, &DeviceActive, &NoPrefsStore, &NoPrefsStore};
  Sn3308SetHostHooks(&hooks);
  sndlPrefs.nav_autoslew = 0;
  EXPECT_FLOAT_EQ(GpsDesiredTrack(), DtkCourse());
  sndlPrefs.nav_autoslew = 1;
  // With neither bit set the flags give no verdict. The active device then decides, and without
  // one the earlier value stands.
  g_sn3308.frame.gpsFlags = 0x80000000u;  // valid word, neither bit 5 nor 6
  g_sn3308.autoslewActive = 0;
  AutoslewUpdate();
  EXPECT_EQ(0, g_sn3308.autoslewActive) << "keeps its value";
  g_activeId = 7;  // the simulator's GPS source is the active device
  AutoslewUpdate();
  EXPECT_EQ(1, g_sn3308.autoslewActive);
  // The device is still active, so the 0 comes from the missing record: without it auto slew ends
  // regardless of the device.
  g_sn3308.frame.gpsRecord = nullptr;
  AutoslewUpdate();
  EXPECT_EQ(0, g_sn3308.autoslewActive);
}

}  // namespace

// The GNS530 in the stand-in host with the stand-in GPS engine: engine load failures, connect
// order, the idle rule, the data feed, bezel and key commands, steering and approach arming,
// radio sync, navigation outputs, the exported flight plan and the release at disconnect.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "gns530_fixture.h"

namespace gnstest {
namespace {

const double kPi = 3.141592653589793;

// --- engine load ------------------------------------------------------------------------------

struct LoadCase {
  const char* name;
  Engine engine;
  uint32_t version;  // 0: the stand-in's own
  // The answer the engine gives to the gauge's ready question.
  int ready;
  const char* box;          // "" none
  const char* engineCalls;  // the engine's log over connect and a few frames, one letter a call
};
// Each row is one way the engine can fail the gauge, with the single message it must show. An old
// version is found out only after the start, so that row ends with the engine's release. An engine
// that is not ready gets no message, since it may become ready later.
const LoadCase kLoadCases[] = {
    {"missing", Engine::kMissing, 0, 1, "Quorvex Garmin GNS530: Garmin Gps is not found", ""},
    {"no_export", Engine::kNoExport, 0, 1, "Quorvex Garmin GNS530: Garmin Gps is not loaded", ""},
    // An export whose word points to no table is refused like a missing one, not called through.
    {"no_table", Engine::kNoTable, 0, 1, "Quorvex Garmin GNS530: Garmin Gps is not loaded", ""},
    {"old_version", Engine::kPresent, 0x0501FFFF, 1,
     "Quorvex Garmin GNS530: This gauge is not compatible with the Garmin GNS Simulation DLL "
     "version.\n\nMake sure to install the latest version to run this gauge.",
     "IQGX"},
    // Not ready: nothing but the ready question, each update and each draw.
    {"not_ready", Engine::kPresent, 0, 0, "", "IQQQQQQQ"},
};

class Gns530Load : public Gns530Host, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(Gns530Load, OneBoxNoFurtherEngineCallTheGaugeKeepsRunning) {
  const LoadCase& c = GetParam();
  if (c.engine == Engine::kPresent) {
    ASSERT_TRUE(gar.Load("gpsengine"));
    gar.Reset();
    gar.LoadPlan(kPlan);
    if (c.version) gar.SetVersion(c.version);
    gar.SetReady(c.ready);
  }
  Start(c.engine);
  Run(3);
  EXPECT_EQ(c.box[0] ? 1 : 0, probe->boxes) << probe->lastBox;
  // The last message is read only when there was one.
  EXPECT_STREQ(c.box, probe->boxes ? probe->lastBox : "");
  std::string ops;
  for (const GarCall& call : Calls()) ops += call.op;
  if (c.engine == Engine::kPresent || c.engine == Engine::kMissing) {
    // Cut to the expected length, because the number of calls over the frames is not what is
    // checked here.
    EXPECT_EQ(c.engineCalls, ops.substr(0, std::strlen(c.engineCalls)));
  } else {
    EXPECT_EQ("", ops);
  }
  // The bezel still answers: a click, a tooltip, and the service module has the unit.
  host.Mouse(gns, 30, 80, MOUSE_LEFTSINGLE);
  EXPECT_EQ(0, Unit().bezel.powerKnobOn) << "the power knob turns without an engine";
  EXPECT_EQ("On/Off", host.Tooltip(gns, 30, 80));
  // The unit registers its one event range with the service module even when the engine is
  // unusable.
  EXPECT_EQ(1, srv.EventRangeCount());
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Failures, Gns530Load, ::testing::ValuesIn(kLoadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- connect ------------------------------------------------------------------------------------

TEST_F(Gns530Host, ConnectRegistersTheUnitAndStartsTheEngineInOrder) {
  Start();
  EXPECT_EQ(0, probe->boxes) << probe->lastBox;
  // The host's own GPS was active: the unit takes its place and answers 0x103E8-0x103EA.
  EXPECT_EQ("531", ActiveCode());
  // Reading 0x103E8 through the service module returns 1 when a unit answers, and the value comes
  // back in the same structure.
  MODULE_VAR v{};
  v.id = 0x103E8;
  EXPECT_EQ(1, srv.ReadEvent(&v));
  EXPECT_DOUBLE_EQ(1.0, v.var_value.n) << "AutoGpsSwitch is on by default";
  int32_t sent = 0;
  int wasNull = 0;
  // The return value is the number of writes logged for this id, and `sent` receives the value.
  EXPECT_EQ(1, srv.ValueLog(0x10014, &sent, 4, &wasNull));
  EXPECT_EQ(1, sent);

  const std::vector<GarCall> calls = Calls();
  // The loop below indexes six calls, so a shorter log has to end the test here.
  ASSERT_GE(calls.size(), 6u);
  const struct {
    char op;
    uint32_t id;
  } order[] = {{'I', 0},
               {'Q', 0},
               {'G', kEngVersion},
               {'S', kEngScreenHook},
               {'S', kEngGroundSpeed},
               {'S', kEngFuelSecond}};
  // Only the first six calls have a fixed order. The version is read before anything is sent, so
  // an engine that is too old receives no values.
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(order[i].op, calls[i].op) << i;
    EXPECT_EQ(order[i].id, calls[i].id) << i;
  }
  EXPECT_FALSE(calls[3].isNull) << "the screen hook";
  EXPECT_DOUBLE_EQ(0.0, calls[4].d);

  const GpsEngineInitBlock& b = *gar.InitBlock();
  // The three parts share no bits and make 0x2C117000. Bit 0x8000 is absent because no odometer
  // reading was stored; the odometer test below expects it.
  EXPECT_EQ(0x24017000u | 0x100000u | 0x8000000u, b.optionFlags);
  // The host gives the year and the day of the year. Day 60 of 2004 is 31 + 29, so it is 29
  // February.
  EXPECT_EQ(2004, b.date.year);
  EXPECT_EQ(2, b.date.month);
  EXPECT_EQ(29, b.date.day);
  // Frequencies are whole kHz: 118.025 MHz is 118025.
  EXPECT_EQ(118025, b.radios.comActive);
  EXPECT_EQ(123450, b.radios.comStandby);
  EXPECT_EQ(110900, b.radios.navActive);
  EXPECT_EQ(1, b.radios.valid);
  // The host's 40 gallons are handed over as litres, 151.412.
  EXPECT_NEAR(40.0 * 3.7853, b.fuelFirst, 1e-9);
  EXPECT_EQ(-1, b.words50[5]);
  // One of the two pointers must be set. The ident is looked at only when there is no main window.
  EXPECT_NE(nullptr, b.mainWindow == nullptr ? b.ident : b.mainWindow);
}

TEST_F(Gns530Host, WithAnotherDeviceActiveTheUnitIsOnlyRegistered) {
  // Done before Start, because the unit takes the active place at connect only from the host's own
  // GPS.
  ASSERT_NE(0, srv.SetActiveSource("ZQ9"));  // another unit, registered and active
  Start();
  EXPECT_EQ("ZQ9", ActiveCode());
  MODULE_VAR v{};
  v.id = 0x103E9;
  EXPECT_EQ(0, srv.ReadEvent(&v)) << "not answered while another device is active";
  PowerOn();
  auto* out = static_cast<NavOutputRecord*>(srv.table->srvNavOutputRecord());
  // The record exists although the unit is not active, but its ident stays null even with power
  // on.
  EXPECT_EQ(nullptr, out->ident) << "outputs are not published";
}

// --- the idle rule, on the driven clock ---------------------------------------------------------

TEST_F(Gns530Host, IdleAfterThreeMinutesStandingStillUntilTheFirstMovement) {
  Start();
  srv.SetQueryWord(1500, 0, 1);
  // Token 832 is the ground speed in metres per second.
  host.SetToken(832, 0.0);
  Run(1);
  gar.ClearLog();
  // The wait must be exceeded, not just reached: at exactly 180 s nothing is sent, and the update
  // at 181 s sends the first idle message.
  Run(180, 1000);  // 180 s after the first standing update: the wait has just run out
  EXPECT_EQ(0, Count('S', kEngIdle));
  Run(1, 1000);
  EXPECT_EQ(1, Count('S', kEngIdle));
  Run(3, 1000);
  // One message from the step before plus three from these updates.
  EXPECT_EQ(4, Count('S', kEngIdle)) << "every update while idle";
  EXPECT_EQ(0, Count('S', kEngActivity));
  host.SetToken(832, 0.6);
  gar.ClearLog();
  Run(1);
  EXPECT_EQ(1, Count('S', kEngActivity));
  EXPECT_EQ(0, Count('S', kEngIdle));
  host.SetToken(832, 0.0);
  // Ten seconds would be enough only if the old wait still counted, so this shows that movement
  // set it back to the start.
  Run(10, 1000);
  EXPECT_EQ(0, Count('S', kEngIdle)) << "the wait starts again";
}

// --- the data feed ------------------------------------------------------------------------------

TEST_F(Gns530Host, DataFeedDatesTracksAndRadios) {
  Start();
  PowerOn();
  // Date block every 15 s, across leap years.
  const struct {
    int year, day, month, dayOfMonth;
  } dates[] = {{2004, 60, 2, 29}, {2005, 60, 3, 1}, {2100, 60, 3, 1}, {2000, 366, 12, 31}};
  // Day 60 is 29 February only in a leap year. 2100 is not one, being a century that 400 does not
  // divide, so its day 60 is 1 March. 2000 is one, so it has a day 366, which is 31 December.
  for (const auto& d : dates) {
    host.SetToken(9, d.year);
    host.SetToken(8, d.day);
    // A single frame of 15 s is enough to make the next date block due.
    Run(1, 15000);
    GarCall c;
    ASSERT_TRUE(Last('S', kEngUtcDate, &c));
    UtcDateBlock got;
    // The log keeps raw bytes, so the block is copied into a real structure instead of being read
    // through a cast.
    std::memcpy(&got, c.data, sizeof got);
    EXPECT_EQ(d.year, got.year);
    EXPECT_EQ(d.month, got.month) << d.year << "/" << d.day;
    EXPECT_EQ(d.dayOfMonth, got.day) << d.year << "/" << d.day;
    EXPECT_EQ(0x7FFFFFFF, got.end);
  }
  // Tracks: standing, the true heading; moving, the host's track turned true.
  host.SetToken(832, 2.0);
  Run(1);
  GarCall c;
  ASSERT_TRUE(Last('S', kEngPosition, &c));
  EnginePositionBlock p;
  std::memcpy(&p, c.data, sizeof p);
  EXPECT_NEAR(200.0 * kPi / 180, p.trueTrack, 1e-9);
  EXPECT_NEAR(kLatitude * kPi / 180, p.latitude, 1e-7);
  EXPECT_NEAR(kLongitude * kPi / 180, p.longitude, 1e-7);
  EXPECT_DOUBLE_EQ(300.0, p.altitude);
  host.SetToken(832, 60.0);
  // Token 834 is the magnetic track in radians. With the 20 degrees (0.34907) added, the true
  // track is 0.44907.
  host.SetToken(834, 0.1);
  Run(1);
  ASSERT_TRUE(Last('S', kEngPosition, &c));
  std::memcpy(&p, c.data, sizeof p);
  EXPECT_NEAR(0.1 + 20.0 * kPi / 180, p.trueTrack, 1e-9);
  EXPECT_DOUBLE_EQ(60.0, p.groundSpeed);
  // Radio frequencies: the host's BCD in kHz, 25 kHz channels included.
  host.SetIntToken(617, 0x1807);
  host.SetIntToken(872, 0x1090);
  // Six frames of 50 ms pass the 250 ms radio period.
  Run(6);
  ASSERT_TRUE(Last('S', kEngHostRadios, &c));
  RadioBlock r;
  std::memcpy(&r, c.data, sizeof r);
  EXPECT_EQ(118075, r.comStandby);
  EXPECT_EQ(110900, r.navStandby);
  EXPECT_EQ(1, r.valid);
}

// --- bezel and key commands ---------------------------------------------------------------------

TEST_F(Gns530Host, BezelAreasSendTheirButtonCodes) {
  Start();
  PowerOn();
  // One input for each row, with the code it must send. The same spot gives different codes for
  // different buttons, and the flip-flop and one right-hand button also send a code on release.
  const struct {
    int x, y;
    uint32_t flag;
    int code;
  } clicks[] = {
      {55, 40, MOUSE_LEFTSINGLE, 1},     {55, 40, MOUSE_LEFTRELEASE, 28},
      {55, 120, MOUSE_LEFTSINGLE, 2},    {110, 300, MOUSE_LEFTSINGLE, 5},
      {160, 300, MOUSE_LEFTSINGLE, 6},   {210, 300, MOUSE_LEFTSINGLE, 7},
      {270, 300, MOUSE_LEFTSINGLE, 8},   {320, 300, MOUSE_LEFTSINGLE, 9},
      {370, 300, MOUSE_LEFTSINGLE, 10},  {450, 130, MOUSE_LEFTSINGLE, 13},
      {450, 160, MOUSE_LEFTSINGLE, 14},  {450, 190, MOUSE_LEFTSINGLE, 15},
      {450, 190, MOUSE_LEFTRELEASE, 27}, {450, 225, MOUSE_LEFTSINGLE, 16},
      {450, 50, MOUSE_LEFTSINGLE, 11},   {450, 50, MOUSE_WHEEL_DOWN, 12},
      {450, 90, MOUSE_WHEEL_UP, 11},     {450, 90, MOUSE_DOWN_REPEAT, 12},
      {30, 160, MOUSE_MIDDLESINGLE, 31}, {30, 160, MOUSE_WHEEL_UP, 30},
      {30, 160, MOUSE_LEFTSINGLE, 29},   {10, 260, MOUSE_LEFTSINGLE, 17},
      {10, 260, MOUSE_WHEEL_UP, 18},     {10, 260, MOUSE_MIDDLESINGLE, 21},
      {10, 310, MOUSE_RIGHTSINGLE, 20},  {100, 330, MOUSE_RIGHTSINGLE, 21},
      {430, 260, MOUSE_LEFTSINGLE, 22},  {430, 260, MOUSE_RIGHTSINGLE, 23},
      {430, 310, MOUSE_WHEEL_DOWN, 24},  {430, 310, MOUSE_MIDDLESINGLE, 26},
      {380, 330, MOUSE_LEFTSINGLE, 26},
  };
  for (const auto& k : clicks) {
    gar.ClearLog();
    EXPECT_TRUE(host.Mouse(gns, k.x, k.y, k.flag)) << k.x << "," << k.y;
    const std::vector<int> codes = Buttons();
    // Exactly one code is required before the first one is read, so neither a lost input nor a
    // doubled one gets through.
    ASSERT_EQ(1u, codes.size()) << k.x << "," << k.y << " flag " << std::hex << k.flag;
    EXPECT_EQ(k.code, codes[0]) << k.x << "," << k.y << " flag " << std::hex << k.flag;
    EXPECT_EQ(1, Count('S', kEngActivity)) << "every input is activity";
  }
  // Ten left clicks on the right inner knob from 56 leave 36 (324 degrees on its needle).
  const double start = Unit().bezel.rightKnob;
  for (int i = 0; i < 10; ++i) host.Mouse(gns, 430, 310, MOUSE_LEFTSINGLE);
  EXPECT_DOUBLE_EQ(start - 20.0, Unit().bezel.rightKnob);
  // Power while the avionics are off: the knob turns, the engine hears nothing.
  block.avionicsPower = 0;
  // The unit notices the lost power in its update, so a frame must pass before the click.
  Run(1);
  gar.ClearLog();
  host.Mouse(gns, 30, 80, MOUSE_LEFTSINGLE);
  EXPECT_TRUE(Buttons().empty());
  EXPECT_EQ(0, Unit().bezel.powerKnobOn);
}

TEST_F(Gns530Host, KeyCommandsFromTheCommonSettingsFolder) {
  // The file has to exist before Start, because the key texts are read and bound while the unit
  // connects.
  sim.Write("Quorvex\\Common\\Settings\\QVXGNS530.INI",
            "[Keyboard]\r\n530_COMFLIP=Ctrl+1\r\n530_RKNOBI_L=Ctrl+2\r\n530_DTO=Ctrl+3\r\n"
            "530_SET_AS_NAV_DEVICE=Ctrl+4\r\n530_CYCLE=Ctrl+5\r\n");
  Start();
  EXPECT_EQ(35, srv.BindingCount()) << "every command is bound, also without a key text";
  PowerOn();
  gar.ClearLog();
  EXPECT_EQ(1, srv.PressKey("Ctrl+1"));
  // These are the codes a mouse press and release on the flip-flop send, so the engine sees a full
  // press and not a held button.
  EXPECT_EQ((std::vector<int>{1, 28}), Buttons()) << "flip and release in one poll";
  gar.ClearLog();
  srv.PressKey("Ctrl+2");
  EXPECT_EQ((std::vector<int>{24}), Buttons());
  // 530_SET_AS_NAV_DEVICE makes the unit active again after the switch moved away.
  srv.table->srvCycleDevice();
  // Without this check the key below could do nothing and the test would still pass, as 531 would
  // never have lost its place.
  ASSERT_NE("531", ActiveCode());
  srv.PressKey("Ctrl+4");
  EXPECT_EQ("531", ActiveCode());
}

TEST_F(Gns530Host, SimpleMouseTakesTheKnobsSideNotTheButton) {
  sim.Write("Quorvex\\Common\\Settings\\QVXGNS530.INI", "[settings]\r\nSimpleMouse=yes\r\n");
  Start();
  PowerOn();
  ASSERT_EQ(1, Unit().s.settings.SimpleMouse);
  // The knob is split by the x position alone, whatever the button. At x 12 even a right click
  // turns left (19), and at x 43 even wheel down turns right (20). Without SimpleMouse the middle
  // button would push the knob and send 21.
  const struct {
    int x;
    uint32_t flag;
    int code;
  } clicks[] = {{2 + 50, MOUSE_MIDDLESINGLE, 20},  // right half: turned right, no push
                {2 + 10, MOUSE_MIDDLESINGLE, 19},
                {2 + 10, MOUSE_RIGHTSINGLE, 19},
                {2 + 41, MOUSE_WHEEL_DOWN, 20}};
  for (const auto& c : clicks) {
    gar.ClearLog();
    host.Mouse(gns, c.x, 310, c.flag);
    EXPECT_EQ((std::vector<int>{c.code}), Buttons()) << c.x << " " << std::hex << c.flag;
  }
  // Other areas keep their buttons.
  gar.ClearLog();
  // The push area next to the knob is outside the split, so its right click still sends 21.
  host.Mouse(gns, 100, 330, MOUSE_RIGHTSINGLE);
  EXPECT_EQ((std::vector<int>{21}), Buttons());
}

TEST_F(Gns530Host, TooltipsNameTheUnitsState) {
  Start();
  PowerOn();
  EXPECT_EQ("Active Nav Device: 531", host.Tooltip(gns, 300, 335));
  EXPECT_EQ("Left Click to toggle popup", host.Tooltip(gns, 200, 200));
  EXPECT_EQ("COM Flip/Flop. Right Click to swap Radios Set", host.Tooltip(gns, 55, 40));
  EXPECT_EQ("GPSS:GAR - Right click to cycle", host.Tooltip(gns, 450, 130));
  // A right click here steps the steering mode, where a left click would send button code 13 to
  // the engine.
  host.Mouse(gns, 450, 130, MOUSE_RIGHTSINGLE);
  EXPECT_EQ("GPSS:NAV  - Right click to cycle", host.Tooltip(gns, 450, 130));
  EXPECT_EQ("Screen Contrast: 0.5", host.Tooltip(gns, 30, 160));
  EXPECT_EQ("Current Database: QVXNAV2004. Right Click To Change", host.Tooltip(gns, 130, 335));
  EXPECT_EQ("OBS mode", host.Tooltip(gns, 160, 300));
}

TEST_F(Gns530Host, WithoutTheServiceModuleTheDeviceIsUnknown) {
  Start(Engine::kPresent, false);
  EXPECT_EQ("Active Nav Device: Unkown device", host.Tooltip(gns, 300, 335));
  PowerOn();
  // Counts cannot be negative, so a sum of zero means that neither message was sent.
  EXPECT_EQ(0, Count('S', kEngIdle) + Count('S', kEngActivity)) << "no idle rule";
}

// --- steering, approach, radios, outputs --------------------------------------------------------

TEST_F(Gns530Host, GpsSteeringFollowsTheModeAndArmsTheApproach) {
  Start();
  PowerOn();
  host.SetToken(848, 1.0);  // GPS drives NAV1
  host.SetToken(105, 1.0);  // NAV hold
  host.SetToken(106, 1.0);  // heading hold
  host.SetToken(832, 60.0);
  host.SetToken(834, 3.0);
  gar.OverrideValue<double>(kEngSteeringTrack, 1.0);
  gar.OverrideValue<double>(kEngDesiredTrack, 0.0);
  gar.OverrideValue<double>(kEngCrossTrack, 5000.0);
  gar.OverrideValue<int32_t>(kEngNavValid, 1);
  Run(6);
  double heading = 0;
  int wasNull = 0;
  ASSERT_GE(srv.ValueLog(0x1001E, &heading, 8, &wasNull), 1);
  // The unit adds the drift to the wanted track and then takes out the variation. Heading less
  // track is 3.14159 - 3.0 = 0.14159, so a track of 1.0 gives 1.14159, and subtracting -0.34907
  // gives 1.49066.
  const double magHdg = 180.0 * kPi / 180, magTrk = 3.0, var = -20.0 * kPi / 180;
  // Brings an angle into 0 to 2 pi. The first fmod can leave a negative value, so a full turn is
  // added before the second.
  auto norm = [](double a) { return std::fmod(std::fmod(a, 2 * kPi) + 2 * kPi, 2 * kPi); };
  EXPECT_NEAR(norm(norm(1.0 + magHdg - magTrk) - var), heading, 1e-9) << "Garmin: track 0x35";
  // NAV: desired track corrected by the clamped cross-track.
  Unit().bezel.gpssMode = 1;
  Run(6);
  srv.ValueLog(0x1001E, &heading, 8, &wasNull);
  EXPECT_NEAR(norm(norm(0.86394 + magHdg - magTrk) - var), heading, 1e-5);
  // HDG: the heading bug follows.
  Unit().bezel.gpssMode = 2;
  host.ClearKeyLog();
  Run(6);
  // The loop checks only events it finds, so this flag catches the case where none was sent.
  bool bug = false;
  for (const auto& k : host.KeyLog())
    if (k.id == 0x101FA) {
      bug = true;
      EXPECT_EQ(static_cast<uint32_t>(norm(norm(0.86394 + magHdg - magTrk) - var) * 180 / kPi),
                k.value);
    }
  EXPECT_TRUE(bug);

  // Approach: active approach with GPS driving NAV and AutoAPR arms the sequence for 2 s later.
  Unit().s.settings.AutoAPR = 1;
  gar.OverrideValue<int32_t>(kEngAnnunciator2E, 1);
  host.SetToken(49, 1.0);
  host.SetIntToken(46, 0x80);
  host.ClearKeyLog();
  Run(6);
  EXPECT_EQ(1, Unit().approachArmed);
  host.SetToken(848, 0.0);  // the toggle the unit sent; the host answers it
  host.ClearKeyLog();
  // One frame of 2100 ms steps past the 2 s delay, so the whole sequence has to appear in this
  // single update.
  Run(1, 2100);
  const uint32_t expected[] = {0x10119, 0x1011A, 0x10115, 0x10114, 0x1011B, 0x1010E};
  std::vector<uint32_t> sequence;
  // Keeps the autopilot events in the order they were sent and drops whatever else went to the
  // host in that frame.
  for (const auto& k : host.KeyLog())
    if (k.value == 1 && k.id >= 0x1010E && k.id <= 0x1011B) sequence.push_back(k.id);
  EXPECT_EQ(std::vector<uint32_t>(std::begin(expected), std::end(expected)), sequence);
}

TEST_F(Gns530Host, RadioSyncBothWaysInOnePeriod) {
  Start();
  PowerOn();
  // The engine's flip-flop and the host's standby change land in the same 250 ms: the host wins.
  gar.ClearLog();
  // The engine now holds 123.450 active and 118.025 standby. Because the host also changed in this
  // period, its pair, 118.025 and 130.00, overwrites the engine's, and the flip-flop is lost.
  host.Mouse(gns, 55, 40, MOUSE_LEFTSINGLE);  // engine swaps COM active and standby
  host.SetIntToken(617, 0x3000);              // host: COM standby 130.00
  Run(6);
  GarCall c;
  ASSERT_TRUE(Last('S', kEngHostRadios, &c));
  RadioBlock r;
  std::memcpy(&r, c.data, sizeof r);
  EXPECT_EQ(130000, r.comStandby);
  EXPECT_EQ(118025, r.comActive);
  // Then the engine's change goes to the host, with set 1's events in BCD.
  host.ClearKeyLog();
  host.Mouse(gns, 55, 40, MOUSE_LEFTSINGLE);  // engine: active 130.000, standby 118.025
  Run(6);
  const struct {
    // The values use the host's BCD form without the leading 1 and the last digit: 130.000 is
    // 0x3000, 118.025 is 0x1802 and 108.000 is 0x0800. The NAV pair is sent as well, although only
    // COM changed.
    uint32_t id, value;
  } events[] = {{0x100AB, 0x3000}, {0x10343, 0x1802}, {0x100AC, 0x1090}, {0x1038F, 0x0800}};
  std::vector<simhost::KeyEvent> got;
  for (const auto& k : host.KeyLog())
    if (k.id == 0x100AB || k.id == 0x10343 || k.id == 0x100AC || k.id == 0x1038F) got.push_back(k);
  // The loop below reads four entries, so a missing or extra event has to end the test here.
  ASSERT_EQ(4u, got.size());
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(events[i].id, got[i].id);
    EXPECT_EQ(events[i].value, got[i].value);
  }
}

TEST_F(Gns530Host, PublishesNavOutputsAndClearsThemAtDisconnect) {
  Start();
  host.SetToken(848, 1.0);
  // 51.4444 m/s divided by 0.514444 gives the 100 knots checked below.
  host.SetToken(832, 51.4444);  // 100 knots
  PowerOn();
  auto* out = static_cast<NavOutputRecord*>(srv.table->srvNavOutputRecord());
  ASSERT_NE(nullptr, out);
  EXPECT_EQ(1, out->unitOn);
  EXPECT_EQ(1, out->token848);
  ASSERT_NE(nullptr, out->ident);
  EXPECT_STREQ("ALDER", out->ident);
  // Compares the pointers themselves: both fields refer to the same string.
  EXPECT_EQ(out->ident, out->ident2);
  EXPECT_GT(out->distanceNm, 5.0);
  EXPECT_LT(out->distanceNm, 20.0);
  // The nautical miles must be the metres converted, not a second measurement. 0.0005399568 is 1 /
  // 1852.
  EXPECT_NEAR(out->distanceM * 0.0005399568, out->distanceNm, 1e-9);
  EXPECT_NEAR(100.0, out->groundSpeedKt, 0.01);
  EXPECT_GE(out->trueDesiredTrackDeg, 180.0);
  EXPECT_LE(out->trueDesiredTrackDeg, 270.0) << "south-west to ALDER";
  EXPECT_NEAR(out->magBearing * 57.29577951308232, out->magBearingDeg, 1e-9);
  // The shared flight plan holds the route.
  uint8_t* shared = nullptr;
  // Query 801 hands out the address of the buffer the unit fills, so the plan is read in place.
  srv.table->srvQuery(801, &shared);
  ASSERT_NE(nullptr, shared);
  const auto* plan = reinterpret_cast<const EngineFlightPlan*>(shared);
  EXPECT_EQ(3, plan->count);
  EXPECT_STREQ("KSEA", plan->waypoints[0].ident);
  // Disconnect: the record no longer points into the library; the engine is released.
  gar.ClearLog();
  // The record belongs to the service module and can still be read after the unit has gone. Its
  // ident pointers lead into the gauge library, so they must be null before that library is
  // unloaded.
  host.Kill(gns);
  host.Disconnect(gns);
  EXPECT_EQ(nullptr, out->ident);
  EXPECT_EQ(nullptr, out->ident2);
  EXPECT_EQ(nullptr, Unit().sharedBlock) << "the aircraft library's block is not kept";
  EXPECT_DOUBLE_EQ(0.0, *probe->avionicsPower) << "the nav-source switch sees no power";
  EXPECT_EQ(1, Count('X'));
  GarCall c;
  // The last thing sent for the screen hook is a null pointer, so the engine has no address left
  // to call in a library about to go.
  ASSERT_TRUE(Last('S', kEngScreenHook, &c));
  EXPECT_TRUE(c.isNull);
}

TEST_F(Gns530Host, EngineCountsAreClampedWhereTheyDriveCopies) {
  Start();
  host.SetToken(848, 1.0);
  PowerOn();
  // An engine claiming 1000 waypoints: the shared copy and the export stop at the route's 32.
  static EngineFlightPlan bad;
  // The 'Y' filling leaves the idents without an end, so a copy that relied on a terminator would
  // run on. The coordinates are then set to 1.0 to keep the calculations on real numbers.
  std::memset(&bad, 'Y', sizeof bad);
  bad.invalid = 0;
  bad.count = 1000;
  for (auto& w : bad.waypoints) w.latitude = w.longitude = 1.0;
  // The engine's value is a pointer to the plan, not the plan itself, so the override supplies the
  // address.
  const EngineFlightPlan* p = &bad;
  gar.Override(kEngFlightPlan, &p, sizeof p);
  gar.OverrideValue<int32_t>(kEngRouteCounter, 777);
  uint8_t* shared = nullptr;
  srv.table->srvQuery(801, &shared);
  // Cleared after PowerOn, whose updates have already filled the buffer, so that what is found
  // later comes from the oversized plan.
  std::memset(shared, 0, kSrvFlightPlanBufferSize);
  Run(6);
  const auto* copy = reinterpret_cast<const EngineFlightPlan*>(shared);
  EXPECT_EQ(32, copy->count);
  // Checks the rest of the shared buffer byte by byte. With a count of 1000 taken at its word, the
  // copy would have written here.
  for (size_t i = sizeof(EngineFlightPlan); i < kSrvFlightPlanBufferSize; ++i)
    ASSERT_EQ(0, shared[i]) << "nothing past the route at " << i;
}

// --- the exported flight plan -----------------------------------------------------------------

std::string ReadFile(const std::string& path) {
  // Binary mode keeps the CR LF pairs, which the expected text spells out.
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST_F(Gns530Host, ExportWritesThePlanFileByteForByte) {
  ASSERT_TRUE(GetFsDocumentsFolder());
  const std::string folder = FsDocumentsFolder();
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string path = folder + "\\!!530QV!!.pln";
  // A file from an earlier run would otherwise hide an export that wrote nothing.
  DeleteFileA(path.c_str());
  Start();
  // The three names cover different cases: _0001 is exported as a user point, ALDER fills the
  // five-character field, and OLM has a latitude just short of a whole degree.
  gar.LoadPlan("_0001 47.4490 -122.3093\nALDER 47.2400 -122.5300\nOLM 46.9999999 -122.9022\n");
  PowerOn();
  host.Mouse(gns, 270, 300, MOUSE_RIGHTSINGLE);
  // Minutes are the fraction times 60: 47.4490 gives 26.94. For 46.9999999 they would round to
  // 60.00, so the degree is carried and the line reads 47* 0.00'.
  const std::string expected =
      "[flightplan]\r\n"
      "description=Quorvex Garmin Gps Exported Route\r\n"
      "type=VFR\r\n"
      "routetype=0\r\n"
      "cruising_altitude=0\r\n"
      "departure_id=USER , N47* 26.94', W122* 18.56', +000000.00\r\n"
      "destination_id=OLM, N47* 0.00', W122* 54.13', +000000.00\r\n"
      "waypoint.0=USER , A, N47* 26.94', W122* 18.56', +000000.00,\r\n"
      "waypoint.1=ALDER, A, N47* 14.40', W122* 31.80', +000000.00,\r\n"
      "waypoint.2=OLM, A, N47* 0.00', W122* 54.13', +000000.00,\r\n";
  EXPECT_EQ(expected, ReadFile(path));
  // An empty route leaves the old file as it was.
  gar.LoadPlan("");
  // Gives the unit a frame with the empty route before the export is asked for again.
  Run(1);
  host.Mouse(gns, 270, 300, MOUSE_RIGHTSINGLE);
  EXPECT_EQ(expected, ReadFile(path));
  DeleteFileA(path.c_str());
}

// --- the odometer -------------------------------------------------------------------------------

std::string IniValue(const std::string& path, const char* key) {
  // A missing file or key leaves the text empty, which atof later turns into 0, far from the
  // expected reading.
  char value[64] = "";
  GetPrivateProfileStringA("settings", key, "", value, sizeof value, path.c_str());
  return value;
}

TEST_F(Gns530Host, TheOdometerStartsTheEngineAndComesBackToTheAircraftsFile) {
  const std::string file =
      sim.Write("Aircraft\\C64\\QVXGNS530.INI", "[settings]\r\nOdometer=100\r\n");
  // Loaded here and not left to Start, because the aircraft path has to be set before the unit
  // looks for its file.
  ASSERT_TRUE(srv.Load());
  srv.SetAircraftPath("Aircraft\\C64\\");
  // The odometer goes back only where the host names a current aircraft.
  avtest::LoadedModule acontain("ACONTAIN.DLL");
  auto setAircraft = acontain.Proc<void (*)(const char*)>("AcontainTestSetAircraftPath");
  ASSERT_NE(nullptr, setAircraft);
  setAircraft("Aircraft\\C64");
  Start();
  const GpsEngineInitBlock& b = *gar.InitBlock();
  EXPECT_TRUE(b.optionFlags & 0x8000u);
  // The file counts nautical miles and the engine metres: 100 * 1852 is 185200.
  EXPECT_DOUBLE_EQ(185200.0, b.odometerMetres);
  PowerOn();
  // The factor is degrees for one unit of the block's latitude, so a sixtieth of a degree comes to
  // about 1852.2 units, one nautical mile.
  BlockLatitude() -= (1.0 / 60.0) / 8.998425275576774e-06;  // a nautical mile south
  Run(1);
  host.Kill(gns);
  // The reading is written back when the unit disconnects, so the file is checked only after this.
  host.Disconnect(gns);
  EXPECT_NEAR(101.0, std::atof(IniValue(file, "Odometer").c_str()), 0.01);
}

// --- power edges --------------------------------------------------------------------------------

TEST_F(Gns530Host, PowerEdgesSendPowerLostAndThePowerPressOnce) {
  Start();
  PowerOn();
  EXPECT_DOUBLE_EQ(1.0, *probe->avionicsPower) << "the library's other gauges see the power";
  gar.ClearLog();
  block.avionicsPower = 0;
  // Three frames without power send the message once, because the unit acts on the change and not
  // on the state.
  Run(3);
  EXPECT_EQ(1, Count('S', kEngPowerLost));
  EXPECT_EQ(0, UnitOn());
  block.avionicsPower = 1;
  Run(3);
  // Button 3 is the power press. It goes out once on the return of power, without a click from the
  // user.
  EXPECT_EQ((std::vector<int>{3}), Buttons());
  EXPECT_EQ(1, UnitOn());
}

// --- lighting, the virtual-cockpit variant, several instances, the popup's size ---------------

bool Hidden(simhost::Host& host, simhost::Instance* inst, int n) {
  // Counts along the list from the base element, and an element that does not exist is reported as
  // not hidden.
  PELEMENT_HEADER e = ElementGetNth(host.Header(inst)->elements_list[0], n);
  return e && (e->image_flags & IMAGE_HIDDEN);
}

TEST_F(Gns530Host, PanelLightingSwapsTheBezelAndKnobSets) {
  Start();
  Run(2);
  // Indexed by element number, so the unused first entry keeps the numbers straight. Unlit hides
  // 1, 6, 7 and 8; lit hides 3, 4 and 5 instead. Element 2 shows in both states.
  const bool unlit[10] = {false, true, false, false, false, false, true, true, true, false};
  for (int i = 1; i < 9; ++i) EXPECT_EQ(unlit[i], Hidden(host, gns, i)) << "unlit, element " << i;
  block.avionicsLight = 1;
  Run(1);
  for (int i = 1; i < 9; ++i)
    EXPECT_EQ(i >= 3 && i <= 5, Hidden(host, gns, i)) << "lit, element " << i;
  // The light stays on in the block, so only the missing power can bring the unlit set back.
  block.avionicsPower = 0;  // no light without power
  Run(1);
  EXPECT_TRUE(Hidden(host, gns, 1));
}

TEST_F(Gns530Host, VirtualCockpitWindowsGetTheirOwnBezelAndKnobPlace) {
  // Set before Start, because the unit chooses its pictures and knob places by the window's name
  // while it connects.
  host.SetWindowName(0, "$VC_GPS");
  Start();
  PELEMENT_HEADER first = host.Header(gns)->elements_list[0];
  EXPECT_EQ(0x1150, first->resource_id);
  EXPECT_EQ(0x1155, ElementGetNth(first, 1)->resource_id);
  // 4 and 7 are the unlit and the lit copy of one knob, so both have to move, or the knob would
  // jump when the light changes. The points in the needle's table move with the position.
  for (int n : {4, 7}) {
    auto* needle = reinterpret_cast<ELEMENT_NEEDLE*>(ElementGetNth(first, n));
    EXPECT_EQ(50, needle->position.x) << n;
    EXPECT_EQ(50, needle->nonlinearity_table[0].pt.x) << n;
    EXPECT_EQ(50, needle->nonlinearity_table[1].pt.x) << n;
  }
  EXPECT_EQ(464, reinterpret_cast<ELEMENT_NEEDLE*>(ElementGetNth(first, 5))->position.x);
}

TEST_F(Gns530Host, TwoInstancesShareOneUnitAndBothRedraw) {
  // Has to be filled before Start, which places the extra instances.
  moreWindows = {1};
  Start();
  PowerOn();
  gar.ClearLog();
  Run(1);
  EXPECT_EQ(1, Count('S', kEngPosition)) << "the simulation runs in the active instance only";
  EXPECT_EQ(2, Count('D')) << "both copies draw when the engine reports a redraw";
  // Each copy's connect loaded the engine; the library gives every reference back.
  EXPECT_TRUE(host.Faults().empty());
  host.Unload(lib);
  // Set to null so that the teardown does not unload the library a second time.
  lib = nullptr;
  // Drops the test's own reference. The engine disappears only if the library has given back one
  // for each load, which the null handle below proves.
  gar.Unload();
  EXPECT_EQ(nullptr, GetModuleHandleA("QvxGns530.dll"));
}

TEST_F(Gns530Host, ResizeRequestsSizeOnlyTheUnitsOwnPopup) {
  // A floating popup: the host's frame window with the panel's child window inside.
  void* popup = host.CreatePanelWindow(21, "Quorvex 530 GPS", false);
  if (!popup) GTEST_SKIP() << "no display";
  ShowWindow(static_cast<HWND>(popup), SW_SHOWNOACTIVATE);
  // The unit's own popup is recognised by its name, so the frame and the child inside both carry
  // it.
  CreateWindowExA(0, "FS98CHILD", "Quorvex 530 GPS", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100,
                  static_cast<HWND>(popup), nullptr, GetModuleHandleA(nullptr), nullptr);
  moreWindows = {21};
  Start();
  simhost::Instance* pop = more[0];
  PowerOn();
  gar.ClearLog();
  ASSERT_TRUE(host.Mouse(pop, 200, 10, MOUSE_RIGHTSINGLE));
  Run(1);
  RECT r;
  // The size is checked on the client area, as the window's frame and title bar come on top of it.
  GetClientRect(static_cast<HWND>(popup), &r);
  EXPECT_EQ(500, r.right - r.left);
  EXPECT_EQ(360, r.bottom - r.top);
  // With the frame before it this makes 800 ms since the request, still inside the blank second.
  // Six more frames reach 1100 ms, and drawing must have started again.
  Run(15);  // 750 ms: the screen stays blank a second after the request
  EXPECT_EQ(0, Count('D'));
  Run(6);
  EXPECT_GT(Count('D'), 0);
  // Window 0 carries no popup name: the request is consumed without a resize.
  host.Mouse(gns, 200, 10, MOUSE_MIDDLESINGLE);
  Run(1);
  // A request left standing would resize a later popup, so it is cleared even when there is no
  // window to size.
  EXPECT_EQ(0, Unit().values[0].resizeRequest);
}

// --- the host's own GPS -----------------------------------------------------------------------

TEST_F(Gns530Host, ExportHandsTheRouteToTheHostsGpsWithLinkFsGps) {
  sim.Write("Quorvex\\Common\\Settings\\QVXGNS530.INI", "[settings]\r\nLinkFsGps=ON\r\n");
  ASSERT_TRUE(GetFsDocumentsFolder());
  CreateDirectoryA(FsDocumentsFolder(), nullptr);
  // Static, because the host is given the addresses and keeps them for the gauge to find by name.
  static uint8_t data[64], request[200], entries[64 * 32];
  std::memset(data, 0, sizeof data);
  std::memset(request, 0, sizeof request);
  // The 0xEE filling shows later how far the unit wrote, and the data bytes carry their own index
  // so that a shifted copy would be noticed.
  std::memset(entries, 0xEE, sizeof entries);
  for (int i = 8; i < 32; ++i) data[i] = static_cast<uint8_t>(i);
  uint8_t* entriesPointer = entries;
  // The request holds the address of the waypoint array at byte 172, and the unit writes the route
  // through it.
  std::memcpy(request + 172, &entriesPointer, sizeof entriesPointer);
  char dataName[] = "FS2002 GPS DATA", requestName[] = "FS2002 GPS DATA REQUEST";
  host.Panels()->register_var_by_name(data, TYPE_PVOID, dataName);
  host.Panels()->register_var_by_name(request, TYPE_PVOID, requestName);
  Start();
  PowerOn();
  ASSERT_EQ(1, Unit().s.settings.LinkFsGps);
  host.Mouse(gns, 270, 300, MOUSE_RIGHTSINGLE);
  int32_t word;
  std::memcpy(&word, request + 4, 4);
  EXPECT_EQ(2, word) << "marked ready last";
  // The same 24 bytes of the host's data go into the request twice, at 8 and at 104.
  EXPECT_EQ(0, std::memcmp(request + 8, data + 8, 24));
  EXPECT_EQ(0, std::memcmp(request + 104, data + 8, 24));
  std::memcpy(&word, request + 168, 4);
  EXPECT_EQ(3, word);
  std::memcpy(&word, request + 76, 4);
  EXPECT_EQ(1, word) << "more than one waypoint";
  std::memcpy(&word, entries, 4);
  EXPECT_EQ(0x40, word);
  int64_t lat, lon;
  std::memcpy(&lat, entries + 8, 8);
  std::memcpy(&lon, entries + 16, 8);
  // Both are 64-bit fixed-point numbers with the fraction in the low 32 bits. Latitude is in
  // metres, 111130.56 to the degree, so 47.4490 is about 5273034. Longitude counts a full turn as
  // 2^32, so one degree is 11930464.71.
  EXPECT_EQ(static_cast<int64_t>(47.4490 * 111130.55555555556 * 4294967296.0), lat);
  EXPECT_EQ(static_cast<int64_t>(-122.3093 * 11930464.711111112 * 4294967296.0), lon)
      << "east positive";
  // Entries are 64 bytes long, so this is the first byte of the fourth one, which a route of three
  // must leave alone.
  EXPECT_EQ(0xEE, entries[64 * 3]) << "nothing past the route's waypoints";
  DeleteFileA((std::string(FsDocumentsFolder()) + "\\!!530QV!!.pln").c_str());
}

}  // namespace
}  // namespace gnstest

// The radio stack of cvt64sys.gau in the stand-in host: power cycles that park and restore the
// host's frequencies, the ident coupling, the audio-panel lamps and markers, the NAV/GPS switch
// through the service module, the ADF, the DMEs and the transponder, driven by clicks, tokens
// and frames and checked in what the host saw.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "service_module.h"
#include "sim_host.h"

namespace {

using simhost::ElementReading;

// Each test gets a fresh host with the whole stack placed and one frame drawn. The gauges share
// one module, so a click on one can show up in another, which several tests depend on.
class RadioStackInHost : public ::testing::Test {
 protected:
  void SetUp() override {
    host.ModelRadioStack();
    module = host.LoadModule("cvt64sys.gau");
    ASSERT_NE(module, nullptr) << host.LastError();
    const struct {
      int token;
      double value;
    } tokens[] = {{23, 0x2280},  {617, 0x2150}, {24, 0x0900},  {872, 0x1450}, {870, 0x1800},
                  {871, 0x2025}, {27, 0x1030},  {873, 0x1390}, {16, 0x0350},  {18, 0},
                  {38, 0x1200},  {740, 1},      {769, 1},      {773, 1},      {874, 1}};
    // The tokens are set before the gauges start, so the first frame already draws from them.
    // Frequencies are BCD without the leading 1: 0x2280 is 122.80.
    for (const auto& t : tokens) host.SetToken(t.token, t.value);
    for (const char* name : {"KEYBOARD", "KMA26", "KX155_1", "KX155_2", "KR87", "KN62", "DMESW",
                             "KDI572", "KT76", "NAVGPS"})
      ASSERT_NE(host.Place(module, name, 0, 0, 0, 0, 0), nullptr) << name;
    host.StartAll();
    host.Frame();
    // Start-up events are dropped, so a test can expect an empty log until its first click.
    host.ClearKeyLog();
  }
  // Every test in this fixture also fails if the host recorded a fault, even when its own checks
  // passed.
  void TearDown() override { EXPECT_TRUE(host.Faults().empty()); }

  simhost::Instance* Gauge(const char* name) { return host.Find(name); }
  // The helper returns a value, so it can't use a fatal assertion; a failed read is reported and
  // the reading is returned anyway.
  ElementReading Element(const char* gauge, int index) {
    ElementReading r;
    EXPECT_TRUE(host.ReadElement(Gauge(gauge), index, &r)) << gauge << " " << index;
    return r;
  }
  bool Shown(const char* gauge, int index) { return !Element(gauge, index).hidden; }
  std::string Text(const char* gauge, int index) { return Element(gauge, index).text; }
  void Click(const char* gauge, int x, int y, uint32_t flags = MOUSE_LEFTSINGLE) {
    EXPECT_TRUE(host.Mouse(Gauge(gauge), x, y, flags)) << gauge << " " << x << "," << y;
  }
  // The log is returned by value, so a copy taken earlier isn't changed by clearing the host's
  // log.
  std::vector<simhost::KeyEvent> Keys() const { return host.KeyLog(); }

  simhost::Host host;
  simhost::Module* module = nullptr;
};

void ExpectKeys(const std::vector<simhost::KeyEvent>& got,
                const std::vector<simhost::KeyEvent>& want) {
  // A size mismatch leaves this function before the loop, which would otherwise index past the
  // shorter list. The caller carries on.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].id, want[i].id) << i;
    EXPECT_EQ(got[i].value, want[i].value) << i;
  }
}

TEST_F(RadioStackInHost, RadioOffParksTheHostAndOnRestoresItsFrequencies) {
  struct Radio {
    const char* gauge;
    uint32_t comSet, navSet;
    int comToken, navToken;
    double com, nav;
    // The id for one step down; the step up is the next id, as the last check of the loop uses it.
    uint32_t comWholeDown;
  } radios[] = {
      {"KX155_1", 65707, 65708, 23, 24, 0x2280, 0x0900, 65636},
      {"KX155_2", 66442, 65709, 870, 27, 0x1800, 0x1030, 66436},
  };
  for (const Radio& r : radios) {
    EXPECT_EQ(Text(r.gauge, 2), r.comToken == 23 ? "122.80" : "118.00");
    host.ClearKeyLog();
    Click(r.gauge, 54, 137);  // power off
    // The click moves the switch, and it is this frame that saves the frequencies and sends the
    // parking events.
    host.Frame();
    const std::vector<simhost::KeyEvent> parked = {{r.comSet, 0x12345}, {r.navSet, 0x11632}};
    ExpectKeys(Keys(), parked);
    // The host drops the leading 1 of the 0x12345 it was sent.
    EXPECT_EQ(host.Token(r.comToken), 0x2345);
    EXPECT_EQ(host.Token(r.navToken), 0x1632);
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(Shown(r.gauge, i)) << r.gauge << " " << i;
    // If this frame saved again, it would store the parked 0x2345 over the real frequency and the
    // restore below would fail.
    host.Frame();  // parked once only
    host.ClearKeyLog();
    Click(r.gauge, 175, 100);  // the COM whole knob does nothing while off
    EXPECT_TRUE(Keys().empty());
    Click(r.gauge, 54, 137);  // on again
    // No frame is run between the click and this check: the restore comes from the click itself,
    // while the windows need the next frame to reappear.
    const std::vector<simhost::KeyEvent> restored = {{r.comSet, static_cast<uint32_t>(r.com)},
                                                     {r.navSet, static_cast<uint32_t>(r.nav)}};
    ExpectKeys(Keys(), restored);
    EXPECT_EQ(host.Token(r.comToken), r.com);
    EXPECT_EQ(host.Token(r.navToken), r.nav);
    host.Frame();
    EXPECT_TRUE(Shown(r.gauge, 2));
    host.ClearKeyLog();
    Click(r.gauge, 175, 100);
    Click(r.gauge, 175, 100, MOUSE_RIGHTSINGLE);
    ExpectKeys(Keys(), {{r.comWholeDown, 0}, {r.comWholeDown + 1, 0}});
  }
}

TEST_F(RadioStackInHost, TransferAndSquelchTestAndTooltips) {
  // Active and standby change places in the host at once, 0x2280 for 0x2150; the window follows on
  // the next frame.
  Click("KX155_1", 112, 94);
  EXPECT_EQ(host.Token(23), 0x2150);
  EXPECT_EQ(host.Token(617), 0x2280);
  host.Frame();
  EXPECT_EQ(Text("KX155_1", 2), "121.50");
  Click("KX155_1", 54, 137, MOUSE_RIGHTSINGLE);  // squelch test: still on
  host.Frame();
  // Element 8 carries the power position: 1 is on and 2 is squelch test.
  EXPECT_EQ(Element("KX155_1", 8).value, 2.0);
  EXPECT_TRUE(Shown("KX155_1", 2));
  Click("KX155_1", 54, 137);  // left in squelch test: on, not off
  host.Frame();
  EXPECT_EQ(Element("KX155_1", 8).value, 1.0);
  EXPECT_EQ(host.Tooltip(Gauge("KX155_2"), 175, 100), "Set Com2 Whole Frequency");
  // The two radios word this tooltip differently, Switch for one and Button for the other, so the
  // texts can't be merged without failing here.
  EXPECT_EQ(host.Tooltip(Gauge("KX155_2"), 112, 94), "Transfer Com2 Frequency Switch");
  EXPECT_EQ(host.Tooltip(Gauge("KX155_1"), 112, 94), "Transfer Com1 Frequency Button");
}

TEST_F(RadioStackInHost, IdentNeedsTheSwitchAndTheNavButton) {
  Click("KMA26", 335, 31);  // NAV1 button on: the switch is off, nothing sent
  EXPECT_TRUE(Keys().empty());
  Click("KX155_1", 323, 137);  // ident switch on: both on, the host's flag goes on
  ExpectKeys(Keys(), {{65842, 0}});
  EXPECT_EQ(host.Token(877), 1.0);
  host.Frame();
  EXPECT_TRUE(Shown("KX155_1", 5));
  EXPECT_TRUE(Shown("KMA26", 10));
  host.SetToken(877, 0.0);  // off from the keyboard: both controls follow
  // Two frames are run because the panel passes the host's flag on to the radio's switch; after
  // the second, both gauges have drawn the new state in whatever order they run.
  host.Frame();
  host.Frame();
  EXPECT_FALSE(Shown("KX155_1", 5));
  EXPECT_FALSE(Shown("KMA26", 10));
}

TEST_F(RadioStackInHost, AudioPanelLampsMarkersAndVolume) {
  // The host's marker state reaches the elements by the same rule as in the model: 1 outer, 2
  // middle, other nonzero values inner.
  struct Marker {
    double state;
    bool inner, middle, outer;
  } markers[] = {{0, false, false, false},
                 {1, false, false, true},
                 {2, false, true, false},
                 {3, true, false, false},
                 {0.5, true, false, false}};
  for (const Marker& m : markers) {
    host.SetToken(354, m.state);
    host.Frame();
    EXPECT_EQ(Shown("KMA26", 2), m.inner) << m.state;
    EXPECT_EQ(Shown("KMA26", 3), m.middle) << m.state;
    EXPECT_EQ(Shown("KMA26", 4), m.outer) << m.state;
  }
  EXPECT_TRUE(Shown("KMA26", 7));  // COM1 lamp: selected, powered
  EXPECT_TRUE(Shown("KMA26", 5));  // microphone on COM1
  Click("KMA26", 248, 77);         // DME: the host's flag, and its lamp
  host.Frame();
  EXPECT_EQ(host.Token(879), 1.0);
  EXPECT_TRUE(Shown("KMA26", 13));
  // With this token at zero all ten lamps go dark, including the COM1 and DME lamps just seen lit.
  host.SetToken(769, 0.0);
  host.Frame();
  for (int lamp = 7; lamp <= 16; ++lamp) EXPECT_FALSE(Shown("KMA26", lamp)) << lamp;

  EXPECT_EQ(host.Tooltip(Gauge("KMA26"), 467, 55), "Volume Control (100 %)");
  host.ClearKeyLog();
  // A hundred clicks take the volume from 100 to 0 percent, and one more shows that it stays
  // there. The event's value is the percentage, so a right click then sends 1.
  for (int i = 0; i < 101; ++i) Click("KMA26", 467, 55);
  EXPECT_EQ(host.Tooltip(Gauge("KMA26"), 467, 55), "Volume Control (  0 %)");
  EXPECT_EQ(Keys().back().id, 65692u);
  EXPECT_EQ(Keys().back().value, 0u);
  Click("KMA26", 467, 55, MOUSE_RIGHTSINGLE);
  EXPECT_EQ(Keys().back().value, 1u);
}

// The service module asks this callback for a variable by id. It answers one id with 1, which
// turns auto switching on, and returns 0 for the other ids in the registered range to say they
// weren't handled.
int QVX_SRVAPI AutoGpsSwitchOn(MODULE_VAR* record) {
  if (record->id != 0x103E8) return 0;
  record->var_value.n = 1.0;
  return 1;
}

TEST_F(RadioStackInHost, NavGpsSwitchIsAnIndicatorWhileAnotherSourceOwnsTheNavigation) {
  // Without the service module the switch works.
  EXPECT_EQ(host.Tooltip(Gauge("NAVGPS"), 30, 30), "NAV/GPS switch");
  Click("NAVGPS", 30, 30);
  EXPECT_EQ(host.Token(848), 1.0);
  host.Frame();
  EXPECT_TRUE(Shown("NAVGPS", 2));
  EXPECT_FALSE(Shown("NAVGPS", 1));

  // The module is loaded after the gauges have started, so the switch has to notice it while
  // running.
  ASSERT_TRUE(host.LoadServiceModule("QvxSrv.dll")) << host.LastError();
  // The export is an object holding a table of functions, not a function, so its address is cast
  // to a data pointer.
  auto* srv = reinterpret_cast<const ServiceModuleObject*>(
      GetProcAddress(GetModuleHandleA("QvxSrv.dll"), "QvxSrv"));
  ASSERT_NE(srv, nullptr);
  ASSERT_NE(0, srv->table->srvRegisterDevice(nullptr, "GNS 530", "GPS"));
  ASSERT_NE(0, srv->table->srvRegisterDevice(nullptr, "KI525", "525"));
  void* range = srv->table->srvRegisterEventRange(AutoGpsSwitchOn, 0x103E8, 0x103EA);
  ASSERT_NE(range, nullptr);
  // Auto switching is on and the active device is not GPS, the one combination that disables the
  // switch. Making GPS active again below restores the hand cursor.
  srv->table->srvSetActiveDevice(0, 0, "525");
  host.Frames(2);
  EXPECT_EQ(host.Tooltip(Gauge("NAVGPS"), 30, 30),
            "NAV/GPS Switch/Indicator\nUse CDI button on GPS to change mode");
  host.ClearKeyLog();
  Click("NAVGPS", 30, 30);
  // The click area still takes the mouse, but a disabled switch sends no event.
  EXPECT_TRUE(Keys().empty());
  EXPECT_EQ(host.Header(Gauge("NAVGPS"))->mouse_rect[2].cursor, CURSOR_NONE);
  srv->table->srvSetActiveDevice(0, 0, "GPS");
  host.Frame();
  EXPECT_EQ(host.Header(Gauge("NAVGPS"))->mouse_rect[2].cursor, CURSOR_HAND);
  // The callback is withdrawn before the test ends, so the module can't call it for later queries.
  srv->table->srvUnregisterEventRange(range);
}

TEST_F(RadioStackInHost, AdfStandbyTransferPowerAndTimer) {
  Click("KR87", 445, 84, MOUSE_RIGHTSINGLE);  // units up: 415
  host.Frame();
  EXPECT_EQ(Text("KR87", 6), "0415.0");
  host.SetToken(18, 256 + 5);  // active 0350.5
  host.ClearKeyLog();
  // From .5 the host needs five steps up to reach .0, and the frequency event follows them, which
  // makes six.
  Click("KR87", 210, 90);  // transfer
  ASSERT_EQ(Keys().size(), 6u);
  EXPECT_EQ(Keys()[0].id, 66454u);
  EXPECT_EQ(Keys()[5].id, 65714u);
  EXPECT_EQ(Keys()[5].value, 0x415u);
  EXPECT_EQ(host.Token(16), 0x415);
  // The tenths are the low byte; the rest of the word is left out of the comparison.
  EXPECT_EQ(int(host.Token(18)) % 256, 0);  // five tenths steps from .5: .0
  host.Frame();
  EXPECT_EQ(Text("KR87", 3), "0415.0");
  EXPECT_EQ(Text("KR87", 6), "0350.5");

  host.ClearKeyLog();
  Click("KR87", 384, 77);  // off: parked on 555 kHz
  ExpectKeys(Keys(), {{65714, 0x555}});
  host.Frame();
  EXPECT_EQ(Text("KR87", 3), "");
  Click("KR87", 384, 77);
  // Switching on restores the host from the click, so the token is right before any frame.
  EXPECT_EQ(host.Token(16), 0x415);

  Click("KR87", 260, 90);  // flight timer shown
  Click("KR87", 310, 90);  // started
  // The timer counts on changes of the clock second, so each frame gets a new one.
  for (int s = 1; s <= 3; ++s) {
    host.SetToken(5, s);
    host.Frame();
  }
  EXPECT_EQ(Text("KR87", 8), "FLT");
  EXPECT_EQ(Text("KR87", 7), "FRQ");
  // The text stops before the separator, which blinks between a colon and a space.
  EXPECT_EQ(Text("KR87", 6).substr(0, 3), " 00");
}

TEST_F(RadioStackInHost, DmesShowSlantRangeSourcesAndDashes) {
  // Tokens 31 and 32 are the NAV1 distance and speed, 35 and 36 the same for NAV2, and 73 is the
  // altitude in metres.
  host.SetToken(31, 3.0);
  host.SetToken(32, 120.0);
  host.SetToken(35, 8.0);
  host.SetToken(36, 0.0);
  host.SetToken(73, 7408.0);  // 4 nm up: 3 nm on the ground is 5 nm slant
  host.Frame();
  EXPECT_EQ(Text("KN62", 1), "08.0");  // NAV2 source: no slant correction
  EXPECT_EQ(Text("KN62", 2), "110.30");
  Click("DMESW", 30, 30);
  // The switch changes the source in one frame, and a second lets the KN62 draw it even if it ran
  // before the switch.
  host.Frame();
  host.Frame();
  EXPECT_TRUE(Shown("DMESW", 2));
  EXPECT_EQ(Text("KN62", 1), "05.0");
  EXPECT_EQ(Text("KDI572", 1), "05.0");
  // The time comes from the slant range: 5 nm at 120 kt is 2.5 minutes, shown as 2.
  EXPECT_EQ(Text("KDI572", 2), "120   2");  // 2.5 minutes
  Click("KN62", 350, 30);                   // GPS mode
  host.SetStringToken(839, "KSEA");
  // 18520 m divided by 1852 is 10 nm, shown without the height correction.
  host.SetToken(835, 18520.0);
  host.Frame();
  host.Frame();
  EXPECT_EQ(Text("KN62", 2), "KSEA");
  EXPECT_EQ(Text("KN62", 1), "10.0");
  Click("KN62", 350, 30);  // GS/T with no distance: dashes
  host.SetToken(31, -1.0);
  host.Frame();
  host.Frame();
  EXPECT_EQ(Text("KN62", 2), "---  --");
  EXPECT_EQ(Text("KN62", 1), "----");
  // Two clicks bring the selector round from the first DME to off.
  Click("KDI572", 100, 100);
  Click("KDI572", 100, 100);
  host.Frame();
  EXPECT_EQ(Text("KDI572", 1), "");  // position 0 shows nothing
}

TEST_F(RadioStackInHost, TransponderEntryModesReplyLampAndIdent) {
  EXPECT_EQ(Text("KT76", 2), "1200");
  // The keys lie 48 apart from 0 at x = 29, so 1 is at 77 and 5 at 269.
  for (int x : {77, 29, 29, 29}) Click("KT76", x, 105);  // 1 0 0 0
  host.Frame();
  ExpectKeys(Keys(), {{65715, 0x1000}});
  EXPECT_EQ(host.Token(38), 0x1000);
  host.ClearKeyLog();
  for (int x : {269, 269, 269, 269, 269}) Click("KT76", x, 105);  // a fifth 5 is not taken
  // No frame has run since the clicks, so the window still has the text last drawn. The next frame
  // sends the code, and one more draws it as the host reports it.
  EXPECT_EQ(Text("KT76", 2), "1000");
  host.Frame();
  ExpectKeys(Keys(), {{65715, 0x5555}});
  host.Frame();
  EXPECT_EQ(Text("KT76", 2), "5555");

  Click("KT76", 470, 55, MOUSE_RIGHTSINGLE);  // TST
  host.Frame();
  EXPECT_EQ(Text("KT76", 2), "8888");
  EXPECT_EQ(Text("KT76", 5), "888");
  EXPECT_TRUE(Shown("KT76", 9));
  EXPECT_FALSE(Shown("KT76", 6));
  Click("KT76", 470, 55, MOUSE_RIGHTSINGLE);  // ON
  Click("KT76", 470, 55, MOUSE_RIGHTSINGLE);  // ALT
  host.SetToken(73, 1682.5);
  std::string lamp;
  // The clock runs from 58 through 59 to 12, fifteen frames, enough for two lit seconds seven
  // apart.
  for (int s = 58; s < 58 + 15; ++s) {  // the lamp keeps its rhythm across the minute
    host.SetToken(5, s % 60);
    host.Frame();
    lamp += Shown("KT76", 6) ? '#' : '.';
  }
  // The pattern is measured from the first lit frame, because the phase at second 58 depends on
  // the frames before.
  EXPECT_EQ(lamp.find("#......#"), lamp.find('#')) << lamp;
  EXPECT_EQ(Text("KT76", 5), "055");
  EXPECT_TRUE(Shown("KT76", 7));
  Click("KT76", 30, 38);  // IDT: the lamp stays on
  std::string ident;
  // Ident was pressed at second 12, so its deadline is 12 + 6 = 18: seconds 13 to 17 are lit and
  // 18 is dark.
  for (int s = 13; s < 19; ++s) {
    host.SetToken(5, s);
    host.Frame();
    ident += Shown("KT76", 6) ? '#' : '.';
  }
  EXPECT_EQ(ident, "#####.") << ident;
}

}  // namespace

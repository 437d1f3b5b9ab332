// The GTX327 and GMA340 in the stand-in host beside a GNS530 (whose connect gives the library its
// shared systems block): code entry and modes, the peer link through the in-process peer, the
// audio panel's host sync, marker lamps and volume values, and both units' key commands.
#include <cstring>

#include "gns530_fixture.h"
#include "transponder_peer.h"

namespace gnstest {
namespace {

class XpdrAudioHost : public Gns530Host {
 protected:
  void TearDown() override {
    TransponderPeerClose();
    Gns530Host::TearDown();
  }
  // A GNS530 with its engine, then a GTX327 and a GMA340 on the same panel window.
  void StartUnits() {
    host.SetToken(773, 1.0);  // avionics on at connect: the transponder starts in ON
    host.SetIntToken(38, 0x4321);
    host.SetToken(74, 35049.0);  // pressure altitude, feet
    host.SetToken(874, 1.0);     // the host transmits on COM1
    Start();
    xpdr = host.Place(lib, "GTX327", 0, 0, 400, 0, 0);
    gma = host.Place(lib, "GMA340", 0, 0, 540, 0, 0);
    ASSERT_NE(nullptr, xpdr);
    ASSERT_NE(nullptr, gma);
    host.Start(xpdr);
    host.Start(gma);
  }
  int Icon(simhost::Instance* inst, int index) {
    return reinterpret_cast<ELEMENT_ICON*>(
               ElementGetNth(host.Header(inst)->elements_list[0], index))
        ->cur_icon;
  }
  std::vector<uint32_t> EventsSent(uint32_t id) {
    std::vector<uint32_t> v;
    for (const simhost::KeyEvent& e : host.KeyLog())
      if (e.id == id) v.push_back(e.value);
    return v;
  }
  simhost::Instance* xpdr = nullptr;
  simhost::Instance* gma = nullptr;
};

TEST_F(XpdrAudioHost, TransponderStartsUpThenShowsTheCodeAndFlightLevel) {
  StartUnits();
  Run(2);
  EXPECT_EQ(0, Icon(xpdr, 19)) << "start-up screen";
  EXPECT_EQ(-1, Icon(xpdr, 10)) << "no page during the start-up";
  Run(110);  // 5.5 s on the driven clock
  EXPECT_EQ(-1, Icon(xpdr, 19));
  const int digits[] = {4, 3, 2, 1};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(digits[i], Icon(xpdr, 3 + i)) << "digit " << i;
  const int flightLevel[] = {3, 5, 0};  // "FL350": page glyphs 5-7
  for (int i = 0; i < 3; ++i) EXPECT_EQ(flightLevel[i], Icon(xpdr, 16 + i)) << "glyph " << i;
  EXPECT_EQ(0, Icon(xpdr, 10)) << "pressure-altitude page label";
}

TEST_F(XpdrAudioHost, TypedCodeIsSentAndTheModesSwitch) {
  StartUnits();
  Run(110);
  host.ClearKeyLog();
  struct Key {
    int x, y;
  };
  const Key k7{336, 94}, k0{12, 94};
  for (Key k : {k7, k0, k0, k0}) {
    EXPECT_TRUE(host.Mouse(xpdr, k.x + 5, k.y + 5, MOUSE_LEFTSINGLE));
  }
  EXPECT_EQ((std::vector<uint32_t>{0x7000}), EventsSent(0x100B3));
  EXPECT_EQ("Key 7", host.Tooltip(xpdr, 341, 99));
  EXPECT_TRUE(host.Mouse(xpdr, 80, 45, MOUSE_LEFTSINGLE));  // Mode A/C
  Run(1);
  EXPECT_EQ(0, Icon(xpdr, 8)) << "ALT legend";
  EXPECT_TRUE(host.Mouse(xpdr, 105, 55, MOUSE_LEFTSINGLE));  // OFF
  Run(1);
  EXPECT_EQ(-1, Icon(xpdr, 2)) << "display dark";
  EXPECT_EQ(-1, Icon(xpdr, 3));
}

TEST_F(XpdrAudioHost, PeerLinkCarriesStandbyReplyAndIdent) {
  ASSERT_TRUE(TransponderPeerOpen(2));
  volatile TransponderLinkBlock* b = TransponderPeerBlock();
  StartUnits();
  Run(2);
  EXPECT_EQ(1, b->running);
  EXPECT_EQ(1, b->standby) << "standby during the start-up";
  Run(110);
  EXPECT_EQ(0, b->standby);
  TransponderPeerSignalReply();
  Run(1);
  EXPECT_EQ(0, b->reply) << "cleared at once";
  EXPECT_EQ(0, Icon(xpdr, 7)) << "reply lamp";
  EXPECT_TRUE(host.Mouse(xpdr, 20, 30, MOUSE_LEFTSINGLE));  // Manual Ident
  EXPECT_EQ(2, b->ident);
  Run(45);  // 2.25 s
  EXPECT_EQ(-1, Icon(xpdr, 7));
  host.Kill(xpdr);
  EXPECT_EQ(0, b->running) << "pre-kill";
}

TEST_F(XpdrAudioHost, TransponderWithoutPeerOrWithAnotherVersionWorksAlone) {
  ASSERT_TRUE(TransponderPeerOpen(1));
  volatile TransponderLinkBlock* b = TransponderPeerBlock();
  StartUnits();
  Run(120);
  EXPECT_EQ(0, b->running) << "nothing written to a version-1 block";
  TransponderPeerClose();
  Run(30);
  EXPECT_NE(-1, Icon(xpdr, 3)) << "the code still shows";
}

TEST_F(XpdrAudioHost, AnAbsentPeerIsLookedForOnceASecond) {
  StartUnits();
  Run(2);  // looked for and not found
  ASSERT_TRUE(TransponderPeerOpen(2));
  volatile TransponderLinkBlock* b = TransponderPeerBlock();
  Run(2);
  EXPECT_EQ(0, b->running) << "not looked for again within the second";
  Run(20);
  EXPECT_EQ(1, b->running) << "found at the next try";
}

TEST_F(XpdrAudioHost, AudioPanelSyncsTheHostToItsSelections) {
  host.SetToken(881, 1.0);  // the host's own marker audio is on
  StartUnits();
  host.ClearKeyLog();
  host.SetToken(874, 0.0);  // the host switched to COM2 for transmitting
  Run(1);
  EXPECT_EQ(1u, EventsSent(0x103AD).size()) << "host marker audio off";
  EXPECT_EQ(1u, EventsSent(0x1039F).size()) << "back to COM1";
  EXPECT_EQ(0, Icon(gma, 3)) << "COM1 receive lamp";
  EXPECT_EQ(0, Icon(gma, 9)) << "COM1 transmit lamp";
  EXPECT_TRUE(host.Mouse(gma, 130, 20, MOUSE_LEFTSINGLE));
  Run(1);
  EXPECT_EQ(0, Icon(gma, 3)) << "COM1 receive stays while transmitting on COM1";
  EXPECT_EQ("Toggle COM1 rx", host.Tooltip(gma, 130, 20));
}

TEST_F(XpdrAudioHost, MarkerLampBlinksInItsPatternAndTestLightsAll) {
  StartUnits();
  Run(1);
  host.SetToken(354, 1.0);  // outer marker
  Run(1, 1);
  Run(1, 100);
  EXPECT_EQ(0, Icon(gma, 13)) << "outer lamp lit 100 ms in";
  Run(1, 350);
  EXPECT_EQ(-1, Icon(gma, 13)) << "dark from 380 ms";
  EXPECT_EQ(-1, Icon(gma, 14));
  EXPECT_TRUE(host.Mouse(gma, 455, 20, MOUSE_LEFTSINGLE));  // TEST
  Run(1);
  for (int e = 2; e <= 15; ++e) EXPECT_EQ(0, Icon(gma, e)) << "element " << e;
  Run(25);
  EXPECT_EQ(-1, Icon(gma, 7)) << "DME lamp after the test";
}

TEST_F(XpdrAudioHost, VolumeKnobSendsTheThreeValues) {
  srv.SetQueryWord(kSrvQueryVolume1, 0, 1);
  srv.SetQueryWord(kSrvQueryVolume2, 40, 1);
  StartUnits();
  EXPECT_EQ("Volume: 0", host.Tooltip(gma, 30, 60));
  EXPECT_TRUE(host.Mouse(gma, 30, 60, MOUSE_LEFTSINGLE));  // down at 0 stays 0
  uint32_t last = 0;
  int wasNull = 0;
  EXPECT_EQ(2, srv.ValueLog(0x10028, &last, sizeof last, &wasNull));
  EXPECT_EQ(0x20000u, last) << "the second word: half the volume + 0x20000";
  EXPECT_EQ(1, srv.ValueLog(0x10029, &last, sizeof last, &wasNull));
  EXPECT_EQ(40u + 0x20000u, last);
}

TEST_F(XpdrAudioHost, KeyCommandsOfBothUnits) {
  sim.Write("Quorvex\\Common\\Settings\\QVXGTX327.INI",
            "[Keyboard]\r\n327_VFR=Ctrl+V\r\n327_OFF=Ctrl+O\r\n");
  sim.Write("Quorvex\\Common\\Settings\\QVXGMA340.INI", "[Keyboard]\r\n340_DME=Ctrl+D\r\n");
  StartUnits();
  Run(110);
  host.ClearKeyLog();
  EXPECT_EQ(1, srv.PressKey("Ctrl+V"));
  EXPECT_EQ((std::vector<uint32_t>{0x1200}), EventsSent(0x100B3)) << "the default VFR code";
  EXPECT_EQ(1, srv.PressKey("Ctrl+D"));
  Run(1);
  EXPECT_EQ(0, Icon(gma, 7)) << "DME audio lamp";
  EXPECT_EQ(1u, EventsSent(0x10134).size()) << "host DME audio toggled to match";
}

}  // namespace
}  // namespace gnstest

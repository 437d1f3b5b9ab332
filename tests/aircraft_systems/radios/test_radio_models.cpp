// The KX155 radios, the KMA26 audio panel and the NAV/GPS switch as models: power cycles with
// saved frequencies, the ident coupling, lamps, markers, volume and the switch's enable rule.
#include <gtest/gtest.h>

#include <string>

#include "gauge_host/host_tokens.h"
#include "radios/kma26_model.h"
#include "radios/kx155_model.h"
#include "radios/navgps_model.h"
#include "radios/radio_text.h"

namespace {

std::string Text(unsigned bcd) {
  char t[16];
  FormatRadioFrequency(bcd, t, sizeof t);
  return t;
}

// Both COM selection inputs are 0 and the avionics master is on, so the radio works but can't
// start the static sound.
Kx155Inputs Tuned(unsigned com, unsigned nav) { return {0.0, 0.0, 1.0, com, nav, 0}; }

}  // namespace

TEST(Kx155, FrequencyTextIsFourSeparateNibbles) {
  // The leading 1 isn't in the BCD word; the formatter adds it. In the last case the nibble A
  // prints as 10, which makes the text one character longer.
  EXPECT_EQ(Text(0x2345), "123.45");
  EXPECT_EQ(Text(0x0800), "108.00");
  EXPECT_EQ(Text(0x1A05), "1110.05");  // a nibble above 9 shows its number
}

TEST(Kx155, OffParksTheRadioAndOnRestoresExactlyWhatWasActive) {
  // Both units must behave alike apart from their event ids, which are looked up by unit.
  for (Kx155Unit unit : {Kx155Unit::kRadio1, Kx155Unit::kRadio2}) {
    Kx155State s = kKx155Start;
    const Kx155Events& e = Kx155EventsOf(unit);
    RadioEventList none{};
    // The click only moves the switch, since it isn't given the frequencies; saving and parking
    // wait for the next update, which has them.
    Kx155PowerClick(&s, unit, &none);
    EXPECT_EQ(s.power, kKx155Off);
    EXPECT_EQ(none.count, 0);

    Kx155Outputs out = Kx155Step(&s, unit, Tuned(0x2510, 0x1090));
    ASSERT_EQ(out.events.count, 2);
    EXPECT_EQ(out.events.events[0].id, e.comSet);
    // The parked values carry the leading 1, while the host reports frequencies without it, so
    // 0x12345 comes back as 0x2345 in the next update.
    EXPECT_EQ(out.events.events[0].value, 0x12345u);
    EXPECT_EQ(out.events.events[1].id, e.navSet);
    EXPECT_EQ(out.events.events[1].value, 0x11632u);
    EXPECT_FALSE(out.windowsShown);
    // Once saved, later updates leave the parked frequencies alone.
    EXPECT_EQ(Kx155Step(&s, unit, Tuned(0x2345, 0x1632)).events.count, 0);

    RadioEventList on{};
    // Switching on sends the saved pair straight from the click, without waiting for an update.
    Kx155PowerClick(&s, unit, &on);
    ASSERT_EQ(on.count, 2);
    EXPECT_EQ(on.events[0].value, 0x2510u);  // 125.10 as the host had it
    EXPECT_EQ(on.events[1].value, 0x1090u);
    // The saved values return to zero, so the next switch-off stores fresh frequencies instead of
    // old ones.
    EXPECT_EQ(s.savedCom, 0);
    EXPECT_EQ(s.savedNav, 0);
    EXPECT_TRUE(Kx155Step(&s, unit, Tuned(0x2510, 0x1090)).windowsShown);
  }
}

TEST(Kx155, PowerAndSquelchPositions) {
  // The left click leaves both off and squelch test for on; the right click moves between on and
  // squelch test and does nothing while off.
  struct Case {
    double from;
    bool left;
    double to;
  } cases[] = {
      {kKx155On, true, kKx155Off},          {kKx155Off, true, kKx155On},
      {kKx155SquelchTest, true, kKx155On},  // left in squelch test turns it on, not off
      {kKx155On, false, kKx155SquelchTest}, {kKx155SquelchTest, false, kKx155On},
      {kKx155Off, false, kKx155Off},
  };
  for (const Case& c : cases) {
    Kx155State s = kKx155Start;
    s.power = c.from;
    RadioEventList out{};
    if (c.left)
      Kx155PowerClick(&s, Kx155Unit::kRadio1, &out);
    else
      Kx155SquelchClick(&s);
    EXPECT_EQ(s.power, c.to) << c.from << (c.left ? " left" : " right");
  }
}

TEST(Kx155, StaticLoopsOnlyInSquelchTestOnASelectedComWithTheMasterOn) {
  // The sound needs power position 2, the avionics master, and either this COM selected or both
  // COMs on. The first two rows satisfy the selection in one way each; the others each break one
  // condition.
  struct Case {
    double power, both, select, master;
    RadioSound sound;
  } cases[] = {
      {2.0, 0.0, 1.0, 1.0, RadioSound::kLoop}, {2.0, 1.0, 0.0, 1.0, RadioSound::kLoop},
      {2.0, 0.0, 0.0, 1.0, RadioSound::kStop}, {2.0, 1.0, 1.0, 0.0, RadioSound::kStop},
      {1.0, 1.0, 1.0, 1.0, RadioSound::kStop},
  };
  for (const Case& c : cases) {
    Kx155State s = kKx155Start;
    s.power = c.power;
    const Kx155Inputs in{c.both, c.select, c.master, 0x2345, 0x1000, 0};
    EXPECT_EQ(Kx155Step(&s, Kx155Unit::kRadio1, in).staticSound, c.sound) << c.power;
  }
}

TEST(IdentCoupling, HostFlagIsOnWhenSwitchAndNavButtonAreOn) {
  // From either control: the event goes out only when it brings the host to "both on".
  struct Case {
    // The event is a toggle, so sending it when the host already agrees would turn the flag the
    // wrong way. It is due when the click completes the pair, or when it breaks a pair the host
    // still has on.
    bool fromSwitch;
    int switchOn, buttonOn;
    double hostIdent;
    int events;
  } cases[] = {
      {true, 0, 1, 0.0, 1},                          // switch on with the button on: host ident on
      {true, 0, 0, 0.0, 0},                          // button off: nothing
      {true, 1, 1, 1.0, 1},                          // switch off with the host on: toggled off
      {true, 1, 0, 0.0, 0},  {false, 1, 0, 0.0, 1},  // button on with the switch on
      {false, 0, 0, 0.0, 0}, {false, 1, 1, 1.0, 1}, {false, 0, 1, 0.0, 0},
  };
  for (const Case& c : cases) {
    // The radio goes into the shared array because the panel's button isn't passed a radio and
    // reads the ident switch from there. The array is reset after the loop so that no later test
    // inherits a position.
    g_kx155[0] = kKx155Start;
    g_kx155[0].identSwitch = c.switchOn;
    Kma26State panel{};
    panel.navAudio[0] = c.buttonOn;
    RadioEventList out{};
    int clicked = 0;
    if (c.fromSwitch) {
      Kx155IdentClick(&g_kx155[0], Kx155Unit::kRadio1, c.hostIdent, panel.navAudio[0], &out);
    } else {
      clicked = Kma26NavButton(&panel, Kx155Unit::kRadio1, c.hostIdent, &out);
    }
    ASSERT_EQ(out.count, c.events) << c.fromSwitch << c.switchOn << c.buttonOn;
    if (c.events) {
      EXPECT_EQ(out.events[0].id, KeyEvent::KEY_RADIO_VOR1_IDENT_TOGGLE);
    }
    if (!c.fromSwitch) {
      EXPECT_EQ(clicked, c.events == 0);  // a sent event replaces the click
    }
  }
  g_kx155[0] = kKx155Start;
}

TEST(Kma26, KeyboardIdentShowsOnBothControlsAndClicks) {
  Kma26State s{};
  Kx155State radios[2] = {kKx155Start, kKx155Start};
  // Installing copies the host's flags into the panel, so a flag that is already on isn't taken
  // for a change and doesn't click.
  Kma26Install(&s, {1.0, 0.0, 0.0, 0.0});
  EXPECT_EQ(s.navAudio[0], 1);
  Kma26Inputs in{};
  in.audio = {1.0, 0.0, 0.0, 0.0};
  Kma26Outputs out = Kma26Step(&s, radios, in);
  // The update also writes the ident switch of the radio passed in, which is how the panel and the
  // radio stay in step.
  EXPECT_EQ(radios[0].identSwitch, 1);
  EXPECT_EQ(out.clicks, 0);
  in.audio = {0.0, 1.0, 1.0, 0.0};  // NAV1 off, NAV2 and DME on from the keyboard
  out = Kma26Step(&s, radios, in);
  // Three flags changed, so three clicks are counted. The repeat below with the same flags counts
  // none.
  EXPECT_EQ(out.clicks, 3);
  EXPECT_EQ(radios[0].identSwitch, 0);
  EXPECT_EQ(s.navAudio[0], 0);
  EXPECT_EQ(radios[1].identSwitch, 1);
  EXPECT_EQ(Kma26Step(&s, radios, in).clicks, 0);
}

TEST(Kma26, LampsNeedPowerAndTheComLampsTheirRadio) {
  Kma26State s{};
  s.auxSelect = 1;
  Kx155State radios[2] = {kKx155Start, kKx155Start};
  Kma26Inputs in{};
  // Master and electrical power must both be on; removing either the radio's power or the
  // electrical supply is tested below from this lit state.
  in.avionicsMaster = in.electrical = 1.0;
  in.com1 = in.com2 = 1.0;
  Kma26Outputs out = Kma26Step(&s, radios, in);
  EXPECT_TRUE(out.lamp[kLampCom1] && out.lamp[kLampCom2] && out.lamp[kLampAux]);
  EXPECT_FALSE(out.lamp[kLampMon]);
  radios[1].power = kKx155Off;
  EXPECT_FALSE(Kma26Step(&s, radios, in).lamp[kLampCom2]);
  in.electrical = 0.0;
  out = Kma26Step(&s, radios, in);
  for (int lamp : out.lamp) {
    EXPECT_EQ(lamp, 0);
  }
}

TEST(Kma26, MarkerLightsByBeaconStateOrTest) {
  // State 1 is outer and 2 is middle, while any other nonzero value tried here, 3 or 0.5, lights
  // inner. The test switch lights all three with no beacon at all.
  struct Case {
    double beacon;
    int test, inner, middle, outer;
  } cases[] = {
      {0.0, 0, 0, 0, 0}, {1.0, 0, 0, 0, 1}, {2.0, 0, 0, 1, 0},
      {3.0, 0, 1, 0, 0}, {0.5, 0, 1, 0, 0}, {0.0, 1, 1, 1, 1},
  };
  for (const Case& c : cases) {
    Kma26State s{};
    s.beaconTest = c.test;
    Kx155State radios[2] = {kKx155Start, kKx155Start};
    Kma26Inputs in{};  // marker lights do not depend on power
    in.markerBeacon = c.beacon;
    const Kma26Outputs out = Kma26Step(&s, radios, in);
    EXPECT_EQ(out.marker[kMarkerInner], c.inner) << c.beacon;
    EXPECT_EQ(out.marker[kMarkerMiddle], c.middle) << c.beacon;
    EXPECT_EQ(out.marker[kMarkerOuter], c.outer) << c.beacon;
  }
}

TEST(Kma26, VolumeStepsWithinItsRangeAndReadsInPercent) {
  // A zeroed state means full volume: the scale runs from -4000, 0 percent, to 0, 100 percent. One
  // percent is thus 40 units, and one step up from the bottom reads 1.
  Kma26State s{};
  EXPECT_EQ(Kma26VolumePercent(s), 100);
  Kma26VolumeUp(&s);
  EXPECT_EQ(s.audioVolume, 0.0);
  // More steps than the range holds, to show that the volume stops at its floor.
  for (int i = 0; i < 120; ++i) Kma26VolumeDown(&s);
  EXPECT_EQ(s.audioVolume, -4000.0);
  EXPECT_EQ(Kma26VolumePercent(s), 0);
  Kma26VolumeUp(&s);
  EXPECT_EQ(Kma26VolumePercent(s), 1);
}

TEST(NavGps, DisabledOnlyWhenAutoSwitchingAndAnotherSourceIsActive) {
  // Disabling needs an auto-switch value of exactly 1 together with a named source other than GPS.
  // 0.5 doesn't count as on.
  struct Case {
    double autoSwitch;
    const char* source;
    int enabled;
  } cases[] = {
      {1.0, "GPS", 1}, {1.0, "NAV", 0}, {1.0, nullptr, 1},  // no module: stays enabled
      {0.0, "NAV", 1}, {0.5, "NAV", 1},
  };
  for (const Case& c : cases) {
    // The state starts disabled, so an expected 1 proves that the rule wrote it.
    NavGpsState s{0, 0.0};
    NavGpsEnableRule(&s, c.autoSwitch, c.source);
    EXPECT_EQ(s.enabled, c.enabled) << c.autoSwitch << (c.source ? c.source : "-");
  }
}

TEST(NavGps, SelectorClickWaitsUntilTheSwitchIsEnabledAgain) {
  // The second field is the selector value last acted on. While disabled it is left at 0, so the
  // change to 1 is still found once the switch is enabled, and is then recorded so that it clicks
  // just once.
  NavGpsState s{0, 0.0};
  EXPECT_EQ(NavGpsClickDue(&s, 1.0), 0);  // disabled: the change is kept for later
  s.enabled = 1;
  EXPECT_EQ(NavGpsClickDue(&s, 1.0), 1);
  EXPECT_EQ(NavGpsClickDue(&s, 1.0), 0);
  // The first argument chooses between the two icons; a zero in the last one hides both.
  EXPECT_EQ(NavGpsShown(1.0, 1.0, 1.0), NavGpsIcon::kGps);
  EXPECT_EQ(NavGpsShown(0.0, 1.0, 1.0), NavGpsIcon::kNav);
  EXPECT_EQ(NavGpsShown(1.0, 1.0, 0.0), NavGpsIcon::kNone);
}

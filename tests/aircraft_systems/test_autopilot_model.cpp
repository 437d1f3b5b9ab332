// The KFC225's window text at every width boundary, its legends, the altitude armed flag, the
// alerter and leaving tones with the lamp, the disconnect tone and the window's choice.
#include <gtest/gtest.h>

#include <cstring>

#include "portable/autopilot_model.h"

namespace {

TEST(AutopilotModel, WindowTextNeverLeavesItsFiveCharacters) {
  struct Case {
    double altDisplay, value;
    const char* text;
  } cases[] = {
      {1, 0, "00000"},     {1, 9.4, "00009"},     {1, 9.6, "00010"},    {1, 99.6, "00100"},
      {1, 999.6, "01000"}, {1, 4500, "04500"},    {1, 9999.6, "10000"}, {1, 12500, "12500"},
      {1, -20, "  -20"},   {1, -0.4, "00000"},    {1, 250000, "99999"}, {0, 0, "    0"},
      {0, 999.6, " 1000"}, {0, 700, "  700"},     {0, 99.5, "  100"},   {0, 9.6, "   10"},
      {0, -500, " -500"},  {0, -9999.7, "-9999"}, {0, 12000, "12000"},  {0, -0.3, "    0"},
  };
  for (const Case& c : cases) {
    char out[6];
    std::memset(out, 'x', sizeof out);
    Kfc225WindowText(c.altDisplay, c.value, c.value, out);
    EXPECT_STREQ(out, c.text) << c.altDisplay << " " << c.value;
    EXPECT_EQ(std::strlen(out), 5u);
  }
}

TEST(AutopilotModel, LegendsAndTheArmedFlagAtTheBoundaries) {
  EXPECT_STREQ(Kfc225LateralActive(1, 1, 1), "HDG");
  EXPECT_STREQ(Kfc225LateralActive(0, 1, 1), "NAV");
  EXPECT_STREQ(Kfc225LateralActive(0, 0, 1), "APR");
  EXPECT_STREQ(Kfc225LateralActive(0.5, 0, 0), "");
  EXPECT_STREQ(Kfc225LateralArmed(1, 1, 1), "NAV");
  EXPECT_STREQ(Kfc225LateralArmed(1, 0, 1), "APR");
  EXPECT_STREQ(Kfc225LateralArmed(0, 1, 1), "");
  struct Case {
    double hold, selected, indicated;
    const char *active, *armed;
  } cases[] = {
      {1, 5000, 5000, "ALT", ""}, {1, 5000, 4800, "", ""},    {1, 5000, 5200, "", ""},
      {1, 5000, 4799, "", "ALT"}, {1, 5000, 4801, "ALT", ""}, {0, 5000, 3000, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(Kfc225VerticalActive(c.hold, c.selected, c.indicated), c.active) << c.indicated;
    EXPECT_STREQ(Kfc225VerticalArmed(c.hold, c.selected, c.indicated), c.armed) << c.indicated;
    EXPECT_EQ(Kfc225AltitudeArmed(c.hold, c.selected, c.indicated), *c.armed != 0);
  }
}

Kfc225Inputs Flying(double indicated, double selected) {
  Kfc225Inputs in{};
  in.master = 1;
  in.altHold = 1;
  in.selectedAltitude = selected;
  in.indicatedAltitude = indicated;
  in.altitudeMeters = indicated / 3.28083989501312;
  in.groundElevation = 0;
  in.avionicsMaster = in.electricalPower = 1;
  in.audioAdvisory = 1;
  return in;
}

TEST(AutopilotModel, AlerterAndLeavingTonesWithTheLamp) {
  Kfc225State s = Kfc225Initial();
  Kfc225Install(&s, 1, 1);
  struct Step {
    double indicated;
    unsigned sounds;
    bool lamp;
  } steps[] = {
      {3000, 0, false},                     // far below 5000: the alert is armed
      {4100, kKfc225AltitudeAlert, false},  // within 1000 ft: the tone
      {4900, 0, false},                     // within 200: the leaving tone armed
      {5000, 0, false},
      {5300, kKfc225LeavingAltitude, true},  // leaving: tone and lamp
      {5350, 0, true},                       // the lamp keeps its state
      {5000, 0, true},                       // back inside: re-armed...
      {5010, 0, false},                      // ...and the lamp goes out
  };
  for (const Step& st : steps) {
    const Kfc225Picture p = Kfc225Step(&s, Flying(st.indicated, 5000));
    EXPECT_EQ(p.sounds, st.sounds) << st.indicated;
    EXPECT_EQ(p.shown[4], st.lamp) << st.indicated;
  }
  // Below 200 ft above the ground no tone plays and the lamp keeps its state.
  Kfc225Inputs low = Flying(4000, 5000);
  low.groundElevation = (4000 / 3.28083989501312 - 50) * 256;
  Kfc225Step(&s, Flying(5300, 5000));
  EXPECT_EQ(Kfc225Step(&s, low).sounds, 0u);
  // Without advisories the flags move but nothing is heard.
  Kfc225Inputs quiet = Flying(3000, 5000);
  quiet.audioAdvisory = 0;
  Kfc225Step(&s, quiet);
  quiet.indicatedAltitude = 4500;
  EXPECT_EQ(Kfc225Step(&s, quiet).sounds, 0u);
  EXPECT_EQ(s.alertArmed, 0.0);
}

TEST(AutopilotModel, DisconnectToneAndTheWindowsChoice) {
  Kfc225State s = Kfc225Initial();
  Kfc225Install(&s, 1, 0);
  Kfc225Inputs in = Flying(3000, 3000);
  in.altHold = 0;
  EXPECT_EQ(Kfc225Step(&s, in).sounds, 0u);
  in.master = 0;
  EXPECT_EQ(Kfc225Step(&s, in).sounds, unsigned(kKfc225Disconnect));
  EXPECT_EQ(Kfc225Step(&s, in).sounds, 0u);
  // VS: the first press shows the vertical speed; the next sends.
  EXPECT_FALSE(Kfc225VsPressed(&s));
  EXPECT_EQ(s.altDisplay, 0.0);
  EXPECT_TRUE(Kfc225VsPressed(&s));
  // The knob: the first turn shows the altitude only.
  EXPECT_FALSE(Kfc225AltitudeKnobTurned(&s));
  EXPECT_EQ(s.altDisplay, 1.0);
  s.alertLamp = 1;
  s.leaveArmed = 1;
  EXPECT_TRUE(Kfc225AltitudeKnobTurned(&s));
  EXPECT_EQ(s.alertLamp, 0.0);
  EXPECT_EQ(s.leaveArmed, 0.0);
  // Engaging the hold, and a capture, bring the window back to the altitude.
  Kfc225VsPressed(&s);
  in.master = 1;
  in.altHold = 1;
  Kfc225Step(&s, in);
  EXPECT_EQ(s.altDisplay, 1.0);
  Kfc225VsPressed(&s);
  in.selectedAltitude = 6000;  // armed
  Kfc225Step(&s, in);
  Kfc225Step(&s, in);
  EXPECT_EQ(s.altDisplay, 0.0);
  in.indicatedAltitude = 5950;  // captured: armed ends
  Kfc225Step(&s, in);
  Kfc225Step(&s, in);
  EXPECT_EQ(s.altDisplay, 1.0);
}

// The armed flag comes from the update alone: powered or not, its legends drawn or not.
TEST(AutopilotModel, ArmedFlagDoesNotWaitForTheLegendsToBeDrawn) {
  for (double power : {1.0, 0.0}) {
    Kfc225State s = Kfc225Initial();
    Kfc225Install(&s, 1, 1);
    Kfc225Inputs in = Flying(3000, 5000);
    in.electricalPower = power;
    Kfc225Step(&s, in);
    EXPECT_EQ(s.altArmed, 1.0) << power;
    in.indicatedAltitude = 5000;
    Kfc225Step(&s, in);
    EXPECT_EQ(s.altArmed, 0.0) << power;
  }
}

}  // namespace

// The radio-navigation and attitude instruments' models: the ADF and CDI needles and flags with
// the receivers off, the decision-height knob's limits, the radio altimeter's tooltip, the ELT's
// switch, trigger and tone, and the attitude cards' travel and turns.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "instruments/attitude_model.h"
#include "instruments/nav_indicator_model.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kRad = 0.017453292519943295;

// A receiver that is off parks the needle at 90. One that is on has its bearing wrapped into 0 up
// to, but not including, 360: -45 + 360 = 315, 370 - 360 = 10, and 360 itself becomes 0.
TEST(NavIndicators, NeedlesAndFlagsRestWhileTheReceiverIsOff) {
  EXPECT_EQ(AdfNeedle(135.0, true), 135.0);
  EXPECT_EQ(AdfNeedle(135.0, false), 90.0);
  // A bearing that is not a number parks the needle just as a dead receiver does.
  EXPECT_EQ(AdfNeedle(NAN, true), 90.0);
  EXPECT_EQ(AdfNeedle(-45.0, true), 315.0);
  EXPECT_EQ(AdfNeedle(370.0, true), 10.0);
  EXPECT_EQ(AdfNeedle(360.0, true), 0.0);

  // With power, the deviation is held to -127..127, so 200 gives 127. Any power above zero seen
  // here counts as on, including 2, and NaN comes out at the lower stop.
  struct Case {
    double deviation, power, needle;
  } needles[] = {{40, 1, 40}, {200, 1, 127}, {-200, 2, -127}, {40, 0, 0}, {NAN, 1, -127}};
  for (const Case& c : needles)
    EXPECT_EQ(CdiNeedle(c.deviation, c.power), c.needle) << c.deviation << " " << c.power;

  // The flag must be exactly 1 or 2 to pick its frame; 3 and 1.5 fall back to frame 0, as does any
  // flag without power.
  struct Flag {
    double flag, power;
    int frame;
  } flags[] = {{1, 1, 1}, {2, 1, 2}, {0, 1, 0}, {3, 1, 0}, {1.5, 1, 0}, {1, 0, 0}, {2, 0, 0}};
  for (const Flag& f : flags) EXPECT_EQ(ToFromFrame(f.flag, f.power), f.frame) << f.flag;
}

TEST(RadioAltimeter, KnobStopsAtItsLimitsButAlwaysTurnsAndTooltipHoldsTheRange) {
  // The picture and the value are separate: the knob runs through frames 0 to 7 and wraps both
  // ways (0 down to 7, 7 up to 0) even at a limit, while an event is due only if the height can
  // still move.
  struct Case {
    double dh;
    int direction, frameBefore;
    bool send;
    int frameAfter;
  } cases[] = {
      {200, -1, 0, true, 7}, {0, -1, 3, false, 2},  {2500, 1, 7, false, 0},
      {200, 1, 7, true, 0},  {2499, 1, 2, true, 3}, {-5, 1, 0, true, 1},
  };
  for (const Case& c : cases) {
    int frame = c.frameBefore;
    EXPECT_EQ(DecisionHeightKnob(c.dh, c.direction, &frame), c.send) << c.dh << " " << c.direction;
    EXPECT_EQ(frame, c.frameAfter) << c.dh << " " << c.direction;
  }
  // The index is clamped to 0..2500, the same limits at which the knob stops sending.
  EXPECT_EQ(DecisionHeightIndex(3000), 2500);
  EXPECT_EQ(DecisionHeightIndex(-10), 0);

  // Metres become feet, held to 20..2500: 100 m is 328 ft, 0 m reads 20 and 5000 m reads 2500. NaN
  // shows the lowest reading, and an infinite decision height shows 0 instead of the upper limit.
  struct Tip {
    double metres, dh;
    const char* text;
  } tips[] = {
      {100, 200, "Radio Altimeter:  328 ft  Decision Height:  200 ft"},
      {0, 0, "Radio Altimeter:   20 ft  Decision Height:    0 ft"},
      {5000, 2500, "Radio Altimeter: 2500 ft  Decision Height: 2500 ft"},
      {NAN, kInf, "Radio Altimeter:   20 ft  Decision Height:    0 ft"},
  };
  for (const Tip& t : tips) {
    char text[80];
    RadioAltimeterTooltip(t.metres, t.dh, text, sizeof text);
    EXPECT_EQ(std::string(text), t.text);
  }
  // Eight bytes leave room for seven characters and the terminator, so the text is cut and not
  // written past the buffer.
  char tiny[8];
  RadioAltimeterTooltip(100, 200, tiny, sizeof tiny);
  EXPECT_EQ(std::string(tiny), "Radio A");
}

TEST(Elt, EngineDamageSwitchesItOnUntilTheSwitchIsClickedAndTheToneFollowsTheComs) {
  const EltInputs guard = {0x2150, 0x2280, 1.0, 0.0, 0.0};  // COM1 on 121.50, listened to
  const EltInputs other = {0x2280, 0x2280, 1.0, 0.0, 0.0};
  // One state runs through all the steps, so their order matters: each row starts from the switch
  // position the row before left behind.
  EltState s = {0.0, 0};
  struct Step {
    const char* what;
    double damage;
    bool click;
    const EltInputs* coms;
    bool shown;
    RadioSound tone;
  } steps[] = {
      {"armed", 0, false, &guard, false, RadioSound::kStop},
      {"crash", 100, false, &guard, true, RadioSound::kLoop},
      {"damage leaves 100", 40, false, &guard, true, RadioSound::kLoop},
      {"COM1 retuned", 40, false, &other, true, RadioSound::kStop},
      {"switched off", 40, true, &guard, false, RadioSound::kStop},
      {"switched on", 40, true, &guard, true, RadioSound::kLoop},
      {"switched off again", 40, true, &guard, false, RadioSound::kStop},
  };
  for (const Step& st : steps) {
    // The click comes before the update, so the same row already shows its effect. A click after
    // the crash turns the switch off even though the damage stays at 40.
    if (st.click) EltSwitchClick(&s);
    const EltFrame f = EltStep(&s, st.damage, *st.coms);
    EXPECT_EQ(f.shown, st.shown) << st.what;
    EXPECT_EQ(f.tone, st.tone) << st.what;
    EXPECT_EQ(s.audible, st.tone == RadioSound::kLoop ? 1 : 0) << st.what;
  }
}

TEST(Attitude, CardsHoldTheirTravelAndTurnByTheBank) {
  // Finite pitch is held to -25..25, but infinity is treated like NaN and gives 0, not the stop.
  struct Case {
    double pitch, expected;
  } pitches[] = {{5, 5}, {40, 25}, {-40, -25}, {NAN, 0}, {kInf, 0}};
  for (const Case& c : pitches) EXPECT_EQ(AttitudePitch(c.pitch), c.expected) << c.pitch;

  // The turn is in radians and the bank is first brought within half a circle: 370 - 360 = 10, and
  // -190 + 360 = 170.
  EXPECT_NEAR(CardTurn(20), 20 * kRad, 1e-12);
  EXPECT_NEAR(CardTurn(370), 10 * kRad, 1e-12);
  EXPECT_NEAR(CardTurn(-190), 170 * kRad, 1e-12);
  EXPECT_EQ(CardTurn(NAN), 0.0);

  // The bars stand where the command is seen from the aircraft.
  EXPECT_EQ(CommandBarsPitch(5, 8), -3);
  // The difference is clamped, not the command: -20 - 20 = -40, held at -25.
  EXPECT_EQ(CommandBarsPitch(-20, 20), -25);
  // A command that is NaN counts as 0, leaving 0 - 8 = -8.
  EXPECT_EQ(CommandBarsPitch(NAN, 8), -8);
  EXPECT_NEAR(CommandBarsTurn(20, 30), -10 * kRad, 1e-12);

  // The symbol's travel runs from 0 to 27. Each loop must end exactly on its stop, and further
  // steps may not carry it beyond.
  double symbol = kAircraftSymbolStart;
  for (int i = 0; i < 10; ++i) symbol = AircraftSymbolStep(symbol, 1);
  EXPECT_EQ(symbol, 27);
  for (int i = 0; i < 30; ++i) symbol = AircraftSymbolStep(symbol, -1);
  EXPECT_EQ(symbol, 0);
}

}  // namespace

// The engine and electrical gauges' readings: dial limits and conversions, the alternator load,
// the suction flags, the synchroniser disc and the Hobbs meter's counting and saving.
#include <gtest/gtest.h>

#include <cstring>

#include "portable/engine_model.h"

using namespace engine;

// All dials share one signature, so a single table can drive them. Limits apply after the
// conversion: 50 * 1021 is 50 on the manifold scale and is held at 40, and 600 F is about 315.6 C
// and is held at 250.
TEST(EngineDials, HeldWithinTheirScales) {
  struct Case {
    const char* what;
    double (*dial)(double);
    double in, out;
  } cases[] = {
      {"MAP floor", ManifoldDial, 0.0, 10.0},
      {"MAP mid", ManifoldDial, 25.0 * 1021.0, 25.0},
      {"MAP top", ManifoldDial, 50.0 * 1021.0, 40.0},
      {"FF top", FuelFlowDial, 45.0, 30.0},
      {"FF below", FuelFlowDial, -1.0, 0.0},
      {"TACH top", TachDial, 4100.0, 3500.0},
      {"OIL temperature 0 C", OilTemperatureDial, 491.67, 0.0},
      {"OIL temperature 100 C", OilTemperatureDial, 671.67, 100.0},
      {"OIL temperature top", OilTemperatureDial, 900.0, 120.0},
      {"OIL pressure top", OilPressureDial, 40000.0, 29789.0},
      {"CHT 212 F", ChtDial, 212.0, 100.0},
      {"CHT top", ChtDial, 600.0, 250.0},
      {"EGT top", EgtDial, 2500.0, 840.0},
      {"fuel top", FuelQuantityDial, 80.0, 71.0},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.dial(c.in), c.out, 1e-9) << c.what;
  // The RPM conversion is tested apart from TachDial, which applies the limit of 3500.
  EXPECT_DOUBLE_EQ(EngineRpm(65536.0 * 2, 1200.0), 2400.0);
  EXPECT_NEAR(OilPressurePsi(29789.0), 101.28, 0.01);
}

TEST(AlternatorLoad, SumsTheConsumersThatAreOn) {
  ElectricalConsumers none{};
  ElectricalConsumers all;
  // The flags are set through the table's own member pointers, so a row added to the table is
  // switched on here too, and the expected total of 43 A must then change with it.
  for (const AlternatorLoadRow& row : kAlternatorLoadTable) all.*row.on = true;
  ElectricalConsumers lights{};
  lights.taxiLight = lights.landingLight = true;
  ElectricalConsumers pump{};
  pump.fuelPump2 = true;

  EXPECT_EQ(AlternatorLoad(20.0, none), 20.0);
  EXPECT_EQ(AlternatorLoad(20.0, all), 63.0);  // base plus 43 A
  // The two lights draw 10 A together, and below the second fuel pump adds 2 A to 7.5.
  EXPECT_EQ(AlternatorLoad(20.0, lights), 30.0);
  EXPECT_EQ(AlternatorLoad(7.5, pump), 9.5);
  EXPECT_EQ(AlternatorLoad(0.0, all), 0.0);  // alternator off
}

TEST(ElectricalReadings, VoltmeterAndSuctionFlags) {
  // With the flag true the bar shows its first value, otherwise its second. The tooltip's
  // arguments work differently: with the flag true it gives the second value, unless the first is
  // 0, which makes the result 0.
  EXPECT_EQ(VoltmeterBar(28.0, 24.0, true), 28.0);
  EXPECT_EQ(VoltmeterBar(28.0, 24.0, false), 24.0);
  EXPECT_EQ(VoltmeterTooltip(24.0, 28.0, true), 28.0);
  EXPECT_EQ(VoltmeterTooltip(0.0, 28.0, true), 0.0);

  struct Case {
    double e1, e2, t288, power;
    bool left, right;
  } cases[] = {
      {2000, 2000, 0, 1, false, false}, {0, 2000, 0, 1, true, false}, {2000, 0, 0, 1, false, true},
      {2000, 2000, 1, 1, true, true},   {0, 0, 1, 0, false, false},  // no power: no flags at all
  };
  // The last row also sets t288, which alone would show both flags, to prove that missing power
  // overrides it.
  for (const Case& c : cases) {
    const SuctionFlags f = VacuumSourceFlags(c.e1, c.e2, c.t288, c.power);
    EXPECT_EQ(f.left, c.left) << c.e1 << " " << c.e2;
    EXPECT_EQ(f.right, c.right) << c.e1 << " " << c.e2;
  }
}

TEST(PropSync, TurnsWithTheDifferenceAndStaysOnTheCircle) {
  EXPECT_EQ(PropSyncStep(123.0, 2400.0, 2400.0), 123.0);
  // The step is a tenth of the difference: (2400 - 2450) / 10 is -5. From 10 that gives 5, from 2
  // it gives -3 and wraps to 357, and the opposite sign takes 358 to 363, which wraps to 3.
  EXPECT_DOUBLE_EQ(PropSyncStep(10.0, 2400.0, 2450.0), 5.0);
  EXPECT_DOUBLE_EQ(PropSyncStep(2.0, 2400.0, 2450.0), 357.0);
  EXPECT_DOUBLE_EQ(PropSyncStep(358.0, 2450.0, 2400.0), 3.0);
  // This difference asks for a step of a million degrees, far more than one turn, so a single
  // correction by 360 would not bring it back. Only the range is checked, not the angle.
  const double wild = PropSyncStep(0.0, 0.0, 1e7);
  EXPECT_GE(wild, 0.0);
  EXPECT_LE(wild, 360.0);
}

TEST(DeicePressure, FromEnginesAndSwitch) {
  // One engine at 150 is enough for pressure, whichever it is, and the reading is 9 with the
  // switch off and 18 with it on.
  EXPECT_EQ(DeicePressure(0, 0, true), 0.0);
  EXPECT_EQ(DeicePressure(150, 0, false), 9.0);
  EXPECT_EQ(DeicePressure(0, 150, true), 18.0);
}

TEST(Hobbs, CountsOnePerClockSecondWithPower) {
  HobbsCounter c{};
  c.lastSecond = 0;
  HobbsTick(c, 1, true);
  HobbsTick(c, 1, true);   // same second: no count
  HobbsTick(c, 2, false);  // no power: the second is taken, not counted
  HobbsTick(c, 3, true);
  // Only seconds 1 and 3 count. Taking second 2 without counting it keeps returning power from
  // crediting the time it was away.
  EXPECT_EQ(c.seconds, 2.0);
  EXPECT_EQ(c.lastSecond, 3);
}

TEST(Hobbs, HourOnThe3601stSecondWithCarries) {
  // The fields run thousands, hundreds, tens, units, seconds, last clock second. The meter stands
  // at 0999 hours, so one hour carries through every wheel. A count of 3600 is still held, and the
  // tick after it clears the seconds to 0 and makes the carry.
  HobbsCounter c{0, 9, 9, 9, 3599.0, 0};
  HobbsTick(c, 1, true);
  EXPECT_EQ(c.seconds, 3600.0);
  EXPECT_EQ(c.units, 9.0);
  EXPECT_TRUE(HobbsTick(c, 2, true));
  EXPECT_EQ(c.seconds, 0.0);
  EXPECT_EQ(c.units, 0.0);
  EXPECT_EQ(c.tens, 0.0);
  EXPECT_EQ(c.hundreds, 0.0);
  EXPECT_EQ(c.thousands, 1.0);

  HobbsCounter top{9, 9, 9, 9, 3600.0, 0};
  HobbsTick(top, 1, true);
  EXPECT_EQ(top.thousands, 0.0);  // the meter wraps
}

// The hours are saved whenever the tenths digit turns, so a host that ends without a pre-kill
// loses at most six minutes.
TEST(Hobbs, SaveDueWhenTheTenthsDigitTurns) {
  HobbsCounter c{};
  int saves = 0;
  // The count of 3600 itself asks for no save, because the hour's carry on the next tick does.
  // That makes nine tenths and one hour.
  for (int s = 1; s <= 3601; ++s) saves += HobbsTick(c, s % 60, true) ? 1 : 0;
  // 3600 counted seconds: tenths 1..9 turn at 360, 720, ... 3240; the hour at 3601.
  EXPECT_EQ(saves, 10);
  EXPECT_EQ(c.units, 1.0);
}

TEST(Hobbs, KeysRoundTripInTheFileFormats) {
  HobbsCounter c{1, 2, 3, 4, 725.0, 0};
  const HobbsTexts t = HobbsKeyTexts(c);
  EXPECT_STREQ(t.text[0], "  1");
  EXPECT_STREQ(t.text[3], "  4");
  EXPECT_STREQ(t.text[4], " 725");
  EXPECT_STREQ(kHobbsKeys[0], "thobbs1000");
  EXPECT_STREQ(kHobbsKeys[4], "thobbsdec");
  // The values follow the order of kHobbsKeys, thousands first and seconds last, and a change in
  // one order has to be made in the other.
  const long values[5] = {1, 2, 3, 4, 725};
  HobbsCounter back{};
  HobbsFromKeys(back, values);
  EXPECT_EQ(back.tens, 3.0);
  EXPECT_EQ(back.seconds, 725.0);
  // 725 / 360 is about 2.014 tenths, within the tolerance.
  EXPECT_NEAR(HobbsTenthsValue(back), 2.01, 0.01);
}

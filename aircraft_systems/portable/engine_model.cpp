/*
 * Converts host readings into dial, tooltip and lamp values, and keeps an hour meter. Nearly
 * everything here is a pure function of its arguments; the lasting state is the caller's
 * HobbsCounter and the disc angle passed to PropSyncStep and returned. The hour meter is filled by
 * HobbsFromKeys, advanced by HobbsTick, and turned back into key texts by HobbsKeyTexts when a
 * tick reports a change.
 */
#include "portable/engine_model.h"

#include <cmath>
#include <cstdio>

namespace engine {
namespace {

// Both limits are themselves allowed. A NaN fails both comparisons and comes back unchanged.
double Hold(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }

const double kCelsiusPerFahrenheit = 0.5555555555555556;

}  // namespace

double ManifoldDial(double token) { return Hold(token / 1021.0, 10.0, 40.0); }
double FuelFlowDial(double gph) { return Hold(gph, 0.0, 30.0); }
double EngineRpm(double raw, double scaler) { return raw * scaler / 65536.0; }
double TachDial(double rpm) { return rpm > 3500.0 ? 3500.0 : rpm; }
double FahrenheitToCelsius(double f) { return (f - 32.0) * kCelsiusPerFahrenheit; }
// Subtracting 459.67 gives Fahrenheit, the further 32 its freezing offset: 671.67 becomes 180,
// then 100 Celsius.
double RankineToCelsius(double r) { return (r - 459.67 - 32.0) * kCelsiusPerFahrenheit; }
double OilTemperatureDial(double rankine) { return Hold(RankineToCelsius(rankine), 0.0, 120.0); }
double OilPressureDial(double token) { return Hold(token, 0.0, 29789.0); }
double OilPressurePsi(double token) { return token * 0.0034; }
double ChtDial(double fahrenheit) { return Hold(FahrenheitToCelsius(fahrenheit), 0.0, 250.0); }
double EgtDial(double rankine) { return Hold(RankineToCelsius(rankine), 0.0, 840.0); }
double FuelQuantityDial(double gallons) { return Hold(gallons, 0.0, 71.0); }

const AlternatorLoadRow kAlternatorLoadTable[17] = {
    {"pitot heat", &ElectricalConsumers::pitotHeat, 2},
    {"taxi light", &ElectricalConsumers::taxiLight, 5},
    {"landing light", &ElectricalConsumers::landingLight, 5},
    {"air conditioning", &ElectricalConsumers::airCon, 5},
    {"air-conditioning blower", &ElectricalConsumers::airConBlower, 2},
    {"panel light", &ElectricalConsumers::panelLight, 2},
    {"avionics light", &ElectricalConsumers::avionicsLight, 2},
    {"cabin heat", &ElectricalConsumers::heat, 2},
    {"heat blower", &ElectricalConsumers::heatBlower, 2},
    {"ice light", &ElectricalConsumers::iceLight, 2},
    {"fuel vent heat", &ElectricalConsumers::fuelVentHeat, 2},
    {"stall-warning heat", &ElectricalConsumers::stallWarnHeat, 2},
    {"prop heat", &ElectricalConsumers::propHeat, 2},
    {"windshield heat", &ElectricalConsumers::windshieldHeat, 2},
    {"surface de-ice", &ElectricalConsumers::surfaceDeice, 2},
    {"fuel pump 1", &ElectricalConsumers::fuelPump1, 2},
    {"fuel pump 2", &ElectricalConsumers::fuelPump2, 2},
};

// The early return keeps consumers from showing a load without a base. With base 10, pitot heat
// and taxi light on, the result is 10 + 2 + 5 = 17.
double AlternatorLoad(double base, const ElectricalConsumers& on) {
  if (base == 0.0) return 0.0;
  double load = base;
  for (const AlternatorLoadRow& row : kAlternatorLoadTable)
    if (on.*row.on) load += row.amperes;
  return load;
}

double VoltmeterBar(double volts752, double volts753, bool batteryOn) {
  return batteryOn ? volts752 : volts753;
}

// A zero volts761 is returned as it is even with the battery on; volts752 is used only when both
// conditions hold.
double VoltmeterTooltip(double volts761, double volts752, bool batteryOn) {
  return volts761 != 0.0 && batteryOn ? volts752 : volts761;
}

SuctionFlags VacuumSourceFlags(double engine1Raw, double engine2Raw, double token288,
                               double powerAvailable) {
  SuctionFlags f = {engine1Raw < 400.0, engine2Raw < 400.0};
  // The order sets the priority: token288 raises both flags over the engine tests, and the power
  // test comes last so that lack of power clears them whatever came before.
  if (token288 != 0.0) f.left = f.right = true;
  if (powerAvailable == 0.0) f.left = f.right = false;
  return f;
}

double PropSyncStep(double angle, double rpm1, double rpm2) {
  angle -= (rpm2 - rpm1) * 0.1;
  // A wild difference (a bad token) must not leave the disc outside the circle.
  if (angle > 360.0 || angle < 0.0) angle = std::fmod(angle, 360.0);
  // fmod keeps the sign of its first argument, so a negative angle needs one more turn: angle 10
  // with rpm2 200 above rpm1 gives -10, then 350.
  if (angle < 0.0) angle += 360.0;
  return angle;
}

double DeicePressure(double engine1Raw, double engine2Raw, bool surfaceDeiceOn) {
  if (engine1Raw > 100.0 || engine2Raw > 100.0) return surfaceDeiceOn ? 18.0 : 9.0;
  return 0.0;
}

int HobbsTenths(const HobbsCounter& c) {
  // Each tenth is 360 seconds, cut down to a whole digit: 719 gives 1 and 720 gives 2. A count of
  // 3600 would give 10, so it is held at 9.
  const int t = static_cast<int>(c.seconds / 360.0);
  return t > 9 ? 9 : (t < 0 ? 0 : t);
}

bool HobbsTick(HobbsCounter& c, int clockSecond, bool powerOn) {
  if (clockSecond == c.lastSecond) return false;
  // Stored before the power test, so a second that passes without power is used up and not counted
  // when power returns.
  c.lastSecond = clockSecond;
  if (!powerOn) return false;
  const int tenthsBefore = HobbsTenths(c);
  c.seconds += 1.0;
  if (c.seconds > 3600.0) {
    c.seconds = 0.0;
    // Lowest digit first, so the carry runs upwards and stops at the first digit that does not
    // overflow: 0199 becomes 0200.
    double* digits[4] = {&c.units, &c.tens, &c.hundreds, &c.thousands};
    for (double* d : digits) {
      *d += 1.0;
      if (*d <= 9.0) break;
      *d = 0.0;  // carries into the next; the thousands wrap
    }
    return true;
  }
  // Compares the drum digit before and after the added second, so going from 359 to 360 reports
  // true and 360 to 361 does not.
  return HobbsTenths(c) != tenthsBefore;
}

const char* const kHobbsKeys[5] = {"thobbs1000", "thobbs100", "thobbs10", "thobbs1", "thobbsdec"};

HobbsTexts HobbsKeyTexts(const HobbsCounter& c) {
  HobbsTexts t;
  // Thousands come first to match the order of kHobbsKeys and of the values HobbsFromKeys takes;
  // changing one order means changing all three.
  const double digits[4] = {c.thousands, c.hundreds, c.tens, c.units};
  for (int i = 0; i < 4; ++i) std::snprintf(t.text[i], sizeof t.text[i], "%3.0f", digits[i]);
  std::snprintf(t.text[4], sizeof t.text[4], "%4.0f", c.seconds);
  return t;
}

// Leaves lastSecond alone, so the next HobbsTick still compares with the clock second it last saw.
void HobbsFromKeys(HobbsCounter& c, const long values[5]) {
  c.thousands = static_cast<double>(values[0]);
  c.hundreds = static_cast<double>(values[1]);
  c.tens = static_cast<double>(values[2]);
  c.units = static_cast<double>(values[3]);
  c.seconds = static_cast<double>(values[4]);
}

// Keeps the fraction that HobbsTenths cuts off: 900 seconds gives 2.5 here and 2 on the drum.
double HobbsTenthsValue(const HobbsCounter& c) { return c.seconds / 3600.0 * 10.0; }

}  // namespace engine

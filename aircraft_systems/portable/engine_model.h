// The engine and electrical gauges' readings: dial clamps and unit conversions, the alternator
// load of the switched-on consumers, the voltmeter, the suction flags, the prop synchroniser
// disc, the de-ice pressure and the Hobbs hour meter. Win32-free; the gauges feed it tokens.
#pragma once

#include <cstddef>

namespace engine {

// --- dials ---

double ManifoldDial(double token);            // token / 1021, held within 10-40 inches
double FuelFlowDial(double gph);              // 0-30 gallons per hour
double EngineRpm(double raw, double scaler);  // raw x scaler / 65536
double TachDial(double rpm);                  // at most 3500
double FahrenheitToCelsius(double f);
double RankineToCelsius(double r);
double OilTemperatureDial(double rankine);  // Celsius within 0-120
double OilPressureDial(double token);       // the raw token within 0-29789
double OilPressurePsi(double token);        // token x 0.0034
double ChtDial(double fahrenheit);          // Celsius within 0-250
double EgtDial(double rankine);             // Celsius within 0-840
double FuelQuantityDial(double gallons);    // 0-71

// --- alternator load ---

// What is switched on, as the alternator load counts it (host tokens on, cabin switch flags 1).
struct ElectricalConsumers {
  bool pitotHeat, taxiLight, landingLight, airCon, airConBlower, panelLight, avionicsLight, heat,
      heatBlower, iceLight, fuelVentHeat, stallWarnHeat, propHeat, windshieldHeat, surfaceDeice,
      fuelPump1, fuelPump2;
};

struct AlternatorLoadRow {
  const char* consumer;
  bool ElectricalConsumers::*on;
  int amperes;
};
extern const AlternatorLoadRow kAlternatorLoadTable[17];

// The base token plus every consumer that is on; 0 while the base is 0 (alternator off).
double AlternatorLoad(double base, const ElectricalConsumers& on);

// --- voltmeter, suction flags, synchroniser, de-ice ---

double VoltmeterBar(double volts752, double volts753, bool batteryOn);
double VoltmeterTooltip(double volts761, double volts752, bool batteryOn);

struct SuctionFlags {
  bool left, right;
};
SuctionFlags VacuumSourceFlags(double engine1Raw, double engine2Raw, double token288,
                               double powerAvailable);

// The disc turns against the RPM difference, kept within 0-360.
double PropSyncStep(double angle, double rpm1, double rpm2);

double DeicePressure(double engine1Raw, double engine2Raw, bool surfaceDeiceOn);

// --- Hobbs meter ---

struct HobbsCounter {
  double thousands, hundreds, tens, units;  // digits 0-9
  double seconds;                           // seconds into the current hour, 0-3600
  int lastSecond;
};

// The digit the tenths drum shows (0-9).
int HobbsTenths(const HobbsCounter& c);

// One call per pre-update: counts one second per change of the clock second while power is
// on. True when the shown hours changed by a tenth (time to save them).
bool HobbsTick(HobbsCounter& c, int clockSecond, bool powerOn);

// The five keys of section "Hobbsmeter" in file order, and their texts as the file carries them
// ("%3.0f" digits, "%4.0f" seconds).
extern const char* const kHobbsKeys[5];
struct HobbsTexts {
  char text[5][16];
};
HobbsTexts HobbsKeyTexts(const HobbsCounter& c);
// Sets the counters from the keys' integer values (missing keys read 0).
void HobbsFromKeys(HobbsCounter& c, const long values[5]);

// "Hobbsmeter: 0123.4 hours"-style tooltip numbers: the four digits and seconds/3600 x 10.
double HobbsTenthsValue(const HobbsCounter& c);

}  // namespace engine

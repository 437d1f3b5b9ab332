// The flight instruments' own logic: the altimeters' pointers and drums, the standby
// altimeter's pressure setting, the accelerating knobs, the decision-height lamp and tone, the
// altitude alert, the ELT and the needles' clamps. The host gives every value.
#pragma once

// `value` brought down by whole periods until it is not above `period` (a value at or below
// the period stays as it is); non-finite values give 0, so a bad token cannot stall a frame.
double ReduceNotAbove(double value, double period);

struct AltimeterDrums {
  double hundredsNeedle, tenThousands, thousands, hundreds, tens;
};
AltimeterDrums AltimeterReadings(double indicatedFeet);

// The standby altimeter's pressure setting in integer hundredths of an inch of mercury, so the
// limits 28.00 and 32.01 are met exactly.
struct StandbyAltimeter {
  int baroHundredths;  // starts 2992
};
constexpr int kStandbyBaroStart = 2992;
void StandbyBaroDown(StandbyAltimeter* s);  // while above 28.00
void StandbyBaroUp(StandbyAltimeter* s);    // while below 32.01
double StandbyAltitude(const StandbyAltimeter& s, double altitudeFeet);
// Its three pointers on the one 0-1000 dial: hundreds (one turn per 1000 ft), thousands (per
// 10000 ft) and ten-thousands (per 100000 ft). Each is brought into its turn, so the thousands
// pointer keeps turning above 10000 ft instead of resting at the dial's end.
struct StandbyPointers {
  double hundreds, thousands, tenThousands;
};
StandbyPointers StandbyAltimeterPointers(double standbyAltitude);

// An accelerating knob (ALT baro, ADF card, VOR course): its step grows while held.
struct AccelKnob {
  int start, firstRepeat, lastEarly, late, max;  // step units; repeats
};
extern const AccelKnob kBaroKnob;    // hundredths of an inch: 1 .. 10
extern const AccelKnob kDegreeKnob;  // degrees: 1 .. 10
struct KnobMotion {
  int step;     // current step in the knob's units
  int repeats;  // shared repeat counter
  int frame;    // knob image 0-7
};
// After a step: the repeat counted, the step grown, the image turned (+1 up, -1 down).
void KnobStepped(const AccelKnob& k, KnobMotion* m, int direction);
void KnobReleased(const AccelKnob& k, KnobMotion* m);

// The host's event value of a baro step: inches of mercury to sixteenths of a millibar.
int BaroEventValue(double inchesHg, int stepHundredths, int direction);
// A card or course step, kept in (0, 360]: 359 + 1 is 360, 360 + 1 is 1.
double CardStep(double degrees, int step, int direction);

// Altitude alert lamp of the encoding altimeter. `deviation` is the autopilot's deviation
// from the selected altitude (feet). Returns 1 when the lamp shows.
int AltitudeAlert(double* latched, bool armed, double deviation);

// The encoding altimeter's power flag position 0-18.
double AltOffFlagStep(double flag, double electrical);

// Decision height (RA).
struct DecisionHeight {
  double armed, lamp, toneDone;
};
// Pre-install: armed when the decision height is below the radio altitude.
void DecisionHeightInstall(DecisionHeight* d, double radioAltMetres, double dhFeet);
// Pre-update; returns 1 when the tone is due now. `lampShown` is element 2.
int DecisionHeightStep(DecisionHeight* d, double radioAltMetres, double dhFeet, double electrical,
                       int* lampShown);

// ELT heard on a COM tuned to 121.50 and listened to.
struct EltInputs {
  unsigned com1Bcd, com2Bcd;
  double com1, com2, comBoth;  // tokens 874, 875, 876
};
int EltHeard(const EltInputs& in);

// Needle values.
double Clamp(double v, double lo, double hi);
double AirspeedNeedle(double knots);
double TrueAirspeed(double knots, double altitudeFeet);
double VerticalSpeedFpm(double token65);
double RadioAltimeterNeedle(double radioAltMetres, double electrical);
// The compass card's heading in [0, 360); a non-finite token reads 0.
double CompassCardHeading(double degrees);

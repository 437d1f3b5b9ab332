// The ADF indicator, the course deviation indicator, the radio altimeter and the ELT: what their
// needles and flags show, the decision-height knob and tooltip, and when the ELT is on and heard.
// The host gives every value.
#pragma once

#include <cstddef>

#include "instruments/instrument_model.h"
#include "radios/radio_events.h"

// ADF needle: the relative bearing (brought into 0-360) while the receiver is powered, parked
// at 90 otherwise.
double AdfNeedle(double relativeBearing, bool receiverPowered);

// CDI needles (-127..127) rest at 0 while the NAV receiver's power knob is off (0).
double CdiNeedle(double deviation, double receiverPower);
// TO/FROM flag frame: 1 TO, 2 FROM, 0 none (any other flag value, or the receiver off).
int ToFromFrame(double toFromFlag, double receiverPower);

// Decision-height index on the radio altimeter's dial, feet.
double DecisionHeightIndex(double dhFeet);
// "Radio Altimeter: %4.0f ft  Decision Height: %4.0f ft", the altitude held within 20-2500.
void RadioAltimeterTooltip(double radioAltMetres, double dhFeet, char* out, size_t size);

// A decision-height knob click: left (-1) lowers while the height is above 0, right (+1) raises
// while it is below 2500; the knob image turns either way. True when the event is to be sent.
bool DecisionHeightKnob(double dhFeet, int direction, int* frame);

// The ELT: `on` is its switch (1.0 on), `audible` whether its tone is heard on a COM.
struct EltState {
  double on;
  int audible;
};
void EltSwitchClick(EltState* s);
struct EltFrame {
  bool shown;       // switch and lamp lit
  RadioSound tone;  // kLoop while heard, else kStop
};
// Pre-update: engine damage (token 428) of exactly 100 switches the ELT on, and it stays on
// until its switch is clicked.
EltFrame EltStep(EltState* s, double engineDamage, const EltInputs& in);

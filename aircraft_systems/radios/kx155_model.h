// The KX155 COM/NAV radios: the power knob with its squelch-test position, the frequencies saved
// while a radio is off (the host's radio then stays tuned to 123.45 / 116.32) and the ident
// switch. The host keeps the frequencies themselves.
#pragma once

#include "radios/radio_events.h"

enum class Kx155Unit { kRadio1, kRadio2 };

// Power-knob positions.
constexpr double kKx155Off = 0.0;
constexpr double kKx155On = 1.0;
constexpr double kKx155SquelchTest = 2.0;

struct Kx155State {
  double power;  // kKx155Off / kKx155On / kKx155SquelchTest
  int savedCom;  // active frequency saved while off, BCD digits read as decimal; 0 = none
  int savedNav;
  int identSwitch;  // 0/1
};
constexpr Kx155State kKx155Start = {kKx155On, 0, 0, 0};

// The radios' state: Parts of the stack read each other's power (the DMEs, the CDI, the lamps).
extern Kx155State g_kx155[2];
inline Kx155State& Kx155(Kx155Unit unit) { return g_kx155[unit == Kx155Unit::kRadio1 ? 0 : 1]; }

// The host's key events of one radio set.
struct Kx155Events {
  unsigned comSet, navSet, identToggle;
};
const Kx155Events& Kx155EventsOf(Kx155Unit unit);

// Left click on the power knob: on from off or squelch test, off from on; saved frequencies go
// back to the host.
void Kx155PowerClick(Kx155State* s, Kx155Unit unit, RadioEventList* out);
// Right click: on <-> squelch test; off stays off.
void Kx155SquelchClick(Kx155State* s);
// Sends the saved frequencies back (power on, pre-kill) and clears them.
void Kx155RestoreSaved(Kx155State* s, Kx155Unit unit, RadioEventList* out);

struct Kx155Inputs {
  double comBoth;                 // token 876
  double comSelect;               // 874 / 875
  double avionicsMaster;          // 740
  unsigned activeCom, activeNav;  // BCD words
  int avionicsLight;              // cabin switch flag
};
struct Kx155Outputs {
  RadioSound staticSound;
  int windowsShown;   // strings 1-4
  int overlaysShown;  // backlights 6, 7
  int identShown;     // element 5
  RadioEventList events;
};
Kx155Outputs Kx155Step(Kx155State* s, Kx155Unit unit, const Kx155Inputs& in);

// The ident switch clicked; `identToken` is the host's ident flag, `navButton` the audio
// panel's NAV button of the same radio.
void Kx155IdentClick(Kx155State* s, Kx155Unit unit, double identToken, int navButton,
                     RadioEventList* out);

// The text of a frequency window: empty while the radio is off.
void Kx155WindowText(const Kx155State& s, unsigned bcd, char* text, unsigned size);

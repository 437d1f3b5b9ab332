// The KT76 transponder: the mode knob, the code typed on the keypad (sent to the host once four
// digits are in), VFR, ident, the simulated reply lamp (one second on, six off) and the test
// and flight-level windows.
#pragma once

#include "radios/radio_events.h"

enum class Kt76Mode { kOff = 0, kStandby = 1, kTest = 2, kOn = 3, kAltitude = 4 };

struct Kt76State {
  double xpdrMode;                 // Kt76Mode as the knob's value, starts 1 (SBY)
  double entryValue;               // the code being typed
  double entryCount;               // digits typed
  int identActive, identDeadline;  // deadline: clock second
  int replyLamp, replyPhase, replyDeadline;
  int xpdrSecond;  // follows token 5 one step per update
};
constexpr Kt76State kKt76Start = {1.0, 0.0, 0.0, 0, 0, 0, 0, 0, 0};
extern Kt76State g_kt76;

// Mode knob: -1 left, +1 right; 1 when the mode changed (the knob clicks).
int Kt76ModeTurn(Kt76State* s, int direction);

// Keypad and buttons; `avionicsMaster` is token 740.
void Kt76Digit(Kt76State* s, int digit, double avionicsMaster);
void Kt76Clear(Kt76State* s, double avionicsMaster);
void Kt76Vfr(const Kt76State& s, double avionicsMaster, RadioEventList* out);
void Kt76Ident(Kt76State* s);

struct Kt76Inputs {
  int second;  // token 5
  double avionicsMaster, electrical;
  int avionicsLight;
};
struct Kt76Outputs {
  RadioEventList events;
  int backlight;   // element 1 (else the unlit knob 4)
  int testImages;  // 9-11 in place of 6-8
  int altShown;    // element 7
  int onShown;     // element 8
  int lampShown;   // element 6
};
Kt76Outputs Kt76Step(Kt76State* s, const Kt76Inputs& in);

// Code window (four characters): `hostCode` is token 38 (BCD).
void Kt76CodeText(const Kt76State& s, unsigned hostCode, char* text, unsigned size);
// Flight-level window (three characters): `altitudeMetres` is token 73.
void Kt76FlightLevelText(const Kt76State& s, double altitudeMetres, char* text, unsigned size);

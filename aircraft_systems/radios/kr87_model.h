// The KR87 ADF receiver: the standby frequency and its knobs (100-999 kHz, wrapping), the
// transfer with the host's active frequency, the power knob (off tunes the host to 555 kHz and
// saves the active frequency), and the flight and elapsed timers counted on the host's clock.
#pragma once

#include "radios/radio_events.h"

struct Kr87State {
  int adfPower;            // 0/1, starts 1
  int adfStandby;          // whole kHz, starts 414
  int adfStandbyFraction;  // the host's fractional value as last taken
  int savedAdf;            // active kHz saved while off (BCD digits as decimal), 0 = none
  int antMode, bfo;
  int flightShown, etShown;
  int flightRunning, etRunning;
  int flightBlink, etBlink;
  int flightHours, flightMinutes, flightSeconds;
  int etMinutes, etSeconds;
  int flightLastSecond, etLastSecond;
};
constexpr Kr87State kKr87Start = {1, 414, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0};
extern Kr87State g_kr87;

// Knob actions, in the order of the mouse table.
enum class Kr87Knob { kHundreds, kTens, kUnits };
void Kr87StandbyDown(Kr87State* s, Kr87Knob knob);
void Kr87StandbyUp(Kr87State* s, Kr87Knob knob);
void Kr87FractionFlip(Kr87State* s);

// The power knob; `activeBcd` is token 16.
void Kr87PowerClick(Kr87State* s, unsigned activeBcd, RadioEventList* out);
// Pre-kill: the saved frequency goes back to the host.
void Kr87RestoreSaved(Kr87State* s, RadioEventList* out);
// The FRQ button; tokens 16 and 18.
void Kr87Transfer(Kr87State* s, unsigned activeBcd, int activeFraction, RadioEventList* out);
void Kr87ModeButton(Kr87State* s);
void Kr87TimerSelect(Kr87State* s);
void Kr87TimerStartReset(Kr87State* s);

// Pre-update: `powered` is tokens 740 and 769 both 1.0; `second` token 5.
void Kr87Step(Kr87State* s, bool powered, int second);

// Element texts (all empty while off).
struct Kr87Texts {
  char active[12], mode[4], bfo[4], standby[12], frq[4], flt[4], et[4];
};
void Kr87Text(const Kr87State& s, unsigned activeBcd, int activeFraction, Kr87Texts* t);

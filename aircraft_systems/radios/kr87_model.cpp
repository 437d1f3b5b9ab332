/*
 * Runs the ADF receiver's frequencies and timers. Frequencies are held as plain decimal kHz and
 * pass through ConvertRadix whenever they go to the host or come from it as BCD. Clicks change the
 * state and queue key events for the caller to send, Kr87Step only advances the timers, and
 * Kr87Text only reads the state. While the power is off, the power knob and Kr87RestoreSaved are
 * the only actions that still work.
 */
#include "radios/kr87_model.h"

#include <cstdio>
#include <cstring>

#include "gauge_host/host_tokens.h"
#include "portable/radix.h"
#include "radios/radio_text.h"

Kr87State g_kr87 = kKr87Start;

namespace {

constexpr unsigned kParkedAdf = 555;  // kHz an unpowered ADF leaves the host tuned to
constexpr int kTenthsSteps = 5;       // host tenths steps from .0 to .5 and back

// Each knob's step and the span its wrap jumps across (the band is 100-999 kHz).
struct KnobStep {
  int step, low, wrap;
};
constexpr KnobStep kKnobs[] = {
    {100, 199, 800},  // hundreds: 100-199 go to value + 800
    {10, 109, 890},   // tens: 10-109 go to value + 890
    {1, 100, 899},    // units: 1-100 go to value + 899
};

const KnobStep& Knob(Kr87Knob k) { return kKnobs[static_cast<int>(k)]; }

}  // namespace

void Kr87StandbyDown(Kr87State* s, Kr87Knob knob) {
  if (!s->adfPower) return;
  const KnobStep& k = Knob(knob);
  // Subtracting here would fall below 100 kHz, so the knob jumps to the top of the band: hundreds
  // take 150 to 950, tens 105 to 995 and units 100 to 999.
  if (s->adfStandby >= k.step && s->adfStandby <= k.low)
    s->adfStandby += k.wrap;
  else
    s->adfStandby -= k.step;
}

void Kr87StandbyUp(Kr87State* s, Kr87Knob knob) {
  if (!s->adfPower) return;
  const KnobStep& k = Knob(knob);
  const int up = s->adfStandby + k.step;
  // The sum is tested before it is stored, so the value never passes 999. Hundreds take 950 back
  // to 150, the exact reverse of turning down.
  s->adfStandby = up > 999 ? s->adfStandby - k.wrap : up;
}

void Kr87FractionFlip(Kr87State* s) {
  if (!s->adfPower) return;
  s->adfStandbyFraction += AdfTenths(s->adfStandbyFraction) == 0 ? 5 : -5;
}

void Kr87RestoreSaved(Kr87State* s, RadioEventList* out) {
  // Zero means nothing is saved. Clearing the value after use keeps a later call from sending it
  // twice.
  if (s->savedAdf == 0) return;
  out->Add(KeyEvent::KEY_ADF_SET, ConvertRadix(static_cast<unsigned>(s->savedAdf), 10, 16));
  s->savedAdf = 0;
}

void Kr87PowerClick(Kr87State* s, unsigned activeBcd, RadioEventList* out) {
  s->adfPower = !s->adfPower;
  // The saved frequency, not the power flag, decides the direction. Switching off with 0x414
  // active saves 414 and sends 0x555; switching on sends 0x414 again.
  if (s->savedAdf != 0) {
    Kr87RestoreSaved(s, out);
  } else {
    s->savedAdf = static_cast<int>(ConvertRadix(activeBcd, 16, 10));
    out->Add(KeyEvent::KEY_ADF_SET, ConvertRadix(kParkedAdf, 10, 16));
  }
}

void Kr87Transfer(Kr87State* s, unsigned activeBcd, int activeFraction, RadioEventList* out) {
  if (!s->adfPower) return;
  // With a timer on display, the first press only brings the standby frequency back; a second
  // press is needed to swap.
  if (s->flightShown || s->etShown) {
    s->flightShown = s->etShown = 0;
    return;
  }
  const int active = AdfTenths(activeFraction);
  const int standby = AdfTenths(s->adfStandbyFraction);
  // The tenths are moved by increments, five of them for half a kHz, and only when the two sides
  // differ.
  if ((standby == 5 && active == 0) || (standby == 0 && active == 5))
    for (int i = 0; i < kTenthsSteps; ++i) out->Add(KeyEvent::KEY_ADF1_RADIO_TENTHS_INC);
  out->Add(KeyEvent::KEY_ADF_SET, ConvertRadix(static_cast<unsigned>(s->adfStandby), 10, 16));
  // The argument still holds the frequency from before the queued events, so the old active one
  // becomes standby: 0x414 active and 300 standby end as 0x300 sent and 414 standby.
  s->adfStandby = static_cast<int>(ConvertRadix(activeBcd, 16, 10));
  s->adfStandbyFraction = activeFraction;
}

void Kr87ModeButton(Kr87State* s) {
  if (!s->adfPower) return;
  s->antMode = !s->antMode;
  s->bfo = 0;
}

void Kr87TimerSelect(Kr87State* s) {
  // From the frequency display the first press shows the flight timer, and further presses
  // alternate between the two. Exactly one is shown afterwards, which Kr87TimerStartReset relies
  // on to choose its timer.
  if (!s->adfPower) return;
  const int flight = !s->flightShown;
  s->flightShown = flight;
  s->etShown = !flight;
}

void Kr87TimerStartReset(Kr87State* s) {
  if (!s->adfPower) return;
  if (s->flightShown) {
    if (s->flightRunning) {
      s->flightRunning = 0;
      s->flightBlink = 1;
      s->flightHours = s->flightMinutes = 0;
    } else {
      s->flightRunning = 1;
    }
  } else if (s->etShown) {
    if (s->etRunning) {
      s->etRunning = 0;
      s->etBlink = 1;
      s->etMinutes = s->etSeconds = 0;
    } else {
      s->etRunning = 1;
    }
  }
}

void Kr87Step(Kr87State* s, bool powered, int second) {
  if (!powered || !s->adfPower) {
    s->flightShown = s->etShown = 0;
    s->flightRunning = s->etRunning = 0;
    s->flightHours = s->flightMinutes = 0;
    s->etMinutes = s->etSeconds = 0;
    s->flightBlink = s->etBlink = 1;
    return;
  }
  // Counting on a change of the clock second gives one count however many updates fall within it.
  // A clock that jumps several seconds also adds just one.
  if (s->flightRunning && second != s->flightLastSecond) {
    s->flightBlink = !s->flightBlink;
    s->flightLastSecond = second;
    if (++s->flightSeconds > 59) {
      s->flightSeconds = 0;
      if (++s->flightMinutes > 59) {
        s->flightMinutes = 0;
        if (++s->flightHours > 59) s->flightHours = 0;
      }
    }
  }
  if (s->etRunning && second != s->etLastSecond) {
    s->etBlink = !s->etBlink;
    s->etLastSecond = second;
    if (++s->etSeconds > 59) {
      s->etSeconds = 0;
      if (++s->etMinutes > 59) s->etMinutes = 0;
    }
  }
}

void Kr87Text(const Kr87State& s, unsigned activeBcd, int activeFraction, Kr87Texts* t) {
  std::memset(t, 0, sizeof *t);
  if (!s.adfPower) return;
  FormatAdfFrequency(static_cast<int>(ConvertRadix(activeBcd, 16, 10)), AdfTenths(activeFraction),
                     t->active, sizeof t->active);
  if (s.flightShown || s.etShown) {
    // The flight timer shows hours and minutes, the elapsed timer minutes and seconds. A blink
    // value of 1 hides the colon, so 1 hour 5 minutes alternates between 01:05 and 01 05.
    const int first = s.flightShown ? s.flightHours : s.etMinutes;
    const int second = s.flightShown ? s.flightMinutes : s.etSeconds;
    const int blink = s.flightShown ? s.flightBlink : s.etBlink;
    std::snprintf(t->standby, sizeof t->standby, " %02d%c%02d", first % 100, blink ? ' ' : ':',
                  second % 100);
    std::strcpy(t->frq, "FRQ");
  } else {
    FormatAdfFrequency(s.adfStandby, AdfTenths(s.adfStandbyFraction), t->standby,
                       sizeof t->standby);
  }
  if (!s.bfo) std::strcpy(t->mode, s.antMode ? "ANT" : "ADF");
  if (s.bfo) std::strcpy(t->bfo, "BFO");
  if (s.flightShown) std::strcpy(t->flt, "FLT");
  if (s.etShown) std::strcpy(t->et, " ET");
}

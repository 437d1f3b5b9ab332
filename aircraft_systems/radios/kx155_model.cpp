/*
 * Keeps the state of both radios and turns knob clicks and periodic steps into host events, a
 * static sound request and display flags. While the power is off, Kx155Step parks the host on
 * fixed frequencies and keeps the earlier ones in savedCom and savedNav; Kx155PowerClick hands
 * them back through Kx155RestoreSaved. A nonzero saved value marks a frequency as parked already,
 * which stops later steps from parking it again. Events are only queued here, for the caller to
 * send.
 */
#include "radios/kx155_model.h"

#include "gauge_host/host_tokens.h"
#include "portable/radix.h"
#include "radios/radio_text.h"

Kx155State g_kx155[2] = {kKx155Start, kKx155Start};

namespace {

constexpr Kx155Events kEvents[2] = {
    {KeyEvent::KEY_COM_RADIO_SET, KeyEvent::KEY_NAV1_RADIO_SET,
     KeyEvent::KEY_RADIO_VOR1_IDENT_TOGGLE},
    {KeyEvent::KEY_COM2_RADIO_SET, KeyEvent::KEY_NAV2_RADIO_SET,
     KeyEvent::KEY_RADIO_VOR2_IDENT_TOGGLE},
};

// What an unpowered radio leaves the host tuned to.
constexpr unsigned kParkedCom = 12345;  // 123.45 MHz
constexpr unsigned kParkedNav = 11632;  // 116.32 MHz

}  // namespace

const Kx155Events& Kx155EventsOf(Kx155Unit unit) {
  return kEvents[unit == Kx155Unit::kRadio1 ? 0 : 1];
}

void Kx155RestoreSaved(Kx155State* s, Kx155Unit unit, RadioEventList* out) {
  const Kx155Events& e = Kx155EventsOf(unit);
  // Each value is cleared once queued, so a second call adds nothing.
  if (s->savedCom != 0) {
    out->Add(e.comSet, ConvertRadix(static_cast<unsigned>(s->savedCom), 10, 16));
    s->savedCom = 0;
  }
  if (s->savedNav != 0) {
    out->Add(e.navSet, ConvertRadix(static_cast<unsigned>(s->savedNav), 10, 16));
    s->savedNav = 0;
  }
}

void Kx155PowerClick(Kx155State* s, Kx155Unit unit, RadioEventList* out) {
  s->power = s->power == kKx155On ? kKx155Off : kKx155On;
  // Needs no test of the direction: with both saved values at 0 it queues nothing.
  Kx155RestoreSaved(s, unit, out);
}

void Kx155SquelchClick(Kx155State* s) {
  if (s->power == kKx155On)
    s->power = kKx155SquelchTest;
  else if (s->power == kKx155SquelchTest)
    s->power = kKx155On;
}

Kx155Outputs Kx155Step(Kx155State* s, Kx155Unit unit, const Kx155Inputs& in) {
  // The braces zero the whole result, including events.count, which Add uses as its index.
  Kx155Outputs out{};
  const bool selected = in.comBoth == 1.0 || in.comSelect == 1.0;
  out.staticSound = s->power == kKx155SquelchTest && selected && in.avionicsMaster == 1.0
                        ? RadioSound::kLoop
                        : RadioSound::kStop;
  // Squelch test counts as powered, so the windows stay lit in it.
  if (s->power != kKx155Off) {
    out.windowsShown = 1;
    out.overlaysShown = in.avionicsLight == 1;
  } else {
    // The set event goes out first; the value saved is the one the host had before it.
    const Kx155Events& e = Kx155EventsOf(unit);
    if (s->savedCom == 0) {
      out.events.Add(e.comSet, ConvertRadix(kParkedCom, 10, 16));
      // A BCD word 0x2345 is kept as decimal 2345, and Kx155RestoreSaved converts it back.
      s->savedCom = static_cast<int>(ConvertRadix(in.activeCom, 16, 10));
    }
    if (s->savedNav == 0) {
      out.events.Add(e.navSet, ConvertRadix(kParkedNav, 10, 16));
      s->savedNav = static_cast<int>(ConvertRadix(in.activeNav, 16, 10));
    }
  }
  out.identShown = s->identSwitch == 1;
  return out;
}

void Kx155IdentClick(Kx155State* s, Kx155Unit unit, double identToken, int navButton,
                     RadioEventList* out) {
  const int hostIdent = static_cast<int>(identToken);
  if (s->identSwitch) {
    s->identSwitch = 0;
    // The host event is a toggle, so it is queued only when the host's ident is still on;
    // otherwise it would switch it on.
    if (hostIdent == 1) out->Add(Kx155EventsOf(unit).identToggle);
  } else {
    s->identSwitch = 1;
    if (navButton && hostIdent == 0) out->Add(Kx155EventsOf(unit).identToggle);
  }
}

void Kx155WindowText(const Kx155State& s, unsigned bcd, char* text, unsigned size) {
  if (s.power == kKx155Off) {
    if (size) text[0] = '\0';
    return;
  }
  FormatRadioFrequency(bcd, text, size);
}

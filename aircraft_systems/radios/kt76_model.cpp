/*
 * Simulates a transponder's keypad, reply lamp and windows. Keys only collect digits in the state;
 * the next Kt76Step sends a complete code to the host as BCD and clears the entry, after which the
 * code window shows the host's code again. The step also moves its own seconds counter, against
 * which the reply and ident deadlines are compared, and applies the mode and power limits to the
 * lamp last. The text functions read the state without changing it.
 */
#include "radios/kt76_model.h"

#include <cmath>
#include <cstdio>

#include "gauge_host/host_tokens.h"
#include "portable/radix.h"

Kt76State g_kt76 = kKt76Start;

namespace {

constexpr int kCodeDigits = 4;
constexpr int kReplyOnSeconds = 1;
constexpr int kReplyOffSeconds = 6;
constexpr int kIdentSeconds = 6;
constexpr double kFeetPerMetre = 3.28083989501312;

Kt76Mode Mode(const Kt76State& s) { return static_cast<Kt76Mode>(static_cast<int>(s.xpdrMode)); }

// A deadline on the host's clock second, which runs 0-59.
int SecondAfter(int second, int seconds) { return (second + seconds) % 60; }

bool Keypad(const Kt76State& s, double avionicsMaster) {
  const Kt76Mode m = Mode(s);
  return m != Kt76Mode::kOff && m != Kt76Mode::kTest && avionicsMaster != 0.0;
}

}  // namespace

int Kt76ModeTurn(Kt76State* s, int direction) {
  const double before = s->xpdrMode;
  // The knob stops at both ends, and the comparison below then reports no change, so it does not
  // click.
  s->xpdrMode = std::fmin(std::fmax(s->xpdrMode + direction, 0.0), 4.0);
  return s->xpdrMode != before;
}

void Kt76Digit(Kt76State* s, int digit, double avionicsMaster) {
  // A complete code waits for the next update; a further digit before it is not taken, so the
  // window never holds more than four and the code always goes out.
  if (!Keypad(*s, avionicsMaster) || s->entryCount >= kCodeDigits) return;
  // Each digit shifts the earlier ones left: 1, 2, 0, 0 builds 1, 12, 120, 1200. The separate
  // count is needed because leading zeros leave no trace in the value.
  s->entryValue = s->entryCount == 0.0 ? digit : s->entryValue * 10.0 + digit;
  s->entryCount += 1.0;
}

void Kt76Clear(Kt76State* s, double avionicsMaster) {
  if (!Keypad(*s, avionicsMaster)) return;
  s->entryValue = s->entryCount = 0.0;
}

void Kt76Vfr(const Kt76State& s, double avionicsMaster, RadioEventList* out) {
  if (Keypad(s, avionicsMaster)) out->Add(KeyEvent::KEY_XPNDR_SET, ConvertRadix(1200, 10, 16));
}

void Kt76Ident(Kt76State* s) {
  // Ident starts only in the two modes above test. Pressing again while it runs cancels it.
  // Started at second 57, it ends at second 3.
  if (s->xpdrMode > 2.0 && !s->identActive) {
    s->identActive = 1;
    s->identDeadline = SecondAfter(s->xpdrSecond, kIdentSeconds);
  } else {
    s->identActive = 0;
  }
}

Kt76Outputs Kt76Step(Kt76State* s, const Kt76Inputs& in) {
  Kt76Outputs out{};
  if (s->entryCount >= kCodeDigits) {
    out.events.Add(KeyEvent::KEY_XPNDR_SET,
                   ConvertRadix(static_cast<unsigned>(s->entryValue), 10, 16));
    s->entryValue = s->entryCount = 0.0;
  }
  out.backlight = in.avionicsLight == 1;
  const Kt76Mode mode = Mode(*s);
  out.testImages = mode == Kt76Mode::kTest;
  out.altShown = mode == Kt76Mode::kAltitude;
  out.onShown = mode != Kt76Mode::kOff;

  // The counter moves at most one second per update, even if the host's clock jumps. The deadlines
  // below are tested for equality, so a skipped second could leave a lamp stuck for a whole
  // minute.
  if (s->xpdrSecond != in.second) s->xpdrSecond = s->xpdrSecond + 1 > 59 ? 0 : s->xpdrSecond + 1;

  switch (s->replyPhase) {
    case 0:
      // Phase 0 occurs only at the start; after it the cycle alternates between 1 (lit) and 2
      // (dark). Lit at second 58, the lamp goes dark at 59 and lights again at 5.
      s->replyPhase = 1;
      s->replyLamp = 1;
      s->replyDeadline = SecondAfter(s->xpdrSecond, kReplyOnSeconds);
      break;
    case 1:
      if (s->xpdrSecond == s->replyDeadline) {
        s->replyLamp = 0;
        s->replyDeadline = SecondAfter(s->replyDeadline, kReplyOffSeconds);
        s->replyPhase = 2;
      }
      break;
    default:
      if (s->xpdrSecond == s->replyDeadline) {
        s->replyLamp = 1;
        s->replyDeadline = SecondAfter(s->replyDeadline, kReplyOnSeconds);
        s->replyPhase = 1;
      }
      break;
  }
  // Ident comes after the reply cycle so that it can hold the lamp on through the dark phase. The
  // cycle keeps its own timing underneath.
  if (s->identActive) {
    if (s->xpdrSecond == s->identDeadline) {
      s->replyLamp = 0;
      s->identActive = 0;
    } else {
      s->replyLamp = 1;
    }
  }
  // This must stay last, since both the reply cycle and ident may have lit the lamp. The phases
  // run on while it is dark.
  if (mode == Kt76Mode::kOff || mode == Kt76Mode::kStandby || mode == Kt76Mode::kTest ||
      in.avionicsMaster != 1.0)
    s->replyLamp = 0;
  out.lampShown = s->replyLamp;
  if (in.avionicsMaster != 1.0 || in.electrical != 1.0) out.backlight = 0;
  return out;
}

void Kt76CodeText(const Kt76State& s, unsigned hostCode, char* text, unsigned size) {
  const Kt76Mode mode = Mode(s);
  if (mode == Kt76Mode::kTest) {
    std::snprintf(text, size, "8888");
  } else if (mode == Kt76Mode::kOff && s.entryCount == 0.0) {
    std::snprintf(text, size, "%s", "");
  } else if (mode != Kt76Mode::kOff && s.entryCount > 0.0) {
    const int digits = static_cast<int>(s.entryCount);
    // The entry sits at the right with its leading zeros kept: 0 then 7 shows as two spaces and
    // 07.
    std::snprintf(text, size, "%*s%0*d", kCodeDigits - digits, "", digits,
                  static_cast<int>(s.entryValue));
  } else {
    // The mask keeps the four BCD digits, and the padding restores leading zeros, so 0x0021 shows
    // as 0021.
    std::snprintf(text, size, "%04u", ConvertRadix(hostCode & 0xFFFF, 16, 10));
  }
}

void Kt76FlightLevelText(const Kt76State& s, double altitudeMetres, char* text, unsigned size) {
  const Kt76Mode mode = Mode(s);
  if (mode == Kt76Mode::kOff) {
    std::snprintf(text, size, "%s", "");
    return;
  }
  if (mode == Kt76Mode::kTest) {
    std::snprintf(text, size, "888");
    return;
  }
  // Flight level is hundreds of feet: 1000 m gives 32.8. A reading that is not finite counts as 0.
  const double level = std::isfinite(altitudeMetres) ? altitudeMetres / 100.0 * kFeetPerMetre : 0;
  char full[48];
  std::snprintf(full, sizeof full, "%s%f",
                level < 10.0    ? "00"
                : level < 100.0 ? "0"
                                : "",
                std::fmax(std::fmin(level, 999.0), -99.0));
  // Keeping the first three characters cuts the decimals instead of rounding, so 32.8, padded to
  // 032.8, shows as 032.
  std::snprintf(text, size, "%.3s", full);
}

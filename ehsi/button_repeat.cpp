/*
 * Turns repeated pressed/released reports for a button code into press, held, repeat and release
 * events, using one table entry per code that keeps its phase and time of press. ButtonRepeatReset
 * sets the delay and must run before the steps; only the low 8 bits of a code pick the entry.
 */
#include "button_repeat.h"

#include "clock.h"

namespace {
ButtonRepeatTable g_repeat;
}

void ButtonRepeatReset(uint32_t delayMs) {
  for (ButtonRepeatEntry& e : g_repeat.entry) e = ButtonRepeatEntry{BTN_RELEASE, 0};
  g_repeat.repeatDelayMs = delayMs;
}

int32_t ButtonRepeatStep(uint32_t code, int32_t pressed) {
  ButtonRepeatEntry& e = g_repeat.entry[code & 0xFF];
  const uint32_t now = NowMs();
  const uint32_t delay = g_repeat.repeatDelayMs;
  // Unsigned subtraction survives the clock's wrap: from 0xFFFFFFF0 to 0x10 is 32 ms.
  const uint32_t elapsed = now - e.stampMs;
  if (!pressed) {
    if (e.phase == BTN_RELEASE) return BTN_NONE;
    e.phase = BTN_RELEASE;
    e.stampMs = 0;
    return BTN_RELEASE;
  }
  if (e.phase == BTN_RELEASE) {
    e.phase = BTN_PRESS;
    e.stampMs = now;
    return BTN_PRESS;
  }
  // A delay of 0 leaves only press and release events.
  if (delay == 0) return BTN_NONE;
  if (e.phase == BTN_PRESS) {
    if (elapsed < delay) {
      e.phase = BTN_HELD;
      return BTN_HELD;
    }
    // A report this long after the press without any in between is a new press (a key command
    // has no release).
    e.stampMs = now;
    return BTN_PRESS;
  }
  // The stamp is still that of the press. The first report after the delay gives BTN_REPEAT once,
  // and later ones give BTN_HELD until release.
  if (elapsed >= delay) {
    if (e.phase == BTN_HELD) {
      e.phase = BTN_REPEAT;
      return BTN_REPEAT;
    }
    if (e.phase == BTN_REPEAT) return BTN_HELD;
  }
  return BTN_NONE;
}

// Meaningful only while the button is down, since a release sets the stamp to 0.
uint32_t ButtonHeldTime(uint32_t code) { return NowMs() - g_repeat.entry[code & 0xFF].stampMs; }

// Silences a held button: no branch for a pressed button matches this phase, so it reports
// BTN_NONE until its release, which is still reported.
void ButtonRepeatCancel(uint32_t code) { g_repeat.entry[code & 0xFF].phase = BTN_NONE; }

// Press, held and repeat phases of the bezel buttons, from the host's repeated mouse reports
// (or repeated key commands) of one button. One table per library, on the avionics clock.
#pragma once

#include <cstdint>

enum : int32_t {
  BTN_PRESS = 0,
  BTN_RELEASE = 0x100,  // also the idle phase
  BTN_HELD = 0x200,     // held, and each repeat after the delay
  BTN_REPEAT = 0x300,   // held past the delay (reported once)
  BTN_NONE = 0xF00,     // nothing to report
};

struct ButtonRepeatEntry {
  int32_t phase;
  uint32_t stampMs;
};

struct ButtonRepeatTable {
  ButtonRepeatEntry entry[256];  // by the low 8 bits of the button code
  uint32_t repeatDelayMs;
};

// Every button idle; delayMs 0 makes every press after the first report nothing.
void ButtonRepeatReset(uint32_t delayMs);
// The phase to report for one report of the button (pressed != 0) or its release (pressed == 0).
int32_t ButtonRepeatStep(uint32_t code, int32_t pressed);
uint32_t ButtonHeldTime(uint32_t code);
// The rest of this press reports nothing; its release reports BTN_RELEASE.
void ButtonRepeatCancel(uint32_t code);

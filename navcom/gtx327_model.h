// The GTX327 transponder's controls and display: modes with the 5 s start-up, squawk entry digit
// by digit, the VFR toggle, IDENT, the pressure-altitude and flight-time pages and the reply
// lamp. The gauge feeds host values in and carries the model's requests out (key events, link
// bytes, the click).
//
// Portable: time is NowMs() (clock.h); host time (token 604) comes in as seconds.
#pragma once

#include <cstdint>

#include "timed_values.h"

enum : uint32_t {
  kGtx327StartupMs = 5000,
  kGtx327IdentMs = 2000,
  kGtx327ReplyMs = 2000,
  kGtx327SquawkEvent = 0x100B3,  // the host's transponder code set, BCD
  kGtx327DefaultVfrCode = 0x1200,
};

enum Gtx327Mode { kGtxOff = 0, kGtxStandby = 1, kGtxOn = 2, kGtxAlt = 3 };

// The controls' codes, as the mouse areas and key commands run them.
enum Gtx327Code {
  kGtxIdent = 1,
  kGtxVfr = 2,
  kGtxAltKey = 3,
  kGtxOnKey = 4,
  kGtxStandbyKey = 5,
  kGtxOffKey = 6,
  kGtxFunction = 7,
  kGtxCursor = 8,
  kGtxStartStop = 9,
  kGtxClear = 10,
  kGtxKey0 = 11,  // .. 18: digits 0-7
  kGtxKey7 = 18,
  kGtxKey8 = 19,  // 19, 20: click only
  kGtxKey9 = 20,
};

enum : int { kGtxPageAltitude = 1, kGtxPageTimer = 2, kGtxPageChars = 8 };

struct TransponderState {
  int mode;
  int starting;
  TickTimer startTimer;
  uint32_t code;        // BCD, four octal digits (token 38)
  uint32_t storedCode;  // the code the VFR key returns to
  uint32_t entry;
  int cursor;  // -1 no entry, else the next digit's position 0-3
  uint8_t displayDigits[4];
  int pressureAltitude;  // hundreds of feet, from -1000..63000 ft
  int page;
  char pageText[kGtxPageChars];  // glyph characters '0'..'>' (see Gtx327GlyphIndex)
  int identOn;
  TickTimer identTimer;
  int replyOn;
  TickTimer replyTimer;
  int timerRunning;
  double timerStart;        // host seconds
  double timerAccumulated;  // seconds
  double power;             // 1.0 / 0.0
  int light;
  double lit;  // 0.0 lit, -1.0 dark
  int lastPowerInt;
  uint32_t vfrCode;
};

// What one control or update asks of the host side.
struct Gtx327Requests {
  int sendSquawk;  // send kGtx327SquawkEvent with squawkValue
  uint32_t squawkValue;
  int identToLink;  // write 2 to link byte 7
};

// The host values a frame reads.
struct Gtx327Inputs {
  double power;         // the shared block's avionicsPower is 1 (0 without the block)
  int light;            // the block's avionicsLight is 1
  double code;          // token 38
  double altitudeFeet;  // token 74
  double hostSeconds;   // token 604
  int globalLinkPresent;
  int globalLinkState;  // GLOBAL.DLL's state byte
};

// The link bytes the update reads and writes (version checked by the caller).
struct Gtx327LinkBytes {
  uint8_t running;  // byte 4
  uint8_t standby;  // byte 5
  uint8_t reply;    // byte 6
};

// Four octal BCD digits.
bool Gtx327IsSquawk(uint32_t code);
// Connect: avionicsOn = token 773 reads 1.0 (the unit starts in ON with the start-up).
void Gtx327Init(TransponderState* s, bool avionicsOn, uint32_t vfrCode);
Gtx327Requests Gtx327Command(TransponderState* s, int code, double hostSeconds);
// One frame of the active instance. link is null while the peer's block is not open.
void Gtx327Update(TransponderState* s, const Gtx327Inputs& in, Gtx327LinkBytes* link);

// The image offset of a page character: '0'-'9' 0-9, ':' 10, ';' 11, '<' 12, '=' 13 (blank),
// '>' 14 (the minus of a negative pressure altitude).
int Gtx327GlyphIndex(char c);

// Element visibility, in the element table's order.
bool Gtx327On(const TransponderState* s);  // powered and the mode is not OFF
// A code digit's image offset: the digit, or digit + 10 at the entry cursor; -1 hidden.
int Gtx327DigitImage(const TransponderState* s, int position);
bool Gtx327ReplyLampShown(const TransponderState* s);
bool Gtx327AltShown(const TransponderState* s);
bool Gtx327IdentShown(const TransponderState* s);
bool Gtx327PageShown(const TransponderState* s);
bool Gtx327StartupShown(const TransponderState* s);

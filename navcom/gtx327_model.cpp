/*
 * Holds the transponder's logic in one state struct that changes in two ways: control codes act on
 * mode, entry and timers at once, while the frame update takes in host values, rebuilds the digits
 * and page text and ends expired timers. Nothing here calls the host; a squawk or an ident goes
 * back to the caller as a request, and a sent code shows once an update reads it from the token.
 * The predicates at the end derive what is visible without changing the state. Gtx327Init has to
 * run first, because an idle cursor is -1 and not 0.
 */
#include "gtx327_model.h"

#include <cmath>
#include <cstring>

namespace {

// Position 0 is the leftmost digit, in the top four bits; kMask clears that same digit before a
// new one is put in.
const int kShift[4] = {12, 8, 4, 0};
const uint32_t kMask[4] = {0x0FFF, 0xF0FF, 0xFF0F, 0xFFF0};
const double kMaxTimerSeconds = 99.0 * 3600.0 + 59.0 * 60.0 + 59.0;  // "99:59:59"

// Looks at the mode alone, unlike Gtx327On, which also wants power.
bool On(const TransponderState* s) { return s->mode != kGtxOff; }

uint32_t CodeFromToken(double v) {
  // Written as a negated comparison so that NaN is rejected too; the conversion below would be
  // undefined for it.
  if (!(v >= 0.0) || v > 65535.0) return 0;
  return static_cast<uint32_t>(v);
}

void StopTimer(TickTimer* t) { TickTimerStop(t); }

// Expired once: true at the poll that passes the deadline, and the timer is idle afterwards.
bool Expired(TickTimer* t) {
  if (!TickTimerPoll(t)) return false;
  TickTimerStop(t);
  return true;
}

void SetPageAltitude(TransponderState* s) {
  // Fills cells 0-4, where '=' is the blank glyph; the three digits follow in cells 5-7. An
  // altitude of 12345 ft arrives as 123 and gives "=;<==123", and -250 ft arrives as -2 and gives
  // "=;<=>002".
  const char prefix[5] = {'=', ';', '<', '=', '='};
  std::memcpy(s->pageText, prefix, 5);
  int v = s->pressureAltitude;
  if (v < 0) {
    s->pageText[4] = '>';  // the minus sign sits in the blank before the digits
    v = -v;
  }
  s->pageText[5] = static_cast<char>('0' + v / 100 % 10);
  s->pageText[6] = static_cast<char>('0' + v / 10 % 10);
  s->pageText[7] = static_cast<char>('0' + v % 10);
}

void SetPageTimer(TransponderState* s, double hostSeconds) {
  // Accumulated time covers the earlier runs. Started at 100, stopped at 160 and restarted at 200,
  // the timer reads 30 + 60 = 90 s at 230, shown as "00:01:30".
  double t =
      s->timerRunning ? hostSeconds - s->timerStart + s->timerAccumulated : s->timerAccumulated;
  // Catches NaN as well as a host clock that has moved back behind the start.
  if (!(t >= 0.0)) t = 0.0;
  if (t > kMaxTimerSeconds) t = kMaxTimerSeconds;  // two digits of hours: the display stops
  const int h = static_cast<int>(std::floor(t / 3600.0));
  const int m = static_cast<int>(std::floor((t - 3600.0 * h) / 60.0));
  const int sec = static_cast<int>(std::floor(t - 3600.0 * h - 60.0 * m));
  const int parts[3] = {h, m, sec};
  for (int i = 0; i < 3; ++i) {
    s->pageText[3 * i] = static_cast<char>('0' + parts[i] / 10 % 10);
    s->pageText[3 * i + 1] = static_cast<char>('0' + parts[i] % 10);
    if (i < 2) s->pageText[3 * i + 2] = ':';
  }
}

// The OFF key also abandons a code entry and clears the flight timer, which a power loss in
// Gtx327Update does not.
void SwitchOff(TransponderState* s) {
  s->starting = 0;
  StopTimer(&s->startTimer);
  s->mode = kGtxOff;
  StopTimer(&s->identTimer);
  s->identOn = 0;
  StopTimer(&s->replyTimer);
  s->replyOn = 0;
  s->cursor = -1;
  s->timerAccumulated = 0.0;
  s->timerRunning = 0;
}

void SelectMode(TransponderState* s, int mode) {
  // Only leaving OFF begins the start-up; switching between the other modes lets a running one
  // continue. The stored code falls back to the VFR code, so the VFR key has no earlier squawk to
  // return to yet.
  if (s->mode == kGtxOff) {
    s->starting = 1;
    if (s->startTimer.state == kTimerStopped) TickTimerStart(&s->startTimer, kGtx327StartupMs);
    s->storedCode = s->vfrCode;
  }
  s->mode = mode;
}

void Digit(TransponderState* s, uint32_t d, Gtx327Requests* r) {
  if (s->cursor < 0 || s->cursor > 3) {
    // The first digit starts from the current code, so digits not yet typed keep showing the old
    // ones. With 0x1200, typing 4 gives 0x4200 and moves the cursor to 1.
    s->entry = s->code;
    s->cursor = 0;
  }
  s->entry = (s->entry & kMask[s->cursor]) | (d << kShift[s->cursor]);
  ++s->cursor;
  if (s->cursor == 4) {
    // A complete code is sent once and the cursor closes, so the display goes back to the code
    // read from the host.
    if (s->entry != 0) {
      r->sendSquawk = 1;
      r->squawkValue = s->entry;
      s->cursor = -1;
    } else {
      s->cursor = 3;  // 0000 is not sent: the fourth digit stays open
    }
  }
}

}  // namespace

bool Gtx327IsSquawk(uint32_t code) {
  // The loop inspects just the low 16 bits, so larger values are turned away first. 0x1280 fails
  // on its third digit, 8.
  if (code > 0xFFFF) return false;
  for (int i = 0; i < 4; ++i)
    if (((code >> kShift[i]) & 0xF) > 7) return false;
  return true;
}

void Gtx327Init(TransponderState* s, bool avionicsOn, uint32_t vfrCode) {
  *s = TransponderState{};
  // A VFR code with a digit 8 or 9 could never be squawked: the default stands in.
  if (!Gtx327IsSquawk(vfrCode)) vfrCode = kGtx327DefaultVfrCode;
  // Kept in the state because the VFR key and SelectMode compare or copy it later.
  s->vfrCode = vfrCode;
  s->cursor = -1;
  s->mode = kGtxOff;
  if (avionicsOn) {
    s->mode = kGtxOn;
    s->starting = 1;
    TickTimerStart(&s->startTimer, kGtx327StartupMs);
  }
  s->storedCode = vfrCode;
  s->page = kGtxPageAltitude;
  // Eight blanks: every page glyph has an image from the first frame on.
  std::memset(s->pageText, '=', kGtxPageChars);
  s->lit = -1.0;
}

Gtx327Requests Gtx327Command(TransponderState* s, int code, double hostSeconds) {
  Gtx327Requests r{};
  // OFF and the mode keys come before the On test, since they must also work while the unit is
  // off.
  if (code == kGtxOffKey) {
    SwitchOff(s);
    return r;
  }
  if (code == kGtxAltKey || code == kGtxOnKey || code == kGtxStandbyKey) {
    SelectMode(s, code == kGtxAltKey ? kGtxAlt : code == kGtxOnKey ? kGtxOn : kGtxStandby);
    return r;
  }
  if (!On(s)) return r;
  switch (code) {
    case kGtxIdent:
      TickTimerStart(&s->identTimer, kGtx327IdentMs);
      s->identOn = 1;
      r.identToLink = 1;
      break;
    case kGtxVfr:
      s->cursor = -1;
      r.sendSquawk = 1;
      // Toggles between the VFR code and the last other one: at 0x4321 the key stores 0x4321 and
      // sends 0x1200, and the next press sends 0x4321 again.
      if (s->code == s->vfrCode) {
        s->code = s->storedCode;
        r.squawkValue = s->storedCode;
      } else {
        s->storedCode = s->code;
        r.squawkValue = s->vfrCode;
      }
      break;
    case kGtxFunction:
      s->page = s->page == kGtxPageAltitude ? kGtxPageTimer : kGtxPageAltitude;
      break;
    case kGtxCursor:
      s->cursor = -1;
      break;
    case kGtxStartStop:
      if (s->timerRunning) {
        // Banks the finished run so that a restart continues from it.
        s->timerAccumulated += hostSeconds - s->timerStart;
        s->timerRunning = 0;
      } else {
        s->timerStart = hostSeconds;
        s->timerRunning = 1;
      }
      break;
    case kGtxClear:
      if (s->cursor >= 0)
        --s->cursor;  // from the first digit this leaves the entry (-1)
      else if (s->page == kGtxPageTimer && !s->timerRunning)
        s->timerAccumulated = 0.0;
      break;
    default:
      if (code >= kGtxKey0 && code <= kGtxKey7) Digit(s, uint32_t(code - kGtxKey0), &r);
      break;
  }
  return r;
}

void Gtx327Update(TransponderState* s, const Gtx327Inputs& in, Gtx327LinkBytes* link) {
  s->power = in.power == 1.0 ? 1.0 : 0.0;
  s->light = in.light;
  s->code = CodeFromToken(in.code);
  double feet = std::isfinite(in.altitudeFeet) ? in.altitudeFeet : 0.0;
  // The limits keep the value within -10..630 hundreds of feet, which fits the three digits of the
  // page. The cast drops the remainder towards zero.
  if (feet < -1000.0) feet = -1000.0;
  if (feet > 63000.0) feet = 63000.0;
  s->pressureAltitude = static_cast<int>(feet / 100.0);

  // With the global link present, its state byte 1 darkens the bezel and otherwise power alone
  // lights it; without it, both the light and power are needed.
  if (in.globalLinkPresent)
    s->lit = in.globalLinkState == 1 ? -1.0 : (s->power != 0.0 ? 0.0 : -1.0);
  else
    s->lit = (s->light && s->power != 0.0) ? 0.0 : -1.0;

  const uint32_t shown = s->cursor >= 0 ? s->entry : s->code;
  for (int i = 0; i < 4; ++i) s->displayDigits[i] = uint8_t((shown >> kShift[i]) & 0xF);

  if (s->page == kGtxPageAltitude)
    SetPageAltitude(s);
  else
    SetPageTimer(s, in.hostSeconds);

  const int powerInt = static_cast<int>(s->power);
  // Acts on the change from powered to unpowered only. Init leaves lastPowerInt at 0, so the ON
  // mode it may set survives first frames that still read no power.
  if (powerInt != s->lastPowerInt && powerInt == 0) {
    s->mode = kGtxOff;
    s->starting = 0;
    StopTimer(&s->startTimer);
  }
  s->lastPowerInt = powerInt;

  if (s->starting && Expired(&s->startTimer)) s->starting = 0;
  if (s->identOn && Expired(&s->identTimer)) s->identOn = 0;
  if (s->replyOn && Expired(&s->replyTimer)) s->replyOn = 0;

  if (link) {
    link->running = 1;
    // Anything but ON or ALT counts as standby for the peer, and so does the whole start-up.
    link->standby = ((s->mode == kGtxOn || s->mode == kGtxAlt) && !s->starting) ? 0 : 1;
    // Clearing the byte makes each reply count once; the lamp timer starts after the expiry test
    // above, so it is first polled on a later update.
    if (link->reply == 1) {
      TickTimerStart(&s->replyTimer, kGtx327ReplyMs);
      s->replyOn = 1;
      link->reply = 0;
    }
  }
}

int Gtx327GlyphIndex(char c) {
  const int g = c - '0';
  return g >= 0 && g <= 14 ? g : 13;  // anything else shows the blank
}

bool Gtx327On(const TransponderState* s) { return s->power != 0.0 && s->mode != kGtxOff; }

int Gtx327DigitImage(const TransponderState* s, int position) {
  if (!Gtx327On(s) || position < 0 || position > 3) return -1;
  const int d = s->displayDigits[position];
  if (d > 7) return -1;  // not a transponder digit: there is no image for it
  // The highlight marks the digit that the next key will replace.
  return s->cursor == position ? d + 10 : d;
}

bool Gtx327ReplyLampShown(const TransponderState* s) {
  return Gtx327On(s) && !s->starting && (s->mode == kGtxOn || s->mode == kGtxAlt) && s->replyOn;
}
bool Gtx327AltShown(const TransponderState* s) {
  return Gtx327On(s) && !s->starting && s->mode == kGtxAlt;
}
bool Gtx327IdentShown(const TransponderState* s) {
  // The IDENT lamp shows in any mode but OFF, standby included, whereas the reply lamp needs ON or
  // ALT.
  return Gtx327On(s) && !s->starting && s->identOn;
}
bool Gtx327PageShown(const TransponderState* s) { return Gtx327On(s) && !s->starting; }
bool Gtx327StartupShown(const TransponderState* s) { return Gtx327On(s) && s->starting; }

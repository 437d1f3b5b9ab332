/*
 * Keeps the panel's switches in an AudioPanelState and answers with requests for the caller to
 * carry out: tones to stop or play, a click, host event ids. Gma340Init has to run first, since it
 * sets the defaults and the test timer the rest relies on. Gma340Command changes the selections,
 * and Gma340Update then compares them with a fresh host reading and lists the events that close
 * the gap. The lamp functions read the power, test value and marker start time left by the last
 * update, so they belong after it.
 */
#include "gma340_model.h"

#include <cmath>

#include "clock.h"

AudioPanelState g_audioPanel;

namespace {

enum : uint32_t {
  kHostMarkerOff = 0x103AD,
  kDmeToggle = 0x10134,
  kAdfToggle = 0x10136,
  kNav1Toggle = 0x10132,
  kNav2Toggle = 0x10133,
  kBothComsToggle = 0x103A1,
  kCom1Transmit = 0x1039F,
  kCom2Transmit = 0x103A0,
};

void Add(Gma340ToneOps* t, int entry, int play) {
  if (t->count < 3) t->ops[t->count++] = Gma340ToneOps::Op{entry, play};
}

Gma340ToneOps StopAll() {
  Gma340ToneOps t{};
  Add(&t, kToneMiddle, 0);
  Add(&t, kToneInner, 0);
  Add(&t, kToneOuter, 0);
  return t;
}

void Flip(int* v) { *v = 1 - *v; }

void Send(Gma340HostEvents* e, uint32_t id) {
  // Gma340Update has eight tests that can call this, but the last two need opposite com1Transmit
  // values, so seven slots are enough.
  if (e->count < 7) e->events[e->count++] = id;
}

}  // namespace

void Gma340Init(AudioPanelState* s, double token773) {
  const uint32_t markerStart = s->markerStart;  // kept across connects
  *s = AudioPanelState{};
  s->markerStart = markerStart;
  s->markerAudio = 1;
  s->com1Receive = 1;
  s->com1Transmit = 1;
  s->sensUpper = 1;
  s->power = token773;
  TimedValueInit(&s->test, -1.0, kGma340TestMs);
  s->testValue = -1.0;
  s->lit = -1.0;
}

Gma340CommandResult Gma340Command(AudioPanelState* s, int code, int markerState) {
  Gma340CommandResult r{};
  switch (code) {
    case kGmaMarker:
      r.click = 1;
      // While a marker is being received the button silences that passage: markerAudio stays 1,
      // and muted is cleared once the marker reads 0. With no marker, or with the audio already
      // off, it switches the audio itself.
      if (s->markerAudio == 1 && markerState != 0) {
        s->muted = 1;
        r.tones = StopAll();
      } else {
        Flip(&s->markerAudio);
        if (s->markerAudio == 1) {
          s->muted = 0;
          s->lastMarker = 0;  // a marker being received is picked up at the next update
        } else {
          r.tones = StopAll();
        }
      }
      break;
    case kGmaCom1:
      // A transmitting radio keeps its receive selection, so the press is ignored without a click.
      if (s->com1Transmit == 0) {
        r.click = 1;
        Flip(&s->com1Receive);
      }
      break;
    case kGmaCom2:
      if (s->com2Transmit == 0) {
        r.click = 1;
        Flip(&s->com2Receive);
      }
      break;
    case kGmaNav1:
      Flip(&s->nav1Audio);
      r.click = 1;
      break;
    case kGmaNav2:
      Flip(&s->nav2Audio);
      r.click = 1;
      break;
    case kGmaDme:
      Flip(&s->dmeAudio);
      r.click = 1;
      break;
    case kGmaAdf:
      Flip(&s->adfAudio);
      r.click = 1;
      break;
    case kGmaCom1Tx:
      if (s->com1Transmit == 0) {
        r.click = 1;
        s->com1Transmit = 1;
        s->com2Transmit = 0;
        // Receive moves along if this radio was not being heard: from COM2 alone, COM1 ends up
        // receiving and COM2 not. With both receiving, both stay on.
        if (s->com1Receive == 0) {
          s->com1Receive = 1;
          s->com2Receive = 0;
        }
      }
      break;
    case kGmaCom2Tx:
      if (s->com2Transmit == 0) {
        r.click = 1;
        s->com2Transmit = 1;
        s->com1Transmit = 0;
        if (s->com2Receive == 0) {
          s->com2Receive = 1;
          s->com1Receive = 0;
        }
      }
      break;
    case kGmaTest:
      // testValue follows at the next update, so a press while the test shows restarts its time
      // without another click.
      r.click = s->testValue == -1.0;
      TickTimerStart(&s->test.timer, kGma340TestMs);
      s->test.running = 1;
      s->test.value = 0.0;
      break;
    case kGmaSens:
      r.click = 1;
      if (s->sensLower == 1) {
        s->sensLower = 0;
        s->sensUpper = 1;
      } else {
        s->sensLower = 1;
        s->sensUpper = 0;
      }
      break;
    default:
      break;
  }
  return r;
}

// Codes other than 21 and 22 just clamp. Volumes 6 and 6 with code 22 give v = 7, so the words are
// 0x60007, 0x20003 (7 >> 1) and 0x20006.
Gma340VolumeStep Gma340Volume(int code, int firstVolume, int secondVolume) {
  int v = firstVolume;
  if (code == kGmaVolumeDown) v = v - 1 < 0 ? 0 : v - 1;
  if (code == kGmaVolumeUp) v = v + 1 > 100 ? 100 : v + 1;
  if (v < 0) v = 0;  // a module answer out of range still gives a sane step
  if (v > 100) v = 100;
  Gma340VolumeStep st{};
  st.firstWord = uint32_t(v) + 0x60000u;
  st.secondWord = (uint32_t(v) >> 1) + 0x20000u;
  st.thirdWord = uint32_t(secondVolume) + 0x20000u;
  st.markerVolume = v;
  return st;
}

// Linear from -4000 towards -1000 at 100, rounded to the nearest integer: 50 gives -2500 and 1
// gives -3970. Zero leaves the line and drops to -10000.
int32_t Gma340MarkerVolume(int v) {
  if (v <= 0) return kGma340SilentVolume;
  if (v > 100) v = 100;
  const double p = v * 0.01;
  return static_cast<int32_t>(std::floor((1.0 - p) * -4000.0 + p * -1000.0 + 0.5));
}

Gma340ToneOps Gma340MarkerTones(const AudioPanelState* s, int markerState) {
  Gma340ToneOps t{};
  // An empty list asks for no stops; Gma340Command already requested them when it muted or
  // switched off.
  if (s->muted == 1 || s->markerAudio != 1) return t;
  switch (markerState) {
    case 1:
      Add(&t, kToneMiddle, 0);
      Add(&t, kToneInner, 0);
      Add(&t, kToneOuter, 1);
      break;
    case 2:
      Add(&t, kToneOuter, 0);
      Add(&t, kToneInner, 0);
      Add(&t, kToneMiddle, 1);
      break;
    case 3:
      Add(&t, kToneOuter, 0);
      Add(&t, kToneMiddle, 0);
      Add(&t, kToneInner, 1);
      break;
    case 0:
      t = StopAll();
      break;
    default:
      break;
  }
  return t;
}

double Gma340MarkerLampValue(const AudioPanelState* s, int type, int markerState) {
  if (markerState != type) return -1.0;
  // Unsigned subtraction stays right when the clock wraps. The remainder is the place in the flash
  // cycle: 1100 ms after the start is 100 ms into type 1's 500 ms cycle, which is lit.
  const uint32_t since = NowMs() - s->markerStart;
  bool lit = false;
  switch (type) {
    case 1: {
      const uint32_t r = since % 500;
      lit = r > 4 && r < 380;
      break;
    }
    case 2: {
      const uint32_t r = since % 632;
      lit = (r > 0 && r < 107) || (r > 210 && r < 535);
      break;
    }
    case 3: {
      const uint32_t r = since % 500;
      lit = (r > 0 && r < 83) || (r > 160 && r < 246) || (r > 333 && r < 415);
      break;
    }
    default:
      break;
  }
  return lit ? 0.0 : -1.0;
}

double Gma340SelectionLamp(const AudioPanelState* s, int field) {
  // Tested before the lamp test, so an unpowered panel stays dark during it. Otherwise field 1
  // gives 0.0 (lit) and 0 gives -1.0.
  if (s->power == 0.0) return -1.0;
  if (s->testValue == 0.0) return 0.0;
  return field - 1.0;
}

double Gma340MarkerLamp(const AudioPanelState* s, int type, int markerState) {
  if (s->testValue == 0.0) return 0.0;
  return Gma340MarkerLampValue(s, type, markerState);
}

Gma340HostEvents Gma340Update(AudioPanelState* s, const Gma340Inputs& in, Gma340ToneOps* tones) {
  s->power = in.blockPresent && in.avionicsPower == 1 ? 1.0 : 0.0;
  s->light = in.blockPresent && in.avionicsLight == 1 ? 1 : 0;
  // With the link present its state decides and the light switch is ignored.
  if (in.globalLinkPresent)
    s->lit = in.globalLinkState == 1 ? -1.0 : (s->power != 0.0 ? 0.0 : -1.0);
  else
    s->lit = (s->light == 1 && s->power != 0.0) ? 0.0 : -1.0;

  if (s->test.running) {
    if (TickTimerPoll(&s->test.timer)) {
      TickTimerStop(&s->test.timer);
      s->test.running = 0;
      s->test.value = s->test.base;
    }
  }
  s->testValue = s->test.value;

  const Gma340HostAudio& a = in.audio;
  *tones = Gma340ToneOps{};
  if (a.marker != s->lastMarker) {
    // Must precede Gma340MarkerTones, which returns nothing while muted. A change from 1 to 2
    // keeps the mute.
    if (s->muted == 1 && a.marker == 0) s->muted = 0;
    s->lastMarker = a.marker;
    s->markerStart = NowMs();
    *tones = Gma340MarkerTones(s, a.marker);
  }

  Gma340HostEvents e{};
  if (a.hostMarker == 1) Send(&e, kHostMarkerOff);
  // These events toggle, so they are sent on a mismatch alone; a host that still differs at the
  // next update gets them again.
  if (s->dmeAudio != a.dme) Send(&e, kDmeToggle);
  if (s->adfAudio != a.adf) Send(&e, kAdfToggle);
  if (s->nav1Audio != a.nav1) Send(&e, kNav1Toggle);
  if (s->nav2Audio != a.nav2) Send(&e, kNav2Toggle);
  if ((s->com1Receive && s->com2Receive) != (a.bothComs != 0)) Send(&e, kBothComsToggle);
  if (s->com1Transmit == 1 && a.com1 == 0) Send(&e, kCom1Transmit);
  if (s->com1Transmit == 0 && a.com1 == 1) Send(&e, kCom2Transmit);
  return e;
}

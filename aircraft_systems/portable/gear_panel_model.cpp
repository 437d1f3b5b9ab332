/*
 * Decides lamps, handle images, sounds and tooltips for several cockpit gauges from host values
 * passed in. The caller owns each state struct and passes it back on every update, while pictures
 * are built afresh and returned. GearStep writes the flags that GearTooltipText and
 * AnnunciatorGearWarning read, so those two reflect its last run. The ignition key, the warning
 * blink and the CO test are small state machines that move on when a stored tick or clock second
 * is reached.
 */
#include "portable/gear_panel_model.h"

#include "gauge_host/host_abi.h"

namespace {

// The comparison is exact, so a leg at 16382 is not yet down.
bool AllDown(const FLOAT64 legs[3]) {
  return legs[0] == kGearDownAndLocked && legs[1] == kGearDownAndLocked &&
         legs[2] == kGearDownAndLocked;
}

// A tick deadline on the 18 Hz counter, which wraps after 65535.
FLOAT64 TickAfter(FLOAT64 tick, FLOAT64 n) {
  FLOAT64 next = tick + n;
  // Brings the deadline back into the counter's range: tick 65534 plus 3 is 65537, which becomes
  // 1.
  if (next >= 65536.0) next -= 65536.0;
  return next;
}

}  // namespace

void GearInstall(GearWarningState* s, const FLOAT64 legs[3]) {
  if (AllDown(legs)) s->gearDownAnnounced = 1.0;
}

// Works in a fixed order: leg lamps and shared flags, then sounds from those flags, then the lamp
// test, then power. Later steps override earlier ones.
GearPicture GearStep(GearWarningState* s, const GearInputs& in, bool virtualCockpit) {
  GearPicture p{};
  s->inTransit = 0.0;
  p.shown[6] = in.handle == 0.0;
  p.shown[5] = !p.shown[6];
  const unsigned lamps[3] = {4, 3, 2};  // of tokens 332, 333, 334
  for (int i = 0; i < 3; ++i) {
    const FLOAT64 leg = in.legs[i];
    p.shown[lamps[i]] = leg == kGearDownAndLocked;
    if (leg != 0.0 && leg != kGearDownAndLocked) s->inTransit = 1.0;
  }
  p.shown[1] = s->inTransit == 1.0;
  // Any leg in motion clears the announcement, so the next full extension can be called out once
  // again.
  if (s->inTransit == 1.0) s->gearDownAnnounced = 0.0;
  s->notAllDown = AllDown(in.legs) ? 0.0 : 1.0;

  const bool landing = in.powerLever[0] < kPowerLeverRetarded ||
                       in.powerLever[1] < kPowerLeverRetarded || in.flaps > kFlapsLanding;
  // One retarded lever or landing flaps is enough, but the audio switch must also be on; otherwise
  // only the stop bit is sent.
  if (landing && in.audioAdvisory == 1.0) {
    if (s->notAllDown == 1.0) {
      p.sounds |= kGearPlayCheckGearLooped;
    } else {
      if (s->gearDownAnnounced == 0.0 && s->inTransit == 0.0) {
        p.sounds |= kGearPlayGearDown;
        s->gearDownAnnounced = 1.0;
      }
      p.sounds |= kGearStopCheckGear;
    }
  } else {
    p.sounds |= kGearStopCheckGear;
  }
  if (in.annunciatorTest == 1.0)
    for (int e = 1; e <= 4; ++e) p.shown[e] = true;
  // Comes after the lamp test so that a test without power lights nothing.
  if (in.electricalPower == 0.0) {
    for (int e = 1; e <= 4; ++e) p.shown[e] = false;
    if (virtualCockpit) p.shown[5] = p.shown[6] = false;
  }
  return p;
}

const char* GearTooltipText(const GearWarningState& s, FLOAT64 handle) {
  if (s.inTransit == 0.0) return s.notAllDown == 1.0 ? "Gear Up" : "Gear Down and Locked";
  return handle == 0.0 ? "Gear going Up" : "Gear going Down";
}

bool FlapsAtApproach(FLOAT64 value) { return value > 8000.0 && value < 9000.0; }

FlapsPicture FlapsStep(FLOAT64 position, FLOAT64 handle, FLOAT64 annunciatorTest,
                       FLOAT64 electricalPower, bool virtualCockpit) {
  FlapsPicture p{};
  p.shown[4] = true;
  // Fully up lights no lamp. Exact 0, the approach band and exact 16384 are the resting positions;
  // anything else, such as 8000, counts as in transit.
  if (position == 0.0) {
  } else if (FlapsAtApproach(position)) {
    p.shown[2] = true;
  } else if (position == 16384.0) {
    p.shown[1] = true;
  } else {
    p.shown[3] = true;
  }
  if (annunciatorTest == 1.0) p.shown[1] = p.shown[2] = p.shown[3] = true;
  if (electricalPower == 0.0) {
    p.shown[1] = p.shown[2] = p.shown[3] = false;
    if (virtualCockpit) p.shown[4] = false;
  }
  p.handleImage = handle == 0.0 ? 0.0 : FlapsAtApproach(handle) ? 1.0 : 2.0;
  return p;
}

const char* FlapsTooltipText(FLOAT64 position, FLOAT64 handle) {
  if (position == 0.0) return "Flaps Up";
  if (FlapsAtApproach(position)) return "Flaps Approach";
  if (position == 16384.0) return "Flaps Down";
  if (handle == 0.0) return "Flaps in transit to Up";
  if (FlapsAtApproach(handle)) return "Flaps in transit to Approach";
  return "Flaps in transit to Down";
}

bool IgnitionCallsClear(IgnitionKey* k, SINT32 position, bool enginesStopped, FLOAT64 battery,
                        FLOAT64 second) {
  // clearCalled blocks a second call while the first is waiting, and starterArmed lets the turn
  // after the deadline through by returning false.
  if (position == kIgnitionBoth && enginesStopped && battery == 1.0 && k->starterArmed == 0 &&
      k->clearCalled == 0) {
    k->clearCalled = 1;
    FLOAT64 deadline = second + 2.0;
    // Wraps to the next minute: second 57 gives 59, and second 58 gives 60, which becomes 0.
    if (deadline > 59.0) deadline -= 60.0;
    k->deadline = deadline;
    return true;
  }
  return false;
}

void IgnitionUpdate(IgnitionKey* k, SINT32 position, FLOAT64 second) {
  if (k->clearCalled == 1 && k->deadline == second) {
    k->starterArmed = 1;
    k->clearCalled = 0;
  }
  // Tested after the arming step, so a key already at start ends this update disarmed and needs a
  // new clear call.
  if (position == kIgnitionStart) k->starterArmed = 0;
}

FLOAT64 IgnitionKeyImage(SINT32 position) {
  switch (position) {
    case kIgnitionOff:
      return 0.0;
    case kIgnitionRight:
      return 2.0;
    case kIgnitionLeft:
      return 1.0;
    case kIgnitionStart:
      return 4.0;
    default:
      return 3.0;
  }
}

bool GearWarningBlinkStep(GearWarningBlink* b, bool warning, FLOAT64 tick) {
  if (!warning) {
    b->state = 0.0;
    return false;
  }
  // A new warning lights the lamp at once. Starting at tick 100, it goes dark at 103 and lights
  // again at 106.
  if (b->state == 0.0) {
    b->nextTick = TickAfter(tick, 3.0);
    b->state = 1.0;
  } else if (tick == b->nextTick) {
    b->nextTick = TickAfter(tick, 3.0);
    b->state = b->state == 1.0 ? 2.0 : 1.0;
  }
  return b->state == 1.0;
}

bool AnnunciatorGearWarning(const GearWarningState& s, FLOAT64 powerLever1, FLOAT64 flaps) {
  return s.notAllDown == 1.0 && (powerLever1 < kPowerLeverRetarded || flaps > kFlapsLanding);
}

bool FuelHandleClick(FLOAT64* position, FLAGS32 flags) {
  if ((flags & MOUSE_LEFTSINGLE) && *position > 0.0) {
    *position -= 1.0;
    return true;
  }
  if ((flags & MOUSE_RIGHTSINGLE) && *position < 2.0) {
    *position += 1.0;
    return true;
  }
  return false;
}

// The two sides count in opposite directions: token 0 puts the left handle at 0 but the right one
// at 2. The left side's third value is 3, the right side's is 2.
void FuelHandlesFollow(FLOAT64* left, FLOAT64* right, SINT32 token422, SINT32 token461) {
  switch (token422) {
    case 0:
      *left = 0.0;
      break;
    case 1:
      *left = 1.0;
      break;
    case 3:
      *left = 2.0;
      break;
    default:
      break;
  }
  switch (token461) {
    case 0:
      *right = 2.0;
      break;
    case 1:
      *right = 1.0;
      break;
    case 2:
      *right = 0.0;
      break;
    default:
      break;
  }
}

void CoTestClick(CoDetector* d) {
  d->testActive = d->testActive ? 0 : 1;
  // Resetting the phase makes the next test start from its first alarm instead of resuming midway.
  if (d->testActive == 0) d->phase = 0;
}

CoPicture CoSelfTestStep(CoDetector* d, FLOAT64 tick, FLOAT64 second) {
  CoPicture p{};
  // Marks the element as changed along with its visibility, so the caller can tell a hidden
  // element from one this call did not touch.
  auto set = [&](int e, bool shown) {
    p.changed[e] = true;
    p.shown[e] = shown;
  };
  if (d->testActive != 1) {
    set(2, false), set(3, false), set(4, false);
    return p;
  }
  // The tick deadlines of phases 1-7 wrap as the counter does; the test "next below the
  // tick" then sees a wrapped deadline as passed at once, one blink early at the wrap.
  auto nextTick = [&] {
    FLOAT64 next = tick + 1.0;
    if (next > 65534.0) next -= 65536.0;
    return next;
  };
  auto secondAfter = [&](FLOAT64 n) {
    FLOAT64 next = second + n;
    if (next > 59.0) next -= 60.0;
    return next;
  };
  if (d->phase == 0) {
    p.sounds |= kCoPlayAlarm;
    set(2, true);
    d->next = nextTick();
    d->phase = 1;
  }
  // Odd phases hide element 2 and even ones show it, so phase 7 leaves it hidden. The strict
  // comparison means a deadline set at tick 100 is 101 and passes at 102.
  if (d->phase >= 1 && d->phase <= 7 && d->next < tick) {
    set(2, d->phase % 2 == 0);
    d->next = nextTick();
    d->phase = d->phase == 7 ? 10 : d->phase + 1;
  }
  // These are separate tests, so phase 7 runs on through 10 to 11 in one call. From here the
  // deadlines are clock seconds: element 4 shows for one, then element 3 for six.
  if (d->phase == 10) {
    d->next = secondAfter(1.0);
    set(4, true);
    d->phase = 11;
  }
  if (d->phase == 11 && second == d->next) {
    set(4, false), set(3, true);
    d->next = secondAfter(6.0);
    d->phase = 12;
  }
  if (d->phase == 12 && second == d->next) {
    set(3, false);
    p.sounds |= kCoPlayAlarm;
    d->phase = 0;
    // Ends the test by itself; the next call then hides all three elements.
    d->testActive = 0;
  }
  return p;
}

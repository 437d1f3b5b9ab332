// The top state: the display's start and stop, the knobs, brightness and direct sets, and the
// host data frame of every update (power, GPS switch, the slews and the navigation values).
#include <cmath>
#include <cstring>

#include "page_kit.h"

namespace {

constexpr float kRadToDeg = 57.29577951308232f;
constexpr float kDegToRad = 0.017453292519943295f;

// A whole-degree value of a slew in 0..359 (floor of degrees + 0.5; 360 is kept as 0, so the
// host, which holds 0, is not sent the same bug again every frame).
float WholeDegrees(float rad) {
  float deg = std::floor(rad * kRadToDeg + 0.5f);
  if (deg >= 360.0f) deg -= 360.0f;
  if (deg < 0.0f) deg += 360.0f;
  return deg;
}

// With current equal to target there is nothing left to turn, so the value takes effect at once.
void Jump(AngleSlew& slew, float deg) {
  slew.current = slew.target = deg * kDegToRad;
  slew.lastMs = 0;
}

void SlewTo(AngleSlew& slew, float rad) {
  // An unchanged target leaves lastMs alone, so calling this on every frame does not disturb a
  // running slew.
  if (slew.target == rad) return;
  slew.target = rad;
  slew.lastMs = NowMs();
}

void Knob(float& value, AngleSlew& slew, KnobAccel& accel, bool up) {
  const float step = KnobAccelFactor(&accel);
  value = Wrap360(double(value) + (up ? step : -step));
  // The slew must move with the value, because HostData works the value out from the slew again on
  // each frame and would undo the knob.
  Jump(slew, value);
}

void HostData(const DisplayDataFrame* frame) {
  Sn3308Display& d = g_sn3308;
  if (!frame) return;
  // Copied before use: the pages read this copy later, when they paint.
  std::memcpy(&d.frame, frame, sizeof d.frame);
  const DisplayDataFrame& f = d.frame;
  // Acts on a change of power only; repeating the page change on every frame would hold the
  // display in the splash.
  if (f.powered != d.lastPowered) {
    d.lastPowered = f.powered;
    SndlGoto(f.powered ? kSndlSplash : kSndlOff);
  }
  if (f.gpsSwitch != d.lastGpsSwitch) {
    // The switch selects a source only when it moves, so a source chosen with the NAV button
    // stands until then.
    if (d.start.slaveMode == 1) d.navSource = SelectSource(f.gpsSwitch ? 2 : 0);
    d.lastGpsSwitch = f.gpsSwitch;
  }
  const uint32_t flags = uint32_t(f.gpsFlags);
  // Without bit 31 the flags say nothing about the GPS, and gpsOff keeps its last value.
  if (flags & 0x80000000u) {
    const int32_t off = (flags & 0x40000000u) ? 1 : 0;
    // Done once, on the change to off, not on every frame while it stays off.
    if (off && !d.gpsOff) {
      MapOff();
      d.stormMode = kStormOff;
      StrikesClear();
    }
    d.gpsOff = off;
  }
  // Pages numbered kPageOff or higher skip the slews and the navigation values. Power, the GPS
  // switch and the GPS state come before this so that they are still followed there.
  if (g_sndlMachine.pageCode >= kPageOff) return;
  SourceLabelUpdate();
  d.headingBug = WholeDegrees(AngleSlewStep(&d.headingBugSlew));
  ChangeHoldUpdate(&d.bugHold, d.headingBug);
  // The new target is set before the course is stepped, so this frame already turns towards it.
  if (d.autoslewActive && GpsRecordValid() && !d.gpsOff)
    SlewTo(d.courseSlew, GpsDesiredTrack() * kDegToRad);
  d.course = WholeDegrees(AngleSlewStep(&d.courseSlew));
  ChangeHoldUpdate(&d.courseHold, d.course);
  CdiSelect();
  AutoslewUpdate();
  SlewTo(d.brg1Slew, BearingRadial(BearingSourceKind(1)) * kDegToRad);
  d.brg1Angle = AngleSlewStep(&d.brg1Slew) * kRadToDeg;
  SlewTo(d.brg2Slew, BearingRadial(BearingSourceKind(2)) * kDegToRad);
  d.brg2Angle = AngleSlewStep(&d.brg2Slew) * kRadToDeg;
  // Comes last, so the host is given the values worked out in this frame.
  HostWriteBack();
}

void Button(DisplayEventWord word) {
  Sn3308Display& d = g_sn3308;
  switch (ButtonOf(word)) {
    case 10:
    case 11:
      // Autoslew sets the course target on its own, so a turn of the knob is refused with a
      // message.
      if (d.autoslewActive)
        MessagePush(kMsgAutoSlewOn);
      else
        Knob(d.course, d.courseSlew, d.courseKnob, ButtonOf(word) == 11);
      break;
    case 12:
    case 13:
      Knob(d.headingBug, d.headingBugSlew, d.headingKnob, ButtonOf(word) == 13);
      break;
    case 14:
      BrightnessStep(-4);
      break;
    case 15:
      BrightnessStep(+4);
      break;
    case 16:
      if (d.start.fsMaster != 1) break;
      if (d.autoslewActive) {
        MessagePush(kMsgAutoSlewOn);
        break;
      }
      d.course = Wrap360(d.hostCourseSeen);
      Jump(d.courseSlew, d.course);
      break;
    case 17:
      if (d.start.fsMaster != 1) break;
      d.headingBug = Wrap360(d.hostBugSeen);
      Jump(d.headingBugSlew, d.headingBug);
      break;
    default:
      break;
  }
}

}  // namespace

int32_t sndlTopState(DisplayEventWord word, DisplayArg first, DisplayArg second) {
  DisplayStateMachine* m = DisplayCurrentMachine();
  switch (word & 0xFFFF0000u) {
    case SM_ENTRY:
      if (m && m->startBlock) std::memcpy(&g_sn3308.start, m->startBlock, sizeof g_sn3308.start);
      DisplayInit();
      // A timer of the machine, apart from the pages' state timer. Its one-second ticks refresh
      // the map lists below.
      if (m) MachineTimerStart(m, 1000);
      SndlGoto(kSndlOff);
      break;
    case SM_EXIT:
      if (m) MachineTimerStop(m);
      // The lamp time is added before the save, or this session's hours would be missing from the
      // stored preferences.
      PrefsAddLampTime(g_sn3308.lampStartMs);
      if (Sn3308Hooks().prefsSave) Sn3308Hooks().prefsSave();
      break;
    case SM_TIMEOUT:
      if (g_sndlMachine.pageCode < kPageOff) RebuildMapListsNow(0);
      break;
    case SM_BUTTON:
      Button(word);
      break;
    case SM_HOSTDATA:
      HostData(reinterpret_cast<const DisplayDataFrame*>(first));
      break;
    default:
      break;
  }
  (void)second;
  return 0;
}

/*
 * Turns mouse clicks and key commands on the instrument's bezel into button codes for the display
 * state machine. Mouse input is first reduced to a code and a plain click flag, and key commands
 * are looked up by name; both then come together in Sn3308Button, except brightness keys, which
 * are posted straight to the machine. The bezel struct keeps only the knob counters. Sounds and
 * device changes are not carried out here but returned as effects for the caller.
 */
#include "sn3308_bezel.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "button_repeat.h"
#include "display_state_machine.h"

const Sn3308MouseArea kSn3308MouseAreas[kSn3308MouseAreaCount] = {
    {"course knob", 5, 380, 70, 115, "CRS", kKnobMouseFlags, kAreaCourseKnob, 0},
    {"heading knob", 425, 380, 70, 115, "HDG", kKnobMouseFlags, kAreaHeadingKnob, 0},
    {"NAV", 0, 89, 60, 80, "%1!s!", kButtonMouseFlags, kAreaButton, kSndlNav},
    {"MAP", 0, 185, 60, 80, "MAP", kButtonMouseFlags, kAreaButton, kSndlMap},
    {"BRG", 0, 282, 60, 80, "BRG", kButtonMouseFlags, kAreaButton, kSndlBrg},
    {"VUE", 439, 89, 60, 80, "VUE", kButtonMouseFlags, kAreaButton, kSndlVue},
    {"INC", 439, 185, 60, 80, "INC", kButtonMouseFlags, kAreaButton, kSndlInc},
    {"DEC", 439, 282, 60, 80, "DEC", kButtonMouseFlags, kAreaButton, kSndlDec},
    {"SHIFT", 98, 439, 80, 60, "SHIFT", kButtonMouseFlags, kAreaButton, kSndlShift},
    {"SYNC", 214, 439, 80, 60, "SYNC", kButtonMouseFlags, kAreaButton, kSndlSync},
    {"A-B", 328, 439, 80, 60, "A-B", kButtonMouseFlags, kAreaButton, kSndlAB},
    {"screen", 80, 80, 340, 340, "%2!s!", kScreenMouseFlags, kAreaScreen, 0},
};

// The third field depends on the kind: a button code, a mouse flag for the knobs, or a brightness
// code. The row count must match the constant, since a missing row would leave a null name for the
// lookup to compare.
const Sn3308KeyCommandRow kSn3308KeyCommands[kSn3308KeyCommandCount] = {
    {"QVXSNDL_NAV", kKeyButton, kSndlNav},
    {"QVXSNDL_MAP", kKeyButton, kSndlMap},
    {"QVXSNDL_BRG", kKeyButton, kSndlBrg},
    {"QVXSNDL_SHIFT", kKeyButton, kSndlShift},
    {"QVXSNDL_SYNC", kKeyButton, kSndlSync},
    {"QVXSNDL_AB", kKeyButton, kSndlAB},
    {"QVXSNDL_VUE", kKeyButton, kSndlVue},
    {"QVXSNDL_INC", kKeyButton, kSndlInc},
    {"QVXSNDL_DEC", kKeyButton, kSndlDec},
    {"QVXSNDL_CRS_DEC", kKeyCourseKnob, MOUSE_LEFTSINGLE},
    {"QVXSNDL_CRS_INC", kKeyCourseKnob, MOUSE_RIGHTSINGLE},
    {"QVXSNDL_HDG_DEC", kKeyHeadingKnob, MOUSE_LEFTSINGLE},
    {"QVXSNDL_HDG_INC", kKeyHeadingKnob, MOUSE_RIGHTSINGLE},
    {"QVXSNDL_BRT_DEC", kKeyBrightness, kSndlBrightnessDown},
    {"QVXSNDL_BRT_INC", kKeyBrightness, kSndlBrightnessUp},
    {"QVXSNDL_POPUP_LEFT", kKeyPopup, MOUSE_LEFTSINGLE},
    {"QVXSNDL_POPUP_RIGHT", kKeyPopup, MOUSE_RIGHTSINGLE},
    {"QVXSNDL_TOGGLE_GPSNAMES", kKeyToggleGpsNames, 0},
};

void Sn3308BezelInit(Sn3308Bezel* bezel) {
  // Starting counters only, so the two knobs do not stand at the same angle: 8 gives 72 degrees
  // and 14 gives 126.
  bezel->courseKnob = 8.0;
  bezel->headingKnob = 14.0;
}

// Nine degrees a count, so one click of 2 turns the knob by 18. The counter may grow without limit
// or go negative: 41 gives 9 and -2 gives -18.
double Sn3308KnobRotation(double counter) { return std::fmod(counter * 360.0 * 0.025, 360.0); }

Sn3308ButtonEffects Sn3308Button(Sn3308Bezel* bezel, DisplayStateMachine* machine, uint32_t code,
                                 uint32_t mouseFlags) {
  Sn3308ButtonEffects fx{false, false};
  switch (code) {
    case kSndlCourseDown:
    case kSndlCourseUp:
      // The drawn knob turns even when the top state refuses the course change. Knob codes skip
      // the press and repeat logic below, so each call is one complete step.
      bezel->courseKnob += code == kSndlCourseDown ? -2.0 : 2.0;
      DisplayDispatch(machine, SM_BUTTON, code);
      return fx;
    case kSndlHeadingDown:
    case kSndlHeadingUp:
      bezel->headingKnob += code == kSndlHeadingDown ? -2.0 : 2.0;
      DisplayDispatch(machine, SM_BUTTON, code);
      return fx;
    case kSndlSetCourseFromHost:
    case kSndlSetHeadingFromHost:
      DisplayDispatch(machine, SM_BUTTON, code);
      return fx;
    default:
      break;
  }
  // A right click on NAV asks the caller to change the device and never reaches the machine.
  if (code == kSndlNav && (mouseFlags & MOUSE_RIGHTSINGLE)) {
    fx.cycleDevice = true;
    return fx;
  }
  // The release of that right click is dropped too, because the repeat logic was never told of its
  // press.
  if (code == kSndlNav && (mouseFlags & MOUSE_RIGHTRELEASE)) return fx;
  // Flags without a left or right release count as the button being held.
  const int32_t pressed = (mouseFlags & (MOUSE_LEFTRELEASE | MOUSE_RIGHTRELEASE)) == 0;
  const int32_t phase = ButtonRepeatStep(code, pressed);
  if (phase == BTN_NONE) return fx;
  // The low byte is the button and bits 8 to 11 are the phase: code 2 with a phase of 0x300 posts
  // 0x302, which the normal page handles as a case of its own.
  DisplayPost(machine, SM_BUTTON, (code & 0xFF) | (uint32_t(phase) & 0xF00));
  // Only the first press asks for the click sound; later phases of a held button are silent.
  fx.buttonClick = phase == BTN_PRESS;
  return fx;
}

Sn3308KnobAction Sn3308KnobMouse(bool headingKnob, int32_t simpleMouse, bool hasPoint, int pointX,
                                 int elementWidth, uint32_t mouseFlags) {
  if (simpleMouse && hasPoint) {
    const int width = elementWidth > 0 ? elementWidth : 500;
    // The point is scaled to a width of 500 so that the dividing line holds at every size: x 80 in
    // an element 1000 wide becomes 40, past 36, and counts as a right click. The position replaces
    // the real flags entirely.
    const double x = double(pointX) * 500.0 / width;
    mouseFlags = x > 36.0 ? MOUSE_RIGHTSINGLE : MOUSE_LEFTSINGLE;
  }
  Sn3308KnobAction a{0, 0, false};
  // A middle click gives neither a code nor a sound.
  if (mouseFlags & MOUSE_MIDDLESINGLE) return a;
  a.knobClick = true;
  const uint32_t down = headingKnob ? kSndlHeadingDown : kSndlCourseDown;
  if (mouseFlags & (MOUSE_LEFTSINGLE | MOUSE_WHEEL_DOWN)) {
    // The code for up must directly follow the code for down, for both knobs. Wheel turns are
    // reported as plain clicks so that later steps see only two kinds of input.
    a.code = down;
    a.flags = MOUSE_LEFTSINGLE;
  } else if (mouseFlags & (MOUSE_RIGHTSINGLE | MOUSE_WHEEL_UP)) {
    a.code = down + 1;
    a.flags = MOUSE_RIGHTSINGLE;
  }
  return a;
}

int Sn3308DimmerMouse(int32_t simpleMouse, bool hasPoint, int pointX, int elementWidth,
                      uint32_t mouseFlags) {
  if (simpleMouse && hasPoint) {
    const int width = elementWidth > 0 ? elementWidth : 45;
    // The same idea on a width of 45: x 60 in an element 90 wide becomes 30, past 21, and
    // brightens.
    mouseFlags = double(pointX) * 45.0 / width > 21.0 ? MOUSE_RIGHTSINGLE : MOUSE_LEFTSINGLE;
  }
  if (mouseFlags & (MOUSE_LEFTSINGLE | MOUSE_WHEEL_DOWN)) return -1;
  if (mouseFlags & (MOUSE_RIGHTSINGLE | MOUSE_WHEEL_UP)) return 1;
  return 0;
}

const Sn3308KeyCommandRow* Sn3308FindKeyCommand(const char* name) {
  // Names must match exactly, including case. The result points into the static table, so the
  // caller does not own it.
  if (!name) return nullptr;
  for (const Sn3308KeyCommandRow& c : kSn3308KeyCommands)
    if (std::strcmp(c.name, name) == 0) return &c;
  return nullptr;
}

Sn3308ButtonEffects Sn3308KeyCommandRun(const Sn3308KeyCommandRow& command, Sn3308Bezel* bezel,
                                        DisplayStateMachine* machine, bool* knobClick) {
  Sn3308ButtonEffects fx{false, false};
  *knobClick = false;
  switch (command.kind) {
    case kKeyButton: {
      fx = Sn3308Button(bezel, machine, command.arg, MOUSE_LEFTSINGLE);
      // The key has no release of its own: report one, so the next key press is a new press.
      const Sn3308ButtonEffects release =
          Sn3308Button(bezel, machine, command.arg, MOUSE_LEFTRELEASE);
      // The click effect is kept from the press alone; only the device request is merged from both
      // calls.
      fx.cycleDevice = fx.cycleDevice || release.cycleDevice;
      break;
    }
    case kKeyCourseKnob:
    case kKeyHeadingKnob: {
      // Simple mouse mode is passed as off, so the flag in the command's row decides the
      // direction.
      const Sn3308KnobAction a =
          Sn3308KnobMouse(command.kind == kKeyHeadingKnob, 0, false, 0, 0, command.arg);
      // A code of 0 means that there is no step to take.
      if (a.code) fx = Sn3308Button(bezel, machine, a.code, a.flags);
      *knobClick = a.knobClick;
      break;
    }
    case kKeyBrightness:
      // Posted as it is, without the repeat logic, so every key event is one brightness step and
      // needs no release.
      DisplayPost(machine, SM_BUTTON, command.arg);
      break;
    case kKeyPopup:
    case kKeyToggleGpsNames:
      // These kinds send nothing to the machine and return no effects.
      break;
  }
  return fx;
}

const char* Sn3308NavSourceTooltipText(int32_t navSource, const char* activeCode, char* out,
                                       size_t size) {
  if (!out || size == 0) return "";
  // Source 2 and above show the active code, or nothing after the colon when there is none. Zero
  // and negative values count as NAV1.
  const char* name = navSource <= 0   ? "NAV1"
                     : navSource == 1 ? "NAV2"
                     : activeCode     ? activeCode
                                      : "";
  // A text that is too long is cut to fit and still terminated. The returned pointer is the
  // caller's own buffer.
  std::snprintf(out, size, "Nav Source: %s", name);
  return out;
}

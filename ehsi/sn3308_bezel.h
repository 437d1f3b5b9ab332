// The SN3308's bezel: nine push buttons, the course and heading knobs, the screen area that
// opens the popups, the key commands of the QVXSNDL_ family and the DIMMER knob, all turned into
// SM_BUTTON events of the display state machine. Portable: the gauge files bind the host's
// mouse areas and the service module to these rules and perform the effects they return.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gauge_host/host_abi.h"

struct DisplayStateMachine;

// SndlButtonCode: the low 16 bits of SM_BUTTON events.
enum SndlButtonCode : uint32_t {
  kSndlNav = 1,
  kSndlMap = 2,
  kSndlBrg = 3,
  kSndlShift = 4,
  kSndlSync = 5,
  kSndlAB = 6,
  kSndlInc = 7,
  kSndlDec = 8,
  kSndlVue = 9,
  kSndlCourseDown = 10,
  kSndlCourseUp = 11,
  kSndlHeadingDown = 12,
  kSndlHeadingUp = 13,
  kSndlBrightnessDown = 14,
  kSndlBrightnessUp = 15,
  kSndlSetCourseFromHost = 16,
  kSndlSetHeadingFromHost = 17,
};

// The mouse flags of the bezel's areas (the host's MOUSE_* bits, host_abi.h).
enum : uint32_t {
  kKnobMouseFlags = 0xe0206000u,    // knobs and the dimmer
  kButtonMouseFlags = 0xa02a0000u,  // push buttons
  kScreenMouseFlags = 0xe0000000u,
};

// The knob step counters the knob images show (one step = 9 degrees of image).
struct Sn3308Bezel {
  double courseKnob;   // starts at 8.0
  double headingKnob;  // starts at 14.0
};
void Sn3308BezelInit(Sn3308Bezel* bezel);
// The knob image's rotation in degrees: fmod(counter * 360 * 0.025, 360).
double Sn3308KnobRotation(double counter);

// The mouse areas in the gauge's 500 x 500 design space, in the host's table order.
enum Sn3308AreaHandler { kAreaCourseKnob, kAreaHeadingKnob, kAreaButton, kAreaScreen };
struct Sn3308MouseArea {
  const char* name;
  int x, y, w, h;
  const char* tooltip;  // "%1!s!": the navigation source, "%2!s!": the popup text
  uint32_t flags;
  Sn3308AreaHandler handler;
  uint32_t code;  // kAreaButton: its SndlButtonCode
};
enum { kSn3308MouseAreaCount = 12 };
extern const Sn3308MouseArea kSn3308MouseAreas[kSn3308MouseAreaCount];

// What Sn3308Button leaves to the gauge, which alone can reach the module and the sounds.
struct Sn3308ButtonEffects {
  bool cycleDevice;  // NAV right click: the module's next navigation device
  bool buttonClick;  // a new press: the bezel button click (WAVE 26885)
};
// The central bezel routine: knobs and direct sets dispatched at once, push buttons through the
// repeat table into the queue (phase in bits 8-11).
Sn3308ButtonEffects Sn3308Button(Sn3308Bezel* bezel, DisplayStateMachine* machine, uint32_t code,
                                 uint32_t mouseFlags);

// A knob's mouse event: the button code and flags to send (code 0: none) and whether the knob
// click plays. With SimpleMouse and a point the clicked half decides (x scaled to 500 by the
// element's pixel width, 500 when unknown; above 36 turns up).
struct Sn3308KnobAction {
  uint32_t code;
  uint32_t flags;
  bool knobClick;
};
Sn3308KnobAction Sn3308KnobMouse(bool headingKnob, int32_t simpleMouse, bool hasPoint, int pointX,
                                 int elementWidth, uint32_t mouseFlags);

// The DIMMER's mouse event: -1 darker, +1 brighter, 0 neither (the click plays in every case).
// With SimpleMouse and a point: x scaled to 45 by the element's width, above 21 brighter.
int Sn3308DimmerMouse(int32_t simpleMouse, bool hasPoint, int pointX, int elementWidth,
                      uint32_t mouseFlags);

// Key commands, in their binding order.
enum Sn3308KeyKind {
  kKeyButton,
  kKeyCourseKnob,
  kKeyHeadingKnob,
  kKeyBrightness,
  kKeyPopup,
  kKeyToggleGpsNames
};
struct Sn3308KeyCommandRow {
  const char* name;
  Sn3308KeyKind kind;
  uint32_t arg;  // button code, knob / popup mouse flags, or brightness code
};
enum { kSn3308KeyCommandCount = 18 };
extern const Sn3308KeyCommandRow kSn3308KeyCommands[kSn3308KeyCommandCount];
// The command of a pending name (case-sensitive), or null.
const Sn3308KeyCommandRow* Sn3308FindKeyCommand(const char* name);
// Runs a key command's button part on the machine: a button command is a press followed at once
// by its release, so quick repeats are separate presses, not a held button. Knobs and brightness
// as their mouse and key rows say. The effects (click sounds, device cycle) go back to the gauge;
// popups and the GPS-name flip are the gauge's own (they return kKeyPopup / kKeyToggleGpsNames).
Sn3308ButtonEffects Sn3308KeyCommandRun(const Sn3308KeyCommandRow& command, Sn3308Bezel* bezel,
                                        DisplayStateMachine* machine, bool* knobClick);

// "Nav Source: " and NAV1 (source 0), NAV2 (1), or for a GPS source the module's active device
// code (activeCode null without a module: nothing follows).
const char* Sn3308NavSourceTooltipText(int32_t navSource, const char* activeCode, char* out,
                                       size_t size);

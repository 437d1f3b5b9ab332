// The autopilot: the KFC225 mode controller (window, legends, altitude alerter, tones) and the
// two KFC285 annunciators, text (KFC285) and lamps (KFC285B). The host flies; the KFC225's own
// logic is autopilot_model's.
#include "frame/gauge_frame.h"
#include "frame/gauge_list.h"
#include "gauges/autopilot_gauges.h"
#include "gauges/switch_image.h"
#include "portable/autopilot_model.h"
#include "systems/audio_advisory.h"
#include "systems/cockpit_sounds.h"
#include "systems/switch_mirroring.h"

namespace {

constexpr FLAGS32 kClicks = MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE;
// Adds repeats while the button is held, for the controls that step a value. The mode buttons use
// kClicks alone, since repeats would keep toggling the mode.
constexpr FLAGS32 kHeldButton = kClicks | MOUSE_DOWN_REPEAT;
constexpr FLAGS32 kKnob = kHeldButton | MOUSE_WHEEL_FLIP;
static_assert(kHeldButton == 0xA0200000u && kKnob == 0xA0210000u, "the controller's mouse flags");
constexpr UINT32 kCentredLine = 0x25;  // DrawText: centred across and down, one line

TokenVar g_master = TOKEN_VAR(Token::AUTOPILOT_ACTIVE);
TokenVar g_nav = TOKEN_VAR(Token::AUTOPILOT_NAV1_LOCK);
TokenVar g_heading = TOKEN_VAR(Token::AUTOPILOT_HEADING_LOCK);
TokenVar g_altHold = TOKEN_VAR(Token::AUTOPILOT_ALTITUDE_LOCK);
TokenVar g_selectedAltitude = TOKEN_VAR(Token::AUTOPILOT_ALTITUDE_LOCK_VAR);
TokenVar g_approach = TOKEN_VAR(Token::AUTOPILOT_APROACH_HOLD);
TokenVar g_backCourse = TOKEN_VAR(Token::AUTOPILOT_BACKCOURSE_HOLD);
TokenVar g_verticalSpeed = TOKEN_VAR(Token::AUTOPILOT_VERTICAL_HOLD_VAR);
TokenVar g_indicatedAltitude = TOKEN_VAR(Token::ALT_FROM_BAROMETRIC_PRESSURE);
TokenVar g_altitudeMeters = TOKEN_VAR(Token::PLANE_ALTITUDE);
TokenVar g_groundElevation = TOKEN_VAR(Token::GROUND_ALTITUDE);
TokenVar g_avionicsMaster = TOKEN_VAR(Token::AVIONICS_MASTER_SWITCH);
TokenVar g_electricalPower = TOKEN_VAR(Token::GENERAL_PANEL_CIRCUIT_ON);

// Gate for the two annunciators. The KFC225 does not use it: it hands both switches to Kfc225Step
// as inputs.
bool Powered() {
  return ReadToken(&g_avionicsMaster) == 1.0 && ReadToken(&g_electricalPower) == 1.0;
}

// --- KFC225 ---

Kfc225State g_kfc225 = Kfc225Initial();
// Five characters and the terminator, matching the five the window element is declared to show.
// WindowText rewrites it at each call and returns it, so it must outlive the call.
char g_windowText[6];

PCSTRINGZ WindowText() {
  Kfc225WindowText(g_kfc225.altDisplay, ReadToken(&g_selectedAltitude), ReadToken(&g_verticalSpeed),
                   g_windowText);
  return g_windowText;
}
// The four legends read the host's modes when their text is asked for; whether each one is visible
// is decided separately, by Kfc225Step through shown[8] to shown[11].
PCSTRINGZ LateralArmedText() {
  return Kfc225LateralArmed(ReadToken(&g_heading), ReadToken(&g_nav), ReadToken(&g_approach));
}
PCSTRINGZ LateralActiveText() {
  return Kfc225LateralActive(ReadToken(&g_heading), ReadToken(&g_nav), ReadToken(&g_approach));
}
PCSTRINGZ VerticalArmedText() {
  return Kfc225VerticalArmed(ReadToken(&g_altHold), ReadToken(&g_selectedAltitude),
                             ReadToken(&g_indicatedAltitude));
}
PCSTRINGZ VerticalActiveText() {
  return Kfc225VerticalActive(ReadToken(&g_altHold), ReadToken(&g_selectedAltitude),
                              ReadToken(&g_indicatedAltitude));
}

const TextLook kKfc225Look = {0x0B7AC0, 0x000000, 0x000000, "QUARTZ", 400, 18, kCentredLine};

namespace kfc225 {
ELEMENT_STATIC_IMAGE background = StaticImage(8272);
// The lamps have one frame and no value function, so being shown or hidden is their whole state.
ELEMENT_ICON backlight = Icon<nullptr>(8288, {0, 0}, 1);
ELEMENT_ICON engaged = Icon<nullptr>(8304, {132, 17}, 1);
ELEMENT_ICON altitudeArmed = Icon<nullptr>(8320, {225, 37}, 1);
ELEMENT_ICON alertLamp = Icon<nullptr>(8336, {267, 43}, 1);
ELEMENT_ICON poweredLegend = Icon<nullptr>(8448, {349, 45}, 1);
ELEMENT_ICON backCourse = Icon<nullptr>(8464, {132, 40}, 1);
ELEMENT_STRING window = String<WindowText>({279, 14}, {88, 24}, 5, kKfc225Look);
ELEMENT_STRING lateralArmed = String<LateralArmedText>({82, 43}, {50, 20}, 3, kKfc225Look);
ELEMENT_STRING lateralActive = String<LateralActiveText>({82, 17}, {50, 20}, 3, kKfc225Look);
ELEMENT_STRING verticalArmed = String<VerticalArmedText>({165, 43}, {50, 20}, 3, kKfc225Look);
ELEMENT_STRING verticalActive = String<VerticalActiveText>({165, 17}, {50, 20}, 3, kKfc225Look);
// This order is the meaning of the indices in Kfc225Picture::shown: 1 to 6 are the lamps from
// backlight to backCourse, 7 the window and 8 to 11 the legends. Moving an element here without
// changing the model would light the wrong one.
ElementChain elements(background, backlight, engaged, altitudeArmed, alertLamp, poweredLegend,
                      backCourse, window, lateralArmed, lateralActive, verticalArmed,
                      verticalActive);

void AvionicsPanelMouse(PPIXPOINT, FLAGS32) { QVX_PANEL_DO(panel_window_toggle, 20); }
// The event is a template argument because a mouse handler receives only a point and flags, so
// each button needs a function of its own.
template <ID32 Event>
void ButtonMouse(PPIXPOINT, FLAGS32) {
  PanelSendKeyEvent(Event, 0);
}
template <ID32 Event>
void VsMouse(PPIXPOINT, FLAGS32) {
  // The model sees the press first, and the host's vertical speed changes only when it answers
  // true. While the button is held this test is made for each repeat.
  if (Kfc225VsPressed(&g_kfc225)) PanelSendKeyEvent(Event, 0);
}
// Both directions pass the same test in the model, which is not told which way the knob turned;
// the direction only picks the event.
void AltitudeKnobTurn(bool left) {
  if (Kfc225AltitudeKnobTurned(&g_kfc225))
    PanelSendKeyEvent(left ? KeyEvent::KEY_AP_ALT_VAR_DEC : KeyEvent::KEY_AP_ALT_VAR_INC, 0);
}
void AltitudeKnobMouse(PPIXPOINT, FLAGS32 flags) {
  // Compared for equality, not as a mask: a call whose flags hold anything besides the one click
  // bit does nothing.
  if (flags == MOUSE_LEFTSINGLE) AltitudeKnobTurn(true);
  if (flags == MOUSE_RIGHTSINGLE) AltitudeKnobTurn(false);
}
void AltitudeKnobSecondMouse(PPIXPOINT, FLAGS32) { AltitudeKnobTurn(false); }

// Expands to two table rows, the tooltip and its 40 by 40 click area, joined by a comma. The last
// comma is left to the place of use.
#define KFC225_BUTTON(TIP, X, Y, EVENT) \
  MOUSE_TOOLTIP_ROW(TIP, 0, nullptr),   \
      MOUSE_FUNCTION_ROW(X, Y, 40, 40, CURSOR_HAND, kClicks, ButtonMouse<EVENT>)

MOUSERECT mouse[] = {
    MOUSE_PARENT_ROW(0, 0, 520, 140),
    MOUSE_TOOLTIP_ROW("Toggle Avionics Panel", 0, nullptr),
    MOUSE_FUNCTION_ROW(76, 14, 296, 57, CURSOR_HAND, kClicks, AvionicsPanelMouse),
    KFC225_BUTTON("Autopilot Master Switch", 12, 90, KeyEvent::KEY_AP_MASTER),
    KFC225_BUTTON("Autopilot FD Switch", 60, 90, KeyEvent::KEY_TOGGLE_FLIGHT_DIRECTOR),
    KFC225_BUTTON("Autopilot HDG Switch", 109, 90, KeyEvent::KEY_AP_PANEL_HEADING_HOLD),
    KFC225_BUTTON("Autopilot NAV Switch", 164, 90, KeyEvent::KEY_AP_NAV1_HOLD),
    KFC225_BUTTON("Autopilot APR Switch", 233, 90, KeyEvent::KEY_AP_APR_HOLD),
    KFC225_BUTTON("Autopilot REV Switch", 284, 90, KeyEvent::KEY_AP_BC_HOLD),
    KFC225_BUTTON("Autopilot ALT Switch", 337, 90, KeyEvent::KEY_AP_PANEL_ALTITUDE_HOLD),
    MOUSE_TOOLTIP_ROW("Autopilot VS up", 0, nullptr),
    MOUSE_FUNCTION_ROW(385, 46, 40, 40, CURSOR_HAND, kHeldButton,
                       VsMouse<KeyEvent::KEY_AP_VS_VAR_INC>),
    MOUSE_TOOLTIP_ROW("Autopilot VS down", 0, nullptr),
    MOUSE_FUNCTION_ROW(385, 90, 40, 40, CURSOR_HAND, kHeldButton,
                       VsMouse<KeyEvent::KEY_AP_VS_VAR_DEC>),
    MOUSE_TOOLTIP_ROW("Autopilot Alt Select", 0, nullptr),
    MOUSE_FUNCTION_ROW(434, 46, 80, 80, CURSOR_HAND, kKnob, AltitudeKnobMouse),
    MOUSE_FUNCTION_ROW(0, 0, 0, 0, CURSOR_DOWNARROW, kKnob, AltitudeKnobSecondMouse),
    MOUSE_LIST_END,
};

// Takes the controller through one step per update: gather the host's readings, let the model
// advance its state, then apply the returned picture and sounds. Between updates only the mouse
// handlers touch g_kfc225.
void Kfc225GaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  switch (service) {
    case PANEL_SERVICE_PRE_INSTALL:
      // Gives the model the host's master and altitude hold as they stand at installation, before
      // the first step.
      Kfc225Install(&g_kfc225, ReadToken(&g_master), ReadToken(&g_altHold));
      break;
    case PANEL_SERVICE_PRE_UPDATE: {
      Kfc225Inputs in{};
      in.master = ReadToken(&g_master);
      in.nav = ReadToken(&g_nav);
      in.heading = ReadToken(&g_heading);
      in.altHold = ReadToken(&g_altHold);
      in.selectedAltitude = ReadToken(&g_selectedAltitude);
      in.approach = ReadToken(&g_approach);
      in.backCourse = ReadToken(&g_backCourse);
      in.verticalSpeed = ReadToken(&g_verticalSpeed);
      in.indicatedAltitude = ReadToken(&g_indicatedAltitude);
      in.altitudeMeters = ReadToken(&g_altitudeMeters);
      in.groundElevation = ReadToken(&g_groundElevation);
      in.avionicsMaster = ReadToken(&g_avionicsMaster);
      in.electricalPower = ReadToken(&g_electricalPower);
      // The last two inputs come from the aircraft's own systems, not from host tokens.
      in.audioAdvisory = g_audioAdvisoryOn;
      in.avionicsLight = g_cabinSwitches.avionicsLight;
      // Call this once per update, since it moves g_kfc225 on. The deviation returned by
      // Kfc225Deviation is read from that same state.
      const Kfc225Picture p = Kfc225Step(&g_kfc225, in);
      // Starts at 1 because the background at 0 stays as it is.
      for (unsigned e = 1; e <= 11; ++e) ShowElementIf(elements.first, e, p.shown[e]);
      // The sounds are separate bits, so one step can start more than one of them.
      if (p.sounds & kKfc225Disconnect) PlayOnce(g_cockpitSounds.autopilotDisconnectSound);
      if (p.sounds & kKfc225AltitudeAlert) PlayOnce(g_cockpitSounds.altitudeAlertSound);
      if (p.sounds & kKfc225LeavingAltitude) PlayOnce(g_cockpitSounds.leavingAltitudeSound);
      break;
    }
    default:
      break;
  }
}
}  // namespace kfc225

// --- KFC285 ---

template <TokenVar* Mode, const char* Legend>
PCSTRINGZ ModeLegend() {
  // Returns the legend only with both power switches on and the mode at exactly 1.0. The token and
  // the legend are template arguments, which gives each element a text function without
  // parameters.
  return Powered() && ReadToken(Mode) == 1.0 ? Legend : "";
}
// Named arrays, because a string literal cannot be used as a template argument.
constexpr char kAp[] = "AP", kNav[] = "NAV", kRev[] = "REV", kAlt[] = "ALT", kHdg[] = "HDG",
               kApr[] = "APR";

const TextLook kKfc285Look = {0x00E23F, 0x000000, 0x000000, "ARIAL", 700, 20, kCentredLine};

namespace kfc285 {
ELEMENT_STATIC_IMAGE background = StaticImage(8480);
ELEMENT_STRING apr = String<ModeLegend<&g_approach, kApr>>({127, 62}, {56, 24}, 3, kKfc285Look);
ELEMENT_STRING hdg = String<ModeLegend<&g_heading, kHdg>>({55, 62}, {56, 24}, 3, kKfc285Look);
ELEMENT_STRING alt = String<ModeLegend<&g_altHold, kAlt>>({250, 25}, {56, 24}, 3, kKfc285Look);
ELEMENT_STRING rev = String<ModeLegend<&g_backCourse, kRev>>({190, 25}, {56, 24}, 3, kKfc285Look);
ELEMENT_STRING nav = String<ModeLegend<&g_nav, kNav>>({127, 25}, {56, 24}, 3, kKfc285Look);
ELEMENT_STRING ap = String<ModeLegend<&g_master, kAp>>({63, 25}, {40, 24}, 2, kKfc285Look);
ElementChain elements(background, apr, hdg, alt, rev, nav, ap);
MOUSERECT mouse[] = {MOUSE_PARENT_ROW(0, 0, 414, 110), MOUSE_TOOLTIP_ROW("KFC285", 0, nullptr),
                     MOUSE_LIST_END};
}  // namespace kfc285

// --- KFC285B ---

namespace kfc285b {
ELEMENT_STATIC_IMAGE background = StaticImage(12928);
// Three rows of five, five and four lamps. The array counts from 0, but with the background in
// front lamps[0] is element 1 of the list and lamps[13] is element 14.
ELEMENT_ICON lamps[14] = {
    Icon<nullptr>(12880, {51, 24}, 1),  Icon<nullptr>(13104, {116, 24}, 1),
    Icon<nullptr>(13120, {182, 24}, 1), Icon<nullptr>(12848, {251, 24}, 1),
    Icon<nullptr>(13152, {326, 24}, 1), Icon<nullptr>(13088, {51, 56}, 1),
    Icon<nullptr>(12896, {122, 56}, 1), Icon<nullptr>(13072, {189, 56}, 1),
    Icon<nullptr>(12944, {245, 56}, 1), Icon<nullptr>(13056, {322, 56}, 1),
    Icon<nullptr>(13168, {52, 89}, 1),  Icon<nullptr>(12912, {133, 89}, 1),
    Icon<nullptr>(12864, {218, 89}, 1), Icon<nullptr>(13136, {298, 89}, 1),
};
ElementChain elements(background, lamps[0], lamps[1], lamps[2], lamps[3], lamps[4], lamps[5],
                      lamps[6], lamps[7], lamps[8], lamps[9], lamps[10], lamps[11], lamps[12],
                      lamps[13]);
MOUSERECT mouse[] = {MOUSE_PARENT_ROW(0, 0, 414, 120),
                     MOUSE_TOOLTIP_ROW("KFC285 Annunciator", 0, nullptr), MOUSE_LIST_END};

// Lamps 1-4, 6 and 7 show the modes; 5 and 8-14 are never lit.
struct ModeLamp {
  // Position in the element list, not the array index: lamp 6, for heading, is lamps[5].
  unsigned lamp;
  TokenVar* mode;
};
const ModeLamp kModeLamps[] = {{1, &g_master},  {2, &g_nav},     {3, &g_backCourse},
                               {4, &g_altHold}, {6, &g_heading}, {7, &g_approach}};

void Kfc285bGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  if (service != PANEL_SERVICE_PRE_UPDATE) return;
  // Everything is put out first and then only the active modes are lit. A mode that has ended goes
  // dark without a test of its own, and a loss of power leaves the whole panel dark through the
  // return below.
  for (unsigned e = 1; e <= 14; ++e) HideListElement(elements.first, e, IMAGE_HIDDEN);
  if (!Powered()) return;
  for (const ModeLamp& m : kModeLamps)
    if (ReadToken(m.mode) == 1.0) ShowListElement(elements.first, m.lamp, IMAGE_HIDDEN);
}
}  // namespace kfc285b

}  // namespace

GAUGE_HEADER(KFC225, 520, kfc225::elements, kfc225::mouse, kfc225::Kfc225GaugeCallback);
// No callback is needed, as the mode texts alone decide what this gauge shows.
GAUGE_HEADER(KFC285, 414, kfc285::elements, kfc285::mouse, nullptr);
GAUGE_HEADER(KFC285B, 414, kfc285b::elements, kfc285b::mouse, kfc285b::Kfc285bGaugeCallback);

// Defined outside the unnamed namespace so that the altimeter's alert can call it. It gives the
// value left by the latest change to the controller's state and computes nothing itself.
FLOAT64 Kfc225Deviation() { return g_kfc225.deviation; }

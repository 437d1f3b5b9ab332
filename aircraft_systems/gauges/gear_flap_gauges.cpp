// The lever and warning gauges: the gear lever with its lamps and spoken warnings (GEAR,
// VC_GEAR), the flap lever with its position lamps (FLAPS, VC_FLAPS), the ignition keys with the
// starter's clear call (IGN1, IGN2), the annunciator panel (ANNUN), the fuel selector handles
// (FUELSLCT) and the CO detector with its self-test (CO). Their logic is gear_panel_model's.
#include <windows.h>  // the virtual-cockpit gear's warning box

#include "frame/gauge_frame.h"
#include "frame/gauge_list.h"
#include "frame/host_process.h"
#include "gauges/control_mouse.h"
#include "gauges/switch_image.h"
#include "portable/gear_panel_model.h"
#include "systems/audio_advisory.h"
#include "systems/cockpit_sounds.h"
#include "systems/load_options.h"
#include "systems/shared_systems_block.h"
#include "systems/switch_mirroring.h"

namespace {

constexpr FLAGS32 kClicks = MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE;
// The release flags let a handler see the button go up as well as down, which a press-and-hold
// switch needs: AnnunciatorMouse hands both kinds of event to MomentaryTest.
constexpr FLAGS32 kMomentaryClicks = kClicks | MOUSE_LEFTRELEASE | MOUSE_RIGHTRELEASE;
constexpr FLAGS32 kFlapFlags = kClicks | MOUSE_WHEEL_FLIP;
constexpr FLAGS32 kKeyFlags = kClicks | MOUSE_DOWN_REPEAT | MOUSE_WHEEL_FLIP;
// Pins the combined bits at compile time, so a changed flag or header stops the build instead of
// altering which mouse events reach the controls. The two values differ by 0x00200000, the bit of
// MOUSE_DOWN_REPEAT.
static_assert(kFlapFlags == 0xA0010000u && kKeyFlags == 0xA0210000u, "the levers' mouse flags");

TokenVar g_electricalPower = TOKEN_VAR(Token::GENERAL_PANEL_CIRCUIT_ON);
// Manifold pressure stands for the power lever setting. The gear logic reads both engines, the
// annunciator's gear lamp the first one alone.
TokenVar g_powerLevers[] = {TOKEN_VAR(Token::ENGINE1_MANIFOLD_PRESSURE),
                            TOKEN_VAR(Token::ENGINE2_MANIFOLD_PRESSURE)};
TokenVar g_flapsPosition = TOKEN_VAR(Token::FLAPS_POS_LEFT);
TokenVar g_flapsHandle = TOKEN_VAR(Token::FLAPS_HANDLE_POS);
TokenVar g_tick = TOKEN_VAR(Token::TICK18);
TokenVar g_second = TOKEN_VAR(Token::CLOCK_SECOND);

// Both bounds are inclusive, and the array is indexed by element number, not from the start of the
// range. A call with 1 and 6 therefore reads shown[1] to shown[6], needs at least seven entries
// and leaves shown[0] and the background, element 0, alone.
void ShowElements(PELEMENT_HEADER first, const bool* shown, unsigned from, unsigned to) {
  for (unsigned e = from; e <= to; ++e) ShowElementIf(first, e, shown[e]);
}

// --- GEAR, VC_GEAR ---

GearWarningState g_gearWarning;
TokenVar g_gearHandle = TOKEN_VAR(Token::GEAR_HANDLE_POS);
TokenVar g_gearLegs[] = {TOKEN_VAR(Token::GEAR_POS_NOSE), TOKEN_VAR(Token::GEAR_POS_LEFT),
                         TOKEN_VAR(Token::GEAR_POS_RIGHT)};

void ReadLegs(FLOAT64 legs[3]) {
  for (int i = 0; i < 3; ++i) legs[i] = ReadToken(&g_gearLegs[i]);
}

// Common body of the 2D and virtual-cockpit gear gauges. Install seeds the warning state from the
// present leg positions; each update then gathers the inputs, lets GearStep advance that state and
// carries out the lamps and sounds it asks for. Both gauges work on the one g_gearWarning, which
// the tooltip and the annunciator panel read too, so a change to it reaches all of them.
void GearService(PELEMENT_HEADER first, SINT32 service, bool virtualCockpit) {
  switch (service) {
    case PANEL_SERVICE_PRE_INSTALL: {
      FLOAT64 legs[3];
      ReadLegs(legs);
      GearInstall(&g_gearWarning, legs);
      break;
    }
    case PANEL_SERVICE_PRE_UPDATE: {
      // Value-initialised, so a field added to GearInputs but not filled here reaches the model as
      // zero rather than as garbage.
      GearInputs in{};
      in.handle = ReadToken(&g_gearHandle);
      ReadLegs(in.legs);
      in.powerLever[0] = ReadToken(&g_powerLevers[0]);
      in.powerLever[1] = ReadToken(&g_powerLevers[1]);
      in.flaps = ReadToken(&g_flapsPosition);
      in.audioAdvisory = g_audioAdvisoryOn;
      // Set by a press on the annunciator panel, so its test switch also acts on the input of this
      // gauge.
      in.annunciatorTest = g_cabinControls.annunciatorTest;
      in.electricalPower = ReadToken(&g_electricalPower);
      const GearPicture p = GearStep(&g_gearWarning, in, virtualCockpit);
      // Elements 1 to 6 are everything in the chain after the background.
      ShowElements(first, p.shown, 1, 6);
      // The sounds are bits of one mask, so a single step may ask for several. This one loops
      // until it is stopped, so the model has to send kGearStopCheckGear later to silence it.
      if (p.sounds & kGearPlayCheckGearLooped)
        WavePlayerPlay(g_cockpitSounds.checkGearSound, kWavePlayLooped);
      if (p.sounds & kGearPlayGearDown) PlayOnce(g_cockpitSounds.gearDownSound);
      // Tested after the start request: if one step carried both bits, the loop would end up
      // stopped.
      if (p.sounds & kGearStopCheckGear) WavePlayerStop(g_cockpitSounds.checkGearSound);
      break;
    }
    default:
      break;
  }
}

// Supplies the tooltip's string argument. The handle is read afresh here, while the warning state
// is the one left by the latest GearService call.
PCSTRINGZ GearText() { return GearTooltipText(g_gearWarning, ReadToken(&g_gearHandle)); }

const char kVcGearCaption[] = "Corvale Tarvik 64";
const char kVcGearText[] =
    "You are loading the aircraft with a view other than\nthe 2D instrument panel view (VC view, "
    "spot view, 2D interior view etc.)\n\nPlease switch to the 2D instrument panel view at least "
    "once to\ninitialize all systems.\n\nAlways save your flight from the 2D instrument panel "
    "view.\n";

namespace gear {
ELEMENT_STATIC_IMAGE background = StaticImage(9040);
ELEMENT_ICON transit = Icon<nullptr>(9088, {95, 19}, 1);
// The three legs share image 9072 and differ only in position, so a new lamp picture changes all
// of them together.
ELEMENT_ICON rightLeg = Icon<nullptr>(9072, {44, 34}, 1);
ELEMENT_ICON leftLeg = Icon<nullptr>(9072, {0, 34}, 1);
ELEMENT_ICON noseLeg = Icon<nullptr>(9072, {22, 0}, 1);
// The lever is two images at the same spot, not one moving image; which of them is seen depends on
// the shown flags of elements 5 and 6.
ELEMENT_ICON handleDown = Icon<nullptr>(9056, {47, 34}, 1);
ELEMENT_ICON handleUp = Icon<nullptr>(9104, {47, 34}, 1);
// The order here fixes the element numbers that GearStep's picture refers to: background 0,
// transit 1, right leg 2, left leg 3, nose leg 4, handle down 5, handle up 6. Reordering the chain
// without the model would light the wrong lamps. The virtual-cockpit chain must keep the same
// order.
ElementChain elements(background, transit, rightLeg, leftLeg, noseLeg, handleDown, handleUp);
MOUSE_ARG args[] = {MOUSE_STRING_ARG(GearText), MOUSE_ARG_END};
// The click area starts at 47, 34, the same corner as the lever images, so moving the lever means
// moving both. A click sends the toggle event directly; the picture follows once the handle token
// changes.
MOUSERECT mouse[] = {
    MOUSE_PARENT_ROW(0, 0, 122, 280),
    MOUSE_TOOLTIP_ROW("%1!s!", 1, args),
    MOUSE_EVENT_ROW(47, 34, 49, 243, CURSOR_HAND, kClicks, KeyEvent::KEY_GEAR_TOGGLE),
    MOUSE_LIST_END,
};
void GearGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  GearService(elements.first, service, false);
}
}  // namespace gear

namespace vc_gear {
ELEMENT_STATIC_IMAGE background = StaticImage(13664);
ELEMENT_ICON transit = Icon<nullptr>(9088, {95, 19}, 1);
ELEMENT_ICON rightLeg = Icon<nullptr>(9072, {44, 34}, 1);
ELEMENT_ICON leftLeg = Icon<nullptr>(9072, {0, 34}, 1);
ELEMENT_ICON noseLeg = Icon<nullptr>(9072, {22, 0}, 1);
ELEMENT_ICON handleDown = Icon<nullptr>(9056, {47, 34}, 1);
ELEMENT_ICON handleUp = Icon<nullptr>(9104, {47, 34}, 1);
ElementChain elements(background, transit, rightLeg, leftLeg, noseLeg, handleDown, handleUp);
// No event row: in the virtual cockpit this gauge shows the lever and a fixed tooltip but takes no
// clicks.
MOUSERECT mouse[] = {MOUSE_PARENT_ROW(0, 0, 122, 280), MOUSE_TOOLTIP_ROW("Gear Lever", 0, nullptr),
                     MOUSE_LIST_END};
// Loaded in another view than the 2D panel, the systems are not set up yet: the pilot is told.
void VcGearGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  if (service == PANEL_SERVICE_PRE_INSTALL) {
    HWND owner = HostMainWindow();
    // The box is modal, so the install goes on to GearService only after the pilot has closed it.
    // Setting the flag to 1 keeps a later install from showing it again as long as the flag stays
    // nonzero.
    if (g_panelInitialised == 0) {
      MessageBoxA(owner, kVcGearText, kVcGearCaption, MB_ICONWARNING);
      g_panelInitialised = 1;
    }
  }
  GearService(elements.first, service, true);
}
}  // namespace vc_gear

// --- FLAPS, VC_FLAPS ---

double FlapsHandleImage() {
  // Only handleImage is used from this result. The zeros for flap position and lamp test and the
  // 1.0 for power are fillers, so the image drawn here varies with the handle token alone.
  return FlapsStep(0.0, ReadToken(&g_flapsHandle), 0.0, 1.0, false).handleImage;
}
PCSTRINGZ FlapsText() {
  return FlapsTooltipText(ReadToken(&g_flapsPosition), ReadToken(&g_flapsHandle));
}

// Common body of both flap gauges. FlapsStep is given no state to keep, so the lamps are worked
// out anew from the current tokens at each update, and there is nothing to prepare at install.
void FlapsService(PELEMENT_HEADER first, SINT32 service, bool virtualCockpit) {
  if (service != PANEL_SERVICE_PRE_UPDATE) return;
  const FlapsPicture p =
      FlapsStep(ReadToken(&g_flapsPosition), ReadToken(&g_flapsHandle),
                g_cabinControls.annunciatorTest, ReadToken(&g_electricalPower), virtualCockpit);
  ShowElements(first, p.shown, 1, 4);
}

namespace flaps {
ELEMENT_STATIC_IMAGE background = StaticImage(10336);
ELEMENT_ICON downLamp = Icon<nullptr>(10384, {3, 121}, 1);
ELEMENT_ICON approachLamp = Icon<nullptr>(10368, {3, 81}, 1);
ELEMENT_ICON transitLamp = Icon<nullptr>(10496, {1, 38}, 1);
ELEMENT_ICON handle = Icon<FlapsHandleImage>(10352, {84, 1}, 3);
// Gives the numbers FlapsPicture is indexed by: down lamp 1, approach lamp 2, transit lamp 3,
// handle 4. The handle's visibility comes from FlapsService, its choice among three images from
// FlapsHandleImage.
ElementChain elements(background, downLamp, approachLamp, transitLamp, handle);
MOUSE_ARG args[] = {MOUSE_STRING_ARG(FlapsText), MOUSE_TOKEN_ARG(Token::FLAPS_HANDLE_POS, 1.0),
                    MOUSE_ARG_END};
MOUSERECT mouse[] = {
    MOUSE_PARENT_ROW(0, 0, 195, 149),
    MOUSE_TOOLTIP_ROW("%1!s!", 2, args),
    CONTROL_ROWS(195, 149, kFlapFlags, kFlapFlags, KeyEvent::KEY_FLAPS_INCR,
                 KeyEvent::KEY_FLAPS_DECR),
    MOUSE_LIST_END,
};
void FlapsGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  FlapsService(elements.first, service, false);
}
}  // namespace flaps

namespace vc_flaps {
ELEMENT_STATIC_IMAGE background = StaticImage(13648);
ELEMENT_ICON downLamp = Icon<nullptr>(10384, {3, 121}, 1);
ELEMENT_ICON approachLamp = Icon<nullptr>(10368, {3, 81}, 1);
ELEMENT_ICON transitLamp = Icon<nullptr>(10496, {1, 38}, 1);
ELEMENT_ICON handle = Icon<FlapsHandleImage>(10352, {84, 1}, 3);
ElementChain elements(background, downLamp, approachLamp, transitLamp, handle);
// Tooltip only, without control rows, so the flaps cannot be moved by clicking this version.
MOUSERECT mouse[] = {MOUSE_PARENT_ROW(0, 0, 195, 149), MOUSE_TOOLTIP_ROW("Flaps", 0, nullptr),
                     MOUSE_LIST_END};
void VcFlapsGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  FlapsService(elements.first, service, true);
}
}  // namespace vc_flaps

// --- IGN1, IGN2 ---

struct IgnitionRow {
  ID32 decrease, increase;  // left and right turns of the key
  int engine;               // 0 or 1: the key's own engine speed token
};
// Indexed by the Key template argument, as are the key states and switch tokens below; row 0
// serves IGN1 and row 1 IGN2. The rows must stay in engine order.
const IgnitionRow kIgnitionKeys[] = {
    {KeyEvent::KEY_MAGNETO1_DECR, KeyEvent::KEY_MAGNETO1_INCR, 0},
    {KeyEvent::KEY_MAGNETO2_DECR, KeyEvent::KEY_MAGNETO2_INCR, 1},
};
IgnitionKey g_ignitionKeys[2];
TokenVar g_ignitionSwitches[] = {TOKEN_VAR(Token::ENGINE1_STARTER_SWITCH_POS),
                                 TOKEN_VAR(Token::ENGINE2_STARTER_SWITCH_POS)};
TokenVar g_engineSpeeds[] = {TOKEN_VAR(Token::ENGINE1_N1_RPM), TOKEN_VAR(Token::ENGINE2_N1_RPM)};
TokenVar g_battery = TOKEN_VAR(Token::MASTER_BATTERY);

// The event goes out before the switch is read, so the click sound depends on the position
// reported after the turn: if the switch then reads off, the turn is silent.
template <int Key>
void IgnitionLeft() {
  PanelSendKeyEvent(kIgnitionKeys[Key].decrease, 0);
  if (ReadTokenInt(&g_ignitionSwitches[Key]) != kIgnitionOff)
    PlayOnce(g_sharedSystemsBlock.switchClickSound);
}

// A turn to the right: the first time from BOTH with the engines stopped only calls "clear".
template <int Key>
void IgnitionRight(bool ownEngineOnly) {
  const FLOAT64 battery = ReadToken(&g_battery);
  const SINT32 position = ReadTokenInt(&g_ignitionSwitches[Key]);
  const FLOAT64 speed[2] = {ReadToken(&g_engineSpeeds[0]), ReadToken(&g_engineSpeeds[1])};
  const FLOAT64 second = ReadToken(&g_second);
  // Below 100 counts as stopped; exactly 100 does not. With speeds of 80 and 2000, key 0 finds the
  // engines stopped when only its own engine is asked for, but not when both are.
  const bool stopped = ownEngineOnly ? speed[kIgnitionKeys[Key].engine] < 100.0
                                     : speed[0] < 100.0 && speed[1] < 100.0;
  IgnitionKey* k = &g_ignitionKeys[Key];
  // This call works on the key's stored state through k, so it must come before the test of
  // clearCalled below.
  if (IgnitionCallsClear(k, position, stopped, battery, second))
    PlayOnce(g_cockpitSounds.starterClearSound);
  // While clearCalled is nonzero the turn is held back: no increase event is sent and the key
  // stays where it is. Testing it after the call above is what lets a click that has just called
  // "clear" leave the starter alone.
  if (k->clearCalled == 0) {
    PanelSendKeyEvent(kIgnitionKeys[Key].increase, 0);
    // As with the left turn, the switch is read after the event. Arriving at the start position
    // makes no click.
    if (ReadTokenInt(&g_ignitionSwitches[Key]) != kIgnitionStart)
      PlayOnce(g_sharedSystemsBlock.switchClickSound);
  }
}

// The flags are compared for equality, not tested as bits, so an event with another flag value
// does nothing. A left click turns the key left; a right click turns it right, with both engines
// required to be stopped for the "clear" call.
template <int Key>
void IgnitionMouse(PPIXPOINT, FLAGS32 flags) {
  if (flags == MOUSE_LEFTSINGLE) IgnitionLeft<Key>();
  if (flags == MOUSE_RIGHTSINGLE) IgnitionRight<Key>(false);
}
// Turns right whatever the flags are, and judges by this key's own engine alone whether the
// engines are stopped.
template <int Key>
void IgnitionSecondMouse(PPIXPOINT, FLAGS32) {
  IgnitionRight<Key>(true);
}
template <int Key>
double IgnitionKeyValue() {
  return IgnitionKeyImage(ReadTokenInt(&g_ignitionSwitches[Key]));
}
// The update only advances the key's stored state with the time and switch position. The picture
// needs no work here, since the key icon fetches its image through IgnitionKeyValue.
template <int Key>
void IgnitionGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  if (service == PANEL_SERVICE_PRE_UPDATE)
    IgnitionUpdate(&g_ignitionKeys[Key], ReadTokenInt(&g_ignitionSwitches[Key]),
                   ReadToken(&g_second));
}

constexpr ID kIgnitionHelpId = 43845;  // the host's help text for magneto switches
// Expanded once inside each key's namespace, so both gauges get their own background, key,
// elements and mouse under the same names. KEY becomes a template argument: it has to be a
// compile-time constant and, with two-entry tables, 0 or 1.
#define IGNITION_GAUGE_PARTS(KEY)                                                            \
  ELEMENT_STATIC_IMAGE background = StaticImage(9248);                                       \
  ELEMENT_ICON key = Icon<IgnitionKeyValue<KEY>>(9264, {0, 0}, 6);                           \
  ElementChain elements(background, key);                                                    \
  MOUSERECT mouse[] = {                                                                      \
      MOUSE_PARENT_HELP_ROW(0, 0, 81, 82, kIgnitionHelpId),                                  \
      MOUSE_FUNCTION_ROW(0, 0, 81, 82, CURSOR_UPARROW, kKeyFlags, IgnitionMouse<KEY>),       \
      MOUSE_FUNCTION_ROW(0, 0, 0, 0, CURSOR_DOWNARROW, kKeyFlags, IgnitionSecondMouse<KEY>), \
      MOUSE_LIST_END,                                                                        \
  };
namespace ign1 {
IGNITION_GAUGE_PARTS(0)
}
namespace ign2 {
IGNITION_GAUGE_PARTS(1)
}

// --- ANNUN ---

GearWarningBlink g_gearWarningBlink;
TokenVar g_alternatorOutputs[] = {TOKEN_VAR(Token::GENERATOR_ALTERNATOR_1_BUS_AMPS),
                                  TOKEN_VAR(Token::GENERATOR_ALTERNATOR_2_BUS_AMPS)};

// Aircraft variable 0xAC, index 1, in feet: its lamp lights above 0.
constexpr ENUM kAnnunciatorSimVar = 0xAC;
// The unit is looked up by name at each call and passed on, so the variable is returned in feet.
FLOAT64 AnnunciatorSimVarFeet() {
  const ENUM feet = QVX_PANEL_CALL(get_units_enum, ENUM(0), "feet");
  return QVX_PANEL_CALL(aircraft_varget, 0.0, kAnnunciatorSimVar, feet, 1);
}

// The new test value is derived from the old one and the mouse flags, then stored in the shared
// cabin controls. From there the gear and flap gauges pick it up on their own updates.
void AnnunciatorMouse(PPIXPOINT, FLAGS32 flags) {
  g_cabinControls.annunciatorTest = MomentaryTest(g_cabinControls.annunciatorTest, flags);
}

namespace annun {
ELEMENT_STATIC_IMAGE background = StaticImage(10000);
ELEMENT_ICON testLamp = Icon<nullptr>(16384, {497, 21}, 1);
ELEMENT_ICON variableLamp = Icon<nullptr>(9984, {401, 12}, 1);
ELEMENT_ICON starterLamp = Icon<nullptr>(10064, {305, 11}, 1);
ELEMENT_ICON alternator2Lamp = Icon<nullptr>(16416, {207, 11}, 1);
ELEMENT_ICON alternator1Lamp = Icon<nullptr>(16400, {110, 11}, 1);
ELEMENT_ICON gearLamp = Icon<nullptr>(10016, {14, 10}, 1);
// The numbers run against the layout: element 6, the gear lamp, is the leftmost at x 14, and
// element 1, the test lamp, the rightmost at x 497. AnnunGaugeCallback addresses the lamps by
// these numbers.
ElementChain elements(background, testLamp, variableLamp, starterLamp, alternator2Lamp,
                      alternator1Lamp, gearLamp);
MOUSERECT mouse[] = {
    MOUSE_PARENT_ROW(0, 0, 689, 51),
    MOUSE_TOOLTIP_ROW("Annunciator Test Switch", 0, nullptr),
    MOUSE_FUNCTION_ROW(0, 0, 689, 51, CURSOR_HAND, kMomentaryClicks, AnnunciatorMouse),
    MOUSE_LIST_END,
};
void AnnunGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  if (service != PANEL_SERVICE_PRE_UPDATE) return;
  PELEMENT_HEADER first = elements.first;
  // Every lamp is put out first and the lines below only ever light one, so a lamp whose condition
  // has ended goes dark without a branch of its own.
  for (unsigned e = 1; e <= 6; ++e) HideListElement(first, e, IMAGE_HIDDEN);
  // Anything but exactly 1.0 leaves the panel dark, even during a lamp test, and the gear
  // warning's blink is not advanced either.
  if (ReadToken(&g_electricalPower) != 1.0) return;
  // Lights all six lamps. Nothing below hides one, so a blink in its dark phase cannot put out the
  // gear lamp during the test; element 1 is lit here alone.
  if (g_cabinControls.annunciatorTest == 1.0)
    for (unsigned e = 1; e <= 6; ++e) ShowListElement(first, e, IMAGE_HIDDEN);
  // Uses the state GearService maintains, together with the first power lever and the flap
  // position.
  const bool warning = AnnunciatorGearWarning(g_gearWarning, ReadToken(&g_powerLevers[0]),
                                              ReadToken(&g_flapsPosition));
  // Called during a lamp test as well, so the blink keeps its rhythm from the tick count whether
  // or not its result is visible.
  if (GearWarningBlinkStep(&g_gearWarningBlink, warning, ReadToken(&g_tick)))
    ShowListElement(first, 6, IMAGE_HIDDEN);
  // The comparison is exact: an output of 0.0 amps lights the lamp, and any other reading, however
  // small, leaves it out. Output 0 belongs to element 5 and output 1 to element 4.
  if (ReadToken(&g_alternatorOutputs[0]) == 0.0) ShowListElement(first, 5, IMAGE_HIDDEN);
  if (ReadToken(&g_alternatorOutputs[1]) == 0.0) ShowListElement(first, 4, IMAGE_HIDDEN);
  // One lamp serves both engines: either key in the start position lights it.
  if (ReadTokenInt(&g_ignitionSwitches[0]) == kIgnitionStart ||
      ReadTokenInt(&g_ignitionSwitches[1]) == kIgnitionStart)
    ShowListElement(first, 3, IMAGE_HIDDEN);
  if (AnnunciatorSimVarFeet() > 0.0) ShowListElement(first, 2, IMAGE_HIDDEN);
}
}  // namespace annun

// --- FUELSLCT ---

FLOAT64 g_fuelHandles[2];  // left, right: 0, 1, 2
TokenVar g_tankSelectors[] = {TOKEN_VAR(Token::RECIP_ENGINE1_TANK_SELECTOR),
                              TOKEN_VAR(Token::RECIP_ENGINE2_TANK_SELECTOR)};
// First index the handle, 0 left and 1 right; second index its position. Off lies at opposite
// ends: the left handle at 0 sends KEY_FUEL_SELECTOR_OFF, while the right handle sends
// KEY_FUEL_SELECTOR_2_OFF at 2. Position 1 is ALL for both.
const ID32 kFuelHandleEvents[2][3] = {
    {KeyEvent::KEY_FUEL_SELECTOR_OFF, KeyEvent::KEY_FUEL_SELECTOR_ALL,
     KeyEvent::KEY_FUEL_SELECTOR_RIGHT},
    {KeyEvent::KEY_FUEL_SELECTOR_2_LEFT, KeyEvent::KEY_FUEL_SELECTOR_2_ALL,
     KeyEvent::KEY_FUEL_SELECTOR_2_OFF},
};

template <int Handle>
void FuelHandleMouse(PPIXPOINT, FLAGS32 flags) {
  // FuelHandleClick may change the handle in place; its result decides only about the sound.
  if (FuelHandleClick(&g_fuelHandles[Handle], flags))
    PlayOnce(g_sharedSystemsBlock.fuelSelectorSound);
  // Sent after each click, even one without a sound, using the position the handle now has. The
  // value is truncated to an index, so handles must stay within 0 to 2 or the table is read out of
  // bounds.
  PanelSendKeyEvent(kFuelHandleEvents[Handle][SINT32(g_fuelHandles[Handle])], 0);
}
double LeftFuelHandle() { return g_fuelHandles[0]; }
double RightFuelHandle() { return g_fuelHandles[1]; }

namespace fuelslct {
// Three points per handle, for values 0, 1 and 2. Around the pivot at 404, 243 they lie to the
// left, almost straight above and to the right, so the handle sweeps about half a circle. Moving
// the pivot means moving these points too.
NONLINEARITY rightCalibration[] = {{{286, 243}, 0, 0}, {{401, 119}, 1, 0}, {{521, 243}, 2, 0}};
NONLINEARITY leftCalibration[] = {{{5, 246}, 0, 0}, {{128, 109}, 1, 0}, {{249, 243}, 2, 0}};
ELEMENT_STATIC_IMAGE background = StaticImage(8976);
ELEMENT_NEEDLE right = Needle<RightFuelHandle>(9024, {404, 243}, {85, 85}, rightCalibration);
ELEMENT_NEEDLE left = Needle<LeftFuelHandle>(9008, {128, 243}, {85, 85}, leftCalibration);
ElementChain elements(background, right, left);
// The tooltip names the left handle only: its row follows the right handle's area.
MOUSERECT mouse[] = {
    MOUSE_PARENT_ROW(0, 0, 554, 380),
    MOUSE_FUNCTION_ROW(277, 119, 240, 240, CURSOR_HAND, kClicks, FuelHandleMouse<1>),
    MOUSE_TOOLTIP_ROW("Left Fuel Selector", 0, nullptr),
    MOUSE_FUNCTION_ROW(15, 119, 240, 240, CURSOR_HAND, kClicks, FuelHandleMouse<0>),
    MOUSE_LIST_END,
};
// Each update passes both handles and both tank selectors to FuelHandlesFollow, so the drawn
// handles are tied to the simulator's selectors and not just to clicks on this gauge.
void FuelslctGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  if (service == PANEL_SERVICE_PRE_UPDATE)
    FuelHandlesFollow(&g_fuelHandles[0], &g_fuelHandles[1], ReadTokenInt(&g_tankSelectors[0]),
                      ReadTokenInt(&g_tankSelectors[1]));
}
}  // namespace fuelslct

// --- CO ---

CoDetector g_coDetector;

// Changes only the detector's state. Lamps, displays and the alarm sound follow from
// CoSelfTestStep at the next draw.
void CoMouse(PPIXPOINT, FLAGS32) { CoTestClick(&g_coDetector); }

namespace co {
ELEMENT_STATIC_IMAGE background = StaticImage(12320);
ELEMENT_ICON statusLamp = Icon<nullptr>(12368, {239, 239}, 1);
ELEMENT_ICON alarmLamp = Icon<nullptr>(12304, {196, 240}, 1);
ELEMENT_ICON display1 = Icon<nullptr>(12352, {117, 51}, 1);
ELEMENT_ICON display2 = Icon<nullptr>(12336, {117, 51}, 1);
// Numbers the status lamp 1, the alarm lamp 2 and the displays 3 and 4. The two displays occupy
// the same spot, so showing both would draw one over the other.
ElementChain elements(background, statusLamp, alarmLamp, display1, display2);
MOUSERECT mouse[] = {
    MOUSE_PARENT_ROW(0, 0, 327, 327),
    MOUSE_TOOLTIP_ROW("CO Test Switch", 0, nullptr),
    MOUSE_FUNCTION_ROW(204, 172, 50, 50, CURSOR_HAND, kClicks, CoMouse),
    MOUSE_LIST_END,
};
// The work is split between two services: the status lamp follows the shared blink pulse before an
// update, while the self-test advances before a draw. The pulse's flag is only read here, but
// installing this gauge resets its deadline, which affects every other user of g_blinkPulse.
void CoGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  switch (service) {
    case PANEL_SERVICE_PRE_INSTALL:
      // The blink pulse's first beat comes a second from now rather than at the full minute.
      g_blinkPulse.deadline = SecondDeadline(ReadToken(&g_second), 1);
      break;
    case PANEL_SERVICE_PRE_UPDATE:
      ShowElementIf(elements.first, 1, g_blinkPulse.flag == 1);
      break;
    case PANEL_SERVICE_PRE_DRAW: {
      const CoPicture p = CoSelfTestStep(&g_coDetector, ReadToken(&g_tick), ReadToken(&g_second));
      // Starts at 2 because element 1 belongs to the blink pulse. An element not marked as changed
      // keeps its present visibility, so the model must report every change it wants to see.
      for (unsigned e = 2; e <= 4; ++e)
        if (p.changed[e]) ShowElementIf(elements.first, e, p.shown[e]);
      if (p.sounds & kCoPlayAlarm) PlayOnce(g_cockpitSounds.coAlarmSound);
      break;
    }
    default:
      break;
  }
}
}  // namespace co

}  // namespace

// In each header the number is the gauge's width and equals the width in its mouse table's parent
// row, here 122; change the two together.
GAUGE_HEADER(GEAR, 122, gear::elements, gear::mouse, gear::GearGaugeCallback);
GAUGE_HEADER(VC_GEAR, 122, vc_gear::elements, vc_gear::mouse, vc_gear::VcGearGaugeCallback);
GAUGE_HEADER(FLAPS, 195, flaps::elements, flaps::mouse, flaps::FlapsGaugeCallback);
GAUGE_HEADER(VC_FLAPS, 195, vc_flaps::elements, vc_flaps::mouse, vc_flaps::VcFlapsGaugeCallback);
// The ignition callbacks are templates outside the ign1 and ign2 namespaces, so the argument here
// must match the KEY given to that namespace's parts.
GAUGE_HEADER(IGN1, 81, ign1::elements, ign1::mouse, IgnitionGaugeCallback<0>);
GAUGE_HEADER(IGN2, 81, ign2::elements, ign2::mouse, IgnitionGaugeCallback<1>);
GAUGE_HEADER(ANNUN, 689, annun::elements, annun::mouse, annun::AnnunGaugeCallback);
GAUGE_HEADER(FUELSLCT, 554, fuelslct::elements, fuelslct::mouse, fuelslct::FuelslctGaugeCallback);
GAUGE_HEADER(CO, 327, co::elements, co::mouse, co::CoGaugeCallback);

/*
 * Reads the options file once at pre-install, then uses the result in the pre-update steps to
 * drive named variables and key events. LoadAircraftOptions fills g_aircraftOptions and brings a
 * few host switches to their starting states; ColdAndDarkStart and UpdateViewModelOptions act on
 * those fields later. BlinkPulse keeps its own state against the clock, while LeverFollow and
 * PreflightInterlocks compare host readings and correct them by key event. Several events are
 * toggles, so the matching token is read first and the event sent only when the state is the wrong
 * one.
 */
#include "systems/load_options.h"

#include <windows.h>

#include <cstdint>

#include "frame/host_process.h"
#include "gauge_host/panel_services.h"
#include "portable/named_vars.h"
#include "gauge_host/host_tokens.h"
#include "gauge_host/token_var.h"
#include "systems/cockpit_sounds.h"
#include "systems/options_file.h"
#include "systems/switch_mirroring.h"

AircraftOptions g_aircraftOptions = {};
SINT32 g_panelInitialised = 0;
SINT32 g_coldAndDarkDone = 0;
BlinkPulseState g_blinkPulse = {};

namespace {

AircraftOptions& O = g_aircraftOptions;

const char kReloadCaption[] = "Corvale Tarvik - Please Reselect Aircraft";
const char kReloadText[] =
    "The changes you made require you to reselect\nthe aircraft using the Select Aircraft "
    "option\nin the Aircraft menu.\n\nWithout reselecting the aircraft, the panelviews\nwill "
    "not display properly.\n\n";

// Key events, as the matching panel switches send them.
const ID32 kIgnition1Off = KeyEvent::KEY_MAGNETO1_OFF;
const ID32 kIgnition2Off = KeyEvent::KEY_MAGNETO2_OFF;
// ColdAndDarkStart sends all five with value 0, so the three set events carry 0 as their lever
// position.
const ID32 kColdDarkEvents[] = {kIgnition1Off, kIgnition2Off, KeyEvent::KEY_THROTTLE_SET,
                                KeyEvent::KEY_MIXTURE_SET, KeyEvent::KEY_PROP_PITCH_SET};
// A toggle flips whatever state the switch is in, so sending one without reading its token could
// turn on a switch meant to go off.
const ID32 kAlternator1 = KeyEvent::KEY_TOGGLE_ALTERNATOR1;
const ID32 kAlternator2 = KeyEvent::KEY_TOGGLE_ALTERNATOR2;
const ID32 kBattery = KeyEvent::KEY_TOGGLE_MASTER_BATTERY;
const ID32 kAvionicsMaster = KeyEvent::KEY_TOGGLE_AVIONICS_MASTER;
const ID32 kParkingBrake = KeyEvent::KEY_PARKING_BRAKES;
const ID32 kAirConditioning =
    AircraftKey::TOGGLE_RECOGNITION_LIGHTS_AS_AIR_CONDITIONING;  // as SWAC
const ID32 kKfc225Event = KeyEvent::KEY_TOGGLE_FLIGHT_DIRECTOR;  // one of the events KFC225 sends
const ID32 kLeverSet = KeyEvent::KEY_SPOILERS_SET;

const double kLeverScale = 16383.0;

TokenVar g_clockSecond = TOKEN_VAR(Token::CLOCK_SECOND);
TokenVar g_ignition[2] = {TOKEN_VAR(Token::ENGINE1_STARTER_SWITCH_POS),
                          TOKEN_VAR(Token::ENGINE2_STARTER_SWITCH_POS)};
TokenVar g_parkingBrake = TOKEN_VAR(Token::PARKING_BRAKE_POS);
TokenVar g_lever = TOKEN_VAR(Token::SPOILERS_HANDLE_POS);
TokenVar g_cowlFlap1 = TOKEN_VAR(Token::RECIP_ENGINE1_COWL_FLAP_POS);
TokenVar g_battery = TOKEN_VAR(Token::MASTER_BATTERY);
TokenVar g_alternator[2] = {TOKEN_VAR(Token::GENERAL_ENGINE1_GENERATOR_SWITCH),
                            TOKEN_VAR(Token::GENERAL_ENGINE2_GENERATOR_SWITCH)};
TokenVar g_avionicsMaster = TOKEN_VAR(Token::AVIONICS_MASTER_SWITCH);
TokenVar g_heightAboveGround = TOKEN_VAR(Token::RADIO_HEIGHT);
TokenVar g_airConditioning = TOKEN_VAR(AircraftToken::RECOGNITION_LIGHTS_AS_AIR_CONDITIONING);
TokenVar g_loadToken792 = TOKEN_VAR(Token::FLIGHT_DIRECTOR_ACTIVE);
TokenVar g_groundSpeed = TOKEN_VAR(Token::GPS_GROUND_SPEED);

const char* const kPreflightItems[] = {"CVR22_cowling", "CVR22_fuelcaps", "CVR22_fuelsump",
                                       "CVR22_tiedown", "CVR22_pilot"};

int DefaultMessageBox(void* owner, const char* text, const char* caption, UINT32 type) {
  return MessageBoxA(static_cast<HWND>(owner), text, caption, type);
}
OptionsMessageBoxFn g_messageBox = DefaultMessageBox;

bool WindowVisible(UINT32 ident) {
  return QVX_PANEL_CALL(is_panel_window_visible_ident, 0, ident) == 1;
}

void SendKey(ID32 id, UINT32 value = 0) { PanelSendKeyEvent(id, value); }

// Ignition switches are integer tokens: non-zero is on.
bool IgnitionOn(int engine) {
  ReadToken(&g_ignition[engine]);
  return TokenInt(g_ignition[engine].record) != 0;
}

void IgnitionOffWhereOn() {
  if (IgnitionOn(0)) SendKey(kIgnition1Off);
  if (IgnitionOn(1)) SendKey(kIgnition2Off);
}

void ReselectWarning() {
  // The integer reading is looser than OptionKeySet: "1x" also brings up the warning, while a
  // missing key gives 0 and returns here.
  if (OptionKeyInt("Reload", "reload") != 1) return;
  HWND owner = HostMainWindow();
  // Cleared before the box, so a reload while it shows cannot bring it up twice.
  WriteOptionKey("Reload", "reload", "0");
  g_messageBox(owner, kReloadText, kReloadCaption, MB_ICONWARNING);
}

void ReadModelOptions() {
  // Only a key that is set writes anything; otherwise the field and its variable stay as they
  // were. The glass key drives two variables from one field, and the no-show key has a field but
  // no variable.
  if (OptionKeySet(kModelOptionsSection, kVcSelectKey)) {
    SetNamedBool("CVR22_VC", 1);
    O.vcSelect = 1;
  }
  if (OptionKeySet(kModelOptionsSection, kGlassSelectKey)) {
    SetNamedBool("CVR22_GLASS", 1);
    SetNamedBool("CVR22_GLASS_SW", 1);
    O.glassSelect = 1;
  }
  if (OptionKeySet(kModelOptionsSection, kCabinSelectKey)) {
    SetNamedBool("CVR22_CABIN", 1);
    O.cabinSelect = 1;
  }
  if (OptionKeySet(kModelOptionsSection, kRpodSelectKey)) {
    SetNamedBool("CVR22_rpod", 1);
    O.rpodSelect = 1;
  }
  if (OptionKeySet(kModelOptionsSection, kNoShowSelectKey)) O.noShowConfig = 1;
}

}  // namespace

UINT32 SecondDeadline(FLOAT64 second, UINT32 n) {
  const SINT32 s = TruncateToInt32(second);
  const UINT32 base = (s < 0 || s > 59) ? 0u : UINT32(s);
  // Both terms are at most 59, so the sum is at most 118 and one subtraction is enough. Second 55
  // with n = 10 gives 65, hence 5.
  const UINT32 sum = base + n % 60;
  return sum > 59 ? sum - 60 : sum;
}

OptionsMessageBoxFn SetOptionsMessageBox(OptionsMessageBoxFn fn) {
  OptionsMessageBoxFn old = g_messageBox;
  g_messageBox = fn ? fn : DefaultMessageBox;
  return old;
}

void LoadAircraftOptions(UINT32 resourceModule) {
  ReselectWarning();
  LoadCockpitSounds(resourceModule);
  ReadModelOptions();
  if (ReadToken(&g_airConditioning) != 1.0) SendKey(kAirConditioning);
  TakeHostSwitchSnapshot();
  LeverFollow();
  g_panelInitialised = 1;
  // The opposite test to the air conditioning above: this toggle goes out only when the token
  // reads on.
  if (ReadToken(&g_loadToken792) == 1.0) SendKey(kKfc225Event);
  if (OptionKeySet(kStateSection, kColdAndDarkKey)) O.coldAndDark = 1;
}

void ColdAndDarkStart() {
  // Until window 0 shows, nothing is decided and the one try is kept for a later update.
  if (!WindowVisible(0)) return;
  if (O.coldAndDark == 1 && g_coldAndDarkDone == 0 && ReadToken(&g_groundSpeed) < 1.0 &&
      ReadToken(&g_heightAboveGround) < 20.0) {
    for (ID32 id : kColdDarkEvents) SendKey(id);
    if (ReadToken(&g_alternator[0]) == 1.0) SendKey(kAlternator1);
    if (ReadToken(&g_alternator[1]) == 1.0) SendKey(kAlternator2);
    if (ReadToken(&g_battery) == 1.0) SendKey(kBattery);
    if (ReadToken(&g_avionicsMaster) == 1.0) SendKey(kAvionicsMaster);
    if (ReadToken(&g_parkingBrake) == 0.0) SendKey(kParkingBrake);
    // PreflightInterlocks runs later in the same update and, while either item is set, switches
    // off any ignition found on.
    SetNamedBool("CVR22_tiedown", 1);
    SetNamedBool("CVR22_pilot", 1);
  }
  // Set even when the conditions above failed: the first update with window 0 visible decides, so
  // a later landing does not bring on a cold start.
  g_coldAndDarkDone = 1;
}

void UpdateViewModelOptions() {
  bool cockpitView = WindowVisible(0);
  for (UINT32 ident = 30; ident <= 39 && !cockpitView; ++ident) cockpitView = WindowVisible(ident);
  if (cockpitView) {
    SetNamedBool("CVR22_VC", 1);
    SetNamedBool("CVR22_GLASS", 1);
    // CVR22_GLASS_SW is the one variable held at 0 in a cockpit view; elsewhere it follows
    // glassSelect. CVR22_rpod is not written on this path and keeps its last value.
    SetNamedBool("CVR22_GLASS_SW", 0);
    SetNamedBool("CVR22_CABIN", 1);
    return;
  }
  SetNamedBool("CVR22_VC", O.vcSelect);
  SetNamedBool("CVR22_GLASS", O.glassSelect);
  SetNamedBool("CVR22_GLASS_SW", O.glassSelect);
  SetNamedBool("CVR22_CABIN", O.cabinSelect);
  SetNamedBool("CVR22_rpod", O.rpodSelect);
}

void BlinkPulse() {
  BlinkPulseState& b = g_blinkPulse;
  const FLOAT64 second = ReadToken(&g_clockSecond);
  // From load, the flag rises at second 0 and the deadline becomes 1; at second 1 it falls and the
  // deadline becomes 11, so pulses start 11 seconds apart. A flag that falls at 56 has its next
  // deadline wrapped from 66 to 6.
  if (b.phase == 0 && FLOAT64(b.deadline) == second) {
    b.flag = 1;
    b.deadline = SecondDeadline(second, 1);
    b.phase = 1;
  }
  if (b.phase == 1 && FLOAT64(b.deadline) == second) {
    b.flag = 0;
    b.deadline = SecondDeadline(second, 10);
    b.phase = 0;
  }
}

void LeverFollow() {
  // A cowl flap reading of 1.0 gives 16383 and 0.0 gives 0, in the units the lever token is
  // compared in.
  const FLOAT64 target = ReadToken(&g_cowlFlap1) * kLeverScale;
  if (ReadToken(&g_lever) != target) SendKey(kLeverSet, UINT32(TruncateToInt32(target)));
}

void PreflightInterlocks() {
  // The items are cleared before the two tests below, so an aircraft already moving does not have
  // its ignition cut by an item left on.
  if (ReadToken(&g_groundSpeed) > 1.0)
    for (const char* item : kPreflightItems) SetNamedBool(item, 0);
  if (GetNamedBool("CVR22_tiedown")) IgnitionOffWhereOn();
  if (GetNamedBool("CVR22_pilot")) IgnitionOffWhereOn();
}

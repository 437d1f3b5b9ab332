// The 2D switch panel: toggle switches of the host's own systems, the cabin switches the host
// does not model, the panel-light switch, the push-pull cabin controls, the annunciator test,
// the parking brake and the audio advisory switch. Each is a gauge of two images over its
// background; the rules are switch_panel_model's.
#include "frame/gauge_list.h"
#include "gauges/switch_image.h"
#include "portable/named_vars.h"
#include "systems/audio_advisory.h"
#include "systems/cockpit_sounds.h"
#include "systems/shared_systems_block.h"
#include "systems/switch_mirroring.h"

namespace {

// Mouse flags of every switch: left and right single clicks.
constexpr FLAGS32 kSwitchClicks = MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE;
// Stops the build if the host header's flag values ever differ from the mask these gauges rely on.
static_assert(kSwitchClicks == 0xA0000000u, "the switches' mouse flags");
// The momentary test switches also hear both releases.
constexpr FLAGS32 kMomentaryClicks = kSwitchClicks | MOUSE_LEFTRELEASE | MOUSE_RIGHTRELEASE;
// The release bits matter here: without them AnnunciatorTestMouse would not hear the button come
// up.
static_assert(kMomentaryClicks == 0xA00A0000u, "the test switch's mouse flags");

enum : ID {
  kToggleBackground = 9840,
  kPumpBackground = 9856,
  kPushPullBackground = 9472,
};

// --- host switches ---

struct HostSwitch {
  const char* tooltip;
  // HostSwitchService reads g_hostSwitchTokens and not this field, so a changed token has to be
  // entered in both tables.
  GAUGE_TOKEN token;
  ID32 event;
  // Each row supplies a lambda without captures, which converts to a plain function pointer; the
  // address is worked out only when the routine is called.
  FLOAT64* (*snapshot)();  // where the KEYBOARD gauge keeps its last value; null: none (SWPS)
};

// Rows in the order of the panel's table.
const HostSwitch kHostSwitches[] = {
    {"Battery Master Switch", Token::MASTER_BATTERY, KeyEvent::KEY_TOGGLE_MASTER_BATTERY,
     [] { return &g_hostSwitches.battery; }},
    {"Alternator Master Switch", Token::GENERAL_ENGINE1_GENERATOR_SWITCH,
     KeyEvent::KEY_TOGGLE_ALTERNATOR1, [] { return &g_hostSwitches.alternator[0]; }},
    {"Alternator 2 Switch", Token::GENERAL_ENGINE2_GENERATOR_SWITCH,
     KeyEvent::KEY_TOGGLE_ALTERNATOR2, [] { return &g_hostSwitches.alternator[1]; }},
    {"Avionics Master Switch", Token::AVIONICS_MASTER_SWITCH, KeyEvent::KEY_TOGGLE_AVIONICS_MASTER,
     [] { return &g_hostSwitches.avionicsMaster; }},
    {"Prop Sync Switch", Token::PROPSYNC_ACTIVE, KeyEvent::KEY_TOGGLE_PROP_SYNC, nullptr},
    {"Pitot Heat Switch", Token::PITOT_HEAT, KeyEvent::KEY_PITOT_HEAT_TOGGLE,
     [] { return &g_hostSwitches.pitotHeat; }},
    {"Strobe Lights Switch", Token::STROBE_LIGHTS, KeyEvent::KEY_STROBES_TOGGLE,
     [] { return &g_hostSwitches.strobeLights; }},
    {"Beacon Light Switch", Token::BEACON_LIGHTS, KeyEvent::KEY_TOGGLE_BEACON_LIGHTS,
     [] { return &g_hostSwitches.beacon; }},
    {"Navigation Lights Switch", Token::NAV_LIGHTS, KeyEvent::KEY_TOGGLE_NAV_LIGHTS,
     [] { return &g_hostSwitches.navLights; }},
    {"Taxi Lights Switch", Token::TAXI_LIGHTS, KeyEvent::KEY_TOGGLE_TAXI_LIGHTS,
     [] { return &g_hostSwitches.taxiLight; }},
    {"Ice Light Switch", AircraftToken::SMOKE_ENABLE_AS_ICE_LIGHT, KeyEvent::KEY_SMOKE_TOGGLE,
     [] { return &g_hostSwitches.iceLight; }},
    {"Landing Lights Switch", Token::LANDING_LIGHTS, KeyEvent::KEY_LANDING_LIGHTS_TOGGLE,
     [] { return &g_hostSwitches.landingLights; }},
    {"Standby Vacuum Switch", Token::STANDBY_VACUUM_CIRCUIT_ON,
     KeyEvent::KEY_TOGGLE_ELECTRIC_VACUUM_PUMP, [] { return &g_hostSwitches.standbyVacuum; }},
    {"Fuel Pump Switch", Token::ENGINE1_FUEL_PUMP_ON, KeyEvent::KEY_TOGGLE_ELECT_FUEL_PUMP1,
     [] { return &g_hostSwitches.fuelPump[0]; }},
    {"Fuel Pump Switch", Token::ENGINE2_FUEL_PUMP_ON, KeyEvent::KEY_TOGGLE_ELECT_FUEL_PUMP2,
     [] { return &g_hostSwitches.fuelPump[1]; }},
};
// The enumerators index kHostSwitches and g_hostSwitchTokens, so all three must keep the same
// order.
enum HostSwitchRow {
  kBattery,
  kAlternator1,
  kAlternator2,
  kAvionicsMaster,
  kPropSync,
  kPitotHeat,
  kStrobes,
  kBeacon,
  kNavLights,
  kTaxiLights,
  kIceLight,
  kLandingLights,
  kStandbyVacuum,
  kFuelPump1,
  kFuelPump2,
  kHostSwitchCount
};
// Checks the number of rows only. Two swapped rows would still compile, and a switch would then
// send another one's event.
static_assert(sizeof kHostSwitches / sizeof kHostSwitches[0] == kHostSwitchCount, "one row each");

// Separate from the constant table because ReadToken takes a pointer to a modifiable TokenVar. A
// forgotten entry at the end would not stop the build: the array has a fixed size and the rest
// would be value-initialized.
TokenVar g_hostSwitchTokens[kHostSwitchCount] = {
    TOKEN_VAR(Token::MASTER_BATTERY),
    TOKEN_VAR(Token::GENERAL_ENGINE1_GENERATOR_SWITCH),
    TOKEN_VAR(Token::GENERAL_ENGINE2_GENERATOR_SWITCH),
    TOKEN_VAR(Token::AVIONICS_MASTER_SWITCH),
    TOKEN_VAR(Token::PROPSYNC_ACTIVE),
    TOKEN_VAR(Token::PITOT_HEAT),
    TOKEN_VAR(Token::STROBE_LIGHTS),
    TOKEN_VAR(Token::BEACON_LIGHTS),
    TOKEN_VAR(Token::NAV_LIGHTS),
    TOKEN_VAR(Token::TAXI_LIGHTS),
    TOKEN_VAR(AircraftToken::SMOKE_ENABLE_AS_ICE_LIGHT),
    TOKEN_VAR(Token::LANDING_LIGHTS),
    TOKEN_VAR(Token::STANDBY_VACUUM_CIRCUIT_ON),
    TOKEN_VAR(Token::ENGINE1_FUEL_PUMP_ON),
    TOKEN_VAR(Token::ENGINE2_FUEL_PUMP_ON),
};

// A mouse handler receives no row number, so each row gets its own instantiation with the number
// built in.
template <int Row>
void HostSwitchMouse(PPIXPOINT, FLAGS32) {
  // Nothing is changed locally. The image moves only when the token reports the host's new state,
  // so it cannot show a position the host did not accept.
  PanelSendKeyEvent(kHostSwitches[Row].event, 0);
}

// Install aligns the stored value and the image with the host; each update after that only redraws
// from the token.
void HostSwitchService(int row, PELEMENT_HEADER first, SINT32 service) {
  TokenVar* token = &g_hostSwitchTokens[row];
  switch (service) {
    case PANEL_SERVICE_PRE_INSTALL:
      // A row without a snapshot (SWPS) skips the image too and gets its first one at the first
      // update.
      if (kHostSwitches[row].snapshot) {
        // Read once and used for both the snapshot and the image, so they cannot disagree. Storing
        // the present value keeps the KEYBOARD gauge from taking the starting position for a
        // change.
        const FLOAT64 value = ReadToken(token);
        *kHostSwitches[row].snapshot() = value;
        // Install and update go through different model functions, so a change to one image rule
        // does not reach the other.
        ShowSwitchImage(first, HostSwitchInstallImage(value));
      }
      break;
    case PANEL_SERVICE_PRE_UPDATE:
      ShowSwitchImage(first, HostSwitchImage(ReadToken(token)));
      break;
    default:
      break;
  }
}

// --- cabin flag switches ---

struct CabinSwitch {
  const char* tooltip;
  // The switch's actual state. The service routine draws from it, not from the named variable.
  SINT32* flag;
  // Name of the variable that repeats the flag outside this block; WritePosition also uses it to
  // find the matching memory.
  const char* position;
};

// Rows hold addresses inside g_cabinSwitches, so a click through the table changes the shared
// state directly.
const CabinSwitch kCabinSwitches[] = {
    {"Prop Heater Switch", &g_cabinSwitches.propHeat, "CVR22proph_pos"},
    {"Avionics Light Switch", &g_cabinSwitches.avionicsLight, "flood_light"},
    {"Heat Switch", &g_cabinSwitches.heat, "CVR22heat_pos"},
    {"A/C Switch", &g_cabinSwitches.airCon, "CVR22ac_pos"},
    {"A/C Blower Switch", &g_cabinSwitches.airConBlower, "CVR22blower_pos"},
    {"Fuel Vent Heater Switch", &g_cabinSwitches.fuelVentHeat, "CVR22fvh_pos"},
    {"Stall Warn Heater Switch", &g_cabinSwitches.stallWarnHeat, "CVR22swh_pos"},
    {"Surface Heat Switch", &g_cabinSwitches.surfaceDeice, "CVR22dice_pos"},
    {"Windshield Heat Switch", &g_cabinSwitches.windshieldHeat, "CVR22wh_pos"},
    {"A/C Blower Switch", &g_cabinSwitches.heatBlower, "CVR22heatblower_pos"},
};
// Must follow the order of kCabinSwitches, since the enumerators are its indexes.
enum CabinSwitchRow {
  kPropHeat,
  kAvionicsLight,
  kHeat,
  kAirCon,
  kAirConBlower,
  kFuelVentHeat,
  kStallWarnHeat,
  kSurfaceDeice,
  kWindshieldHeat,
  kHeatBlower,
  kCabinSwitchCount
};
// Catches a missing or extra row, but not two rows in the wrong order.
static_assert(sizeof kCabinSwitches / sizeof kCabinSwitches[0] == kCabinSwitchCount, "one row");

// Writes a position variable and its memory together, so the KEYBOARD gauge sees no change
// from another writer.
void WritePosition(const char* name, SINT32 value) {
  // Both writes are needed: with the variable alone, the KEYBOARD gauge would find it different
  // from its memory and treat this click as somebody else's change.
  SetNamedBool(name, value);
  // A name without a memory yields null, and then only the variable is written.
  if (SINT32* memory = PositionMemoryFor(name)) *memory = value;
}

template <int Row>
void CabinSwitchMouse(PPIXPOINT, FLAGS32) {
  const CabinSwitch& s = kCabinSwitches[Row];
  // Played here because WritePosition hides the change from the KEYBOARD gauge, which therefore
  // has no reason to click.
  PlayOnce(g_sharedSystemsBlock.switchClickSound);
  *s.flag = ToggleCabinFlag(*s.flag);
  // Comes after the toggle, so the variable and its memory receive the new flag.
  WritePosition(s.position, *s.flag);
}

// Only exactly 1 selects the second image; any other flag value shows the first.
void CabinSwitchService(int row, PELEMENT_HEADER first, SINT32 service) {
  if (service == PANEL_SERVICE_PRE_UPDATE)
    ShowSwitchImage(first, *kCabinSwitches[row].flag == 1 ? kSwitchImageSecond : kSwitchImageFirst);
}

// SWAC also keeps token 622 in step with the supply.
AirConSupply g_airConSupply;
// Used by index in AirConSupplyService: battery, generator output, then the air-conditioning state
// kept in the recognition lights' token.
TokenVar g_airConTokens[] = {TOKEN_VAR(Token::MASTER_BATTERY),
                             TOKEN_VAR(Token::GENERATOR_ALTERNATOR_1_BUS_AMPS),
                             TOKEN_VAR(AircraftToken::RECOGNITION_LIGHTS_AS_AIR_CONDITIONING)};

// Steps the supply model and sends the toggle when the model asks for it. The event reverses the
// state instead of setting it, so sending it twice would undo the change; the pending field is
// what the model carries from one update to the next.
void AirConSupplyService() {
  // Taken before the step, which gets a pointer to the state and may change it.
  const bool waiting = g_airConSupply.pending != 0.0;
  // While a change is pending, the battery and output are not read and go in as 0.0. Only the
  // third token is read in every case, so the model can still see the present state.
  const FLOAT64 battery = waiting ? 0.0 : ReadToken(&g_airConTokens[0]);
  const FLOAT64 output = waiting ? 0.0 : ReadToken(&g_airConTokens[1]);
  if (AirConSupplyStep(&g_airConSupply, battery, output, ReadToken(&g_airConTokens[2])))
    PanelSendKeyEvent(AircraftKey::TOGGLE_RECOGNITION_LIGHTS_AS_AIR_CONDITIONING, 0);
}

// --- push-pull controls ---

struct PushPull {
  const char* tooltip;
  // Zero means pushed in, and any other value means pulled.
  FLOAT64* position;
  // Receives only 0 or 1, whatever nonzero value the position holds.
  const char* variable;
  bool heatSound;    // plays heatControlSound when pulled or pushed
  bool pulledFirst;  // AIR: the first image while pulled
};

// The two flags at the end of each row carry the exceptions: the last row is silent, and only the
// first one swaps its images.
const PushPull kPushPulls[] = {
    {"Oxygen", &g_cabinControls.firewallAir, "CVR22firewall_pos", true, true},
    {"Pilot Air", &g_cabinControls.forwardHeat, "CVR22forewardheat_pos", true, false},
    {"Cabin Air", &g_cabinControls.aftHeat, "CVR22aftheat_pos", true, false},
    {"Defrost Control", &g_cabinControls.defrost, "CVR22defrost_pos", true, false},
    {"Oxygen", &g_cabinControls.oxygen, "CVR22oxygen_pos", true, false},
    {"Alt Air", &g_cabinControls.alternateAir, "CVR22altair_pos", false, false},
};
// These names follow the gauges and not the controls: kTiedown is the row for oxygen and
// kPreflight the one for alternateAir. Match them to kPushPulls by position.
enum PushPullRow { kAir, kHeat1, kHeat2, kDefrost, kTiedown, kPreflight, kPushPullCount };
// A count check only; the order is still up to whoever edits the table.
static_assert(sizeof kPushPulls / sizeof kPushPulls[0] == kPushPullCount, "one row each");

template <int Row>
void PushPullMouse(PPIXPOINT, FLAGS32) {
  const PushPull& p = kPushPulls[Row];
  *p.position = TogglePushPull(*p.position);
  // The sound is requested in both directions, but only by rows that have heatSound set.
  if (p.heatSound) PlayOnce(g_cockpitSounds.heatControlSound);
  // Derived from the position after the toggle; the comparison turns the floating value into the 0
  // or 1 of a named bool.
  WritePosition(p.variable, *p.position != 0.0 ? 1 : 0);
}

void PushPullService(int row, PELEMENT_HEADER first, SINT32 service) {
  if (service != PANEL_SERVICE_PRE_UPDATE) return;
  const PushPull& p = kPushPulls[row];
  const bool pulled = *p.position != 0.0;
  // The inequality works as an exclusive or. Pulled AIR gives true != true, which is false, so the
  // first image; AIR pushed in gives the second. For the other rows pulledFirst is false, so
  // pulled gives the second.
  ShowSwitchImage(first, pulled != p.pulledFirst ? kSwitchImageSecond : kSwitchImageFirst);
}

// --- SWPANEL ---

const char kGaugeLight[] = "gauge_light";
// Read only at install. From then on the named variable decides the image.
TokenVar g_panelLights = TOKEN_VAR(Token::PANEL_LIGHTS);

// The click and the host's panel-light event are the KEYBOARD gauge's (it sees the change).
void PanelLightsMouse(PPIXPOINT, FLAGS32) {
  // Writes the variable without its memory, unlike WritePosition. The difference left behind is
  // what the KEYBOARD gauge notices, so calling WritePosition here would lose both the click and
  // the host event.
  SetNamedBool(kGaugeLight, GetNamedBool(kGaugeLight) ? 0 : 1);
}

// At install the host's light state sets the variable; at each update the image follows the
// variable, whoever wrote it.
void PanelLightsService(PELEMENT_HEADER first, SINT32 service) {
  switch (service) {
    case PANEL_SERVICE_PRE_INSTALL: {
      // Any nonzero token becomes 1, so the image and the variable start from the same clean
      // value.
      const SINT32 on = ReadToken(&g_panelLights) == 0.0 ? 0 : 1;
      ShowSwitchImage(first, on ? kSwitchImageSecond : kSwitchImageFirst);
      // WritePosition is right at this point: it sets the memory as well, so the starting state
      // does not count as a click.
      WritePosition(kGaugeLight, on);
      break;
    }
    case PANEL_SERVICE_PRE_UPDATE:
      ShowSwitchImage(first, GetNamedBool(kGaugeLight) ? kSwitchImageSecond : kSwitchImageFirst);
      break;
    default:
      break;
  }
}

// --- ANNTEST ---

void AnnunciatorTestMouse(PPIXPOINT, FLAGS32 flags) {
  // Press and release arrive in the same handler, so the model needs the current state together
  // with the flags to decide the new one.
  g_cabinControls.annunciatorTest = MomentaryTest(g_cabinControls.annunciatorTest, flags);
  // Written at every event, including one that leaves the test state unchanged; repeating the same
  // value does no harm.
  WritePosition("CVR22annuntest_pos", g_cabinControls.annunciatorTest == 1.0 ? 1 : 0);
}

void AnnunciatorTestService(PELEMENT_HEADER first, SINT32 service) {
  // Compares with exactly 1.0, the same test the mouse handler uses for the variable, so the image
  // and the variable agree.
  if (service == PANEL_SERVICE_PRE_UPDATE)
    ShowSwitchImage(
        first, g_cabinControls.annunciatorTest == 1.0 ? kSwitchImageSecond : kSwitchImageFirst);
}

// --- PB ---

TokenVar g_parkingBrake = TOKEN_VAR(Token::PARKING_BRAKE_POS);

// Only asks the host to change the brake; the image waits for PARKING_BRAKE_POS to move.
void ParkingBrakeMouse(PPIXPOINT, FLAGS32) { PanelSendKeyEvent(KeyEvent::KEY_PARKING_BRAKES, 0); }

void ParkingBrakeService(PELEMENT_HEADER first, SINT32 service) {
  // The token is a position and not a flag, so a brake that is only partly set already shows the
  // second image.
  if (service == PANEL_SERVICE_PRE_UPDATE)
    ShowSwitchImage(first,
                    ReadToken(&g_parkingBrake) != 0.0 ? kSwitchImageSecond : kSwitchImageFirst);
}

// --- AAS ---

TokenVar g_advisoryPower[] = {TOKEN_VAR(Token::AVIONICS_MASTER_SWITCH),
                              TOKEN_VAR(Token::GENERAL_PANEL_CIRCUIT_ON)};

// The flag changed here is also the one that lets the RA gauge play its decision-height tone.
void AudioAdvisoryMouse(PPIXPOINT, FLAGS32) {
  PlayOnce(g_sharedSystemsBlock.selectorClickSound);
  g_audioAdvisoryOn = ToggleAudioAdvisory(g_audioAdvisoryOn);
}

void AudioAdvisoryService(PELEMENT_HEADER first, SINT32 service) {
  if (service != PANEL_SERVICE_PRE_UPDATE) return;
  // Both supplies are passed on with the switch, so the lamp can differ from the switch's own
  // state when power is missing.
  const FLOAT64 master = ReadToken(&g_advisoryPower[0]);
  const FLOAT64 power = ReadToken(&g_advisoryPower[1]);
  // Position 1 is the lamp in the switch_AAS chain; the background is 0.
  ShowElementIf(first, 1, AudioAdvisoryLampLit(g_audioAdvisoryOn, master, power));
}

}  // namespace

// One gauge: background, two images at (0,0), one area with its handler (or event) and a
// tooltip without arguments; the callback hands its service to the family's routine.
#define SWITCH_GAUGE(NAME, MM, BACKGROUND, FIRST, SECOND, W, H, FLAGS, TOOLTIP, HANDLER, SERVICE) \
  namespace {                                                                                     \
  namespace switch_##NAME {                                                                       \
    ELEMENT_STATIC_IMAGE background = StaticImage(BACKGROUND);                                    \
    ELEMENT_ICON first = Icon<nullptr>(FIRST, {0, 0}, 1);                                         \
    ELEMENT_ICON second = Icon<nullptr>(SECOND, {0, 0}, 1);                                       \
    ElementChain elements(background, first, second);                                             \
    MOUSERECT mouse[] = {                                                                         \
        MOUSE_PARENT_ROW(0, 0, W, H),                                                             \
        MOUSE_TOOLTIP_ROW(TOOLTIP, 0, nullptr),                                                   \
        MOUSE_FUNCTION_ROW(0, 0, W, H, CURSOR_HAND, FLAGS, HANDLER),                              \
        MOUSE_LIST_END,                                                                           \
    };                                                                                            \
    void NAME##GaugeCallback(PGAUGEHDR, SINT32 service, UINT32) { SERVICE; }                      \
  }                                                                                               \
  }                                                                                               \
  GAUGE_HEADER(NAME, MM, switch_##NAME::elements, switch_##NAME::mouse,                           \
               switch_##NAME::NAME##GaugeCallback)

// The service call is pasted into the callback's body, which is why it can use the names elements
// and service although neither exists here. ROW must be a compile-time constant, since it is a
// template argument.
#define HOST_SWITCH(NAME, ROW, FIRST, SECOND)                                     \
  SWITCH_GAUGE(NAME, 25, kToggleBackground, FIRST, SECOND, 76, 99, kSwitchClicks, \
               kHostSwitches[ROW].tooltip, HostSwitchMouse<ROW>,                  \
               HostSwitchService(ROW, elements.first, service))
// The semicolon lets one macro argument hold two statements: the row's service and then EXTRA. A
// comma in EXTRA outside parentheses would be taken for another argument.
#define CABIN_SWITCH(NAME, ROW, FIRST, SECOND, EXTRA)                             \
  SWITCH_GAUGE(NAME, 25, kToggleBackground, FIRST, SECOND, 76, 99, kSwitchClicks, \
               kCabinSwitches[ROW].tooltip, CabinSwitchMouse<ROW>,                \
               CabinSwitchService(ROW, elements.first, service);                  \
               EXTRA)
// Size and background are parameters because these controls do not share one bitmap format as the
// toggles do.
#define PUSH_PULL(NAME, ROW, MM, BACKGROUND, FIRST, SECOND, W, H)                                 \
  SWITCH_GAUGE(NAME, MM, BACKGROUND, FIRST, SECOND, W, H, kSwitchClicks, kPushPulls[ROW].tooltip, \
               PushPullMouse<ROW>, PushPullService(ROW, elements.first, service))

// The two numbers are the first and second image. Their order carries the meaning, since
// ShowSwitchImage selects by position and not by id.
HOST_SWITCH(SWBAT, kBattery, 9600, 9616);
HOST_SWITCH(SWALT1, kAlternator1, 9600, 9616);
HOST_SWITCH(SWALT2, kAlternator2, 9600, 9616);
HOST_SWITCH(SWAVM, kAvionicsMaster, 9600, 9616);
// The one host switch here whose row has no snapshot, so nothing is stored or drawn for it at
// install.
HOST_SWITCH(SWPS, kPropSync, 9808, 9824);
HOST_SWITCH(SWPH, kPitotHeat, 9776, 9792);
HOST_SWITCH(SWSTRB, kStrobes, 9808, 9824);
HOST_SWITCH(SWBCN, kBeacon, 9808, 9824);
HOST_SWITCH(SWNAV, kNavLights, 9808, 9824);
HOST_SWITCH(SWTAXI, kTaxiLights, 9808, 9824);
HOST_SWITCH(SWICE, kIceLight, 9808, 9824);
HOST_SWITCH(SWLDG, kLandingLights, 9808, 9824);
HOST_SWITCH(SWGYRO, kStandbyVacuum, 9568, 9584);

// The fuel pumps' area carries the event itself: the host sends it on a click.
#define FUEL_PUMP_SWITCH(NAME, ROW)                                                          \
  namespace {                                                                                \
  namespace switch_##NAME {                                                                  \
    ELEMENT_STATIC_IMAGE background = StaticImage(kPumpBackground);                          \
    ELEMENT_ICON first = Icon<nullptr>(9760, {0, 0}, 1);                                     \
    ELEMENT_ICON second = Icon<nullptr>(9728, {0, 0}, 1);                                    \
    ElementChain elements(background, first, second);                                        \
    MOUSERECT mouse[] = {                                                                    \
        MOUSE_PARENT_ROW(0, 0, 36, 94),                                                      \
        MOUSE_TOOLTIP_ROW(kHostSwitches[ROW].tooltip, 0, nullptr),                           \
        MOUSE_EVENT_ROW(0, 0, 36, 94, CURSOR_HAND, kSwitchClicks, kHostSwitches[ROW].event), \
        MOUSE_LIST_END,                                                                      \
    };                                                                                       \
    void NAME##GaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {                            \
      HostSwitchService(ROW, elements.first, service);                                       \
    }                                                                                        \
  }                                                                                          \
  }                                                                                          \
  GAUGE_HEADER(NAME, 25, switch_##NAME::elements, switch_##NAME::mouse,                      \
               switch_##NAME::NAME##GaugeCallback)
// Both pumps use the same pair of images, and the first has the higher id (9760 before 9728).
// Sorting the two would turn the switch upside down.
FUEL_PUMP_SWITCH(SWFP1, kFuelPump1);
FUEL_PUMP_SWITCH(SWFP2, kFuelPump2);

// The comma before the parenthesis passes an empty EXTRA; without it the macro would be one
// argument short.
CABIN_SWITCH(SWPROPH, kPropHeat, 9776, 9792, );
CABIN_SWITCH(SWFLOOD, kAvionicsLight, 9808, 9824, );
CABIN_SWITCH(SWHEAT, kHeat, 9568, 9584, );
// The supply runs after the switch image and only at updates. It does not look at the airCon flag,
// so it steps whether this switch is on or off, but it depends on this gauge being updated.
CABIN_SWITCH(SWAC, kAirCon, 9568, 9584,
             if (service == PANEL_SERVICE_PRE_UPDATE) AirConSupplyService());
CABIN_SWITCH(SWBLOW, kAirConBlower, 9568, 9584, );
CABIN_SWITCH(SWFVH, kFuelVentHeat, 9776, 9792, );
CABIN_SWITCH(SWSWH, kStallWarnHeat, 9776, 9792, );
CABIN_SWITCH(SWDICE, kSurfaceDeice, 9776, 9792, );
CABIN_SWITCH(SWWH, kWindshieldHeat, 9776, 9792, );
CABIN_SWITCH(SWBLOWH, kHeatBlower, 9568, 9584, );

// Built straight from SWITCH_GAUGE because its state is a named variable, not a row of one of the
// tables.
SWITCH_GAUGE(SWPANEL, 25, kToggleBackground, 9808, 9824, 76, 99, kSwitchClicks,
             "Panel Lights Switch", PanelLightsMouse, PanelLightsService(elements.first, service));

// With pulledFirst set, 9344 is the pulled image and 9360 the pushed one. HEAT1, HEAT2 and DEFROST
// work the other way round: 9488 pushed, 9504 pulled.
PUSH_PULL(AIR, kAir, 76, kPushPullBackground, 9344, 9360, 76, 99);
PUSH_PULL(HEAT1, kHeat1, 76, kPushPullBackground, 9488, 9504, 76, 99);
PUSH_PULL(HEAT2, kHeat2, 76, kPushPullBackground, 9488, 9504, 76, 99);
PUSH_PULL(DEFROST, kDefrost, 76, kPushPullBackground, 9488, 9504, 76, 99);
// Operates the oxygen position through the kTiedown row; a click also plays the heat-control
// sound.
PUSH_PULL(TIEDN, kTiedown, 76, 10288, 10320, 10304, 149, 100);
PUSH_PULL(PREFLT, kPreflight, 149, 10240, 10272, 10256, 149, 100);

// The only gauge in this group with kMomentaryClicks. With kSwitchClicks the handler would hear
// the press but no release.
SWITCH_GAUGE(ANNTEST, 53, 10096, 10128, 10112, 53, 55, kMomentaryClicks, "Annunciator Test Switch",
             AnnunciatorTestMouse, AnnunciatorTestService(elements.first, service));
SWITCH_GAUGE(PB, 76, 9296, 9328, 9312, 149, 100, kSwitchClicks, "Parking Brake", ParkingBrakeMouse,
             ParkingBrakeService(elements.first, service));

// AAS: one lamp over its background.
namespace {
namespace switch_AAS {
// Written out by hand because SWITCH_GAUGE makes two alternating images, while here a single lamp
// is shown or hidden.
ELEMENT_STATIC_IMAGE background = StaticImage(9216);
ELEMENT_ICON lamp = Icon<nullptr>(9232, {0, 0}, 1);
// The lamp has to stay second, because AudioAdvisoryService addresses it as element 1.
ElementChain elements(background, lamp);
MOUSERECT mouse[] = {
    MOUSE_PARENT_ROW(0, 0, 59, 58),
    MOUSE_TOOLTIP_ROW("Audio Advisory System", 0, nullptr),
    MOUSE_FUNCTION_ROW(0, 0, 59, 58, CURSOR_HAND, kSwitchClicks, AudioAdvisoryMouse),
    MOUSE_LIST_END,
};
// Passes every service on; AudioAdvisoryService itself ignores all but the pre-update one.
void AasGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  AudioAdvisoryService(elements.first, service);
}
}  // namespace switch_AAS
}  // namespace
GAUGE_HEADER(AAS, 59, switch_AAS::elements, switch_AAS::mouse, switch_AAS::AasGaugeCallback);

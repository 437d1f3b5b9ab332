/*
 * Finds switches that have changed by comparing each reading with a remembered value, then plays
 * the click and updates the aircraft's own state. SyncSwitchMirrors handles named position
 * variables, whose memories lie in g_positionMemory or the shared block, and toggles cabin flags
 * and controls. HostSwitchClicks does the same for host tokens against g_hostSwitches, but only
 * makes sounds. TakeHostSwitchSnapshot must run before the first HostSwitchClicks, or switches
 * already on would be taken as changed.
 */
#include "systems/switch_mirroring.h"

#include <cstdint>
#include <cstring>

#include "gauge_host/panel_services.h"
#include "portable/named_vars.h"
#include "gauge_host/host_tokens.h"
#include "gauge_host/token_var.h"
#include "systems/cockpit_sounds.h"
#include "systems/shared_systems_block.h"

CabinSwitchState g_cabinSwitches = {};
CabinControlPositions g_cabinControls = {};
PositionMemory g_positionMemory = {};
HostSwitchSnapshot g_hostSwitches = {};

namespace {

CabinSwitchState& F = g_cabinSwitches;
CabinControlPositions& C = g_cabinControls;
PositionMemory& M = g_positionMemory;
HostSwitchSnapshot& H = g_hostSwitches;
SharedSystemsBlock& B = g_sharedSystemsBlock;

// Synchronised in this order; the mirror is the name without "_pos".
const char* const kPairs[19][2] = {
    {"CVR22annuntest_pos", "CVR22annuntest"},
    {"CVR22ac_pos", "CVR22ac"},
    {"CVR22blower_pos", "CVR22blower"},
    {"CVR22stbygyro_pos", "CVR22stbygyro"},
    {"CVR22fuelpump_pos", "CVR22fuelpump"},
    {"CVR22firewall_pos", "CVR22firewall"},
    {"CVR22forewardheat_pos", "CVR22forewardheat"},
    {"CVR22aftheat_pos", "CVR22aftheat"},
    {"CVR22defrost_pos", "CVR22defrost"},
    {"CVR22oxygen_pos", "CVR22oxygen"},
    {"CVR22altair_pos", "CVR22altair"},
    {"CVR22ignkeyhidden_pos", "CVR22ignkeyhidden"},
    {"CVR22heat_pos", "CVR22heat"},
    {"CVR22heatblower_pos", "CVR22heatblower"},
    {"CVR22fvh_pos", "CVR22fvh"},
    {"CVR22swh_pos", "CVR22swh"},
    {"CVR22wh_pos", "CVR22wh"},
    {"CVR22dice_pos", "CVR22dice"},
    {"CVR22proph_pos", "CVR22proph"},
};

// What a change of a watched variable does besides updating its memory.
enum class Reaction { kClickToggleFlag, kPanelLights, kHeatToggleControl, kSilentToggleControl };

// One row of the change table: the variable, where its last value is kept, and what to do on a
// change. React uses the flag or the control without a null test, so each row must fill the
// pointer its reaction needs.
struct Watched {
  const char* name;
  SINT32* memory;
  Reaction reaction;
  SINT32* flag;      // kClickToggleFlag
  FLOAT64* control;  // the two control reactions
};

// Read in this order.
const Watched kWatched[] = {
    {"CVR22proph_pos", &M.propHeat, Reaction::kClickToggleFlag, &F.propHeat, nullptr},
    {"CVR22heat_pos", &M.heat, Reaction::kClickToggleFlag, &F.heat, nullptr},
    {"CVR22heatblower_pos", &M.heatBlower, Reaction::kClickToggleFlag, &F.heatBlower, nullptr},
    {"CVR22fvh_pos", &M.fuelVentHeat, Reaction::kClickToggleFlag, &F.fuelVentHeat, nullptr},
    {"CVR22swh_pos", &B.stallWarnHeatPosition, Reaction::kClickToggleFlag, &F.stallWarnHeat,
     nullptr},
    {"CVR22wh_pos", &M.windshieldHeat, Reaction::kClickToggleFlag, &F.windshieldHeat, nullptr},
    {"CVR22dice_pos", &M.surfaceDeice, Reaction::kClickToggleFlag, &F.surfaceDeice, nullptr},
    {"CVR22ac_pos", &M.airCon, Reaction::kClickToggleFlag, &F.airCon, nullptr},
    {"CVR22blower_pos", &M.airConBlower, Reaction::kClickToggleFlag, &F.airConBlower, nullptr},
    {"flood_light", &M.floodLight, Reaction::kClickToggleFlag, &F.avionicsLight, nullptr},
    {"gauge_light", &M.gaugeLight, Reaction::kPanelLights, nullptr, nullptr},
    {"CVR22firewall_pos", &M.firewallAir, Reaction::kHeatToggleControl, nullptr, &C.firewallAir},
    {"CVR22forewardheat_pos", &M.forwardHeat, Reaction::kHeatToggleControl, nullptr,
     &C.forwardHeat},
    {"CVR22aftheat_pos", &B.aftHeatPosition, Reaction::kHeatToggleControl, nullptr, &C.aftHeat},
    {"CVR22defrost_pos", &M.defrost, Reaction::kHeatToggleControl, nullptr, &C.defrost},
    {"CVR22oxygen_pos", &M.oxygen, Reaction::kHeatToggleControl, nullptr, &C.oxygen},
    {"CVR22altair_pos", &M.alternateAir, Reaction::kSilentToggleControl, nullptr, &C.alternateAir},
    {"CVR22annuntest_pos", &M.annunciatorTest, Reaction::kSilentToggleControl, nullptr,
     &C.annunciatorTest},
};

const ID32 kTogglePanelLights = KeyEvent::KEY_PANEL_LIGHTS_TOGGLE;

TokenVar g_panelLights = TOKEN_VAR(Token::PANEL_LIGHTS);
TokenVar g_battery = TOKEN_VAR(Token::MASTER_BATTERY);
TokenVar g_parkingBrake = TOKEN_VAR(Token::PARKING_BRAKE_POS);
TokenVar g_standbyVacuum = TOKEN_VAR(Token::STANDBY_VACUUM_CIRCUIT_ON);
TokenVar g_fuelPump[2] = {TOKEN_VAR(Token::ENGINE1_FUEL_PUMP_ON),
                          TOKEN_VAR(Token::ENGINE2_FUEL_PUMP_ON)};

// A token tied to its field in the snapshot. Both TakeHostSwitchSnapshot and HostSwitchClicks walk
// the same table, so a row added there is covered at load and at each update.
struct Clicked {
  TokenVar token;
  FLOAT64* last;
};

// Step 3 of the host clicks, in order.
Clicked g_clicked[] = {
    {TOKEN_VAR(Token::GENERAL_ENGINE1_GENERATOR_SWITCH), &H.alternator[0]},
    {TOKEN_VAR(Token::GENERAL_ENGINE2_GENERATOR_SWITCH), &H.alternator[1]},
    {TOKEN_VAR(Token::AVIONICS_MASTER_SWITCH), &H.avionicsMaster},
    {TOKEN_VAR(Token::PROPSYNC_ACTIVE), &H.propSync},
    {TOKEN_VAR(Token::PITOT_HEAT), &H.pitotHeat},
    {TOKEN_VAR(Token::STROBE_LIGHTS), &H.strobeLights},
    {TOKEN_VAR(Token::BEACON_LIGHTS), &H.beacon},
    {TOKEN_VAR(Token::NAV_LIGHTS), &H.navLights},
    {TOKEN_VAR(Token::TAXI_LIGHTS), &H.taxiLight},
    {TOKEN_VAR(AircraftToken::SMOKE_ENABLE_AS_ICE_LIGHT), &H.iceLight},
    {TOKEN_VAR(Token::LANDING_LIGHTS), &H.landingLights},
};

// Any value other than 1 becomes 1, so the flag stays within 0 and 1.
void ToggleFlag(SINT32* flag) { *flag = *flag == 1 ? 0 : 1; }
void ToggleControl(FLOAT64* control) { *control = *control == 1.0 ? 0.0 : 1.0; }

// Panel lights switched by the host's own controls: the variable follows without a click.
void FollowPanelLights() {
  const FLOAT64 lights = ReadToken(&g_panelLights);
  // The variable and its memory are written together, so the next SyncSwitchMirrors sees no change
  // and sends no toggle back to the host. With the lights on and the memory 0, both become 1; a
  // reading that is neither 0.0 nor 1.0 changes nothing.
  if (lights == 1.0 && M.gaugeLight == 0) {
    SetNamedBool("gauge_light", 1);
    M.gaugeLight = 1;
  } else if (lights == 0.0 && M.gaugeLight == 1) {
    SetNamedBool("gauge_light", 0);
    M.gaugeLight = 0;
  }
}

// The flags and controls are flipped, not set to the new position, so this must run exactly once
// for each change.
void React(const Watched& w) {
  switch (w.reaction) {
    case Reaction::kClickToggleFlag:
      PlayOnce(B.switchClickSound);
      ToggleFlag(w.flag);
      break;
    case Reaction::kPanelLights:
      PlayOnce(B.switchClickSound);
      // The event toggles the host's lights; no flag is kept here for them.
      PanelSendKeyEvent(kTogglePanelLights, 0);
      break;
    case Reaction::kHeatToggleControl:
      PlayOnce(g_cockpitSounds.heatControlSound);
      ToggleControl(w.control);
      break;
    case Reaction::kSilentToggleControl:
      ToggleControl(w.control);
      break;
  }
}

// Exact inequality, as the host's values are the switch states themselves. True when it clicked.
bool ClickOnChange(TokenVar* token, FLOAT64* last) {
  const FLOAT64 value = ReadToken(token);
  if (value == *last) return false;
  *last = value;
  PlayOnce(B.switchClickSound);
  return true;
}

}  // namespace

// The result points into the live memory, not to a copy. A gauge that writes the same value there
// and to the variable leaves SyncSwitchMirrors nothing to react to: no click and no toggle. The
// name must match exactly, and a name that is only mirrored, such as "CVR22fuelpump_pos", gives
// null.
SINT32* PositionMemoryFor(const char* positionName) {
  if (!positionName) return nullptr;
  for (const Watched& w : kWatched)
    if (std::strcmp(w.name, positionName) == 0) return w.memory;
  return nullptr;
}

void TakeHostSwitchSnapshot() {
  H.battery = ReadToken(&g_battery);
  for (Clicked& c : g_clicked) *c.last = ReadToken(&c.token);
  H.standbyVacuum = ReadToken(&g_standbyVacuum);
  for (int i = 0; i < 2; ++i) H.fuelPump[i] = ReadToken(&g_fuelPump[i]);
  // Stored truncated, the same form HostSwitchClicks compares.
  H.parkingBrake = TruncateToInt32(ReadToken(&g_parkingBrake));
}

void SyncSwitchMirrors() {
  // The mirrors are synchronised before any position is read, so the loop below works on the
  // settled values. Three pairs, the standby gyro, the fuel pump and the hidden ignition key, are
  // only mirrored and have no reaction.
  for (const auto& pair : kPairs) SyncSwitchMirror(pair[0], pair[1]);
  for (const Watched& w : kWatched) {
    const SINT32 position = GetNamedBool(w.name);
    if (position != *w.memory) {
      *w.memory = position;
      React(w);
    } else if (w.reaction == Reaction::kPanelLights) {
      // Reached only when the variable itself did not change. A change made in the cockpit thus
      // goes to the host first, and the host's reading is not used against it in the same pass.
      FollowPanelLights();
    }
  }
}

void HostSwitchClicks() {
  const FLOAT64 battery = ReadToken(&g_battery);
  if (battery != H.battery) {
    PlayOnce(B.switchClickSound);
    // Takes the battery's previous value, so H.battery is updated only afterwards. On a change
    // from 0.0 to 1.0 the call gets 0.0; stored earlier, it would get 1.0 and the edge would be
    // lost.
    BatteryEdgePumpSounds(H.battery, ReadToken(&g_fuelPump[0]), ReadToken(&g_fuelPump[1]));
    H.battery = battery;
  }

  // Compared as the integer it is stored as, so a fractional reading does not sound every
  // update.
  const SINT32 brake = TruncateToInt32(ReadToken(&g_parkingBrake));
  // A reading that moves from 0.2 to 0.7 stays 0 and is silent; reaching 1.0 sounds once.
  if (brake != H.parkingBrake) {
    H.parkingBrake = brake;
    PlayOnce(g_cockpitSounds.heatControlSound);
  }

  for (Clicked& c : g_clicked) ClickOnChange(&c.token, c.last);
  FanSounds();
  ClickOnChange(&g_standbyVacuum, &H.standbyVacuum);
  // ClickOnChange has already stored the new pump value, and H.battery was renewed above, so
  // PumpSwitchSound gets the current state of both. An unchanged pump makes no call.
  for (int i = 0; i < 2; ++i)
    if (ClickOnChange(&g_fuelPump[i], &H.fuelPump[i])) PumpSwitchSound(i, H.fuelPump[i], H.battery);
}

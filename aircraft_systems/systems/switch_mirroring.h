// Switch positions shared with the 3D cockpit, the aircraft's own cabin switch flags and the
// clicks for the host's own switches (steps 7 and 8 of the KEYBOARD pre-update).
#pragma once

#include "gauge_host/host_abi.h"

// On/off flags (0/1) of the switches the host does not model; all 0 when the module loads.
struct CabinSwitchState {
  SINT32 avionicsLight;   // SWFLOOD, "flood_light"; word 10 of the shared block
  SINT32 heat;            // SWHEAT, "CVR22heat_pos"
  SINT32 airCon;          // SWAC, "CVR22ac_pos"
  SINT32 airConBlower;    // SWBLOW, "CVR22blower_pos"
  SINT32 fuelVentHeat;    // SWFVH, "CVR22fvh_pos"
  SINT32 stallWarnHeat;   // SWSWH, "CVR22swh_pos"
  SINT32 propHeat;        // SWPROPH, "CVR22proph_pos"
  SINT32 windshieldHeat;  // SWWH, "CVR22wh_pos"
  SINT32 surfaceDeice;    // SWDICE, "CVR22dice_pos"
  SINT32 heatBlower;      // SWBLOWH, "CVR22heatblower_pos"
};

// Push-pull and test controls, 0.0 or 1.0; all 0.0 when the module loads.
struct CabinControlPositions {
  FLOAT64 annunciatorTest;  // ANNTEST, "CVR22annuntest_pos"
  FLOAT64 firewallAir;      // AIR, "CVR22firewall_pos"
  FLOAT64 defrost;          // DEFROST, "CVR22defrost_pos"
  FLOAT64 oxygen;           // TIEDN, "CVR22oxygen_pos"
  FLOAT64 alternateAir;     // PREFLT, "CVR22altair_pos"
  FLOAT64 forwardHeat;      // HEAT1, "CVR22forewardheat_pos"
  FLOAT64 aftHeat;          // HEAT2, "CVR22aftheat_pos"
};

// The last 0/1 value seen of each watched position variable. The memories of
// "CVR22aftheat_pos" and "CVR22swh_pos" are words 11 and 13 of the shared block instead.
struct PositionMemory {
  SINT32 heat, airCon, airConBlower, fuelVentHeat, propHeat, windshieldHeat, surfaceDeice,
      heatBlower;
  SINT32 floodLight, gaugeLight;
  SINT32 annunciatorTest, firewallAir, defrost, oxygen, alternateAir, forwardHeat;
};

// The last value seen of the host's own switch tokens.
struct HostSwitchSnapshot {
  FLOAT64 battery;         // 364
  FLOAT64 alternator[2];   // 565, 575
  FLOAT64 avionicsMaster;  // 740 AVIONICS_MASTER_SWITCH
  FLOAT64 propSync;        // 788
  FLOAT64 pitotHeat;       // 13
  FLOAT64 strobeLights;    // 11
  FLOAT64 beacon;          // 368
  FLOAT64 navLights;       // 619
  FLOAT64 taxiLight;       // 369
  FLOAT64 iceLight;        // 15, the host's SMOKE_ENABLE
  FLOAT64 landingLights;   // 14
  FLOAT64 standbyVacuum;   // 778
  FLOAT64 fuelPump[2];     // 891, 892
  SINT32 parkingBrake;     // 323
};

extern CabinSwitchState g_cabinSwitches;
extern CabinControlPositions g_cabinControls;
extern PositionMemory g_positionMemory;
extern HostSwitchSnapshot g_hostSwitches;

// The memory of a watched position variable ("CVR22heat_pos", "flood_light", "gauge_light",
// ...), for the 2D gauges that write the variable and its memory together; null for any other
// name.
SINT32* PositionMemoryFor(const char* positionName);

// KEYBOARD pre-install: every host switch token's value as it is now, so switches already on at
// load do not click.
void TakeHostSwitchSnapshot();

// The 19 position pairs, then the reaction to positions changed by another writer.
void SyncSwitchMirrors();
// A click for every host switch token that changed, with the fuel-pump and fan sounds.
void HostSwitchClicks();

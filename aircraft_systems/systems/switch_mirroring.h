// Switch positions shared with the 3D cockpit, the aircraft's own cabin switch flags and the
// clicks for the host's own switches (steps 7 and 8 of the KEYBOARD pre-update).
#pragma once

#include "host_abi.h"

// On/off flags (0/1) of the switches the host does not model; all 0 when the module loads.
struct CabinSwitchState {
  SINT32 avionicsLight;  // SWFLOOD, "flood_light"; word 10 of the shared block
  SINT32 heat;           // SWHEAT, "CVR22heat_pos"
  SINT32 airCon;         // SWAC, "CVR22ac_pos"
  SINT32 airConBlower;   // SWBLOW, "CVR22blower_pos"
  SINT32 fuelVentHeat;   // SWFVH, "CVR22fvh_pos"
  SINT32 stallWarnHeat;  // SWSWH, "CVR22swh_pos"
  SINT32 propHeat;       // SWPROPH, "CVR22proph_pos"
  SINT32 windshieldHeat; // SWWH, "CVR22wh_pos"
  SINT32 surfaceDeice;   // SWDICE, "CVR22dice_pos"
  SINT32 heatBlower;     // SWBLOWH, "CVR22heatblower_pos"
};

extern CabinSwitchState g_cabinSwitches;

// The 19 position pairs, then the reaction to positions changed by another writer.
void SyncSwitchMirrors();
// A click for every host switch token that changed, with the fuel-pump and fan sounds.
void HostSwitchClicks();

#include "systems/shared_systems_block.h"

#include "panel_services.h"
#include "gauge_host/token_var.h"
#include "systems/switch_mirroring.h"

SharedSystemsBlock g_sharedSystemsBlock = {};

namespace {

// The host's registration services take a writable name.
char g_blockName[] = SHARED_SYSTEMS_BLOCK_NAME;

TokenVar g_avionicsMaster = TOKEN_VAR(773);
TokenVar g_indicatedAltitude = TOKEN_VAR(74);
TokenVar g_altitudeMeters = TOKEN_VAR(829);
TokenVar g_longitude = TOKEN_VAR(72);
TokenVar g_latitude = TOKEN_VAR(71);
TokenVar g_bank = TOKEN_VAR(80);
TokenVar g_pitch = TOKEN_VAR(78);
TokenVar g_heading = TOKEN_VAR(81);

// "On" is exactly 1.0: 0.999 and 2.0 are both off.
SINT32 AvionicsPowered() { return ReadToken(&g_avionicsMaster) == 1.0 ? 1 : 0; }

}  // namespace

FLOAT64 FSAPI GetIndicatedAltitude() { return ReadToken(&g_indicatedAltitude); }
FLOAT64 FSAPI GetAltitudeMeters() { return ReadToken(&g_altitudeMeters); }
FLOAT64 FSAPI GetLongitude() { return ReadToken(&g_longitude); }
FLOAT64 FSAPI GetLatitude() { return ReadToken(&g_latitude); }
FLOAT64 FSAPI GetBankAngle() { return ReadToken(&g_bank); }
FLOAT64 FSAPI GetPitchAngle() { return ReadToken(&g_pitch); }
FLOAT64 FSAPI GetHeading() { return ReadToken(&g_heading); }

void PublishSharedBlock() {
  SharedSystemsBlock& block = g_sharedSystemsBlock;
  QVX_PANEL_DO(register_var_by_name, &block, TYPE_PVOID, g_blockName);
  block.avionicsPower = AvionicsPowered();
  block.present = 1;
  block.getIndicatedAltitude = GetIndicatedAltitude;
  block.getAltitudeMeters = GetAltitudeMeters;
  block.getLongitude = GetLongitude;
  block.getLatitude = GetLatitude;
  block.getBankAngle = GetBankAngle;
  block.getPitchAngle = GetPitchAngle;
  block.getHeading = GetHeading;
}

void RefreshSharedBlock() {
  g_sharedSystemsBlock.avionicsPower = AvionicsPowered();
  g_sharedSystemsBlock.avionicsLight = g_cabinSwitches.avionicsLight == 1 ? 1 : 0;
}

void UnpublishSharedBlock() { QVX_PANEL_DO(unregister_var_by_name, g_blockName); }

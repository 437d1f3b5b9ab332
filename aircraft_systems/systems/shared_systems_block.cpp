/*
 * Registers one static record under a fixed name and keeps its two live words up to date.
 * PublishSharedBlock must run first, as it fills in the getters; RefreshSharedBlock then renews
 * the avionics power and light at each pre-update. The flight values are not stored at all: a
 * reader calls a getter, which asks the host at that moment.
 */
#include "systems/shared_systems_block.h"

#include "gauge_host/panel_services.h"
#include "gauge_host/host_tokens.h"
#include "gauge_host/token_var.h"
#include "systems/switch_mirroring.h"

SharedSystemsBlock g_sharedSystemsBlock = {};

namespace {

// The host's registration services take a writable name.
char g_blockName[] = SHARED_SYSTEMS_BLOCK_NAME;

TokenVar g_avionicsCircuit = TOKEN_VAR(Token::AVIONICS_CIRCUIT_ON);
TokenVar g_indicatedAltitude = TOKEN_VAR(Token::ALT_FROM_BAROMETRIC_PRESSURE);
TokenVar g_altitudeMeters = TOKEN_VAR(Token::GPS_POSITION_ALT);
TokenVar g_longitude = TOKEN_VAR(Token::PLANE_LONGITUDE);
TokenVar g_latitude = TOKEN_VAR(Token::PLANE_LATITUDE);
TokenVar g_bank = TOKEN_VAR(Token::ATTITUDE_INDICATOR_BANK_DEGREES);
TokenVar g_pitch = TOKEN_VAR(Token::ATTITUDE_INDICATOR_PITCH_DEGREES);
TokenVar g_heading = TOKEN_VAR(Token::PLANE_HEADING_DEGREES_MAGNETIC);

// "On" is exactly 1.0: 0.999 and 2.0 are both off.
SINT32 AvionicsPowered() { return ReadToken(&g_avionicsCircuit) == 1.0 ? 1 : 0; }

}  // namespace

FLOAT64 FSAPI GetIndicatedAltitude() { return ReadToken(&g_indicatedAltitude); }
FLOAT64 FSAPI GetAltitudeMeters() { return ReadToken(&g_altitudeMeters); }
FLOAT64 FSAPI GetLongitude() { return ReadToken(&g_longitude); }
FLOAT64 FSAPI GetLatitude() { return ReadToken(&g_latitude); }
FLOAT64 FSAPI GetBankAngle() { return ReadToken(&g_bank); }
FLOAT64 FSAPI GetPitchAngle() { return ReadToken(&g_pitch); }
FLOAT64 FSAPI GetHeading() { return ReadToken(&g_heading); }

void PublishSharedBlock() {
  // The fields are filled one by one rather than the record being cleared, because the last words
  // hold switch memories and sounds that other code here uses directly.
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
  // Reduced to 0 or 1, so a reader sees no other value.
  g_sharedSystemsBlock.avionicsLight = g_cabinSwitches.avionicsLight == 1 ? 1 : 0;
}

// Ends the registration by the same name it was made under; the fields are left as they are.
void UnpublishSharedBlock() { QVX_PANEL_DO(unregister_var_by_name, g_blockName); }

/*
 * Runs the setup steps in a fixed order and ends with a snapshot of the audio tokens. The token
 * table and the snapshot array share their indexes: entry i of one belongs to entry i of the
 * other.
 */
#include "gauge_host/host_tokens.h"
#include "gauge_host/token_var.h"
#include "navcom_connect.h"

#include "host_vars.h"
#include "sound.h"

const GAUGE_TOKEN kNavcomAudioTokens[kNavcomAudioTokenCount] = {
    Token::MARKER_BEACON_STATE, Token::COM1_TRANSMIT_SELECT, Token::COM2_TRANSMIT_SELECT,
    Token::NAV1_SOUND_TOGGLE,   Token::NAV2_SOUND_TOGGLE,    Token::COM_BOTH_RECEIVE,
    Token::MARKER_SOUND_TOGGLE, Token::DME_SOUND_TOGGLE,     Token::ADF_SOUND_TOGGLE};
int g_navcomAudioSelection[kNavcomAudioTokenCount];

void NavcomConnectPreamble(PGAUGEHDR gauge, UINT32 extra, GaugeInstanceRegistry* registry) {
  // The host passes its panel-window record; its first word is the window's ident.
  if (extra && gauge) gauge->user_data = *reinterpret_cast<const UINT32*>(extra);
  InstanceRegistryReset(registry);
  SetMasterVolume(100.0);
  SoundDeviceOpen(0);
  InitHostVarsStdNavcom();
  InitHostVarsB();
  InitHostVarsD();
  InitHostVarsBase();
  InitHostVarsC();
  // The cast drops any fraction, and each call overwrites the values of the one before.
  for (int i = 0; i < kNavcomAudioTokenCount; ++i)
    g_navcomAudioSelection[i] = static_cast<int>(HostVarLookup(kNavcomAudioTokens[i]));
}

/*
 * Owns the loading, release and volume rules of the cockpit's sounds. One table ties each file
 * name to the pointer that holds its buffer, either in g_cockpitSounds or in the shared systems
 * block, and loading and releasing both walk it. The remaining functions start, loop or quieten
 * particular sounds as switches and power change; they work through the wave player, which ignores
 * null sounds.
 */
#include "systems/cockpit_sounds.h"

#include "gauge_host/host_tokens.h"
#include "gauge_host/token_var.h"
#include "systems/shared_systems_block.h"
#include "systems/switch_mirroring.h"

// All pointers start null, so calls made before the first load do nothing.
CockpitSounds g_cockpitSounds = {};

namespace {

struct SoundRow {
  const char* name;
  // The address of the pointer, not the buffer, so the constant table can be used to fill and
  // clear it.
  WaveSound** slot;
};

CockpitSounds& S = g_cockpitSounds;
SharedSystemsBlock& B = g_sharedSystemsBlock;

// Load order; rows sharing a file get buffers of their own so they can sound together.
const SoundRow kRows[kCockpitSoundCount] = {
    {"COMM_STATIC.WAV", &S.comStaticSound[0]},
    {"COMM_STATIC.WAV", &S.comStaticSound[1]},
    {"CV_CLICK1.wav", &B.switchClickSound},
    {"CV_CLICK1.wav", &B.selectorClickSound},
    {"CV_CLICK5.wav", &B.radioClickSound},
    {"ALTITUDE.WAV", &S.altitudeAlertSound},
    {"AUTOPILOT.WAV", &S.autopilotDisconnectSound},
    {"LEAVING ALTITUDE.WAV", &S.leavingAltitudeSound},
    {"CVR22_ELT.WAV", &S.eltSound},
    {"CVR22_gear_dn.WAV", &S.gearDownSound},
    {"CVR22_chk_gear.WAV", &S.checkGearSound},
    {"CVR22_clear.WAV", &S.starterClearSound},
    {"CVR22_heat.WAV", &S.heatControlSound},
    {"CVR22_fuel.WAV", &B.fuelSelectorSound},
    {"CVR22_FP.WAV", &S.fuelPumpSound[0]},
    {"CVR22_FP.WAV", &S.fuelPumpSound[1]},
    {"coalarm.WAV", &S.coAlarmSound},
    {"CVR22_FAN.WAV", &S.fanSound[0]},
    {"CVR22_FAN.WAV", &S.fanSound[1]},
    {"DH.WAV", &S.decisionHeightSound},
};

// A pump sound at this volume is in effect silent.
const int kPumpQuiet = -4000;

TokenVar g_electricalPower = TOKEN_VAR(Token::GENERAL_PANEL_CIRCUIT_ON);

bool AnyLoaded() {
  for (const SoundRow& row : kRows)
    if (*row.slot) return true;
  return false;
}

void RestartAtFullVolume(WaveSound* sound) {
  // Volume and position are set before playing, so the sound does not begin at the quiet level or
  // partway through.
  WavePlayerSetVolume(sound, kWaveVolumeFull);
  WavePlayerRewind(sound, 0);
  WavePlayerPlay(sound, kWavePlayOnce);
}

void LoopWhile(WaveSound* sound, bool on) {
  if (on)
    WavePlayerPlay(sound, kWavePlayLooped);  // a playing buffer keeps playing
  else
    WavePlayerStop(sound);
}

}  // namespace

const char* CockpitSoundName(int row) {
  // Valid rows are 0 to 19; others give null.
  return row >= 0 && row < kCockpitSoundCount ? kRows[row].name : nullptr;
}

WaveSound** CockpitSoundSlot(int row) {
  return row >= 0 && row < kCockpitSoundCount ? kRows[row].slot : nullptr;
}

void LoadCockpitSounds(UINT32 resourceModule) {
  // A second pre-install without a pre-kill would otherwise leak every buffer it replaces.
  if (AnyLoaded()) ReleaseCockpitSounds();
  WavePlayerInit(reinterpret_cast<HMODULE>(static_cast<uintptr_t>(resourceModule)));
  // A row that fails to load stores null, and the rest still load.
  for (const SoundRow& row : kRows) *row.slot = WavePlayerLoad(row.name);
}

void ReleaseCockpitSounds() {
  // All sounds are stopped before the first one is released.
  for (const SoundRow& row : kRows) WavePlayerStop(*row.slot);
  // Gauges test for null: a released buffer must not stay reachable through its word.
  for (const SoundRow& row : kRows) {
    WavePlayerRelease(*row.slot);
    *row.slot = nullptr;
  }
  // Comes last, because the buffers must be gone before their device.
  WavePlayerShutdown();
}

void SetAudioPanelSoundsVolume(int hundredthsDb) {
  // The list is built on each call, so it picks up the pointers of the latest load. Clicks, pumps
  // and fans are not in it and keep their own volume.
  WaveSound* const sounds[] = {
      S.comStaticSound[0],    S.comStaticSound[1], S.altitudeAlertSound, S.autopilotDisconnectSound,
      S.leavingAltitudeSound, S.eltSound,          S.gearDownSound,      S.checkGearSound};
  for (WaveSound* sound : sounds) WavePlayerSetVolume(sound, hundredthsDb);
}

void BatteryEdgePumpSounds(FLOAT64 previousBattery, FLOAT64 pump1, FLOAT64 pump2) {
  // An earlier value of 1.0 means the battery has just gone off. The pumps are only turned down,
  // not stopped; any other earlier value restarts those pumps that are on.
  if (previousBattery == 1.0) {  // switched off
    WavePlayerSetVolume(S.fuelPumpSound[0], kPumpQuiet);
    WavePlayerSetVolume(S.fuelPumpSound[1], kPumpQuiet);
    return;
  }
  if (pump1 == 1.0) RestartAtFullVolume(S.fuelPumpSound[0]);
  if (pump2 == 1.0) RestartAtFullVolume(S.fuelPumpSound[1]);
}

void PumpSwitchSound(int index, FLOAT64 pump, FLOAT64 battery) {
  if (index < 0 || index > 1) return;
  WaveSound* sound = S.fuelPumpSound[index];
  // A pump switched on with a dead battery takes the quiet branch; BatteryEdgePumpSounds restarts
  // it when power returns.
  if (pump == 1.0 && battery != 0.0)
    RestartAtFullVolume(sound);
  else
    WavePlayerSetVolume(sound, kPumpQuiet);
}

void FanSounds() {
  // Read once, so both fans follow the same power value.
  const bool powered = ReadToken(&g_electricalPower) == 1.0;
  LoopWhile(S.fanSound[0], g_cabinSwitches.airConBlower == 1 && powered);
  LoopWhile(S.fanSound[1], g_cabinSwitches.heatBlower == 1 && powered);
}

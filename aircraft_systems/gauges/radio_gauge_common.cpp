/*
 * Thin helpers turn a model's decisions into host and wave-player calls. They keep no state of
 * their own: sound pointers and the avionics-light flag are read from shared blocks at each call,
 * so callers should fetch them again instead of caching them.
 */
#include "gauges/radio_gauge_common.h"

#include "sounds/wave_player.h"
#include "systems/shared_systems_block.h"
#include "systems/switch_mirroring.h"

void SendRadioEvents(const RadioEventList& events) {
  for (int i = 0; i < events.count; ++i)
    PanelSendKeyEvent(events.events[i].id, events.events[i].value);
}

void ApplySound(WaveSound* sound, RadioSound what) {
  if (!sound) return;
  switch (what) {
    case RadioSound::kPlay:
      WavePlayerPlay(sound, kWavePlayOnce);
      break;
    case RadioSound::kLoop:
      WavePlayerPlay(sound, kWavePlayLooped);
      break;
    case RadioSound::kStop:
      WavePlayerStop(sound);
      break;
    case RadioSound::kNone:
      break;
  }
}

void SetSoundVolume(WaveSound* sound, int hundredthsDb) {
  if (sound) WavePlayerSetVolume(sound, hundredthsDb);
}

void ShowElementIf(PELEMENT_HEADER first, unsigned n, bool shown) {
  if (shown)
    ShowListElement(first, n, IMAGE_HIDDEN);
  else
    HideListElement(first, n, IMAGE_HIDDEN);
}

WaveSound* RadioClick() { return g_sharedSystemsBlock.radioClickSound; }
WaveSound* SwitchClick() { return g_sharedSystemsBlock.switchClickSound; }
WaveSound* SelectorClick() { return g_sharedSystemsBlock.selectorClickSound; }

int AvionicsLightOn() { return g_cabinSwitches.avionicsLight == 1; }

// The value is cut to a whole number before the mask drops the upper bits, so 0x12345 comes back
// as 0x2345.
unsigned ReadBcdToken(TokenVar* token) {
  return static_cast<unsigned>(TruncateToInt32(ReadToken(token))) & 0xFFFFu;
}

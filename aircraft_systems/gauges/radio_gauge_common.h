// What the radio-stack and instrument gauges share: sending a model's key events, playing the
// cockpit sounds a model asked for, and showing or hiding an element by its chain position.
#pragma once

#include "frame/gauge_frame.h"
#include "radios/radio_events.h"
#include "sounds/wave_player.h"

struct WaveSound;

// The display glass behind the windows' texts (the faces' recess colour, as a COLORREF).
constexpr COLOR32 kGlass = 0x100A08;

// trigger_key_event for each event in order.
void SendRadioEvents(const RadioEventList& events);

// Once from the current position, looped, or stopped; a sound that did not load is skipped.
void ApplySound(WaveSound* sound, RadioSound what);
void SetSoundVolume(WaveSound* sound, int hundredthsDb);

// Element n of the chain starting at `first` shown when `shown`, else hidden.
void ShowElementIf(PELEMENT_HEADER first, unsigned n, bool shown);

// The sounds of the shared systems block (words 14-16).
WaveSound* RadioClick();
WaveSound* SwitchClick();
WaveSound* SelectorClick();

// The cabin's avionics-light switch (CabinSwitchState.avionicsLight).
int AvionicsLightOn();

// A token read as the host's BCD word (its low 16 bits; a bad value reads 0).
unsigned ReadBcdToken(TokenVar* token);

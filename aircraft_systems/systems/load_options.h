// Load-time options, the cold-and-dark start and the preflight interlocks: the KEYBOARD
// pre-install step and five of its pre-update steps.
#pragma once

#include "gauge_host/host_abi.h"

// The model and start options read from the options file; all 0 when the module loads.
// Loading only ever sets a field; the configuration window sets and clears them.
struct AircraftOptions {
  SINT32 vcSelect;      // [3DModel] vc_select: the 3D cockpit model part
  SINT32 glassSelect;   // glass_select
  SINT32 cabinSelect;   // cabin_select
  SINT32 rpodSelect;    // rpod_select
  SINT32 noShowConfig;  // noshow_select: no configuration window at load
  SINT32 coldAndDark;   // [State] coldanddark
};

// The one-second pulse the CO gauge blinks with: `flag` is 1 for one clock second, then 0 for
// ten. `deadline` is a clock second (token 5), reached when the clock equals it; 0 at load, so
// the first pulse comes at the next full minute unless a gauge moves it (SecondDeadline).
struct BlinkPulseState {
  SINT32 flag;
  UINT32 deadline;
  SINT32 phase;  // 1 while the flag is up
};

extern AircraftOptions g_aircraftOptions;
extern SINT32 g_panelInitialised;  // 1 from the first KEYBOARD pre-install on (VC_GEAR)
extern SINT32 g_coldAndDarkDone;   // the cold-and-dark start is tried once per module load
extern BlinkPulseState g_blinkPulse;

// The clock second `n` seconds after `second` (0..59), wrapped past 59.
UINT32 SecondDeadline(FLOAT64 second, UINT32 n);

// The reselect warning goes through this, so tests (and a display nobody answers) can replace
// the modal box. The default shows a MessageBoxA owned by `owner` (null: no owner).
typedef int (*OptionsMessageBoxFn)(void* owner, const char* text, const char* caption, UINT32 type);
OptionsMessageBoxFn SetOptionsMessageBox(OptionsMessageBoxFn fn);  // returns the old one

// Pre-install: the options file, the wave player (resources looked up in `resourceModule`, the
// pre-install's extra value), the cockpit sounds and the load-time snapshot.
void LoadAircraftOptions(UINT32 resourceModule);

// Pre-update steps, in the order SystemsCore calls them.
void ColdAndDarkStart();
void UpdateViewModelOptions();
void BlinkPulse();
void LeverFollow();
void PreflightInterlocks();

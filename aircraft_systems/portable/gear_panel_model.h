// The gear, flap, ignition, annunciator, fuel selector and CO gauges' logic: lamps from the
// host's values, the gear warning with its callouts, the annunciator's gear-warning blink, the
// ignition key's clear call before the starter, the selector handles and the CO self-test. No
// host calls: the gauges read the host into these inputs and carry out what they decide.
#pragma once

#include "gauge_host/host_abi.h"

// --- gear (GEAR, VC_GEAR, and the annunciator's gear warning) ---

constexpr FLOAT64 kGearDownAndLocked = 16383.0;
constexpr FLOAT64 kPowerLeverRetarded = 12252.0;  // tokens 152, 187 below this
constexpr FLOAT64 kFlapsLanding = 16000.0;        // token 329 above this

// Shared by GEAR, VC_GEAR and ANNUN; all 0.0 at load.
struct GearWarningState {
  FLOAT64 inTransit;          // 1.0 while any leg is between up and down
  FLOAT64 notAllDown;         // 1.0 unless all three legs are down and locked
  FLOAT64 gearDownAnnounced;  // 1.0 once the gear-down callout played for this extension
};

struct GearInputs {
  FLOAT64 handle;         // token 331, 0 up
  FLOAT64 legs[3];        // tokens 332, 333, 334 (lamps: elements 4, 3, 2)
  FLOAT64 powerLever[2];  // tokens 152, 187
  FLOAT64 flaps;          // token 329
  FLOAT64 audioAdvisory;  // the AAS switch
  FLOAT64 annunciatorTest;
  FLOAT64 electricalPower;  // token 769
};

enum GearSound : unsigned {
  kGearSoundNone = 0,
  kGearPlayCheckGearLooped = 1,
  kGearStopCheckGear = 2,
  kGearPlayGearDown = 4,  // before the check-gear stop
};

struct GearPicture {
  bool shown[7];    // elements 1-6 (0 unused): in-transit lamp, leg lamps 334/333/332, handle
  unsigned sounds;  // GearSound bits
};

// Pre-install: a gear down and locked at load makes no callout.
void GearInstall(GearWarningState* s, const FLOAT64 legs[3]);
// One update; `virtualCockpit` (VC_GEAR) also hides the handle without power.
GearPicture GearStep(GearWarningState* s, const GearInputs& in, bool virtualCockpit);
// The lever's tooltip.
const char* GearTooltipText(const GearWarningState& s, FLOAT64 handle);

// --- flaps (FLAPS, VC_FLAPS) ---

struct FlapsPicture {
  bool shown[5];        // elements 1-4: down lamp, approach lamp, in-transit lamp, handle
  FLOAT64 handleImage;  // 0 up, 1 approach, 2 otherwise
};
bool FlapsAtApproach(FLOAT64 value);  // strictly between 8000 and 9000
FlapsPicture FlapsStep(FLOAT64 position, FLOAT64 handle, FLOAT64 annunciatorTest,
                       FLOAT64 electricalPower, bool virtualCockpit);
const char* FlapsTooltipText(FLOAT64 position, FLOAT64 handle);

// --- ignition keys (IGN1, IGN2) ---

struct IgnitionKey {
  SINT32 clearCalled;   // the clear call played, the starter waits for its deadline
  SINT32 starterArmed;  // the deadline passed: the next turn reaches the start position
  FLOAT64 deadline;     // clock second (token 5)
};
enum IgnitionPosition : SINT32 {
  kIgnitionOff,
  kIgnitionRight,
  kIgnitionLeft,
  kIgnitionBoth,
  kIgnitionStart
};
// A turn towards start from BOTH, engines stopped (`enginesStopped`: both for the first row, the
// key's own for the second) and the battery on: true when it only calls "clear" (the key does
// not move) and arms the starter `delay` seconds later.
bool IgnitionCallsClear(IgnitionKey* k, SINT32 position, bool enginesStopped, FLOAT64 battery,
                        FLOAT64 second);
// Every update: the deadline reached arms the starter; the start position disarms it.
void IgnitionUpdate(IgnitionKey* k, SINT32 position, FLOAT64 second);
// The key's image for a position: 0, 2, 1, 3, 4 for off, right, left, both, start; else 3.
FLOAT64 IgnitionKeyImage(SINT32 position);

// --- annunciator panel (ANNUN) ---

struct GearWarningBlink {
  FLOAT64 state;     // 0 off, then 1 (lit) and 2 (dark) in turn
  FLOAT64 nextTick;  // token 1, 18 Hz, wraps after 65535
};
// The gear warning lamp's blink: three ticks lit, three dark, while `warning` holds. True while
// the lamp is lit. The next tick wraps at 65536 so that a next tick of 65535 is reached too.
bool GearWarningBlinkStep(GearWarningBlink* b, bool warning, FLOAT64 tick);
// The gear warning of the annunciator: not all down with engine 1 retarded or full flaps.
bool AnnunciatorGearWarning(const GearWarningState& s, FLOAT64 powerLever1, FLOAT64 flaps);

// --- fuel selector handles (FUELSLCT) ---

// A click: a left click lowers the position (down to 0), a right click raises it (up to 2).
// True when it moved (the selector sound plays).
bool FuelHandleClick(FLOAT64* position, FLAGS32 flags);
// The positions from tank selector tokens 422 (left) and 461 (right); other values leave them.
void FuelHandlesFollow(FLOAT64* left, FLOAT64* right, SINT32 token422, SINT32 token461);

// --- CO detector (CO) ---

struct CoDetector {
  SINT32 testActive;
  SINT32 phase;  // 0..7, then 10..12
  FLOAT64 next;  // a tick (phases 1-7) or a clock second (11, 12)
};
enum CoSound : unsigned { kCoSoundNone = 0, kCoPlayAlarm = 1 };
struct CoPicture {
  bool changed[5];  // elements 2-4 set by this call
  bool shown[5];
  unsigned sounds;
};
// The test switch: toggles the test; stopping it returns to phase 0.
void CoTestClick(CoDetector* d);
// One draw call: hides the self-test images while no test runs, else the next self-test steps.
CoPicture CoSelfTestStep(CoDetector* d, FLOAT64 tick, FLOAT64 second);

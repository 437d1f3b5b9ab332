// The rules of the 2D switch panel: which of a switch's two images shows, how a click changes a
// cabin flag, a push-pull position or the advisory switch, the momentary annunciator test, and
// the air-conditioning supply check. No host calls: the gauges read the host and apply these.
#pragma once

#include "gauge_host/host_abi.h"

// Element positions of a switch gauge's two images (0 is the background).
enum SwitchImage : unsigned { kSwitchImageFirst = 1, kSwitchImageSecond = 2 };

// A host switch at every update: the second image only while its token reads exactly 1.0.
SwitchImage HostSwitchImage(FLOAT64 token);
// The same at pre-install: the first image only while the token reads 0.0.
SwitchImage HostSwitchInstallImage(FLOAT64 token);

// A cabin flag clicked: 1 becomes 0, anything else 1.
SINT32 ToggleCabinFlag(SINT32 flag);
// A push-pull control clicked: 0.0 becomes 1.0, anything else 0.0.
FLOAT64 TogglePushPull(FLOAT64 position);
// The audio advisory switch clicked: 1.0 becomes 0.0, anything else 1.0.
FLOAT64 ToggleAudioAdvisory(FLOAT64 on);
// The AAS lamp: lit while the advisories are on and both the avionics master (token 740) and
// the electrical power (token 769) read exactly 1.0.
bool AudioAdvisoryLampLit(FLOAT64 on, FLOAT64 avionicsMaster, FLOAT64 electricalPower);

// A momentary test switch (ANNTEST, ANNUN): a press (left or right) makes the test 1.0, a
// release 0.0; other flags leave it.
FLOAT64 MomentaryTest(FLOAT64 test, FLAGS32 flags);

// SWAC keeps host token 622 in step with the electrical supply: one toggle event per change of
// supply, and no new check until the host shows the value asked for.
struct AirConSupply {
  FLOAT64 pending;   // 1.0 while an event waits for the host; 0.0 at load
  FLOAT64 expected;  // the value of token 622 the event asked for
};
// One update, with tokens 364 (battery), 762 (alternator 1 output) and 622 as they read now.
// True when the toggle event is due.
bool AirConSupplyStep(AirConSupply* s, FLOAT64 battery, FLOAT64 alternatorOutput, FLOAT64 token622);

// The EHSIPROBE gauge of the test build of qvx_ehsi: its connect registers this record by name,
// so tests count the warning boxes the library would have shown and look at the display's
// record, its machine, the bezel, the preferences and the settings inside the library, and
// drive the library's clock.
#pragma once

#include "clock.h"
#include "display_state_machine.h"
#include "ehsi_settings.h"
#include "instance_registry.h"
#include "sn3308_bezel.h"
#include "sn3308_display.h"
#include "sn3308_host.h"
#include "sndl_prefs.h"

#define EHSI_PROBE_NAME "qvx_ehsi_probe"
#define EHSI_PROBE_CLOCK_NAME "qvx_ehsi_probe_clock"  // a ClockSource the test registers

struct EhsiProbe {
  int boxes;
  char lastBox[256];
  Sn3308Display* display;
  DisplayStateMachine* machine;
  Sn3308Bezel* bezel;
  SndlPrefs* prefs;
  Sn3308Host* host;
  EhsiSettings* settings;
  const GaugeInstanceRegistry* instances;
  void (*setClock)(ClockSource source);
};

// What the framework's test gauge library (qvx_testgauge.gau) publishes about itself, under the
// panel variable kTestGaugeStateName (register_var_by_name), so tests can watch the framework's
// behaviour from outside the library.
#pragma once

#include <cstdint>

#define TEST_GAUGE_STATE_NAME "QVXTEST_STATE"

struct TestGaugeState {
  int32_t connects;
  int32_t bound;  // BindServiceModule's result at the last connect
  int32_t keyClient;
  int32_t settingsLoads;  // LoadGaugeSettings calls
  int32_t optionClick;    // yes/no option "Click", default 1
  double optionVolume;    // numeric option "Volume", default 100
  char settingsPath[1024];
  int32_t incCount, decCount;  // key commands received
  int32_t simulationRuns;      // pre-update calls that ran as the active instance
  int32_t lastRunner;          // registry index of the instance that ran last
  int32_t soundsLoaded;        // loaded entries after the last SoundSetOpen
  int32_t volumeApplied;       // ApplySoundVolumes calls
  int32_t boxes;               // warning boxes the framework showed (recorded, never shown)
  char lastBox[128];
};

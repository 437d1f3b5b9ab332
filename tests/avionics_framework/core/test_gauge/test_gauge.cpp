// A minimal avionics gauge library on the framework: one gauge (QVXTEST) that follows the
// avionics callback pattern, plus the framework's WICL. Not a deliverable; tests load it.
#include <cstdio>
#include <cstring>

#include "gauge_module.h"
#include "host_vars.h"
#include "instance_registry.h"
#include "settings.h"
#include "sound.h"
#include "test_gauge_state.h"
#include "warning_box.h"

namespace {

TestGaugeState g_state;
GaugeInstanceRegistry g_instances;
bool g_settingsLoaded = false;

const char* const kSounds[] = {MAKEINTRESOURCEA(1001), "CLICK_EXT", "BAD_FORM"};
const char* const kCommands[] = {"QVXTEST_INC", "QVXTEST_DEC"};

// A real box would block the test under an X display: record it instead.
void RecordBox(const char* text, const char*) {
  ++g_state.boxes;
  std::snprintf(g_state.lastBox, sizeof g_state.lastBox, "%s", text);
}
struct RecordBoxes {
  RecordBoxes() { SetWarningBoxFn(RecordBox); }
} g_recordBoxes;

void QVX_SRVAPI TestKeyCallback(void) {
  char name[kSrvKeyCommandNameSize];
  while (KeyNextCommand(g_state.keyClient, name)) {
    if (!std::strcmp(name, "QVXTEST_INC"))
      ++g_state.incCount;
    else if (!std::strcmp(name, "QVXTEST_DEC"))
      ++g_state.decCount;
  }
}

void Connect() {
  ++g_state.connects;
  InstanceRegistryReset(&g_instances);
  SetMasterVolume(100.0);
  SoundSetDefine(kSounds, 3);
  SoundDeviceOpen(0);
  InitHostVarsStd();
  InitHostVarsB();
  InitHostVarsC();
  InitHostVarsD();
  InitHostVarsBase();
  g_state.bound = BindServiceModule(kServiceModuleMinVersion);
  if (g_state.bound) {
    g_state.keyClient = KeyClientOpen(TestKeyCallback);
    KeyBindCommands(g_state.keyClient, "QVXTEST.INI", kCommands, 2);
    KeyClientActivate(g_state.keyClient);
  }
  if (!g_settingsLoaded) {
    LoadSettingsSection(0, "QVXTEST.INI", 1);
    g_settingsLoaded = true;
  }
  QVX_PANEL_DO(register_var_by_name, &g_state, TYPE_PVOID,
               const_cast<char*>(TEST_GAUGE_STATE_NAME));
}

void FSAPI TestGaugeCallback(PGAUGEHDR gauge, SINT32 service, UINT32 extra) {
  try {
    switch (service) {
      case PANEL_SERVICE_CONNECT_TO_WINDOW:
        Connect();
        break;
      case PANEL_SERVICE_PRE_INSTALL:
        InstanceRegister(gauge, &g_instances);
        SoundSetOpen(0, reinterpret_cast<HMODULE>(static_cast<uintptr_t>(extra)));
        break;
      case PANEL_SERVICE_PRE_UPDATE:
        if (InstanceTakeActive(gauge, &g_instances)) {
          ++g_state.simulationRuns;
          g_state.lastRunner = InstanceFind(gauge, &g_instances);
        }
        break;
      case PANEL_SERVICE_PRE_KILL:
        InstanceUnregister(gauge, &g_instances);
        break;
      case PANEL_SERVICE_DISCONNECT:
        SoundSetClose(0);
        KeyClientClose(&g_state.keyClient);
        QVX_PANEL_DO(unregister_var_by_name, const_cast<char*>(TEST_GAUGE_STATE_NAME));
        break;
      default:
        break;
    }
  } catch (...) {
  }
}

ELEMENT_STATIC_IMAGE g_images[3] = {};
PELEMENT_HEADER g_elements[] = {reinterpret_cast<PELEMENT_HEADER>(&g_images[0]), nullptr};

MOUSERECT g_mouse[] = {
    {MOUSE_RECT_EOL, {0, 0, 0, 0}, CURSOR_NONE, 0, MOUSE_NONE, 0, nullptr, nullptr},
};

GAUGEHDR g_testHeader =
    AVIONICS_GAUGE_HEADER("QVXTEST", 50, g_elements, g_mouse, TestGaugeCallback);

// Three chained static images, so element-list walks have something to walk.
PELEMENT_HEADER g_next1[] = {reinterpret_cast<PELEMENT_HEADER>(&g_images[1]), nullptr};
PELEMENT_HEADER g_next2[] = {reinterpret_cast<PELEMENT_HEADER>(&g_images[2]), nullptr};
struct ChainImages {
  ChainImages() {
    for (int i = 0; i < 3; ++i) {
      g_images[i].element_type = ELEMENT_TYPE_STATIC_IMAGE;
      g_images[i].resource_id = 0x100 + i;
    }
    g_images[0].next_element = g_next1;
    g_images[1].next_element = g_next2;
  }
} g_chain;

}  // namespace

int LoadGaugeSettings(const char* section, const char* iniFile, int) {
  ++g_state.settingsLoads;
  g_state.optionClick = 1;
  g_state.optionVolume = 100.0;
  FindSettingsFile(iniFile, g_state.settingsPath);
  IniReadYesNo(section, "Click", g_state.settingsPath, &g_state.optionClick);
  IniReadNumber(section, "Volume", g_state.settingsPath, &g_state.optionVolume);
  SetMasterVolume(g_state.optionVolume);
  return 0;
}

void ApplySoundVolumes() {
  ++g_state.volumeApplied;
  g_state.soundsLoaded = 0;
  for (int i = 0; i < kSoundSetSize; ++i)
    if (SoundNode* n = SoundEntryNode(i)) {
      ++g_state.soundsLoaded;
      SoundSetVolume(n, static_cast<int>((MasterVolumeScale() - 1.0) * 2000.0));
    }
}

AVIONICS_GAUGE_LIBRARY(2, &g_testHeader, &g_wiclGaugeHeader)

// A minimal avionics gauge library on the framework: one gauge (QVXTEST) that follows the
// avionics callback pattern, plus the framework's WICL. Not a deliverable; tests load it.
#include <windows.h>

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
// Stays set until the library is unloaded, so the connect of a second copy leaves the settings
// alone: two connects, one load.
bool g_settingsLoaded = false;

const char* const kSounds[] = {MAKEINTRESOURCEA(1001), "CLICK_EXT", "BAD_FORM"};
const char* const kCommands[] = {"QVXTEST_INC", "QVXTEST_DEC"};

// A real box would block the test under an X display: record it instead.
void RecordBox(const char* text, const char*) {
  ++g_state.boxes;
  std::snprintf(g_state.lastBox, sizeof g_state.lastBox, "%s", text);
}
// The constructor runs while the library loads, before the host can call a gauge, so a box raised
// during the first connect is already caught.
struct RecordBoxes {
  RecordBoxes() { SetWarningBoxFn(RecordBox); }
} g_recordBoxes;

void QVX_SRVAPI TestKeyCallback(void) {
  char name[kSrvKeyCommandNameSize];
  // Empties the queue in one call; a command with another name is taken off it but not counted.
  while (KeyNextCommand(g_state.keyClient, name)) {
    if (!std::strcmp(name, "QVXTEST_INC"))
      ++g_state.incCount;
    else if (!std::strcmp(name, "QVXTEST_DEC"))
      ++g_state.decCount;
  }
}

// Runs for each copy that connects. The registry is reset here and filled at PRE_INSTALL, so the
// copies connect before the first one registers, or its entry would be lost.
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
  // Without a usable service module keyClient stays 0 and the rest of the connect still runs.
  if (g_state.bound) {
    g_state.keyClient = KeyClientOpen(TestKeyCallback);
    KeyBindCommands(g_state.keyClient, "QVXTEST.INI", kCommands, 2);
    KeyClientActivate(g_state.keyClient);
  }
  if (!g_settingsLoaded) {
    LoadSettingsSection(0, nullptr, "QVXTEST.INI", 1);
    g_settingsLoaded = true;
  }
  QVX_PANEL_DO(register_var_by_name, &g_state, TYPE_PVOID,
               const_cast<char*>(TEST_GAUGE_STATE_NAME));
}

void TestGaugeCallback(PGAUGEHDR gauge, SINT32 service, UINT32 extra) {
  switch (service) {
    case PANEL_SERVICE_CONNECT_TO_WINDOW:
      Connect();
      break;
    case PANEL_SERVICE_PRE_INSTALL:
      InstanceRegister(gauge, &g_instances);
      // The handle arrives in the 32-bit service argument and is widened to pointer size before
      // the cast.
      SoundSetOpen(0, reinterpret_cast<HMODULE>(static_cast<uintptr_t>(extra)));
      break;
    case PANEL_SERVICE_PRE_UPDATE:
      // True for one copy per frame: two copies over three frames add 3 runs, not 6.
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
}

// Three chained static images, so element-list walks have something to walk.
ELEMENT_STATIC_IMAGE g_image0 = StaticImage(0x100);
ELEMENT_STATIC_IMAGE g_image1 = StaticImage(0x101);
ELEMENT_STATIC_IMAGE g_image2 = StaticImage(0x102);
ElementChain g_elements(g_image0, g_image1, g_image2);

MOUSERECT g_mouse[] = {
    {MOUSE_RECT_EOL, {0, 0, 0, 0}, CURSOR_NONE, 0, MOUSE_NONE, 0, nullptr, nullptr},
};

}  // namespace

int LoadGaugeSettings(const char* section, void*, const char* iniFile, int) {
  ++g_state.settingsLoads;
  // The defaults go in before the reads, so an option the file does not give keeps 1 or 100.0.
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
      // A scale of 1.0 gives 0 and a scale of 0.5 gives -1000.
      SoundSetVolume(n, static_cast<int>((MasterVolumeScale() - 1.0) * 2000.0));
    }
}

GAUGE_HEADER(QVXTEST, 50, g_elements, g_mouse, TestGaugeCallback);

// The order matters to the tests, which reach QVXTEST as header 0 and WICL as header 1.
GAUGE_LIBRARY(&gauge_QVXTEST, &gauge_WICL)

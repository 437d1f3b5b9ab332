// qvx_ehsi with one more gauge, EHSIPROBE, whose connect publishes an EhsiProbe. Placed before
// the SN3308, its connect also takes the test's clock (registered by the test under
// EHSI_PROBE_CLOCK_NAME) so the display's timers start on it.
#include "ehsi_probe.h"

#include <cstring>

#include "pages/display_states.h"
#include "gauge_module.h"
#include "warning_box.h"

extern GAUGEHDR gauge_SN3308;
extern GAUGEHDR gauge_DIMMER;

namespace {

EhsiProbe g_probe = {0,
                     "",
                     &g_sn3308,
                     &g_sndlMachine,
                     &g_sn3308Bezel,
                     &sndlPrefs,
                     &g_sn3308Host,
                     &g_ehsiSettings,
                     Sn3308Instances(),
                     SetClockSource};

void ProbeRecordBox(const char* text, const char*) {
  ++g_probe.boxes;
  std::strncpy(g_probe.lastBox, text ? text : "", sizeof g_probe.lastBox - 1);
}
struct ProbeRecordBoxesFromLoad {
  ProbeRecordBoxesFromLoad() { SetWarningBoxFn(ProbeRecordBox); }
} g_probeRecordBoxes;

void EhsiProbeGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  if (service == PANEL_SERVICE_CONNECT_TO_WINDOW) {
    MODULE_VAR clock = {};
    QVX_PANEL_DO(initialize_var_by_name, &clock, const_cast<char*>(EHSI_PROBE_CLOCK_NAME));
    if (clock.var_ptr) SetClockSource(*static_cast<ClockSource*>(clock.var_ptr));
    QVX_PANEL_DO(register_var_by_name, &g_probe, TYPE_PVOID, const_cast<char*>(EHSI_PROBE_NAME));
  } else if (service == PANEL_SERVICE_DISCONNECT) {
    QVX_PANEL_DO(unregister_var_by_name, const_cast<char*>(EHSI_PROBE_NAME));
  }
}

MOUSERECT g_probeNoMouse[] = {
    {MOUSE_RECT_EOL, {0, 0, 0, 0}, CURSOR_NONE, 0, MOUSE_NONE, 0, nullptr, nullptr}};

}  // namespace

GAUGE_HEADER(EHSIPROBE, 10, nullptr, g_probeNoMouse, EhsiProbeGaugeCallback);

GAUGE_LIBRARY(&gauge_SN3308, &gauge_DIMMER, &gauge_WICL, &gauge_EHSIPROBE)

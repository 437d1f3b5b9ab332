// qvx_navcom with one more gauge, NAVCOMPROBE, whose connect publishes a NavcomProbe.
#include "navcom_probe.h"

#include <cstring>

#include "avionics_power.h"
#include "dev_select_switch.h"
#include "gauge_module.h"
#include "warning_box.h"

namespace {

NavcomProbe g_probe = {&g_gns530AvionicsPower, 0, ""};

void RecordBox(const char* text, const char*) {
  ++g_probe.boxes;
  std::strncpy(g_probe.lastBox, text ? text : "", sizeof g_probe.lastBox - 1);
}

// A real box would block the test under an X display.
struct RecordBoxesFromLoad {
  RecordBoxesFromLoad() { SetWarningBoxFn(RecordBox); }
} g_recordBoxes;

void FSAPI ProbeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  if (service == PANEL_SERVICE_CONNECT_TO_WINDOW)
    QVX_PANEL_DO(register_var_by_name, &g_probe, TYPE_PVOID, const_cast<char*>(NAVCOM_PROBE_NAME));
  else if (service == PANEL_SERVICE_DISCONNECT)
    QVX_PANEL_DO(unregister_var_by_name, const_cast<char*>(NAVCOM_PROBE_NAME));
}

PELEMENT_HEADER g_noElements[] = {nullptr};
MOUSERECT g_noMouse[] = {
    {MOUSE_RECT_EOL, {0, 0, 0, 0}, CURSOR_NONE, 0, MOUSE_NONE, 0, nullptr, nullptr}};
GAUGEHDR g_probeHeader =
    AVIONICS_GAUGE_HEADER("NAVCOMPROBE", 10, g_noElements, g_noMouse, ProbeCallback);

}  // namespace

AVIONICS_GAUGE_LIBRARY(3, &g_devSelectSwitchHeader, &g_wiclGaugeHeader, &g_probeHeader)

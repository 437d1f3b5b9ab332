// A probe gauge for tests of an avionics library: the library is built once more with this gauge
// added. The probe records the library's warning boxes in `record` (a real box would block the
// test under an X display) and publishes `record` under `varName` from connect to disconnect, so
// the test reads it through the stand-in host. `record` needs `int boxes; char lastBox[N];`.
// Defines gauge_<NAME>.
#pragma once

#include <cstring>

#include "gauge_module.h"
#include "warning_box.h"

#define AVIONICS_TEST_PROBE_GAUGE(NAME, record, varName)                                     \
  namespace {                                                                                \
  void ProbeRecordBox(const char* text, const char*) {                                       \
    ++(record).boxes;                                                                        \
    std::strncpy((record).lastBox, text ? text : "", sizeof(record).lastBox - 1);            \
  }                                                                                          \
  struct ProbeRecordBoxesFromLoad {                                                          \
    ProbeRecordBoxesFromLoad() { SetWarningBoxFn(ProbeRecordBox); }                          \
  } g_probeRecordBoxes;                                                                      \
  void ProbeGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {                               \
    if (service == PANEL_SERVICE_CONNECT_TO_WINDOW)                                          \
      QVX_PANEL_DO(register_var_by_name, &(record), TYPE_PVOID, const_cast<char*>(varName)); \
    else if (service == PANEL_SERVICE_DISCONNECT)                                            \
      QVX_PANEL_DO(unregister_var_by_name, const_cast<char*>(varName));                      \
  }                                                                                          \
  MOUSERECT g_probeNoMouse[] = {                                                             \
      {MOUSE_RECT_EOL, {0, 0, 0, 0}, CURSOR_NONE, 0, MOUSE_NONE, 0, nullptr, nullptr}};      \
  }                                                                                          \
  GAUGE_HEADER(NAME, 10, nullptr, g_probeNoMouse, ProbeGaugeCallback)

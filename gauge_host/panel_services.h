// Gauge-side access to the host's panel services.
//
// Every gauge library defines its own exported ImportTable (GAUGE_MODULE_EXPORTS below); the
// host stores its PANELS table there before it calls any gauge code. The helpers here go through
// that pointer and do nothing (returning a neutral value) while it is still empty, so no gauge
// code can crash the host's process by running early.
#pragma once

#include "host_abi.h"

extern "C" GAUGE_IMPORT_TABLE ImportTable;

inline PANELS* Panels() { return ImportTable.PANELSentry.fnptr; }

#define QVX_PANEL_CALL(fn, fallback, ...) \
  ((Panels() && Panels()->fn) ? Panels()->fn(__VA_ARGS__) : (fallback))
#define QVX_PANEL_DO(fn, ...)                                \
  do {                                                       \
    if (Panels() && Panels()->fn) Panels()->fn(__VA_ARGS__); \
  } while (0)

// Sends a key event as the pilot's command (the host's trigger_key_event service).
inline void PanelSendKeyEvent(ID32 event_id, UINT32 value) {
  QVX_PANEL_CALL(trigger_key_event, 0u, event_id, value);
}

// The id of a named panel variable, registering the name on first use.
inline ID PanelNamedVariableId(PCSTRINGZ name) {
  ID id = QVX_PANEL_CALL(check_named_variable, -1, name);
  if (id == -1) id = QVX_PANEL_CALL(register_named_variable, -1, name);
  return id;
}

inline FLOAT64 PanelGetNamed(ID id) { return QVX_PANEL_CALL(get_named_variable_value, 0.0, id); }
inline void PanelSetNamed(ID id, FLOAT64 v) { QVX_PANEL_DO(set_named_variable_value, id, v); }

inline void PanelLookupVar(MODULE_VAR* var) { QVX_PANEL_DO(lookup_var, var); }
inline void PanelInitializeVar(MODULE_VAR* var) { QVX_PANEL_DO(initialize_var, var); }

// Defines the two exports of a gauge library: ImportTable asking for the panels table, and
// Linkage is defined by each library as a GAUGE_LINKAGE<N> next to its header list.
#define GAUGE_IMPORT_TABLE_DEFINITION                                                  \
  extern "C" {                                                                         \
  __declspec(dllexport) GAUGE_IMPORT_TABLE ImportTable = {{PANELS_IMPORT_ID, nullptr}, \
                                                          {0, nullptr}};               \
  }

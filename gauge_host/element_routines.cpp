/*
 * Each Gauge routine names one member of the PANELS table and hands it to Forward, which adds the
 * first gauge's element list and makes the call.
 */
#include "element_routines.h"

#include "panel_services.h"

namespace {

PELEMENT_HEADER FirstGaugeElements() {
  PGAUGEHDR first = LibraryFirstGaugeHeader();
  // A gauge without elements has a list whose first entry is null, so that case also returns null.
  return (first && first->elements_list) ? first->elements_list[0] : nullptr;
}

// The host's element-list service `service` (a member of PANELS) on that list, when both exist.
template <typename Service, typename... Args>
void Forward(Service PANELS::*service, Args... args) {
  // Looked up on each call; if the table, the service or the list is missing, the call is dropped
  // silently.
  PANELS* panels = Panels();
  PELEMENT_HEADER elements = FirstGaugeElements();
  if (panels && panels->*service && elements) (panels->*service)(elements, args...);
}

}  // namespace

void FSAPI GaugeQuery() { Forward(&PANELS::element_list_query); }
void FSAPI GaugeInstall(PVOID resourceFile) {
  Forward(&PANELS::element_list_install, resourceFile);
}
void FSAPI GaugeInitialize() { Forward(&PANELS::element_list_initialize); }
void FSAPI GaugeUpdate() { Forward(&PANELS::element_list_update); }
void FSAPI GaugeGenerate(UINT32 phase) { Forward(&PANELS::element_list_generate, phase); }
void FSAPI GaugeDraw() { Forward(&PANELS::element_list_plot); }
void FSAPI GaugeKill() { Forward(&PANELS::element_list_kill); }

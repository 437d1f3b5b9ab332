// The library's exports and the element routines shared by both gauge headers.
#include "gauges.h"
#include "panel_services.h"

GAUGE_IMPORT_TABLE_DEFINITION

namespace {
void FSAPI ModuleNothing() {}

// Whichever gauge the host calls them for, the routines act on FUELSYS's element list.
PELEMENT_HEADER FirstElement() {
  return gaugehdr_FUELSYS.elements_list ? gaugehdr_FUELSYS.elements_list[0] : nullptr;
}
}  // namespace

extern "C" {
__declspec(dllexport) GAUGE_LINKAGE<2> Linkage = {
    GAUGE_MODULE_ID, ModuleNothing, ModuleNothing, 0, 0, GAUGE_LINKAGE_VERSION,
    {&gaugehdr_FUELSYS, &gaugehdr_FUELSLCT, nullptr}};
}

void FSAPI FuelQuery() { QVX_PANEL_DO(element_list_query, FirstElement()); }
void FSAPI FuelInstall(PVOID resource) { QVX_PANEL_DO(element_list_install, FirstElement(), resource); }
void FSAPI FuelInitialize() { QVX_PANEL_DO(element_list_initialize, FirstElement()); }
void FSAPI FuelUpdate() { QVX_PANEL_DO(element_list_update, FirstElement()); }
void FSAPI FuelGenerate(UINT32 phase) { QVX_PANEL_DO(element_list_generate, FirstElement(), phase); }
void FSAPI FuelDraw() { QVX_PANEL_DO(element_list_plot, FirstElement()); }
void FSAPI FuelKill() { QVX_PANEL_DO(element_list_kill, FirstElement()); }

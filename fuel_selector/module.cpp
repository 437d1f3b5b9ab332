// The library's exports, and the header the shared element routines act on.
#include "fuel_gauges.h"
#include "panel_services.h"

GAUGE_IMPORT_TABLE_DEFINITION

namespace {
void FSAPI ModuleNothing() {}
}  // namespace

extern "C" {
__declspec(dllexport) GAUGE_LINKAGE<2> Linkage = {GAUGE_MODULE_ID,
                                                  ModuleNothing,
                                                  ModuleNothing,
                                                  0,
                                                  0,
                                                  GAUGE_LINKAGE_VERSION,
                                                  {&gaugehdr_FUELSYS, &gaugehdr_FUELSLCT, nullptr}};
}

// Whichever gauge the host calls them for, the element routines act on FUELSYS's list.
PGAUGEHDR LibraryFirstGaugeHeader() { return &gaugehdr_FUELSYS; }

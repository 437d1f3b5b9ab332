// The library's two exports: ImportTable, which the host fills with its panel services, and
// Linkage, the module record with every gauge header in the order of gauge_list.h.
#include "frame/gauge_list.h"
#include "panel_services.h"

GAUGE_IMPORT_TABLE_DEFINITION

namespace {

// The library needs no set-up or tear-down of its own at load and unload.
void FSAPI ModuleInit() {}
void FSAPI ModuleDeinit() {}

}  // namespace

#define CVT64SYS_LINK_GAUGE(NAME) &gauge_##NAME,

extern "C" {
__declspec(dllexport) GAUGE_LINKAGE<kGaugeCount> Linkage = {
    GAUGE_MODULE_ID,
    ModuleInit,
    ModuleDeinit,
    0,
    0,
    GAUGE_LINKAGE_VERSION,
    {CVT64SYS_GAUGE_LIST(CVT64SYS_LINK_GAUGE) nullptr}};
}

// The first gauge of Linkage (ASI) owns the element list the shared element routines act on.
// Defined beside Linkage so that it is linked whenever the routines are.
PGAUGEHDR LibraryFirstGaugeHeader() { return Linkage.gauge_header_ptr[0]; }

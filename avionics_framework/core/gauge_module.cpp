/*
 * Supplies the module-level init and deinit callbacks, which do nothing.
 */
#include "gauge_module.h"

void FSAPI AvionicsModuleInit(void) {}
void FSAPI AvionicsModuleDeinit(void) {}

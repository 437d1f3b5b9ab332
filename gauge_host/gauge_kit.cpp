/*
 * Counts guard catches in a file-private counter and supplies empty module routines.
 */
#include "gauge_kit.h"

namespace {
unsigned g_guardCatches = 0;
}  // namespace

unsigned GaugeGuardCatches() { return g_guardCatches; }
void GaugeGuardCaught() { ++g_guardCatches; }

void FSAPI GaugeModuleInit(void) {}
void FSAPI GaugeModuleDeinit(void) {}

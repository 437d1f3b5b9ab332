#include "gauge_module.h"

namespace {

PELEMENT_HEADER FirstElement() {
  PGAUGEHDR first = AvionicsFirstGaugeHeader();
  return (first && first->elements_list) ? first->elements_list[0] : nullptr;
}

}  // namespace

void FSAPI AvionicsModuleInit(void) {}
void FSAPI AvionicsModuleDeinit(void) {}

#define QVX_FORWARD_TO_FIRST_ELEMENT(service, ...)                                   \
  do {                                                                               \
    if (PELEMENT_HEADER e = FirstElement()) QVX_PANEL_DO(service, e, ##__VA_ARGS__); \
  } while (0)

void FSAPI AvionicsGaugeQuery(void) { QVX_FORWARD_TO_FIRST_ELEMENT(element_list_query); }
void FSAPI AvionicsGaugeInstall(PVOID resourceFile) {
  QVX_FORWARD_TO_FIRST_ELEMENT(element_list_install, resourceFile);
}
void FSAPI AvionicsGaugeInitialize(void) { QVX_FORWARD_TO_FIRST_ELEMENT(element_list_initialize); }
void FSAPI AvionicsGaugeUpdate(void) { QVX_FORWARD_TO_FIRST_ELEMENT(element_list_update); }
void FSAPI AvionicsGaugeGenerate(UINT32 phase) {
  QVX_FORWARD_TO_FIRST_ELEMENT(element_list_generate, phase);
}
void FSAPI AvionicsGaugeDraw(void) { QVX_FORWARD_TO_FIRST_ELEMENT(element_list_plot); }
void FSAPI AvionicsGaugeKill(void) { QVX_FORWARD_TO_FIRST_ELEMENT(element_list_kill); }

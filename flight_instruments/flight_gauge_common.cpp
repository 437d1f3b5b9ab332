/*
 * Connect-time helpers that replace a gauge's key client and find the shared block through a host
 * variable.
 */
#include "flight_gauge_common.h"

#include "flight_settings.h"
#include "gauge_host/panel_services.h"
#include "settings.h"
#include "shared_systems_block.h"

void FlightOpenKeyClient(int* client) {
  if (BindServiceModule(kServiceModuleMinVersion) != 1) return;
  KeyClientClose(client);
  *client = KeyClientOpen(KeyCallbackDrain);
  LoadKeyBindingsNone(kFlightInstrumentsIniFile);
  KeyClientActivate(*client);
}

SharedSystemsBlock* FlightFindSharedBlock() {
  // Zeroed, so var_ptr stays null when the lookup fills nothing in.
  MODULE_VAR record = {};
  char name[] = SHARED_SYSTEMS_BLOCK_NAME;
  QVX_PANEL_DO(initialize_var_by_name, &record, name);
  return static_cast<SharedSystemsBlock*>(record.var_ptr);
}

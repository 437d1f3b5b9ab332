#include "flight_gauge_common.h"

#include "flight_settings.h"
#include "panel_services.h"
#include "settings.h"

void FlightBindTokens(MODULE_VAR* vars, const GAUGE_TOKEN* ids, int count) {
  for (int i = 0; i < count; ++i) {
    vars[i] = MODULE_VAR{};
    vars[i].id = ids[i];
    PanelInitializeVar(&vars[i]);
  }
}

void FlightOpenKeyClient(int* client) {
  if (BindServiceModule(kServiceModuleMinVersion) != 1) return;
  KeyClientClose(client);
  *client = KeyClientOpen(KeyCallbackDrain);
  LoadKeyBindingsNone(kFlightInstrumentsIniFile);
  KeyClientActivate(*client);
}

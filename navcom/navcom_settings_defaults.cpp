// The GNS530's defaults, set before every read of its settings (portable: the models' native
// tests start from them too).
#include <cstring>

#include "navcom_settings.h"

void Gns530SettingsDefaults(Gns530Settings* r) {
  std::memset(r, 0, sizeof *r);
  r->Boost = 1;
  r->AutoGpsSwitch = 1;
  r->Odometer = -1.0;
  r->GnsRadios = 1;
  r->GnsBase = -1;
  r->MemorySize = -1;
  r->GnsAutoWidth = 500;
  r->GnsAutoHeight = 360;
  r->Efis = 1;
  r->radioSetSwapAllowed = 1;
  for (int32_t& w : r->engineInitWords50) w = -1;
  r->popupIdent[0] = r->popupIdent[1] = 21;
}

// FUELSYS: the invisible 2 mm gauge that reads the host's fuel selectors when the panel loads,
// keeps handles, named variables and host in step every update, and runs the laptop timer.
#include "fuel_selector_state.h"
#include "fuel_gauges.h"
#include "laptop_timer.h"

namespace {

ELEMENT_STATIC_IMAGE fuelsysBackground = {ELEMENT_TYPE_STATIC_IMAGE,
                                          BMP_FUELSYS_BACKGROUND,
                                          {0, 0},
                                          {0, 0},
                                          {0, 0},
                                          nullptr,
                                          nullptr,
                                          nullptr,
                                          nullptr,
                                          IMAGE_USE_TRANSPARENCY,
                                          0,
                                          0};  // an all-black bitmap: never seen
PELEMENT_HEADER fuelsysElements[] = {reinterpret_cast<PELEMENT_HEADER>(&fuelsysBackground),
                                     nullptr};
char fuelsysName[] = "FUELSYS";

}  // namespace

void FSAPI FUELSYS_callback(PGAUGEHDR, SINT32 service_id, UINT32) {
  try {
    switch (service_id) {
      case PANEL_SERVICE_POST_INSTALL:
        // The window is looked up inside StartLaptopTimer; the host state is read either way.
        ReadFuelSelectorState();
        StartLaptopTimer();
        break;
      case PANEL_SERVICE_POST_UPDATE:
        g_fuelSelector.leftPosition = SyncNamedInt(kLeftPosVar, kLeftMirrorVar);
        g_fuelSelector.rightPosition = SyncNamedInt(kRightPosVar, kRightMirrorVar);
        SendFuelSelectorEvents();
        break;
      case PANEL_SERVICE_PRE_KILL:
        StopLaptopTimer();
        break;
      default:
        break;
    }
  } catch (...) {
    // No exception may reach the host; nothing above throws.
  }
}

GAUGEHDR gaugehdr_FUELSYS = {GAUGE_HEADER_VERSION_FS800,
                             fuelsysName,
                             fuelsysElements,
                             GaugeQuery,
                             GaugeInstall,
                             GaugeInitialize,
                             GaugeUpdate,
                             GaugeGenerate,
                             GaugeDraw,
                             GaugeKill,
                             nullptr,
                             2,
                             0,  // 2 mm wide; the host scales the height from the bitmap
                             0,
                             0,
                             nullptr,
                             nullptr,
                             {0, 0},
                             nullptr,
                             nullptr,  // no mouse area
                             FUELSYS_callback};

// FUELSYS: the invisible 2 mm gauge that reads the host's fuel selectors when the panel loads,
// keeps handles, named variables and host in step every update, and runs the laptop timer.
#include "fuel_gauges.h"
#include "fuel_selector_state.h"
#include "laptop_timer.h"

namespace {

// An all-black bitmap: never seen. 2 mm wide; the host scales the height from the bitmap.
ELEMENT_STATIC_IMAGE background =
    StaticImage(BMP_FUELSYS_BACKGROUND, {0, 0}, IMAGE_USE_TRANSPARENCY);
ElementChain elements(background);

}  // namespace

void FuelsysGaugeCallback(PGAUGEHDR, SINT32 service, UINT32) {
  switch (service) {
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
}

GAUGE_HEADER(FUELSYS, 2, elements, nullptr, FuelsysGaugeCallback);

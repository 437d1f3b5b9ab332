// KEYBOARD: the invisible gauge whose callback runs the aircraft's central logic. It has one
// transparent image and no clickable area.
#include "frame/gauge_frame.h"
#include "frame/gauge_list.h"
#include "systems/systems_core.h"

namespace {

ELEMENT_STATIC_IMAGE g_image = StaticImage(kTransparentBitmap, {0, 0}, IMAGE_USE_TRANSPARENCY);
ElementChain g_elements(g_image);
MOUSERECT g_mouse[] = {MOUSE_PARENT_ROW(0, 0, 0, 0), MOUSE_LIST_END};

}  // namespace

GAUGE_HEADER(KEYBOARD, 100, g_elements, g_mouse, SystemsCore);

// KEYBOARD: the invisible gauge whose callback runs the aircraft's central logic. It has one
// transparent image and no clickable area.
#include "frame/gauge_frame.h"
#include "frame/gauge_list.h"
#include "systems/systems_core.h"

namespace {

char g_name[] = "KEYBOARD";
ELEMENT_STATIC_IMAGE g_image = CVT64SYS_STATIC_IMAGE(kTransparentBitmap, 0, 0, nullptr,
                                                     &gauge_KEYBOARD, IMAGE_USE_TRANSPARENCY);
PELEMENT_HEADER g_elements = reinterpret_cast<PELEMENT_HEADER>(&g_image);
MOUSERECT g_mouse[] = {MOUSE_PARENT_ROW(0, 0, 0, 0), MOUSE_LIST_END};

}  // namespace

GAUGEHDR gauge_KEYBOARD = CVT64SYS_GAUGE_HEADER(g_name, &g_elements, 100, g_mouse, SystemsCore);

// Stand-in headers for the gauges whose own files do not exist yet: each is a complete, valid
// gauge (its own one-image element list on the neutral placeholder bitmap, a parent-only mouse
// table, no callback) at its panel size, so the panel configuration can place it today.
//
// To build a gauge, delete its PLACEHOLDER_GAUGE line here and define gauge_<NAME> in its
// family's file (named in each group's comment); gauge_list.h keeps the Linkage order.
#include "frame/gauge_frame.h"
#include "frame/gauge_list.h"

#define PLACEHOLDER_GAUGE(NAME, SIZE_MM)                                \
  namespace {                                                           \
  namespace placeholder_##NAME {                                        \
    ELEMENT_STATIC_IMAGE image = StaticImage(kPlaceholderBitmap);       \
    ElementChain elements(image);                                       \
    MOUSERECT mouse[] = {MOUSE_PARENT_ROW(0, 0, 0, 0), MOUSE_LIST_END}; \
  }                                                                     \
  }                                                                     \
  GAUGE_HEADER(NAME, SIZE_MM, placeholder_##NAME::elements, placeholder_##NAME::mouse, nullptr);


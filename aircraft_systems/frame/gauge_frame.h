// What every gauge header of the library is made of: the seven shared routines and initialisers
// for v800 headers, static image elements and mouse tables.
#pragma once

#include "element_routines.h"
#include "host_abi.h"
#include "mouse_rows.h"

// Bitmaps shared by several gauges.
enum : ID {
  kPlaceholderBitmap = 4096,  // neutral face of a gauge whose own art does not exist yet
  kTransparentBitmap = 5120,  // KEYBOARD and the click-spots: nothing visible
};

// Every header carries the shared element routines (element_routines.h); they act on the
// element list of the first gauge of Linkage (ASI).

// A static v800 GAUGEHDR: name (a writable char array), element list (address of the variable
// holding the first element), size in mm, MOUSERECT table and callback; user data, parameters
// and usage 0.
#define CVT64SYS_GAUGE_HEADER(name, elementList, sizeMm, mouseRects, callback)                    \
  {                                                                                               \
    GAUGE_HEADER_VERSION_FS800, (name), (elementList), GaugeQuery, GaugeInstall, GaugeInitialize, \
        GaugeUpdate, GaugeGenerate, GaugeDraw, GaugeKill, nullptr, (sizeMm), 0, 0.0f, 0.0f,       \
        nullptr, nullptr, {0, 0}, nullptr, (mouseRects), (callback), 0, nullptr, nullptr          \
  }

// An ELEMENT_STATIC_IMAGE initialiser: bitmap resource, position, next-element array (or null),
// owning header and image flags.
#define CVT64SYS_STATIC_IMAGE(bitmap, x, y, next, owner, flags)                                \
  {                                                                                            \
    ELEMENT_TYPE_STATIC_IMAGE, (bitmap), {(x), (y)}, {0, 0}, {0, 0}, (owner), nullptr, (next), \
        nullptr, (flags), 0, 0                                                                 \
  }

// The GTX327 transponder gauge of qvx_navcom: bezel, display elements and the controls, the
// key commands of QVXGTX327.INI and the shared-memory link to the transponder's peer program.
#pragma once

#include "gauge_host/host_abi.h"

extern GAUGEHDR gauge_GTX327;

// Bitmaps of the element table.
enum : ID {
  kGtxBezelBitmap = 0x1900,
  kGtxLitBezelBitmap = 0x1905,
  kGtxDisplayBitmap = 0x190A,
  kGtxStartupBitmap = 0x1910,
  kGtxReplyBitmap = 0x1915,
  kGtxAltBitmap = 0x191A,
  kGtxPageLabelBitmap = 0x1920,  // + page - 1
  kGtxIdentBitmap = 0x192A,
  kGtxDigitBitmap = 0x1930,  // + digit, + 10 highlighted
  kGtxGlyphBitmap = 0x1950,  // + page glyph
};

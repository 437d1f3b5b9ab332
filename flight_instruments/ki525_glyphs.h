// The KI525 compass card's label glyphs: filled outlines (not strokes) for 0 to 6, E, N, S and W,
// in glyph units with y pointing up and the origin at the bottom centre. Each list is closed by
// repeating its first vertex; a figure is 8 units wide and 16 tall. The card scales them once by
// 0.9 at connect.
#pragma once

#include "raster_state.h"

enum Ki525Glyph {
  kGlyph0,
  kGlyph1,
  kGlyph2,
  kGlyph3,
  kGlyph4,
  kGlyph5,
  kGlyph6,
  kGlyphE,
  kGlyphN,
  kGlyphS,
  kGlyphW,
  kKi525GlyphCount
};

struct Ki525GlyphList {
  const GfxPoint* points;
  int count;
};

// Vertex counts of the lists, in Ki525Glyph order.
extern const int kKi525GlyphVertexCounts[kKi525GlyphCount];

// The lists as built (unscaled); built on first use, never changed afterwards.
Ki525GlyphList Ki525GlyphOutline(Ki525Glyph g);

// Stroke text: each glyph is pairs of coordinate letters ('R' = 0), " R" lifting the pen.
#include "vector_font.h"

#include <cstring>

#include "raster_state.h"

namespace {

// Draws text as line strokes. FontSetStyleEx turns a size into scales and spacings kept in
// Gfx().text; the draw calls lay out the whole string with Layout, fill a box if the flags ask for
// one, then stroke the glyphs over it. Glyphs and boxes share the renderer's one path, so each
// shape is drawn before the next GfxPathBegin. FontSetHeight adjusts a style already set.
constexpr int kCoordinateZero = 'R';

struct TextBox {
  float left, top, right, bottom;
  float originX, originY;
};

TextBox Layout(const TextStyle& t, float x, float y, size_t n) {
  TextBox b;
  if (t.flags & kTextVertical) {
    b.left = x - t.advance * t.hAlign;
    b.right = b.left + t.advance;
    b.top = y - t.lineStep / 2;
    b.bottom = b.top + static_cast<float>(n) * t.lineStep;
  } else {
    // At size 26 the advance is 20, so three characters are 60 wide; hAlign 0.5 at x = 100 gives
    // left 70, right 130 and the first glyph's origin at 80.
    const float width = t.advance * static_cast<float>(n);
    b.left = x - t.hAlign * width;
    b.right = b.left + width;
    b.top = y - t.boxHeight / 2;
    b.bottom = b.top + t.boxHeight;
  }
  b.originX = b.left + t.halfAdvance;
  b.originY = y;
  return b;
}

void BoxPath(const TextBox& b) {
  GfxPathBegin();
  GfxPathAdd(b.left, b.top);
  GfxPathAdd(b.right, b.top);
  GfxPathAdd(b.right, b.bottom);
  GfxPathAdd(b.left, b.bottom);
  // Repeats the first corner to close the outline.
  GfxPathAdd(b.left, b.top);
}

void StrokeCurrent(bool transformed) {
  if (transformed)
    GfxPathStrokeXf(1);
  else
    GfxPathStroke(1);
}

void DrawGlyph(const char* glyph, float ox, float oy, bool transformed) {
  const TextStyle& t = Gfx().text;
  // Coordinates start after the first two characters; without this check glyph + 2 could pass the
  // end of a shorter string.
  if (!glyph || !glyph[0] || !glyph[1]) return;
  GfxPathBegin();
  for (const char* p = glyph + 2; p[0] && p[1]; p += 2) {
    if (p[0] == ' ' && p[1] == 'R') {
      StrokeCurrent(transformed);
      GfxPathBegin();
      continue;
    }
    // Letters before 'R' are negative: 'M' is -5 and 'T' is 2, each times the scale.
    GfxPathAdd(ox + static_cast<float>(p[0] - kCoordinateZero) * t.xScale,
               oy + static_cast<float>(p[1] - kCoordinateZero) * t.yScale);
  }
  StrokeCurrent(transformed);
}

void DrawGlyphRow(const char* text, float ox, float oy, bool transformed) {
  const RasterState& s = Gfx();
  const char* const* glyphs = s.glyphs ? s.glyphs : kVectorFontGlyphs;
  const bool vertical = s.text.flags & kTextVertical;
  for (const char* c = text; *c; ++c) {
    // The cast keeps bytes above 127 from becoming negative indexes where char is signed.
    DrawGlyph(glyphs[static_cast<unsigned char>(*c)], ox, oy, transformed);
    if (vertical)
      oy += s.text.lineStep;
    else
      ox += s.text.advance;
  }
}

void DrawGlyphs(const char* text, const TextBox& b, bool transformed) {
  DrawGlyphRow(text, b.originX, b.originY, transformed);
  const RasterState& s = Gfx();
  if (s.text.bold && s.quality) DrawGlyphRow(text, b.originX + 0.5f, b.originY + 0.5f, transformed);
}

// The smoothed box's outline is drawn in the box's own colour, so it softens the box edge.
void OutlineInFillColour(void (*draw)()) {
  RasterState& s = Gfx();
  const uint32_t saved = s.lineColour;
  s.lineColour = GfxSpread(s.fillColour);
  draw();
  s.lineColour = saved;
}

}  // namespace

void FontSetStyleEx(float size, int bold, float hAlign, int flags) {
  TextStyle& t = Gfx().text;
  t.xScale = size / 26.0f;
  t.yScale = size / 26.0f;
  // Size 13 gives scale 0.5, advance 10, line step 13 and box height 15.
  t.advance = 20.0f * t.xScale;
  t.halfAdvance = t.advance / 2;
  t.lineStep = 1.3f * t.advance;
  t.boxHeight = 1.5f * t.advance;
  t.bold = bold ? 1 : 0;
  t.hAlign = hAlign;
  t.flags = static_cast<uint8_t>(flags);
}

void FontSetStyle(float size, int bold, float hAlign) { FontSetStyleEx(size, bold, hAlign, 0); }

void FontSetHeight(float factor) {
  TextStyle& t = Gfx().text;
  // yScale builds on its present value while the next two start from advance, so call this once
  // after each style call.
  t.yScale *= factor;
  t.lineStep = 1.3f * t.advance * factor;
  t.boxHeight = 1.5f * t.advance * factor;
}

void FontDrawText(float x, float y, const char* text) {
  if (!text) return;
  const TextStyle& t = Gfx().text;
  const TextBox b = Layout(t, x, y, std::strlen(text));
  if (t.flags & kTextBoxSmooth) {
    BoxPath(b);
    OutlineInFillColour(GfxPathFillStroke);
  } else if (t.flags & kTextBox) {
    BoxPath(b);
    GfxPathFill();
  }
  DrawGlyphs(text, b, false);
}

void FontDrawTextXf(float x, float y, const char* text) {
  if (!text) return;
  const TextStyle& t = Gfx().text;
  TextBox b = Layout(t, x, y, std::strlen(text));
  if (t.flags & kTextBox) {
    b.top -= 1.0f;
    BoxPath(b);
    GfxPathFillStrokeXf();  // outlined in lineColour: only the plain form swaps it
  }
  DrawGlyphs(text, b, true);
}

// The avionics displays' software renderer: anti-aliased lines, dashes, clipped circles, convex,
// outside and general polygon fills into 16-bit RGB555 pixels, in design units scaled to the
// element's pixel size. One static RasterState per library, used on the host's thread only.
// Portable on purpose (no Win32): it is also built natively for sanitizers and the benchmark.
#pragma once

#include <cstdint>
#include <cstring>

#include "pixel_stores.h"
#include "vector_font.h"

struct GfxPoint {
  float x, y;
};

enum : uint32_t {
  kFrameBufferSide = 1024,       // pixels per row and rows of the shared buffer
  kFrameBufferPitch = 2048,      // bytes per row
  kFrameBufferBytes = 0x208000,  // 1024 rows + 16 spare rows
  kFrameBufferAlignment = 64,
  kPathCapacity = 129,  // vertices
  kSpanRows = 1024,
  kCrossingCapacity = 2047,  // general fill; one more word holds the end mark
  kProfileSize = 128,
  kProfileCentre = 64,
  kSqrtTableSize = 1024,
  kSpreadMask = 0x3E07C1F,  // blue 0-4, red 10-14, green 21-25
};

// Where the shared frame buffer comes from: the framework fills this from the service module's
// buffer entries when the module is bound; without it the renderer draws into the caller's image.
struct FrameBufferSource {
  void* (*alloc)(uint32_t size, uint32_t alignment);  // null when it cannot
  void (*release)(void* block);
};

struct SpanRow {
  int32_t left, right;  // 12.20 device x
};

struct RasterState {
  int tablesReady;
  int targetValid;

  uint32_t clearRgb24;
  uint64_t clearPattern;  // four RGB555 pixels

  TextStyle text;
  const char* const* glyphs;  // 256 glyph strings

  uint16_t* target;
  uint32_t widthPx, heightPx;  // drawing size, never beyond the target or the span table
  uint32_t frameWidthPx;       // the frame's width before the current target's own limit
  int32_t pitch;               // bytes per row of target
  uint32_t sizeBytes;

  float designW, designH;
  float scaleX, scaleY;
  float fixScaleX, fixScaleY;  // scale x 2^20
  float aspect;                // scaleX / scaleY
  int quality;                 // scaleX > 0.5: wide lines, wide outlines, bold text

  float clipX0, clipY0, clipX1, clipY1;

  float xfAngleDeg, xfCx, xfCy, xfCos, xfSin;

  GfxPoint path[kPathCapacity];
  int pathWrite;
  int pathCount;

  union {
    SpanRow spans[kSpanRows];
    uint32_t crossings[kSpanRows * 2];  // general fill: up to 2047 words and 0xFFFFFFFF
  };
  int32_t minRow, maxRow;
  // Span rows [spanDirtyFirst, spanDirtyEnd) may hold bounds of an earlier fill (or crossing
  // words); every other row is empty. Only while spanRowsTracked: a fresh state resets them all.
  int spanRowsTracked;
  uint32_t spanDirtyFirst, spanDirtyEnd;

  uint8_t profileA[kProfileSize];  // narrow bell: GfxLineThin, dashes, thin outlines
  uint8_t profileB[kProfileSize];  // wide bell: GfxLine
  // The three taps of a stamp by the centre line's 1/32-pixel position, for profileA and
  // profileB: profile[80 + sub], profile[48 + sub], profile[16 + sub], 0.
  uint16_t stampTaps[2][32][4];
  uint16_t stampAlphaFull[2][32][4];  // the same taps x 255 >> 11: a step at full weight
  uint8_t endRamp[9];                 // 0, seven ramp bytes, 255
  uint8_t endRampNext[7];             // ramp state table by state: 0 -> 3 -> 6 -> 6

  uint16_t dashPattern;
  uint16_t dashPhase;
  uint16_t dashStep;

  uint16_t fillColour;     // RGB555
  uint16_t outsideColour;  // RGB555
  uint32_t lineColour;     // spread form

  uint32_t sqrtTable[kSqrtTableSize];

  // Shared frame buffer and its holders.
  void* frameBuffer;
  int frameBufferHolders;
  FrameBufferSource source;
};

// The library's one renderer state; the display code assigns fillColour, outsideColour and
// lineColour directly before drawing.
extern RasterState g_gfxState;
inline RasterState& Gfx() { return g_gfxState; }

// Pixel helpers.
uint16_t GfxRgb555(uint32_t rgb24);
inline uint32_t GfxSpread(uint16_t p) { return (p | (uint32_t(p) << 16)) & kSpreadMask; }
// All three channels in one multiply; a <= 31 of 32, so a line never quite reaches its colour.
inline uint16_t GfxBlend(uint16_t pixel, uint32_t lineSpread, uint32_t a) {  // a = 0..31
  const uint32_t d = GfxSpread(pixel);
  const uint32_t v = (d + (((lineSpread - d) * a) >> 5)) & kSpreadMask;
  return static_cast<uint16_t>(v | v >> 16);
}
// round(v) as the renderer rounds: the 1.5 x 2^52 addition, low 32 bits kept.
inline int32_t GfxRoundFixed(double v) {
  const double shifted = v + 6755399441055744.0;  // 1.5 x 2^52: the integer lands in the low bits
  uint64_t bits;
  std::memcpy(&bits, &shifted, sizeof bits);
  return static_cast<int32_t>(static_cast<uint32_t>(bits));
}
float GfxFastSqrt(float f);

// Set-up and frames.
void GfxInitTables();
void GfxSetFrameBufferSource(const FrameBufferSource* source);  // null: no module
void GfxAcquireFrameBuffer();
void GfxReleaseFrameBuffer();
void GfxSetClearColor(int rgb24, int reserved);
void GfxResetClearColor(int rgb24, int reserved);
void GfxSetDesignSize(float w, float h);
void GfxSetDesignSizeClip(float w, float h);
void GfxSetClipRect(float x0, float y0, float x1, float y1);
void GfxResetClipRect();
void GfxBeginFrame(unsigned widthPx, unsigned heightPx);
void GfxSetTarget(uint16_t* bits, int pitch, int keep);
void GfxSetTargetNoClear(uint16_t* bits, int pitch);
void GfxFillRect(uint16_t* bits, int pitch, unsigned widthPx, int heightPx);
void GfxCopyToSurface(uint16_t* bits, int pitch);
void GfxEndFrame();

// Lines and shapes.
void GfxLine(GfxPoint p0, GfxPoint p1);
void GfxLineThin(GfxPoint p0, GfxPoint p1);
// GfxLine (wide) or GfxLineThin along the segments of count points, in order.
void GfxStrokePolyline(const GfxPoint* pts, int count, int wide);
void GfxSetLinePattern(uint16_t pattern, float period);
void GfxLinePatterned(GfxPoint p0, GfxPoint p1);
int GfxClipLine(GfxPoint* p0, GfxPoint* p1);
void GfxCircle(GfxPoint centre, float radius);
void GfxCircleDashed(GfxPoint centre, float startAngle, float radius);
void GfxSetTransform(float angleDeg, float cx, float cy);
inline GfxPoint GfxTransformPoint(GfxPoint p) {
  const RasterState& s = Gfx();
  const float x = p.x - s.xfCx, y = p.y - s.xfCy;
  return GfxPoint{s.xfCx + x * s.xfCos - y * s.xfSin, s.xfCy + x * s.xfSin + y * s.xfCos};
}

// Paths.
void GfxPathBegin();
void GfxPathAdd(float x, float y);
void GfxPathStroke(int wide);
void GfxPathStrokeXf(int wide);
void GfxPathFill();
void GfxPathFillStroke();
void GfxPathFillStrokeXf();
void GfxPathFillOutsideStroke();
void GfxPathFillRuleXf(int evenOdd);

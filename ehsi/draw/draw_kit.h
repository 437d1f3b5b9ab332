// Small drawing helpers of the SN3308 screen on the framework's renderer and vector font: colours
// from the display's palette, boxes and polygons (optionally through the rotation transform),
// dot rings, text in a style, the readout formats, and the layer-trace seam of the tests.
#pragma once

#include <cstddef>
#include <cstdint>

#include "raster_state.h"

// ---- Layer trace -------------------------------------------------------------------------------
// Called with each layer painter's name as it starts; null (the default) costs one test.
typedef void (*DrawLayerTrace)(const char* layer);
extern DrawLayerTrace g_drawLayerTrace;
inline void DrawLayer(const char* name) {
  if (g_drawLayerTrace) g_drawLayerTrace(name);
}

// True while DrawDisplayFrame runs: the pages' paint handlers draw only then (a transition's
// paint request arrives during the update, when no target is set).
bool FrameDrawing();
void SetFrameDrawing(bool on);

// ---- Primitive sink ------------------------------------------------------------------------
// Receives every primitive the screen is drawn with, in design units after the rotation, with
// its colour (0xRRGGBB), as the renderer draws it: the benchmark replays them through another
// library. Null (the default) costs one test per primitive.
struct DrawSink {
  void (*line)(GfxPoint a, GfxPoint b, uint32_t rgb, bool wide);
  void (*polygon)(const GfxPoint* pts, int n, uint32_t rgb);  // filled, closed, clockwise
  void (*outside)(const GfxPoint* pts, int n, uint32_t rgb);  // everything outside is filled
  void (*dashedLine)(GfxPoint a, GfxPoint b, uint16_t pattern, uint32_t rgb);
  void (*circle)(GfxPoint c, float radius, uint32_t rgb);
  void (*dashedCircle)(GfxPoint c, float radius, float startAngle, uint16_t pattern, uint32_t rgb);
  void (*text)(float x, float y, const char* text, const TextStyle& style, uint32_t rgb,
               uint32_t boxRgb);
};
extern const DrawSink* g_drawSink;

// ---- Colours and shapes ------------------------------------------------------------------------
// Line and fill colour from the display's palette (at its brightness).
void UseColour(int32_t paletteIndex);
// Filled box with a smooth edge; Xf: through the renderer's transform.
void FillBox(float x0, float y0, float x1, float y1);
void FillBoxXf(float x0, float y0, float x1, float y1);
// A convex polygon of n points, closed here, filled with a smooth edge whichever way it runs.
void FillPolygon(const GfxPoint* pts, int n, bool transformed);
// Outline of a 12-sided circle.
void RingOutline(float cx, float cy, float radius, bool transformed, bool wide);
void LineXf(GfxPoint a, GfxPoint b, bool wide);
// The renderer's lines and circles (wide: GfxLine, else GfxLineThin), reported to the sink.
void KitLine(GfxPoint a, GfxPoint b, bool wide = true);
// A line clipped to the clip rectangle first (GfxLine itself is not clipped).
void KitClippedLine(GfxPoint a, GfxPoint b);
void KitDashedLine(GfxPoint a, GfxPoint b);  // the current dash pattern, clipped
void KitCircle(GfxPoint c, float radius);
void KitCircleDashed(GfxPoint c, float startAngle, float radius);
// An open polyline of n points (close it by repeating the first).
void KitPolyline(const GfxPoint* pts, int n, bool wide);
// Everything outside the convex clockwise polygon filled with the line and fill colour.
void KitOutside(const GfxPoint* pts, int n);

// Deterministic sine and cosine of degrees (the same pixels natively and on Windows).
void SinCosDeg(double deg, double* s, double* c);
double DetAtan(double x);

// ---- Text --------------------------------------------------------------------------------------
enum : int32_t { kAlignLeft = 0, kAlignCentre = 1, kAlignRight = 2 };
// Style: size, bold, alignment and box (black background); the height factor stretches glyphs.
void TextStyleSet(float size, bool bold, int32_t align, bool box, float heightFactor = 1.0f);
void TextAt(int32_t colour, float x, float y, const char* text);
float TextLineHeight();   // h: the box height of the current style
float TextLineSpacing();  // s: the line step of the current style
float TextAdvance();
// The small "O" of size 7 that serves as a degree sign.
void DegreeSign(int32_t colour, float x, float y);
// True while the blinking texts show (timeGetTime() & 0x200).
bool BlinkOn();

// ---- Formats -----------------------------------------------------------------------------------
// Angles rounded (floor of v + 0.5), 0 shown as 360, three digits.
int32_t AngleShown(float v);
void FormatAngle(float v, char* out, size_t size);
// Distance: below 10 "%2.2fnm", below 100 "%3.1fnm", else "%3.fnm" (chosen before rounding).
void FormatDistance(float nm, char* out, size_t size);

// A full SN3308-sized frame (430 x 430 design units) described once and drawn through a painter,
// so the golden-image tests and the benchmark (ours against cairo) draw the same primitives.
#pragma once

#include <cstdint>

#include "raster_state.h"

class ScenePainter {
 public:
  virtual ~ScenePainter() = default;
  virtual void Clear(uint32_t rgb) = 0;
  virtual void Line(GfxPoint a, GfxPoint b, uint32_t rgb, bool wide) = 0;
  // A convex clockwise polygon (closed: last vertex = first), rotated by angleDeg about c.
  virtual void ConvexPolygon(const GfxPoint* pts, int n, uint32_t rgb, float angleDeg, GfxPoint c,
                             bool outline) = 0;
  virtual void OutsideOf(const GfxPoint* pts, int n, uint32_t rgb) = 0;
  virtual void GeneralPolygon(const GfxPoint* pts, int n, uint32_t rgb, float angleDeg, GfxPoint c,
                              bool evenOdd) = 0;
  virtual void DashedCircle(GfxPoint c, float radius, float startAngle, uint16_t pattern,
                            uint32_t rgb) = 0;
  virtual void Circle(GfxPoint c, float radius, uint32_t rgb) = 0;
  // A straight line in the 16-bit dash pattern (one design unit per bit); solid by default.
  virtual void DashedLine(GfxPoint a, GfxPoint b, uint16_t pattern, uint32_t rgb) {
    Line(a, b, rgb, false);
  }
  virtual void Text(float x, float y, const char* text, float size, bool bold, float hAlign,
                    uint32_t rgb, uint32_t boxRgb, bool box) = 0;
};

// Compass rose of 72 ticks and 36 labels, two dashed circles, filled and outlined polygons under
// rotation, one general fill, the aircraft symbol and a message bar. `heading` turns the card.
void DrawSn3308Scene(ScenePainter& p, float heading);

// Draws with our renderer into the current target.
class RendererPainter : public ScenePainter {
 public:
  void Clear(uint32_t rgb) override;
  void Line(GfxPoint a, GfxPoint b, uint32_t rgb, bool wide) override;
  void ConvexPolygon(const GfxPoint* pts, int n, uint32_t rgb, float angleDeg, GfxPoint c,
                     bool outline) override;
  void OutsideOf(const GfxPoint* pts, int n, uint32_t rgb) override;
  void GeneralPolygon(const GfxPoint* pts, int n, uint32_t rgb, float angleDeg, GfxPoint c,
                      bool evenOdd) override;
  void DashedCircle(GfxPoint c, float radius, float startAngle, uint16_t pattern,
                    uint32_t rgb) override;
  void Circle(GfxPoint c, float radius, uint32_t rgb) override;
  void Text(float x, float y, const char* text, float size, bool bold, float hAlign, uint32_t rgb,
            uint32_t boxRgb, bool box) override;
};

// One whole frame with our renderer: design size, frame, target (cleared), scene, end.
void RenderSn3308Frame(uint16_t* bits, int pitch, unsigned w, unsigned h, float heading);

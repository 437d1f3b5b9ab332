// The SN3308 scene's primitives drawn by cairo, for comparison. Smoothing::kAll anti-aliases
// everything and draws true arcs; Smoothing::kMatched draws as we do: fills without
// anti-aliasing, strokes anti-aliased, circles as our chords.
#pragma once

#include <cairo.h>

#include "sn3308_scene.h"

class CairoPainter : public ScenePainter {
 public:
  enum class Smoothing { kAll, kMatched };
  explicit CairoPainter(cairo_t* cr, Smoothing smoothing = Smoothing::kAll)
      : cr_(cr), matched_(smoothing == Smoothing::kMatched) {}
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
  void DashedLine(GfxPoint a, GfxPoint b, uint16_t pattern, uint32_t rgb) override;
  void Text(float x, float y, const char* text, float size, bool bold, float hAlign, uint32_t rgb,
            uint32_t boxRgb, bool box) override;

 private:
  void RotatedFill(const GfxPoint* pts, int n, uint32_t rgb, float angleDeg, GfxPoint c,
                   cairo_fill_rule_t rule, double outlineWidth);
  void FillMode();    // before a fill
  void StrokeMode();  // before a stroke
  cairo_t* cr_;
  bool matched_;
};

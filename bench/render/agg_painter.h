// The SN3308 scene's primitives drawn by AGG into RGB555 pixels as we draw them: fills without
// anti-aliasing (binary scanlines), strokes anti-aliased, circles as our chords.
#pragma once

#include <cstdint>
#include <memory>

#include "sn3308_scene.h"

class AggPainter : public ScenePainter {
 public:
  AggPainter(uint16_t* pixels, unsigned width, unsigned height);
  ~AggPainter() override;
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
  struct Engine;
  std::unique_ptr<Engine> e_;
};

// Colour shading of the looks: a colour with its hue and saturation kept and another lightness
// (through HLS, lightness 0..255).
#pragma once

#include "ControlTypes.h"

struct HlsColor {
  double h, l, s;  // each 0..1
};

HlsColor RgbToHls(COLORREF color);
COLORREF HlsToRgb(const HlsColor& hls);
// The colour at lightness / 255, hue and saturation unchanged.
COLORREF ShadeColor(COLORREF color, int lightness);

// Scaling of ARGB images with the D3DX filters: none (crop, or pad with transparent black),
// point, bilinear, and box (area average; exact for the 2:1 steps of a mip chain). Each channel
// is filtered on its own, as D3DX does (no premultiplied alpha).
#pragma once

#include "PixelFormat.h"

namespace texpix {

enum class Filter { None, Point, Linear, Box };

ArgbImage Resample(const ArgbImage& source, uint32_t width, uint32_t height, Filter filter);

// Number of levels of a full mip chain down to 1 x 1.
uint32_t FullMipCount(uint32_t width, uint32_t height);

}  // namespace texpix

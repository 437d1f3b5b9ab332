// A mark in the middle of a drawn face's image (the element's DIB section), in a colour no face
// draws there: a test sees whether the next frames drew the face again.
#pragma once

#include <cstdint>

#include "gauge_host/host_abi.h"

constexpr uint16_t kFaceMark = 0x7C1F;  // magenta, RGB555

// The middle pixel of the static image element's image; null before the host made it.
inline uint16_t* FaceMiddlePixel(PELEMENT_HEADER face) {
  IMAGE* image = face ? reinterpret_cast<ELEMENT_STATIC_IMAGE*>(face)->image_data.final : nullptr;
  if (!image || !image->image) return nullptr;
  return reinterpret_cast<uint16_t*>(image->image + (image->dim.y / 2) * image->pitch) +
         image->dim.x / 2;
}

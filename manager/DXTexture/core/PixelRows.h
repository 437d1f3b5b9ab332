// Row operations on locked 32-bit surfaces (B, G, R, A bytes per pixel). Win32-free.
#pragma once

#include <cstddef>
#include <cstdint>

namespace fs70 {

// Sets each pixel's alpha byte to the blue byte (the grey level of a grey map) of the alpha
// image's pixel at the same place; both are width x height, rows pitch bytes apart.
void MergeAlphaFromBlue(uint8_t* pixels, ptrdiff_t pitch, const uint8_t* alpha,
                        ptrdiff_t alphaPitch, uint32_t width, uint32_t height);

// Mirrors the rows top to bottom in place (rowBytes of each row are moved).
void FlipRows(uint8_t* bits, ptrdiff_t pitch, size_t rowBytes, uint32_t rows);

}  // namespace fs70

// Values of the SN3308's settings file that need no Win32: colour lists and sound volumes.
#pragma once

#include <cstdint>

// "r,g,b" -> 0xRRGGBB: value = value * 256 + number for each decimal number in turn (more
// numbers shift the first ones out of the low 24 bits, fewer give a smaller value).
uint32_t ParseColourList(const char* text);

// Hundredths of a decibel for master scale s (0..1): floor((1 - s) * a + s * b + 0.5).
int32_t ScaledVolume(double s, int32_t a, int32_t b);

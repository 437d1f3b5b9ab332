// What the peers need to draw the scene with our geometry: circles as our chords and the dash
// pattern as on/off runs of one design unit per bit.
#pragma once

#include <cstdint>
#include <vector>

#include "raster_state.h"

// The chord polygon of a circle as our renderer walks it: a closed polyline from startAngle
// (0 = up, clockwise), one chord per max(10, min(36, 360 / (2 pi r / 2 pi))) degrees.
std::vector<GfxPoint> ChordCircle(GfxPoint c, float radius, float startAngle);

// On/off run lengths of the 16-bit pattern, starting with ink (a leading 0 when bit 0 is off).
std::vector<double> DashRuns(uint16_t pattern);

// The demo aircraft: a low-wing twin with two engine nacelles, three-blade propellers, a
// cockpit canopy, T-less conventional tail. Nose towards +z, wings along x, up is +y; about
// 8.3 units long with a span of 10, centred near the origin.
//
// Texture layout shared with the textures the generator paints (u, v in 0..1):
// fuselage texture: cabin windows in the band v 0.30..0.42, the cheat line v 0.46..0.56, the
// tail colour u < 0.16 and v < 0.42, the registration around u 0.34, v 0.27..0.41;
// wing texture: the wing over v 0..0.8, propeller grey v 0.82..0.88, nacelle colour v 0.90..1;
// glass texture: u around the canopy, v from its front (0) to its back (1).
#pragma once

#include <string>
#include <vector>

#include "Surfaces.h"

namespace modelgen {

constexpr char kFuselageTexture[] = "cvt64_t.bmp";
constexpr char kWingTexture[] = "cvt64_wing.bmp";
// The canopy's glass: one of the aircraft's own textures, the same for every variation.
constexpr char kGlassTexture[] = "cvt64_glass.bmp";

std::vector<Part> BuildAircraft();
std::string XFileText(const std::vector<Part>& parts);

}  // namespace modelgen

// The GNS530's avionics power as the library's other gauges see it: 0.0 until a GNS530 of this
// library has connected and found the aircraft's systems block powered.
#pragma once

extern double g_gns530AvionicsPower;

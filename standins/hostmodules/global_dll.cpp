// Our stand-in for the host module GLOBAL.DLL: only its "Linkage" export, a block in which the
// avionics libraries read a few host values at fixed offsets (a state byte at 4446, a 32-bit
// rate counter at 700, a 32-bit value at 696). Tests write those values straight into the block.
#include <cstdint>

extern "C" {
alignas(8) __declspec(dllexport) unsigned char Linkage[8192] = {};
}

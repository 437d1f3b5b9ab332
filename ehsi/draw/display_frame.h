// One frame of the SN3308 screen in the 430 x 430 design space, on the renderer's current
// target (the gauge sets it at pre-draw).
#pragma once

#include <cstdint>

void DrawDisplayFrame(int32_t pageCode);

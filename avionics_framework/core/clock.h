// The avionics millisecond clock (the multimedia clock, timeGetTime, on Windows). Tests and
// benchmarks drive it through SetClockSource; every timer and animation record reads NowMs.
#pragma once

#include <cstdint>

typedef uint32_t (*ClockSource)(void);

uint32_t NowMs();
// null restores the system clock.
void SetClockSource(ClockSource source);

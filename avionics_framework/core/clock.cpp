/*
 * Reads milliseconds through a replaceable function pointer, so every NowMs caller follows the
 * source set last.
 */
#include "clock.h"

#ifdef _WIN32
#include <windows.h>
// needs the types of windows.h
#include <mmsystem.h>
#else
#include <chrono>
#endif

namespace {

uint32_t SystemClock() {
#ifdef _WIN32
  return timeGetTime();
#else
  using namespace std::chrono;
  // Keeping the low 32 bits makes the count wrap after about 49.7 days, as timeGetTime does.
  return static_cast<uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
#endif
}

ClockSource g_source = SystemClock;

}  // namespace

uint32_t NowMs() { return g_source(); }

void SetClockSource(ClockSource source) { g_source = source ? source : SystemClock; }

// The time a stand-in for a closed platform module (the avionics service module, the GPS
// engine) spends on its own work, which the real module's would replace: each stand-in exports
// its count of time-stamp ticks so far as "StandInBusyTicks" (defined once in the module with
// STAND_IN_BUSY_TICKS_DEFINITION), and the stand-in host's frame timing keeps that time apart
// from the time of the gauge that called it.
#pragma once

#include <x86intrin.h>

#include <cstdint>

#define STAND_IN_BUSY_TICKS_DEFINITION \
  extern "C" __declspec(dllexport) volatile uint64_t StandInBusyTicks = 0;

extern "C" volatile uint64_t StandInBusyTicks;

// Counts the time from here to the end of the scope as the module's own.
class StandInBusy {
 public:
  StandInBusy() : start_(__rdtsc()) {}
  ~StandInBusy() { StandInBusyTicks += __rdtsc() - start_; }
  StandInBusy(const StandInBusy&) = delete;
  StandInBusy& operator=(const StandInBusy&) = delete;

 private:
  uint64_t start_;
};

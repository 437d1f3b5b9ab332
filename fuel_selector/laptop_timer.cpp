#include "laptop_timer.h"

#include "fuel_selector_state.h"
#include "gauge_host/gauge_guard.h"

LaptopTimerSystem g_laptopTimerSystem = {FindWindowA, SetTimer, KillTimer};

void StartLaptopTimer() {
  HWND window = g_laptopTimerSystem.findWindow("FS98MAIN", nullptr);
  g_fuelSelector.mainWindow = window;
  if (!window || g_fuelSelector.laptopTimer != 0) return;
  // Keep what SetTimer returns: that is the id to kill (0: no timer was made).
  g_fuelSelector.laptopTimer =
      g_laptopTimerSystem.setTimer(window, LAPTOP_TIMER_ID, LAPTOP_TIMER_MS, LaptopScreenTimer);
  if (g_fuelSelector.laptopTimer != 0) g_fuelSelector.laptopWindow = window;
}

void StopLaptopTimer() {
  if (g_fuelSelector.laptopTimer == 0) return;
  g_laptopTimerSystem.killTimer(static_cast<HWND>(g_fuelSelector.laptopWindow),
                                g_fuelSelector.laptopTimer);
  g_fuelSelector.laptopTimer = 0;
  g_fuelSelector.laptopWindow = nullptr;
}

void CALLBACK LaptopScreenTimer(HWND, UINT, UINT_PTR, DWORD) {
  GuardedRun([] { StepLaptopScreen(); });  // nothing may leave into the host's message loop
}

// The 5-second window timer on the host's main window that steps "laptop_screen".
#pragma once

#include <windows.h>

// The Win32 calls the timer makes, replaceable by tests (a real 5000 ms timer is too slow to
// drive step by step, and the no-window case needs a host without a main window).
struct LaptopTimerSystem {
  HWND(WINAPI* findWindow)(LPCSTR className, LPCSTR windowName);
  UINT_PTR(WINAPI* setTimer)(HWND window, UINT_PTR id, UINT ms, TIMERPROC proc);
  BOOL(WINAPI* killTimer)(HWND window, UINT_PTR id);
};
extern LaptopTimerSystem g_laptopTimerSystem;

enum : UINT_PTR { LAPTOP_TIMER_ID = 0x45969356 };
enum : UINT { LAPTOP_TIMER_MS = 5000 };

// Finds the host's main window and starts the timer on it, once: no main window, no timer
// (a thread timer would fire into whatever message loop runs, with nobody to stop it).
void StartLaptopTimer();
// Kills exactly the timer StartLaptopTimer started; a later start may run a new one.
void StopLaptopTimer();

void CALLBACK LaptopScreenTimer(HWND window, UINT message, UINT_PTR id, DWORD time);

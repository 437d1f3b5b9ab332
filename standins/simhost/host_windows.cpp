// The host's own windows: the hidden main window "FS98MAIN" (gauges hang window timers on it)
// and panel windows "FS98FLOAT" / "FS98CHILD", plus the message pump that runs their timers.
#include <windows.h>

#include "host_impl.h"

namespace simhost {
namespace {

const char* const kClasses[] = {"FS98MAIN", "FS98FLOAT", "FS98CHILD"};

bool RegisterClasses() {
  static bool done = false;
  if (done) return true;
  for (const char* name : kClasses) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = name;
    if (!RegisterClassA(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return false;
  }
  done = true;
  return true;
}

// Gauges find the main window by class alone (FindWindow), which sees every process on the
// display: on a desktop of its own each host process (tests run in parallel) finds only its own
// windows, as in the simulator. Must happen before the thread owns any window.
void UsePrivateDesktop() {
  static bool done = false;
  if (done) return;
  done = true;
  char name[48];
  wsprintfA(name, "simhost-%lu", GetCurrentProcessId());
  HDESK desk = CreateDesktopA(name, nullptr, nullptr, 0, GENERIC_ALL, nullptr);
  if (desk && !SetThreadDesktop(desk)) CloseDesktop(desk);
}

}  // namespace

void Host::Impl::CreateHostWindows() {
  UsePrivateDesktop();
  if (!RegisterClasses()) {
    Event("host windows: cannot register the window classes");
    return;
  }
  HWND main = CreateWindowExA(0, "FS98MAIN", "Stand-in host", WS_OVERLAPPEDWINDOW, 0, 0, 1024, 768,
                              nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (!main) {
    // Without an X display Wine creates no windows; gauges then find no main window and the
    // rest of the host goes on.
    Event("host windows: no display, FS98MAIN not created");
    return;
  }
  main_window = main;
}

void Host::Impl::DestroyHostWindows() {
  for (auto& w : panel_windows)
    if (w.second->hwnd) {
      DestroyWindow(static_cast<HWND>(w.second->hwnd));
      w.second->hwnd = nullptr;
    }
  if (main_window) DestroyWindow(static_cast<HWND>(main_window));
  main_window = nullptr;
}

void* Host::Impl::CreatePanelWindow(uint32_t ident, const std::string& title, bool child) {
  if (!main_window) return nullptr;
  HWND parent = child ? static_cast<HWND>(main_window) : nullptr;
  HWND w = CreateWindowExA(0, child ? "FS98CHILD" : "FS98FLOAT", title.c_str(),
                           child ? WS_CHILD | WS_VISIBLE : WS_OVERLAPPEDWINDOW, 0, 0, 400, 300,
                           parent, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (w) WindowRecord(ident)->hwnd = w;
  return w;
}

void Host::Impl::PumpMessages(int ms) {
  const DWORD start = GetTickCount();
  for (;;) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      // A timer procedure or window procedure of a gauge runs inside this dispatch.
      CallIntoGauge("window message " + std::to_string(msg.message), [&] {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
      });
    }
    const DWORD elapsed = GetTickCount() - start;
    if (ms <= 0 || elapsed >= DWORD(ms)) break;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, DWORD(ms) - elapsed, QS_ALLINPUT);
  }
}

}  // namespace simhost

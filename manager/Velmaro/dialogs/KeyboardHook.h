// The preview camera's keyboard hook: a thread hook on the manager's GUI thread through which
// the numeric keypad, + and - and the arrow keys move the preview camera, whichever window
// has the focus; every key still reaches its window.
#pragma once

#include <windows.h>

// The hook procedure. The program exports it under this name (Velmaro.def).
extern "C" LRESULT CALLBACK KeyboardProc(int code, WPARAM virtualKey, LPARAM keyData);

// SetWindowsHookEx(WH_KEYBOARD) for the current thread with the program's module; the handle
// is kept for CallNextHookEx. The hook is never removed: it ends with the thread.
void InstallKeyboardHook();

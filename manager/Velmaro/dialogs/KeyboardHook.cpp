#include "KeyboardHook.h"

#include "ManagerApp.h"
#include "PreviewCamera.h"

namespace {

HHOOK g_keyboardHook = nullptr;

}  // namespace

extern "C" LRESULT CALLBACK KeyboardProc(int code, WPARAM virtualKey, LPARAM keyData) {
  // Bit 31 of the key data: the key is being released. Auto-repeated key-downs all count.
  if (code >= 0 && !(static_cast<DWORD>(keyData) & 0x80000000u)) {
    try {
      ApplyPreviewKey(App().model, static_cast<UINT>(virtualKey));
    } catch (...) {
      OutputDebugStringA("KeyboardProc: exception\n");
    }
  }
  return CallNextHookEx(g_keyboardHook, code, virtualKey, keyData);
}

void InstallKeyboardHook() {
  if (g_keyboardHook) return;  // one hook: a second would move the camera twice per key
  g_keyboardHook =
      SetWindowsHookExA(WH_KEYBOARD, KeyboardProc, AfxGetInstanceHandle(), GetCurrentThreadId());
}

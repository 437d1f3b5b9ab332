// The device-loss injection works on the device's function table, which only the C form of
// the Direct3D 8 declarations names: this file is compiled with CINTERFACE.
#define CINTERFACE
#include "DeviceHooks.h"

namespace {

IDirect3DDevice8Vtbl g_patched;
// The table the device had before patching; the hooks call through it to reach the real methods.
const IDirect3DDevice8Vtbl* g_real = nullptr;

HRESULT WINAPI Present(IDirect3DDevice8* self, const RECT* a, const RECT* b, HWND w,
                       const RGNDATA* r) {
  if (Loss().beforePresent) Loss().beforePresent(self);
  HRESULT hr = g_real->Present(self, a, b, w, r);
  // The real Present has already run; only its result is replaced.
  if (Loss().presentsToFail > 0) {
    --Loss().presentsToFail;
    return D3DERR_DEVICELOST;
  }
  return hr;
}

HRESULT WINAPI TestCooperativeLevel(IDirect3DDevice8* self) {
  // Lost answers are used up first: lostCalls 2 and notResetCalls 1 give lost, lost, not reset,
  // then the real device's answer.
  DeviceLoss& loss = Loss();
  if (loss.lostCalls > 0) {
    --loss.lostCalls;
    return D3DERR_DEVICELOST;
  }
  if (loss.notResetCalls > 0) {
    --loss.notResetCalls;
    return D3DERR_DEVICENOTRESET;
  }
  return g_real->TestCooperativeLevel(self);
}

HRESULT WINAPI Reset(IDirect3DDevice8* self, D3DPRESENT_PARAMETERS* parameters) {
  ++Loss().resets;
  return g_real->Reset(self, parameters);
}

}  // namespace

DeviceLoss& Loss() {
  static DeviceLoss loss;
  return loss;
}

void InjectDeviceLoss(IDirect3DDevice8* device) {
  // Patching twice would make g_real point at g_patched, and each hook would then call itself
  // without end.
  if (device->lpVtbl == &g_patched) return;
  g_real = device->lpVtbl;
  // The whole table is copied so that methods without a hook still reach the real device.
  g_patched = *g_real;
  g_patched.Present = Present;
  g_patched.TestCooperativeLevel = TestCooperativeLevel;
  g_patched.Reset = Reset;
  device->lpVtbl = &g_patched;
}

// Hooks on a real Direct3D 8 device for the demo and the tests: every frame seen just before
// it is presented (a discarded back buffer holds nothing afterwards), and device loss on
// demand. They work on the device object's function table.
#pragma once

#include <windows.h>
#include <d3d8.h>

// Device loss on the real device: its next `presentsToFail` Presents return D3DERR_DEVICELOST,
// and its next `notResetCalls` TestCooperativeLevel calls after `lostCalls` D3DERR_DEVICELOST
// ones return D3DERR_DEVICENOTRESET. Reset calls are counted and passed to the real device.
// beforePresent, when set, sees every frame just before it is presented (a discarded back
// buffer holds nothing afterwards).
struct DeviceLoss {
  void (*beforePresent)(IDirect3DDevice8* device) = nullptr;
  int presentsToFail = 0;
  int lostCalls = 0;
  int notResetCalls = 0;
  int resets = 0;
};
DeviceLoss& Loss();
// Patches the device object's function table (once; one device at a time).
void InjectDeviceLoss(IDirect3DDevice8* device);

// Direct3D 8 with faults on demand, over the real objects: an IDirect3D8 that can refuse
// devices of a type, report another desktop format or hide hardware transform and lighting, and
// a device whose next Present or TestCooperativeLevel reports a lost device.
#pragma once

#include <windows.h>
#include <d3d8.h>

struct Direct3DFaults {
  bool failHal = false;                      // CreateDevice of D3DDEVTYPE_HAL fails
  bool failRef = false;                      // CreateDevice of D3DDEVTYPE_REF fails
  D3DFORMAT desktopFormat = D3DFMT_UNKNOWN;  // not UNKNOWN: GetAdapterDisplayMode reports it
  bool noHardwareVertexProcessing = false;   // GetDeviceCaps hides HW T&L and pure device
  D3DDEVTYPE lastCreatedType = D3DDEVTYPE_FORCE_DWORD;
  DWORD lastBehaviorFlags = 0;
  int createCalls = 0;
};

// The faults the next Direct3DCreate8 replacement applies (one test at a time).
Direct3DFaults& Faults();
// Direct3DCreate8 wrapped with Faults(); use as D3DApp::createDirect3D.
IDirect3D8* WINAPI FaultyDirect3DCreate8(UINT sdkVersion);
IDirect3D8* WINAPI NoDirect3DCreate8(UINT sdkVersion);  // always null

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
void InjectDeviceLoss(IDirect3DDevice8* device);  // patches the object's function table

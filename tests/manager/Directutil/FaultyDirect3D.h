// Direct3D 8 with faults on demand, over the real object: an IDirect3D8 that can refuse
// devices of a type, report another desktop format or hide hardware transform and lighting.
// Device loss: DeviceHooks.h.
#pragma once

#include <windows.h>
#include <d3d8.h>

#include "DeviceHooks.h"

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

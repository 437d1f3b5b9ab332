// A small Direct3D 8 framework over a window the application owns: it creates the Direct3D
// object, enumerates the adapters, chooses windowed settings matching the desktop and creates
// the device, falling back from the hardware device to the reference rasteriser. Every failure
// is reported with ReportError under "InitDirectX::<step>". GUI thread only.
#pragma once

#include <windows.h>
#include <d3d8.h>

#include "D3DEnumeration.h"

struct D3DSettings {
  bool windowed = true;
  AdapterEntry* adapter = nullptr;
  DeviceEntry* device = nullptr;
  DeviceCombination* combination = nullptr;
  D3DDISPLAYMODE displayMode = {};
  D3DFORMAT depthStencilFormat = D3DFMT_UNKNOWN;
  D3DMULTISAMPLE_TYPE multiSampleType = D3DMULTISAMPLE_NONE;
  VertexProcessingKind vertexProcessing = kSoftwareVertexProcessing;
  UINT width = 0;  // 0: the device sizes the back buffer to the window's client area
  UINT height = 0;
};

// InitDirectX's failure when the Direct3D object cannot be created.
constexpr HRESULT kNoDirect3D = 123;
// InitDirectX's failure when no windowed combination matches the desktop.
constexpr HRESULT kNoCompatibleDevice = HRESULT(0x82000003);

class D3DApp {
 public:
  D3DApp();
  virtual ~D3DApp();
  D3DApp(const D3DApp&) = delete;
  D3DApp& operator=(const D3DApp&) = delete;

  // When windowed, gives the render window its kept style again; returns 0.
  virtual HRESULT RestoreWindowStyle();
  // 0 (or more) accepts the device; the default accepts every device.
  virtual HRESULT ConfirmDevice(D3DCAPS8* caps, DWORD behavior, D3DFORMAT adapterFormat,
                                D3DFORMAT backBufferFormat);
  // Hooks for the application's device objects; the defaults do nothing and return 0.
  virtual HRESULT CreateDeviceObjects() { return S_OK; }
  virtual HRESULT ResetDeviceObjects() { return S_OK; }
  virtual HRESULT ReleaseDeviceObjects() { return S_OK; }
  virtual HRESULT DestroyDeviceObjects() { return S_OK; }
  // 0 on success; kNoDirect3D, kNoCompatibleDevice or the failing step's code otherwise,
  // each reported. Call once, after SetWindows and the depth-buffer request.
  virtual HRESULT InitDirectX();

  // Hands the framework the window to draw in (render) and the one for focus, and keeps the
  // render window's style and its rectangle (in its parent's client coordinates for a child),
  // which device creation and the reference fallback give back to it.
  void SetWindows(HWND render, HWND focus);

  bool ChooseD3DSettings(bool requireHardware, bool requireReference);
  void BuildPresentParameters();
  HRESULT Init3D();
  void ReleaseDevice();

  // How the Direct3D object is made (Direct3DCreate8; replaceable for tests).
  IDirect3D8*(WINAPI* createDirect3D)(UINT sdkVersion) = Direct3DCreate8;

  D3DEnumeration enumeration;
  D3DSettings settings;
  bool windowed = true;
  bool objectsCreated = false;
  bool objectsReset = false;
  D3DPRESENT_PARAMETERS presentParameters = {};  // kept for device resets
  D3DCAPS8 deviceCaps = {};
  DWORD behaviorFlags = 0;
  HWND renderWindow = nullptr;
  HWND focusWindow = nullptr;
  IDirect3D8* d3d = nullptr;
  IDirect3DDevice8* device = nullptr;
  D3DSURFACE_DESC backBufferDesc = {};
  DWORD windowStyle = 0;
  RECT windowRect = {};
};

// Reaches the one D3DApp's ConfirmDevice from the enumeration (a plain function).
bool ConfirmDeviceCallback(D3DCAPS8* caps, VertexProcessingKind kind, D3DFORMAT adapterFormat,
                           D3DFORMAT backBufferFormat);

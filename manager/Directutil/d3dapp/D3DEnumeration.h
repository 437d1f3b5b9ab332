// What the display adapters can do for windowed Direct3D 8 use: per adapter its device types
// (HAL, SW, REF) and per device type the combinations of adapter and back-buffer format with
// their depth-stencil formats, multisample types and vertex-processing kinds.
#pragma once

#include <windows.h>
#include <d3d8.h>

#include "GrowArray.h"

enum VertexProcessingKind {
  kSoftwareVertexProcessing = 0,
  kHardwareVertexProcessing = 2,
  kPureHardwareVertexProcessing = 3,
};

// Behaviour flags of CreateDevice for a kind: 0x20, 0x40 or 0x50.
DWORD BehaviorFlagsFor(VertexProcessingKind kind);

struct DeviceCombination {
  DeviceCombination();
  ~DeviceCombination();
  UINT adapterOrdinal = 0;
  D3DDEVTYPE deviceType = D3DDEVTYPE_HAL;
  D3DFORMAT adapterFormat = D3DFMT_UNKNOWN;
  D3DFORMAT backBufferFormat = D3DFMT_UNKNOWN;
  bool windowed = true;
  GrowArray depthStencilFormats;    // values: D3DFORMAT
  GrowArray multiSampleTypes;       // values: D3DMULTISAMPLE_TYPE
  GrowArray vertexProcessingKinds;  // values: VertexProcessingKind
};

struct DeviceEntry {
  DeviceEntry();
  ~DeviceEntry();  // frees its combinations
  UINT adapterOrdinal = 0;
  D3DDEVTYPE deviceType = D3DDEVTYPE_HAL;
  D3DCAPS8 caps = {};
  GrowArray combinations;  // pointers: DeviceCombination
};

struct AdapterEntry {
  AdapterEntry();
  ~AdapterEntry();  // frees its device entries
  UINT adapterOrdinal = 0;
  GrowArray devices;  // pointers: DeviceEntry
};

typedef bool (*ConfirmDeviceFn)(D3DCAPS8* caps, VertexProcessingKind kind, D3DFORMAT adapterFormat,
                                D3DFORMAT backBufferFormat);

// Colour and alpha channel bits of a format, depth and stencil bits of a depth-stencil format.
UINT ColorChannelBits(D3DFORMAT format);
UINT AlphaChannelBits(D3DFORMAT format);
UINT DepthBits(D3DFORMAT format);
UINT StencilBits(D3DFORMAT format);

class D3DEnumeration {
 public:
  D3DEnumeration();
  ~D3DEnumeration();  // frees the adapter list and every entry below it
  D3DEnumeration(const D3DEnumeration&) = delete;
  D3DEnumeration& operator=(const D3DEnumeration&) = delete;

  // Fills the adapter list (again: an earlier list is freed first). E_FAIL without a
  // Direct3D object, E_OUTOFMEMORY when a list cannot grow.
  HRESULT Enumerate();

  IDirect3D8* d3d = nullptr;
  GrowArray* adapters = nullptr;  // pointers: AdapterEntry
  ConfirmDeviceFn confirmDevice = nullptr;
  UINT minWidth = 640;
  UINT minHeight = 480;
  UINT minColorChannelBits = 5;
  UINT minAlphaChannelBits = 0;
  UINT minDepthBits = 15;
  UINT minStencilBits = 0;
  bool usesDepthBuffer = false;
  GrowArray* allowedAdapterFormats = nullptr;  // values: D3DFORMAT

 private:
  void FreeAdapters();
  HRESULT EnumerateDevices(AdapterEntry& adapter, const GrowArray& adapterFormats);
  HRESULT BuildCombinations(DeviceEntry& device, const GrowArray& adapterFormats);
  bool FillCombination(DeviceEntry& device, DeviceCombination& combination, HRESULT& error);
};

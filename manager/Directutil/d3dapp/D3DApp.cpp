/*
 * Brings up a windowed Direct3D 8 device for a host's window and tears it down again. InitDirectX
 * creates the Direct3D object, runs the enumeration, has ChooseD3DSettings pick a device and calls
 * Init3D, which creates the device and the application's objects and can fall back to the
 * reference device when hardware fails. settings carries the choice between these steps, and
 * objectsCreated and objectsReset record what ReleaseDevice must undo. SetWindows has to come
 * before InitDirectX, because its windows go into the device creation.
 */
#include "D3DApp.h"

#include "ReportError.h"
#include "dxerr8.h"

namespace {

D3DApp* g_app = nullptr;  // the one framework object, for ConfirmDeviceCallback

constexpr DWORD kNullReferenceDevice = 0x1000;  // D3DPMISCCAPS_NULLREFERENCE
// Codes after which the reference device is not tried: media not found, file not found.
constexpr HRESULT kMediaNotFound = HRESULT(0x8200000B);
constexpr HRESULT kFileNotFound = HRESULT(0x80070002);

void Report(const char* description, const char* context) {
  ReportError(__FILE__, __LINE__, description, context);
}

}  // namespace

bool ConfirmDeviceCallback(D3DCAPS8* caps, VertexProcessingKind kind, D3DFORMAT adapterFormat,
                           D3DFORMAT backBufferFormat) {
  // Without a D3DApp there is no one to ask, so the device is accepted.
  if (!g_app) return true;
  return g_app->ConfirmDevice(caps, BehaviorFlagsFor(kind), adapterFormat, backBufferFormat) >= 0;
}

D3DApp::D3DApp() { g_app = this; }

D3DApp::~D3DApp() {
  // A newer D3DApp may have taken over g_app, and its pointer must survive this destructor.
  if (g_app == this) g_app = nullptr;
}

HRESULT D3DApp::RestoreWindowStyle() {
  if (windowed && renderWindow) SetWindowLongA(renderWindow, GWL_STYLE, LONG(windowStyle));
  return S_OK;
}

HRESULT D3DApp::ConfirmDevice(D3DCAPS8*, DWORD, D3DFORMAT, D3DFORMAT) { return S_OK; }

void D3DApp::SetWindows(HWND render, HWND focus) {
  renderWindow = render;
  focusWindow = focus;
  windowStyle = render ? DWORD(GetWindowLongA(render, GWL_STYLE)) : 0;
  windowRect = RECT{};
  if (!render) return;
  GetWindowRect(render, &windowRect);
  HWND parent = (windowStyle & WS_CHILD) ? GetParent(render) : nullptr;
  // SetWindowPos takes a child's position in its parent's client coordinates, so the screen
  // rectangle is converted now for the fallback in Init3D. The two points are the rectangle's
  // corners.
  if (parent) MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&windowRect), 2);
}

HRESULT D3DApp::InitDirectX() {
  d3d = createDirect3D ? createDirect3D(220) : nullptr;
  if (!d3d) {
    Report("", "InitDirectX::Direct3DCreate8, You Can't use Velmaro");
    return kNoDirect3D;
  }
  enumeration.d3d = d3d;
  enumeration.confirmDevice = ConfirmDeviceCallback;
  HRESULT hr = enumeration.Enumerate();
  // Shared exit for the later steps: it clears the enumeration's copy of the pointer as well as
  // d3d, so neither member is left pointing at the released object.
  auto fail = [this](HRESULT code, const char* context) {
    enumeration.d3d = nullptr;
    d3d->Release();
    d3d = nullptr;
    Report(DXGetErrorString8(code), context);
    return code;
  };
  if (FAILED(hr)) return fail(hr, "InitDirectX::Enumerate");
  if (!ChooseD3DSettings(false, false))
    return fail(kNoCompatibleDevice, "InitDirectX::D3DSettings");
  hr = Init3D();
  if (FAILED(hr)) return fail(hr, "InitDirectX::Init3D");
  return S_OK;
}

// Picks among the windowed combinations whose adapter format equals the current desktop format of
// adapter 0. settings changes only when one is found, so a failed call keeps the earlier choice.
bool D3DApp::ChooseD3DSettings(bool requireHardware, bool requireReference) {
  if (!d3d || !enumeration.adapters) return false;
  D3DDISPLAYMODE desktop;
  if (FAILED(d3d->GetAdapterDisplayMode(0, &desktop))) return false;
  AdapterEntry* bestAdapter = nullptr;
  DeviceEntry* bestDevice = nullptr;
  DeviceCombination* best = nullptr;
  GrowArray& adapters = *enumeration.adapters;
  for (UINT a = 0; a < adapters.Count(); ++a) {
    auto* adapter = static_cast<AdapterEntry*>(adapters.Get(a));
    for (UINT d = 0; d < adapter->devices.Count(); ++d) {
      auto* device = static_cast<DeviceEntry*>(adapter->devices.Get(d));
      if (requireHardware && device->deviceType != D3DDEVTYPE_HAL) continue;
      if (requireReference && device->deviceType != D3DDEVTYPE_REF) continue;
      for (UINT c = 0; c < device->combinations.Count(); ++c) {
        auto* combination = static_cast<DeviceCombination*>(device->combinations.Get(c));
        if (!combination->windowed || combination->adapterFormat != desktop.Format) continue;
        const bool hal = combination->deviceType == D3DDEVTYPE_HAL;
        const bool exact = hal && combination->backBufferFormat == combination->adapterFormat;
        // The first match is held until a hardware one replaces a non-hardware one. Hardware whose
        // back buffer format equals the desktop's wins outright and ends the search, which takes a
        // goto to leave three loops.
        if (!best || (best->deviceType != D3DDEVTYPE_HAL && hal) || exact) {
          bestAdapter = adapter;
          bestDevice = device;
          best = combination;
          if (exact) goto chosen;
        }
      }
    }
  }
chosen:
  if (!best) return false;
  settings.adapter = bestAdapter;
  settings.device = bestDevice;
  settings.combination = best;
  settings.displayMode = desktop;
  settings.width = 0;
  settings.height = 0;
  settings.depthStencilFormat = enumeration.usesDepthBuffer && best->depthStencilFormats.Count() > 0
                                    ? *static_cast<D3DFORMAT*>(best->depthStencilFormats.Get(0))
                                    : D3DFMT_UNKNOWN;
  settings.multiSampleType = *static_cast<D3DMULTISAMPLE_TYPE*>(best->multiSampleTypes.Get(0));
  settings.vertexProcessing =
      *static_cast<VertexProcessingKind*>(best->vertexProcessingKinds.Get(0));
  settings.windowed = true;
  return true;
}

void D3DApp::BuildPresentParameters() {
  presentParameters = D3DPRESENT_PARAMETERS{};
  presentParameters.Windowed = TRUE;
  presentParameters.BackBufferCount = 1;
  presentParameters.MultiSampleType = settings.multiSampleType;
  presentParameters.SwapEffect = D3DSWAPEFFECT_DISCARD;
  presentParameters.hDeviceWindow = renderWindow;
  presentParameters.EnableAutoDepthStencil = enumeration.usesDepthBuffer;
  if (enumeration.usesDepthBuffer)
    presentParameters.AutoDepthStencilFormat = settings.depthStencilFormat;
  presentParameters.Flags = 0;
  // For a windowed device, a size of 0 makes Direct3D use the window's client area.
  presentParameters.BackBufferWidth = 0;
  presentParameters.BackBufferHeight = 0;
  presentParameters.BackBufferFormat =
      settings.combination ? settings.combination->backBufferFormat : D3DFMT_UNKNOWN;
  presentParameters.FullScreen_RefreshRateInHz = 0;
  presentParameters.FullScreen_PresentationInterval = 0;
}

HRESULT D3DApp::Init3D() {
  DeviceEntry* entry = settings.device;
  if (!entry || !settings.combination) return E_FAIL;
  windowed = settings.windowed;
  RestoreWindowStyle();
  BuildPresentParameters();
  if (entry->caps.PrimitiveMiscCaps & kNullReferenceDevice)
    Report("NullDevice", "InitDirectX::Device");

  const DWORD behavior = BehaviorFlagsFor(settings.vertexProcessing);
  HRESULT hr = d3d->CreateDevice(settings.combination->adapterOrdinal, entry->deviceType,
                                 focusWindow, behavior, &presentParameters, &device);
  if (SUCCEEDED(hr)) {
    device->GetDeviceCaps(&deviceCaps);
    behaviorFlags = behavior;
    IDirect3DSurface8* back = nullptr;
    if (SUCCEEDED(device->GetBackBuffer(0, D3DBACKBUFFER_TYPE_MONO, &back))) {
      back->GetDesc(&backBufferDesc);
      back->Release();
    }
    hr = CreateDeviceObjects();
    if (FAILED(hr)) {
      // Called by hand because objectsCreated is still false and ReleaseDevice would skip it.
      // DestroyDeviceObjects must therefore cope with a CreateDeviceObjects that stopped partway.
      DestroyDeviceObjects();
      ReleaseDevice();
    } else {
      objectsCreated = true;
      hr = ResetDeviceObjects();
      if (SUCCEEDED(hr)) {
        objectsReset = true;
        return S_OK;
      }
      // objectsReset is still false, so this call is made here, while ReleaseDevice sees
      // objectsCreated and destroys the objects itself.
      ReleaseDeviceObjects();
      ReleaseDevice();
    }
  }
  device = nullptr;

  // Another device would not bring back a missing file. Returning when the failed device was not
  // hardware also ends the recursion below after one retry.
  if (hr == kMediaNotFound || hr == kFileNotFound || entry->deviceType != D3DDEVTYPE_HAL) return hr;
  if (!ChooseD3DSettings(false, true)) return hr;
  windowed = true;
  settings.windowed = true;
  RestoreWindowStyle();
  if (renderWindow)
    SetWindowPos(renderWindow, HWND_NOTOPMOST, windowRect.left, windowRect.top,
                 windowRect.right - windowRect.left, windowRect.bottom - windowRect.top,
                 SWP_SHOWWINDOW);
  Report("Reference Device", "InitDirectX::Init");
  return Init3D();
}

void D3DApp::ReleaseDevice() {
  if (!device) return;
  // Undoes the steps in reverse order, clearing each flag so that a later call does not give up
  // the same objects twice.
  if (objectsReset) {
    objectsReset = false;
    ReleaseDeviceObjects();
  }
  if (objectsCreated) {
    objectsCreated = false;
    DestroyDeviceObjects();
  }
  // A count above zero means something still holds the device; that is reported, and the pointer
  // is dropped all the same.
  if (device->Release() != 0) Report("No Device", "InitDirectX::Release");
  device = nullptr;
}

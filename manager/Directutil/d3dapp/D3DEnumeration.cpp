/*
 * Builds a tree of what Direct3D 8 reports: adapters, the device types of each, and the format
 * combinations each type can use in a window. Enumerate collects an adapter's display formats,
 * EnumerateDevices tries the device types, BuildCombinations pairs the formats, and
 * FillCombination adds the remaining lists. An entry joins its parent's list only when it is
 * complete and not empty; otherwise the function that made it deletes it. A refused Direct3D query
 * merely drops that item, while a list or allocation failure travels up as an HRESULT and ends the
 * run. The minimums, usesDepthBuffer and confirmDevice are read during the walk, so they must be
 * set before Enumerate.
 */
#include "D3DEnumeration.h"

#include <new>

namespace {

const D3DFORMAT kAllowedAdapterFormats[] = {D3DFMT_X8R8G8B8, D3DFMT_X1R5G5B5, D3DFMT_R5G6B5};
// The order here is the order of the combinations within one adapter format, so moving an entry
// changes which one a front-to-back search meets first.
const D3DFORMAT kBackBufferFormats[] = {D3DFMT_A8R8G8B8, D3DFMT_X8R8G8B8, D3DFMT_R5G6B5,
                                        D3DFMT_A1R5G5B5, D3DFMT_X1R5G5B5};
const D3DFORMAT kDepthStencilFormats[] = {D3DFMT_D16,   D3DFMT_D15S1,   D3DFMT_D24X8,
                                          D3DFMT_D24S8, D3DFMT_D24X4S4, D3DFMT_D32};
// Device entries are stored in this order, which puts a hardware device ahead of the reference
// rasteriser.
const D3DDEVTYPE kDeviceTypes[] = {D3DDEVTYPE_HAL, D3DDEVTYPE_SW, D3DDEVTYPE_REF};

constexpr DWORD kHardwareTransformAndLight = 0x10000;  // D3DDEVCAPS_HWTRANSFORMANDLIGHT
constexpr DWORD kPureDevice = 0x100000;                // D3DDEVCAPS_PUREDEVICE

}  // namespace

DWORD BehaviorFlagsFor(VertexProcessingKind kind) {
  switch (kind) {
    case kPureHardwareVertexProcessing:
      // A pure device is valid only with hardware vertex processing, so both bits are set: 0x40 |
      // 0x10 = 0x50.
      return D3DCREATE_HARDWARE_VERTEXPROCESSING | D3DCREATE_PUREDEVICE;
    case kHardwareVertexProcessing:
      return D3DCREATE_HARDWARE_VERTEXPROCESSING;
    default:
      return D3DCREATE_SOFTWARE_VERTEXPROCESSING;
  }
}

// Gives the narrowest colour channel, so R5G6B5 counts as 5 and R3G3B2 as 2. A format not listed
// gives 0 and fails any minimum above 0.
UINT ColorChannelBits(D3DFORMAT format) {
  switch (format) {
    case D3DFMT_R8G8B8:
    case D3DFMT_A8R8G8B8:
    case D3DFMT_X8R8G8B8:
      return 8;
    case D3DFMT_R5G6B5:
    case D3DFMT_X1R5G5B5:
    case D3DFMT_A1R5G5B5:
      return 5;
    case D3DFMT_A4R4G4B4:
    case D3DFMT_X4R4G4B4:
      return 4;
    case D3DFMT_R3G3B2:
    case D3DFMT_A8R3G3B2:
      return 2;
    case D3DFMT_A2B10G10R10:
      return 10;
    default:
      return 0;
  }
}

// The X formats fall to 0 because their spare bits hold no alpha; they still pass a minimum of 0.
UINT AlphaChannelBits(D3DFORMAT format) {
  switch (format) {
    case D3DFMT_A8R8G8B8:
    case D3DFMT_A8R3G3B2:
      return 8;
    case D3DFMT_A1R5G5B5:
      return 1;
    case D3DFMT_A4R4G4B4:
      return 4;
    case D3DFMT_A2B10G10R10:
      return 2;
    default:
      return 0;
  }
}

UINT DepthBits(D3DFORMAT format) {
  switch (format) {
    case D3DFMT_D16:
      return 16;
    case D3DFMT_D15S1:
      return 15;
    case D3DFMT_D24X8:
    case D3DFMT_D24S8:
    case D3DFMT_D24X4S4:
      return 24;
    case D3DFMT_D32:
      return 32;
    default:
      return 0;
  }
}

UINT StencilBits(D3DFORMAT format) {
  switch (format) {
    case D3DFMT_D15S1:
      return 1;
    case D3DFMT_D24S8:
      return 8;
    case D3DFMT_D24X4S4:
      return 4;
    default:
      return 0;
  }
}

DeviceCombination::DeviceCombination()
    : depthStencilFormats(GrowArray::kValues, sizeof(D3DFORMAT)),
      multiSampleTypes(GrowArray::kValues, sizeof(D3DMULTISAMPLE_TYPE)),
      vertexProcessingKinds(GrowArray::kValues, sizeof(VertexProcessingKind)) {}
DeviceCombination::~DeviceCombination() = default;

DeviceEntry::DeviceEntry() : combinations(GrowArray::kPointers) {}
// The list frees only its own storage, so the combinations are deleted here. The list is still
// readable because members are destroyed after this body has run.
DeviceEntry::~DeviceEntry() {
  for (UINT i = 0; i < combinations.Count(); ++i)
    delete static_cast<DeviceCombination*>(combinations.Get(i));
}

AdapterEntry::AdapterEntry() : devices(GrowArray::kPointers) {}
AdapterEntry::~AdapterEntry() {
  for (UINT i = 0; i < devices.Count(); ++i) delete static_cast<DeviceEntry*>(devices.Get(i));
}

D3DEnumeration::D3DEnumeration() = default;

D3DEnumeration::~D3DEnumeration() {
  FreeAdapters();
  delete allowedAdapterFormats;
}

// Deletes the whole tree, each destructor freeing the level below. Pointers to entries kept from
// an earlier enumeration dangle afterwards. The member is set to null so that a second call does
// nothing.
void D3DEnumeration::FreeAdapters() {
  if (!adapters) return;
  for (UINT i = 0; i < adapters->Count(); ++i) delete static_cast<AdapterEntry*>(adapters->Get(i));
  delete adapters;
  adapters = nullptr;
}

HRESULT D3DEnumeration::Enumerate() {
  if (!d3d) return E_FAIL;
  FreeAdapters();
  delete allowedAdapterFormats;
  adapters = new (std::nothrow) GrowArray(GrowArray::kPointers);
  allowedAdapterFormats = new (std::nothrow) GrowArray(GrowArray::kValues, sizeof(D3DFORMAT));
  // If just one of the two allocations worked, it stays in its member and is freed by the next run
  // or the destructor.
  if (!adapters || !allowedAdapterFormats) return E_OUTOFMEMORY;
  for (D3DFORMAT format : kAllowedAdapterFormats) {
    HRESULT hr = allowedAdapterFormats->Add(&format);
    if (FAILED(hr)) return hr;
  }

  const UINT adapterCount = d3d->GetAdapterCount();
  for (UINT a = 0; a < adapterCount; ++a) {
    AdapterEntry* adapter = new (std::nothrow) AdapterEntry;
    if (!adapter) return E_OUTOFMEMORY;
    adapter->adapterOrdinal = a;
    // The formats of the adapter's display modes, in the order of their first mode. Only the
    // allowed formats count: they are the ones Direct3D 8 displays on a desktop anyway.
    GrowArray adapterFormats(GrowArray::kValues, sizeof(D3DFORMAT));
    const UINT modeCount = d3d->GetAdapterModeCount(a);
    HRESULT hr = S_OK;
    for (UINT m = 0; m < modeCount && SUCCEEDED(hr); ++m) {
      D3DDISPLAYMODE mode;
      // A mode that cannot be read is passed over without ending the enumeration.
      if (FAILED(d3d->EnumAdapterModes(a, m, &mode))) continue;
      // With the default minimums a 640 x 400 mode fails on height, while 800 x 600 in R5G6B5
      // passes, its narrowest channel being exactly 5 bits.
      if (mode.Width < minWidth || mode.Height < minHeight ||
          ColorChannelBits(mode.Format) < minColorChannelBits)
        continue;
      // Many modes share a format, and each format is wanted once: 640 x 480 and 800 x 600 in
      // X8R8G8B8 add a single element.
      if (!allowedAdapterFormats->Contains(&mode.Format) || adapterFormats.Contains(&mode.Format))
        continue;
      hr = adapterFormats.Add(&mode.Format);
    }
    if (SUCCEEDED(hr)) hr = EnumerateDevices(*adapter, adapterFormats);
    if (SUCCEEDED(hr) && adapter->devices.Count() > 0) {
      hr = adapters->Add(adapter);
      // From here the list's owner frees the adapter, so the delete below must be skipped.
      if (SUCCEEDED(hr)) continue;
    }
    // Also reached without an error, when no device type was usable. The list index can therefore
    // differ from the ordinal: if adapter 0 is dropped, adapter 1 sits at index 0. Use
    // adapterOrdinal for Direct3D calls.
    delete adapter;
    if (FAILED(hr)) return hr;
  }
  return S_OK;
}

HRESULT D3DEnumeration::EnumerateDevices(AdapterEntry& adapter, const GrowArray& adapterFormats) {
  for (D3DDEVTYPE type : kDeviceTypes) {
    DeviceEntry* device = new (std::nothrow) DeviceEntry;
    if (!device) return E_OUTOFMEMORY;
    device->adapterOrdinal = adapter.adapterOrdinal;
    device->deviceType = type;
    // A device type whose capabilities cannot be had is left out and the next one is tried.
    if (FAILED(d3d->GetDeviceCaps(adapter.adapterOrdinal, type, &device->caps))) {
      delete device;
      continue;
    }
    HRESULT hr = BuildCombinations(*device, adapterFormats);
    if (SUCCEEDED(hr) && device->combinations.Count() > 0) {
      hr = adapter.devices.Add(device);
      if (SUCCEEDED(hr)) continue;
    }
    delete device;
    if (FAILED(hr)) return hr;
  }
  return S_OK;
}

HRESULT D3DEnumeration::BuildCombinations(DeviceEntry& device, const GrowArray& adapterFormats) {
  for (UINT f = 0; f < adapterFormats.Count(); ++f) {
    const D3DFORMAT adapterFormat = *static_cast<D3DFORMAT*>(adapterFormats.Get(f));
    for (D3DFORMAT backBuffer : kBackBufferFormats) {
      // A minimum of 1 leaves only A8R8G8B8 and A1R5G5B5 of the five formats; the default 0 keeps
      // them all.
      if (AlphaChannelBits(backBuffer) < minAlphaChannelBits) continue;
      // TRUE asks about windowed use, matching the windowed flag set on the combination below.
      if (FAILED(d3d->CheckDeviceType(device.adapterOrdinal, device.deviceType, adapterFormat,
                                      backBuffer, TRUE)))
        continue;
      DeviceCombination* combination = new (std::nothrow) DeviceCombination;
      if (!combination) return E_OUTOFMEMORY;
      combination->adapterOrdinal = device.adapterOrdinal;
      combination->deviceType = device.deviceType;
      combination->adapterFormat = adapterFormat;
      combination->backBufferFormat = backBuffer;
      combination->windowed = true;
      HRESULT hr = S_OK;
      // False with hr still S_OK means the combination is unusable: it is deleted and the loop
      // goes on. False with a failed hr ends the enumeration.
      if (FillCombination(device, *combination, hr)) {
        hr = device.combinations.Add(combination);
        if (SUCCEEDED(hr)) continue;
      }
      delete combination;
      if (FAILED(hr)) return hr;
    }
  }
  return S_OK;
}

// False drops the combination; error is set when a list could not grow.
bool D3DEnumeration::FillCombination(DeviceEntry& device, DeviceCombination& c, HRESULT& error) {
  // Records the failure in error, which lets the caller tell a list that could not grow from a
  // combination that is merely unsuitable.
  auto add = [&error](GrowArray& list, const void* value) {
    HRESULT hr = list.Add(value);
    if (FAILED(hr)) error = hr;
    return SUCCEEDED(hr);
  };
  // Without a depth buffer the list stays empty, and that does not drop the combination.
  if (usesDepthBuffer) {
    for (D3DFORMAT ds : kDepthStencilFormats) {
      // The defaults of 15 and 0 let all six formats through; a stencil minimum of 4 leaves D24S8
      // and D24X4S4.
      if (DepthBits(ds) < minDepthBits || StencilBits(ds) < minStencilBits) continue;
      // The format must work as a depth-stencil surface under the adapter format and also match
      // the back buffer. The add comes last, so it runs only when both checks succeed, and only
      // its failure returns false here.
      if (SUCCEEDED(d3d->CheckDeviceFormat(c.adapterOrdinal, c.deviceType, c.adapterFormat,
                                           D3DUSAGE_DEPTHSTENCIL, D3DRTYPE_SURFACE, ds)) &&
          SUCCEEDED(d3d->CheckDepthStencilMatch(c.adapterOrdinal, c.deviceType, c.adapterFormat,
                                                c.backBufferFormat, ds)) &&
          !add(c.depthStencilFormats, &ds))
        return false;
    }
    if (c.depthStencilFormats.Count() == 0) return false;
  }
  // The enumeration's values equal the sample counts, which is why the counter can be cast; 1 is
  // skipped because it names no type in Direct3D 8.
  for (int samples = 0; samples <= 16; ++samples) {
    if (samples == 1) continue;  // none, then 2 to 16 samples
    D3DMULTISAMPLE_TYPE type = static_cast<D3DMULTISAMPLE_TYPE>(samples);
    if (SUCCEEDED(d3d->CheckDeviceMultiSampleType(c.adapterOrdinal, c.deviceType,
                                                  c.backBufferFormat, TRUE, type)) &&
        !add(c.multiSampleTypes, &type))
      return false;
  }
  if (c.multiSampleTypes.Count() == 0) return false;

  // Kinds are listed from most to least hardware work, so the first one stored is the strongest
  // that was confirmed. A device with both capability bits offers pure, hardware and software; one
  // without transform and lighting offers software only.
  VertexProcessingKind kinds[3];
  int kindCount = 0;
  if (device.caps.DevCaps & kHardwareTransformAndLight) {
    if (device.caps.DevCaps & kPureDevice) kinds[kindCount++] = kPureHardwareVertexProcessing;
    kinds[kindCount++] = kHardwareVertexProcessing;
  }
  kinds[kindCount++] = kSoftwareVertexProcessing;
  for (int i = 0; i < kindCount; ++i) {
    // Without a callback every kind is accepted. A refusal removes that kind alone; the
    // combination is dropped only if none remains.
    if (confirmDevice &&
        !confirmDevice(&device.caps, kinds[i], c.adapterFormat, c.backBufferFormat))
      continue;
    if (!add(c.vertexProcessingKinds, &kinds[i])) return false;
  }
  return c.vertexProcessingKinds.Count() > 0;
}

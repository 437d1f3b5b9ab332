/*
 * Passes Direct3D 8 calls on to a real object and alters a few of the answers on the way. The
 * switches live in one program-wide record that is read at the moment of each call, so a test may
 * set them before or after the object is made, as long as it is before the call concerned.
 * CreateDevice writes back to the same record what was asked for and what succeeded. The record
 * outlives the wrapper, so a test has to reset it before relying on it.
 */
#include "FaultyDirect3D.h"

namespace {

// The real object with some answers changed.
class FaultyD3D : public IDirect3D8 {
 public:
  // Takes over the caller's reference to the real object and gives it back at the last Release.
  explicit FaultyD3D(IDirect3D8* real) : real_(real) {}
  HRESULT WINAPI QueryInterface(REFIID riid, void** out) override {
    return real_->QueryInterface(riid, out);
  }
  ULONG WINAPI AddRef() override { return ++refs_; }
  ULONG WINAPI Release() override {
    // The wrapper counts its own references. The result is copied to a local because the member is
    // gone after delete this.
    ULONG left = --refs_;
    if (left == 0) {
      real_->Release();
      delete this;
    }
    return left;
  }
  HRESULT WINAPI RegisterSoftwareDevice(void* init) override {
    return real_->RegisterSoftwareDevice(init);
  }
  UINT WINAPI GetAdapterCount() override { return real_->GetAdapterCount(); }
  HRESULT WINAPI GetAdapterIdentifier(UINT a, DWORD flags, D3DADAPTER_IDENTIFIER8* id) override {
    return real_->GetAdapterIdentifier(a, flags, id);
  }
  UINT WINAPI GetAdapterModeCount(UINT a) override { return real_->GetAdapterModeCount(a); }
  HRESULT WINAPI EnumAdapterModes(UINT a, UINT m, D3DDISPLAYMODE* mode) override {
    return real_->EnumAdapterModes(a, m, mode);
  }
  HRESULT WINAPI GetAdapterDisplayMode(UINT a, D3DDISPLAYMODE* mode) override {
    HRESULT hr = real_->GetAdapterDisplayMode(a, mode);
    // The mode is changed just on success, when the real call has filled it in.
    if (SUCCEEDED(hr) && Faults().desktopFormat != D3DFMT_UNKNOWN)
      mode->Format = Faults().desktopFormat;
    return hr;
  }
  HRESULT WINAPI CheckDeviceType(UINT a, D3DDEVTYPE t, D3DFORMAT f, D3DFORMAT b, BOOL w) override {
    return real_->CheckDeviceType(a, t, f, b, w);
  }
  HRESULT WINAPI CheckDeviceFormat(UINT a, D3DDEVTYPE t, D3DFORMAT f, DWORD u, D3DRESOURCETYPE r,
                                   D3DFORMAT c) override {
    return real_->CheckDeviceFormat(a, t, f, u, r, c);
  }
  HRESULT WINAPI CheckDeviceMultiSampleType(UINT a, D3DDEVTYPE t, D3DFORMAT f, BOOL w,
                                            D3DMULTISAMPLE_TYPE m) override {
    return real_->CheckDeviceMultiSampleType(a, t, f, w, m);
  }
  HRESULT WINAPI CheckDepthStencilMatch(UINT a, D3DDEVTYPE t, D3DFORMAT f, D3DFORMAT r,
                                        D3DFORMAT d) override {
    return real_->CheckDepthStencilMatch(a, t, f, r, d);
  }
  HRESULT WINAPI GetDeviceCaps(UINT a, D3DDEVTYPE t, D3DCAPS8* caps) override {
    HRESULT hr = real_->GetDeviceCaps(a, t, caps);
    // Both bits go together, since a pure device also needs hardware vertex processing; the other
    // capabilities stay as reported.
    if (SUCCEEDED(hr) && Faults().noHardwareVertexProcessing)
      caps->DevCaps &= ~DWORD(D3DDEVCAPS_HWTRANSFORMANDLIGHT | D3DDEVCAPS_PUREDEVICE);
    return hr;
  }
  HMONITOR WINAPI GetAdapterMonitor(UINT a) override { return real_->GetAdapterMonitor(a); }
  HRESULT WINAPI CreateDevice(UINT a, D3DDEVTYPE t, HWND w, DWORD flags, D3DPRESENT_PARAMETERS* p,
                              IDirect3DDevice8** device) override {
    Direct3DFaults& f = Faults();
    // Counted before the refusal below, so refused attempts are included.
    ++f.createCalls;
    // A refused type never reaches the real object, and the last created type and flags keep their
    // earlier values.
    if ((t == D3DDEVTYPE_HAL && f.failHal) || (t == D3DDEVTYPE_REF && f.failRef)) {
      *device = nullptr;
      return D3DERR_NOTAVAILABLE;
    }
    HRESULT hr = real_->CreateDevice(a, t, w, flags, p, device);
    if (SUCCEEDED(hr)) {
      f.lastCreatedType = t;
      f.lastBehaviorFlags = flags;
    }
    return hr;
  }

 private:
  IDirect3D8* real_;
  ULONG refs_ = 1;
};

}  // namespace

// Made at the first call and returned by reference, so tests can assign to it.
Direct3DFaults& Faults() {
  static Direct3DFaults faults;
  return faults;
}

IDirect3D8* WINAPI FaultyDirect3DCreate8(UINT sdkVersion) {
  IDirect3D8* real = Direct3DCreate8(sdkVersion);
  // A failed creation stays null, as callers of Direct3DCreate8 expect; otherwise the caller owns
  // the wrapper's first reference.
  return real ? new FaultyD3D(real) : nullptr;
}

IDirect3D8* WINAPI NoDirect3DCreate8(UINT) { return nullptr; }

// A Direct3D 8 device on a hidden window, for texture conversion where no preview runs (the
// demo command and the tests). Needs a display under Wine; without one Create fails cleanly.
#pragma once

#include <windows.h>
#include <d3d8.h>

class HiddenDevice {
 public:
  HiddenDevice() = default;
  ~HiddenDevice();
  HiddenDevice(const HiddenDevice&) = delete;
  HiddenDevice& operator=(const HiddenDevice&) = delete;

  bool Create();
  IDirect3D8* D3D() const { return d3d_; }
  IDirect3DDevice8* Device() const { return device_; }

 private:
  HWND window_ = nullptr;
  IDirect3D8* d3d_ = nullptr;
  IDirect3DDevice8* device_ = nullptr;
};

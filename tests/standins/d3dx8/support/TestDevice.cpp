#include "TestDevice.h"

namespace testimg {

TestDevice::TestDevice() {
  window_ = CreateWindowExA(0, "STATIC", "d3d test", WS_OVERLAPPEDWINDOW, 0, 0, 64, 64, nullptr,
                            nullptr, GetModuleHandleA(nullptr), nullptr);
  d3d_ = Direct3DCreate8(D3D_SDK_VERSION);
  if (!window_ || !d3d_) return;
  D3DDISPLAYMODE mode;
  if (FAILED(d3d_->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &mode))) return;
  D3DPRESENT_PARAMETERS params = {};
  params.Windowed = TRUE;
  params.SwapEffect = D3DSWAPEFFECT_DISCARD;
  params.BackBufferFormat = mode.Format;
  params.BackBufferWidth = 64;
  params.BackBufferHeight = 64;
  params.hDeviceWindow = window_;
  if (FAILED(d3d_->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, window_,
                                D3DCREATE_SOFTWARE_VERTEXPROCESSING, &params, &device_)))
    device_ = nullptr;
}

TestDevice::~TestDevice() {
  if (device_) device_->Release();
  if (d3d_) d3d_->Release();
  if (window_) DestroyWindow(window_);
}

texpix::ArgbImage ReadBackBuffer(IDirect3DDevice8* device) {
  texpix::ArgbImage image;
  IDirect3DSurface8* back = nullptr;
  if (FAILED(device->GetBackBuffer(0, D3DBACKBUFFER_TYPE_MONO, &back))) return image;
  D3DSURFACE_DESC desc;
  back->GetDesc(&desc);
  IDirect3DSurface8* copy = nullptr;
  if (SUCCEEDED(device->CreateImageSurface(desc.Width, desc.Height, desc.Format, &copy)) &&
      SUCCEEDED(device->CopyRects(back, nullptr, 0, copy, nullptr))) {
    D3DLOCKED_RECT locked;
    if (SUCCEEDED(copy->LockRect(&locked, nullptr, D3DLOCK_READONLY))) {
      texpix::DecodeSurface(desc.Format, static_cast<const uint8_t*>(locked.pBits), locked.Pitch,
                            desc.Width, desc.Height, image);
      copy->UnlockRect();
    }
  }
  if (copy) copy->Release();
  back->Release();
  return image;
}

TestDevice* DeviceTest::device_ = nullptr;

void DeviceTest::SetUpTestSuite() { device_ = new TestDevice; }

void DeviceTest::TearDownTestSuite() {
  delete device_;
  device_ = nullptr;
}

void DeviceTest::SetUp() {
  if (!device_->ok()) GTEST_SKIP() << "no Direct3D 8 device (no display)";
}

}  // namespace testimg

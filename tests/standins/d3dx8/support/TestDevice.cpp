/*
 * Builds the device in steps, each resting on the one before: window, Direct3D object, display
 * mode, device. A failed step leaves device_ null, which SetUp reads through ok() to skip the
 * test. One TestDevice serves a whole suite, so render state that a test changes carries over to
 * the next.
 */
#include "TestDevice.h"

#include "d3dx8readback.h"

namespace testimg {

TestDevice::TestDevice() {
  window_ = CreateWindowExA(0, "STATIC", "d3d test", WS_OVERLAPPEDWINDOW, 0, 0, 64, 64, nullptr,
                            nullptr, GetModuleHandleA(nullptr), nullptr);
  d3d_ = Direct3DCreate8(D3D_SDK_VERSION);
  // Whatever was made before an early return is still released by the destructor.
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
  // A failed read may have filled part of the image, so it is replaced by an empty one.
  if (FAILED(d3dx8::ReadBackBuffer(device, image))) image = texpix::ArgbImage();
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

// A Direct3D 8 device on a hidden window for the texture tests; tests skip without one
// (Direct3DCreate8 gives nothing without a display).
#pragma once

#include <windows.h>
#include <d3d8.h>

#include <gtest/gtest.h>

#include "PixelFormat.h"

namespace testimg {

class TestDevice {
 public:
  TestDevice();
  ~TestDevice();
  TestDevice(const TestDevice&) = delete;
  TestDevice& operator=(const TestDevice&) = delete;

  IDirect3D8* d3d() const { return d3d_; }
  IDirect3DDevice8* device() const { return device_; }
  bool ok() const { return device_ != nullptr; }

 private:
  HWND window_ = nullptr;
  IDirect3D8* d3d_ = nullptr;
  IDirect3DDevice8* device_ = nullptr;
};

// The device's back buffer 0 as an image (copied through a system-memory surface, so the back
// buffer need not be lockable); an empty image when that fails.
texpix::ArgbImage ReadBackBuffer(IDirect3DDevice8* device);

// A test fixture holding one device for the whole test suite.
class DeviceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  static TestDevice* device_;
};

}  // namespace testimg

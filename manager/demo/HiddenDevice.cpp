/*
 * Sets up a small windowed Direct3D 8 device in steps: window, Direct3D object, then device. A
 * failing step returns false at once and leaves what was already made to the destructor, so Create
 * is meant to be called once per object.
 */
#include "HiddenDevice.h"

HiddenDevice::~HiddenDevice() {
  // Released in reverse order of creation, with the window last because the device presents to it.
  if (device_) device_->Release();
  if (d3d_) d3d_->Release();
  if (window_) DestroyWindow(window_);
}

bool HiddenDevice::Create() {
  static const char kClass[] = "VelmaroHiddenDevice";
  WNDCLASSA wc = {};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = kClass;
  RegisterClassA(&wc);  // fails harmlessly when already registered
  window_ = CreateWindowExA(0, kClass, "", WS_POPUP, 0, 0, 64, 64, nullptr, nullptr, wc.hInstance,
                            nullptr);
  if (!window_) return false;
  d3d_ = Direct3DCreate8(D3D_SDK_VERSION);
  if (!d3d_) return false;
  D3DDISPLAYMODE mode;
  if (FAILED(d3d_->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &mode))) return false;
  D3DPRESENT_PARAMETERS pp = {};
  pp.BackBufferWidth = 64;
  pp.BackBufferHeight = 64;
  // A windowed back buffer takes the desktop's current format, which is why the display mode is
  // read first.
  pp.BackBufferFormat = mode.Format;
  pp.BackBufferCount = 1;
  pp.SwapEffect = D3DSWAPEFFECT_DISCARD;
  pp.hDeviceWindow = window_;
  pp.Windowed = TRUE;
  return SUCCEEDED(d3d_->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, window_,
                                      D3DCREATE_SOFTWARE_VERTEXPROCESSING, &pp, &device_));
}

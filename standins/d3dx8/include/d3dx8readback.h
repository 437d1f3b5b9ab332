// Not part of D3DX: our layer's own helper for the tests and the demo, which look at what the
// device drew. Reads the device's back buffer 0 through a system-memory copy, so the back
// buffer need not be lockable.
#pragma once

#include <windows.h>
#include <d3d8.h>

#include "PixelFormat.h"

namespace d3dx8 {

HRESULT ReadBackBuffer(IDirect3DDevice8* device, texpix::ArgbImage& image);

}  // namespace d3dx8

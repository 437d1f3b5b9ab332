// DirectX error texts: the name of the error constant for every code that Direct3D 8, D3DX 8 and
// the COM layer below them return ("D3DERR_INVALIDCALL", "E_OUTOFMEMORY"), "Unknown" otherwise.
// Same declaration as the SDK's, so a caller may include either header.
#pragma once

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

const char* WINAPI DXGetErrorString8A(HRESULT hr);

#define DXGetErrorString8 DXGetErrorString8A

#ifdef __cplusplus
}
#endif

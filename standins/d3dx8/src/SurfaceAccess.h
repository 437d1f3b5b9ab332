// Reading and writing whole Direct3D 8 surfaces as ARGB images, and small file helpers, shared
// by the D3DX texture and surface calls.
#pragma once

#include <windows.h>
#include <d3d8.h>

#include <new>
#include <vector>

#include "PixelFormat.h"
#include "Resample.h"

namespace d3dx8 {

// Runs body; C++ exceptions (out of memory) become HRESULTs, so none leaves a D3DX call.
template <class Body>
HRESULT Guarded(Body body) noexcept {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_FAIL;
  }
}

HRESULT ReadSurface(IDirect3DSurface8* surface, texpix::ArgbImage& image);
// ReadBackBuffer: d3dx8readback.h.
HRESULT WriteSurface(IDirect3DSurface8* surface, const texpix::ArgbImage& image);

// The filter part of a D3DX filter word; D3DX_DEFAULT means box (D3DX's triangle filter is
// treated as box too: the same for the 2:1 steps of mip chains).
texpix::Filter FilterFromFlags(DWORD flags);
// Pixels equal to the colour key become transparent black; 0 means no colour key.
void ApplyColorKey(texpix::ArgbImage& image, D3DCOLOR colorKey);

// Checks a rectangle of a width x height surface (null means all of it) and returns it in out.
bool ResolveRect(const RECT* rect, uint32_t width, uint32_t height, RECT& out);
texpix::ArgbImage CropImage(const texpix::ArgbImage& image, const RECT& rect);
void PasteImage(texpix::ArgbImage& target, const texpix::ArgbImage& piece, LONG left, LONG top);

// HRESULT of GetLastError, E_FAIL when the call left no error code.
HRESULT LastErrorResult();

HRESULT ReadWholeFile(LPCSTR path, std::vector<uint8_t>& data);
HRESULT WriteWholeFile(LPCSTR path, const std::vector<uint8_t>& data);

}  // namespace d3dx8

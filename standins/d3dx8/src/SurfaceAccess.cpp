/*
 * Moves pixels between Direct3D surfaces, ARGB images in memory and files, so that the D3DX calls
 * can do their work on plain images. A surface is locked, decoded or encoded as a whole and
 * unlocked again within one call, so no lock outlives a function here. Rectangles pass through
 * ResolveRect first, because the crop and paste helpers trust the numbers they get. Failures come
 * back as HRESULTs, with file errors taken from the Windows error code.
 */
#include "SurfaceAccess.h"
#include "d3dx8readback.h"

#include <cstring>

#include "d3dx8.h"

namespace d3dx8 {

HRESULT ReadSurface(IDirect3DSurface8* surface, texpix::ArgbImage& image) {
  if (!surface) return D3DERR_INVALIDCALL;
  D3DSURFACE_DESC desc;
  HRESULT hr = surface->GetDesc(&desc);
  if (FAILED(hr)) return hr;
  // Tested before the lock, so this exit has nothing to unlock.
  if (!texpix::IsSupported(desc.Format)) return D3DERR_INVALIDCALL;
  D3DLOCKED_RECT locked;
  hr = surface->LockRect(&locked, nullptr, D3DLOCK_READONLY);
  if (FAILED(hr)) return hr;
  bool ok = texpix::DecodeSurface(desc.Format, static_cast<const uint8_t*>(locked.pBits),
                                  locked.Pitch, desc.Width, desc.Height, image);
  surface->UnlockRect();
  return ok ? D3D_OK : D3DERR_INVALIDCALL;
}

// The back buffer is copied to an image surface first because a back buffer can be locked only if
// the device was created for that.
HRESULT ReadBackBuffer(IDirect3DDevice8* device, texpix::ArgbImage& image) {
  if (!device) return D3DERR_INVALIDCALL;
  IDirect3DSurface8 *back = nullptr, *copy = nullptr;
  HRESULT hr = device->GetBackBuffer(0, D3DBACKBUFFER_TYPE_MONO, &back);
  D3DSURFACE_DESC desc;
  // Each step runs only when the one before it succeeded. Both pointers start as null, so the
  // releases at the end fit whichever step failed.
  if (SUCCEEDED(hr)) hr = back->GetDesc(&desc);
  if (SUCCEEDED(hr)) hr = device->CreateImageSurface(desc.Width, desc.Height, desc.Format, &copy);
  if (SUCCEEDED(hr)) hr = device->CopyRects(back, nullptr, 0, copy, nullptr);
  if (SUCCEEDED(hr)) hr = ReadSurface(copy, image);
  if (copy) copy->Release();
  if (back) back->Release();
  return hr;
}

HRESULT WriteSurface(IDirect3DSurface8* surface, const texpix::ArgbImage& image) {
  if (!surface) return D3DERR_INVALIDCALL;
  D3DSURFACE_DESC desc;
  HRESULT hr = surface->GetDesc(&desc);
  if (FAILED(hr)) return hr;
  // Nothing is scaled here: callers must bring the image to the exact surface size first.
  if (!texpix::IsSupported(desc.Format) || desc.Width != image.width || desc.Height != image.height)
    return D3DERR_INVALIDCALL;
  D3DLOCKED_RECT locked;
  hr = surface->LockRect(&locked, nullptr, 0);
  if (FAILED(hr)) return hr;
  bool ok =
      texpix::EncodeSurface(desc.Format, image, static_cast<uint8_t*>(locked.pBits), locked.Pitch);
  surface->UnlockRect();
  return ok ? D3D_OK : D3DERR_INVALIDCALL;
}

texpix::Filter FilterFromFlags(DWORD flags) {
  if (flags == D3DX_DEFAULT) return texpix::Filter::Box;
  // The low byte picks the filter and the flags above it are ignored: 0x00010003 becomes 3, which
  // is linear.
  switch (flags & 0xFF) {
    case D3DX_FILTER_NONE:
      return texpix::Filter::None;
    case D3DX_FILTER_POINT:
      return texpix::Filter::Point;
    case D3DX_FILTER_LINEAR:
      return texpix::Filter::Linear;
    default:
      return texpix::Filter::Box;
  }
}

void ApplyColorKey(texpix::ArgbImage& image, D3DCOLOR colorKey) {
  if (colorKey == 0) return;
  // All 32 bits are compared, alpha included: a key of 0xFFFF00FF clears opaque magenta but leaves
  // 0x80FF00FF alone.
  for (uint32_t& c : image.pixels)
    if (c == colorKey) c = 0;
}

HRESULT LastErrorResult() {
  // Must be called right after the failed function, since a further Windows call, even
  // CloseHandle, may change the error code.
  DWORD error = GetLastError();
  return error ? HRESULT_FROM_WIN32(error) : E_FAIL;
}

HRESULT ReadWholeFile(LPCSTR path, std::vector<uint8_t>& data) {
  if (!path) return D3DERR_INVALIDCALL;
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return LastErrorResult();
  LARGE_INTEGER size;
  HRESULT hr = D3D_OK;
  // The size limit is tested before the buffer is allocated, and it also keeps the size within the
  // DWORD that ReadFile takes.
  if (!GetFileSizeEx(file, &size)) {
    hr = LastErrorResult();
  } else if (size.QuadPart > 0x10000000) {  // no image this layer reads comes near 256 MiB
    hr = D3DXERR_INVALIDDATA;
  } else {
    data.resize(size_t(size.QuadPart));
    DWORD got = 0;
    // An empty file is a success with empty data. A read that returns fewer bytes than the file
    // size counts as a failure.
    if (!data.empty() &&
        (!ReadFile(file, data.data(), DWORD(data.size()), &got, nullptr) || got != data.size()))
      hr = D3DXERR_INVALIDDATA;
  }
  CloseHandle(file);
  return hr;
}

HRESULT WriteWholeFile(LPCSTR path, const std::vector<uint8_t>& data) {
  if (!path) return D3DERR_INVALIDCALL;
  // CREATE_ALWAYS empties an existing file at once, so after a failed write the old contents are
  // gone too.
  HANDLE file =
      CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return LastErrorResult();
  DWORD written = 0;
  BOOL ok = WriteFile(file, data.data(), DWORD(data.size()), &written, nullptr);
  HRESULT hr = ok && written == data.size() ? D3D_OK : LastErrorResult();
  CloseHandle(file);
  // The delete comes after CloseHandle because the file was opened without sharing and could not
  // be deleted while open.
  if (FAILED(hr)) DeleteFileA(path);  // no half-written image stays behind
  return hr;
}

}  // namespace d3dx8

namespace d3dx8 {

// Right and bottom are exclusive. On a 64 x 64 surface {32, 32, 64, 64} passes and {32, 32, 65,
// 64} fails, as do empty and reversed rectangles. The contents of out count only when the result
// is true.
bool ResolveRect(const RECT* rect, uint32_t width, uint32_t height, RECT& out) {
  if (!rect) {
    out = RECT{0, 0, LONG(width), LONG(height)};
    return width > 0 && height > 0;
  }
  out = *rect;
  return out.left >= 0 && out.top >= 0 && out.left < out.right && out.top < out.bottom &&
         out.right <= LONG(width) && out.bottom <= LONG(height);
}

texpix::ArgbImage CropImage(const texpix::ArgbImage& image, const RECT& rect) {
  if (rect.left == 0 && rect.top == 0 && uint32_t(rect.right) == image.width &&
      uint32_t(rect.bottom) == image.height)
    return image;
  texpix::ArgbImage out(uint32_t(rect.right - rect.left), uint32_t(rect.bottom - rect.top));
  // The rectangle must have passed ResolveRect for this image. With width 8, left 2 and top 1, the
  // first row is read from pixel 1 * 8 + 2 = 10.
  for (uint32_t y = 0; y < out.height; ++y)
    std::memcpy(&out.pixels[size_t(y) * out.width],
                &image.pixels[size_t(rect.top + y) * image.width + rect.left], out.width * 4);
  return out;
}

// Pixels are replaced, not blended, and piece must fit inside target at left, top.
void PasteImage(texpix::ArgbImage& target, const texpix::ArgbImage& piece, LONG left, LONG top) {
  for (uint32_t y = 0; y < piece.height; ++y)
    std::memcpy(&target.pixels[size_t(top + y) * target.width + left],
                &piece.pixels[size_t(y) * piece.width], piece.width * 4);
}

}  // namespace d3dx8

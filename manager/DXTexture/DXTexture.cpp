// The conversion steps: loading, alpha map, flips and format changes.
#include <string>

#include "DXTextureInternal.h"
#include "core/PixelRows.h"
#include "dxerr8.h"

using dxtexture::IsDxtFormat;
using dxtexture::SafeRelease;

namespace {

// "<stem>_a.bmp" beside the source; the stem ends at the last "." of the file name itself.
bool AlphaMapPath(LPCSTR source, std::string& path) {
  try {
    path = source;
    size_t dot = path.find_last_of('.');
    size_t separator = path.find_last_of("\\/:");
    if (dot != std::string::npos && (separator == std::string::npos || dot > separator))
      path.resize(dot);
    path += "_a.bmp";
    return true;
  } catch (...) {
    return false;
  }
}

bool IsFile(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Copies the surface into a new A8R8G8B8 image surface (*work) and runs fn on its locked bits.
template <class Fn>
HRESULT WithLockedWorkSurface(IDirect3DDevice8* device, IDirect3DSurface8* surface,
                              IDirect3DSurface8** work, Fn fn) {
  D3DSURFACE_DESC desc;
  HRESULT hr = surface->GetDesc(&desc);
  if (FAILED(hr)) return hr;
  hr = device->CreateImageSurface(desc.Width, desc.Height, D3DFMT_A8R8G8B8, work);
  if (FAILED(hr)) return hr;
  hr = D3DXLoadSurfaceFromSurface(*work, nullptr, nullptr, surface, nullptr, nullptr,
                                  D3DX_FILTER_NONE, 0);
  if (FAILED(hr)) return hr;
  D3DLOCKED_RECT locked;
  hr = (*work)->LockRect(&locked, nullptr, 0);
  if (FAILED(hr)) return hr;
  hr = fn(static_cast<uint8_t*>(locked.pBits), locked.Pitch, desc.Width, desc.Height);
  (*work)->UnlockRect();
  return hr;
}

}  // namespace

DXTexture::DXTexture(IDirect3D8* d3dObject, IDirect3DDevice8* d3dDevice)
    : d3d(d3dObject), device(d3dDevice) {}

DXTexture::~DXTexture() { ReleaseTextures(); }

void DXTexture::ReleaseTextures() {
  SafeRelease(workTexture);
  SafeRelease(outputTexture);
}

BOOL DXTexture::Convert(LPCSTR destination, LPCSTR source, D3DFORMAT format) {
  BOOL ok = OpenTexture(source) && Compress(format);
  if (ok && destination && *destination && !ConvertDDSFSBMP(destination)) {
    REPORT(nullptr, "Convert::ConvertDDSFSBMP");
    ok = FALSE;
  }
  ReleaseTextures();
  return ok;
}

BOOL DXTexture::OpenTexture(LPCSTR source) {
  ReleaseTextures();
  D3DXIMAGE_INFO info = {};
  bool simulatorFile = false;
  // The simulator's own files (the manager's 32-bit output among them) are read here: exactly,
  // alpha kept, in their stored row order. Other images that D3DX does not read are tried as
  // the simulator's DXT BMP form.
  if (!source || dxtexture::IsSimulatorFile(source) ||
      FAILED(D3DXGetImageInfoFromFile(source, &info))) {
    if (!ReadDXTBMP(source, &info)) {
      REPORT(readProblem, "OpenTexture::ReadDXTBMP");
      return FALSE;
    }
    simulatorFile = true;
  } else if (info.ResourceType != D3DRTYPE_TEXTURE) {
    REPORT(nullptr, "Can't Load Bitmap");
    return FALSE;
  } else {
    HRESULT hr = D3DXCreateTextureFromFileEx(
        device, source, info.Width, info.Height, info.MipLevels, 0, info.Format, D3DPOOL_MANAGED,
        D3DX_FILTER_NONE, D3DX_FILTER_NONE, 0, nullptr, nullptr, &workTexture);
    if (FAILED(hr)) {
      REPORT(DXGetErrorString8(hr), "OpenTexture::D3DXCreateTextureFromFileEx");
      return FALSE;
    }
  }
  width = info.Width;
  height = info.Height;
  levels = workTexture->GetLevelCount();  // every output keeps its source's levels
  if (info.ImageFileFormat != D3DXIFF_BMP && info.ImageFileFormat != D3DXIFF_DIB) return TRUE;

  // The simulator's files keep BMP row order (bottom-up): a BMP image, loaded top-down, is
  // flipped once; the simulator's own files are in that order already.
  std::string alphaPath;
  if (AlphaMapPath(source, alphaPath) && IsFile(alphaPath)) {
    HRESULT hr = EnsureAlpha();
    if (FAILED(hr)) {
      REPORT(DXGetErrorString8(hr), "OpenTexture::EnsureAlpha");
      return FALSE;
    }
    IDirect3DSurface8* surface = nullptr;
    hr = workTexture->GetSurfaceLevel(0, &surface);
    if (FAILED(hr)) {
      REPORT(DXGetErrorString8(hr), "OpenTexture::GetSurfaceLevel");
      return FALSE;
    }
    // The alpha map is top-down like a loaded image: a simulator file is turned to match it
    // first, so that the flip after the merge restores its order.
    BOOL flipped = !simulatorFile || FlipImage(surface);
    if (flipped) {
      hr = LoadAlphaIntoSurface(alphaPath.c_str(), surface);
      if (SUCCEEDED(hr)) flipped = FlipImage(surface);
    }
    surface->Release();
    if (!flipped) {
      REPORT(DXGetErrorString8(lastError), "OpenTexture::FlipImage");
      return FALSE;
    }
    if (FAILED(hr)) {
      REPORT(DXGetErrorString8(hr), "OpenTexture::LoadAlphaIntoSurface");
      return FALSE;
    }
    return TRUE;
  }

  IDirect3DSurface8* surface = nullptr;
  if (FAILED(workTexture->GetSurfaceLevel(0, &surface))) {
    REPORT(nullptr, "OpenTexture::GetSurfaceLevel2");
    return FALSE;
  }
  BOOL flipped = simulatorFile || FlipImage(surface);
  surface->Release();
  if (!flipped) {
    REPORT(DXGetErrorString8(lastError), "OpenTexture::FlipImage");
    return FALSE;
  }
  return TRUE;
}

HRESULT DXTexture::EnsureAlpha() {
  if (!workTexture) return D3DERR_INVALIDCALL;
  D3DSURFACE_DESC desc;
  HRESULT hr = workTexture->GetLevelDesc(0, &desc);
  if (FAILED(hr)) return hr;
  // Every format with less than 8 bits of alpha goes to A8R8G8B8, so the grey levels of the
  // alpha map survive until the final compression (and DXT data is not encoded twice).
  D3DFORMAT target;
  switch (desc.Format) {
    case D3DFMT_A8R8G8B8:
    case D3DFMT_A8L8:
      return D3D_OK;
    case D3DFMT_L8:
      target = D3DFMT_A8L8;
      break;
    default:
      target = D3DFMT_A8R8G8B8;
      break;
  }
  IDirect3DTexture8* replaced = nullptr;
  if (!ChangeFormat(workTexture, target, workTexture->GetLevelCount(), &replaced))
    return FAILED(lastError) ? lastError : D3DERR_INVALIDCALL;
  workTexture->Release();
  workTexture = replaced;
  return D3D_OK;
}

HRESULT DXTexture::LoadAlphaIntoSurface(LPCSTR alphaPath, IDirect3DSurface8* surface) {
  if (!device || !alphaPath || !surface) return D3DERR_INVALIDCALL;
  D3DSURFACE_DESC desc;
  HRESULT hr = surface->GetDesc(&desc);
  if (FAILED(hr)) return hr;
  IDirect3DTexture8* alphaTexture = nullptr;
  hr = D3DXCreateTextureFromFileEx(device, alphaPath, desc.Width, desc.Height, 1, 0,
                                   D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, D3DX_DEFAULT, D3DX_DEFAULT, 0,
                                   nullptr, nullptr, &alphaTexture);
  if (FAILED(hr)) return hr;
  IDirect3DSurface8* alphaSurface = nullptr;
  IDirect3DSurface8* work = nullptr;
  hr = alphaTexture->GetSurfaceLevel(0, &alphaSurface);
  if (SUCCEEDED(hr)) {
    hr = WithLockedWorkSurface(
        device, surface, &work, [&](uint8_t* bits, INT pitch, UINT w, UINT h) {
          D3DLOCKED_RECT alpha;
          HRESULT locked = alphaSurface->LockRect(&alpha, nullptr, D3DLOCK_READONLY);
          if (FAILED(locked)) return locked;
          fs70::MergeAlphaFromBlue(bits, pitch, static_cast<const uint8_t*>(alpha.pBits),
                                   alpha.Pitch, w, h);
          alphaSurface->UnlockRect();
          return D3D_OK;
        });
  }
  if (SUCCEEDED(hr))
    hr = D3DXLoadSurfaceFromSurface(surface, nullptr, nullptr, work, nullptr, nullptr, D3DX_DEFAULT,
                                    0);
  SafeRelease(work);
  SafeRelease(alphaSurface);
  alphaTexture->Release();
  return hr;
}

BOOL DXTexture::FlipImage(IDirect3DSurface8* surface) {
  if (!device || !surface) {
    lastError = D3DERR_INVALIDCALL;
    return FALSE;
  }
  // Through an A8R8G8B8 copy, so surfaces of every format (not only 32-bit ones) flip by
  // whole pixel rows; for 32-bit surfaces the flip stays exact.
  IDirect3DSurface8* work = nullptr;
  HRESULT hr =
      WithLockedWorkSurface(device, surface, &work, [](uint8_t* bits, INT pitch, UINT w, UINT h) {
        fs70::FlipRows(bits, pitch, size_t(w) * 4, h);
        return D3D_OK;
      });
  if (SUCCEEDED(hr))
    hr = D3DXLoadSurfaceFromSurface(surface, nullptr, nullptr, work, nullptr, nullptr, D3DX_DEFAULT,
                                    0);
  SafeRelease(work);
  lastError = hr;
  return SUCCEEDED(hr);
}

BOOL DXTexture::ChangeFormat(IDirect3DTexture8* texture, D3DFORMAT format,
                             IDirect3DTexture8** out) {
  return ChangeFormat(texture, format, levels, out);
}

BOOL DXTexture::ChangeFormat(IDirect3DTexture8* texture, D3DFORMAT format, UINT levelCount,
                             IDirect3DTexture8** out) {
  lastError = D3DERR_INVALIDCALL;
  if (!out) return FALSE;
  *out = nullptr;
  if (!texture || (IsDxtFormat(format) && (width % 4 != 0 || height % 4 != 0))) return FALSE;
  IDirect3DTexture8* created = nullptr;
  lastError =
      D3DXCreateTexture(device, width, height, levelCount, 0, format, D3DPOOL_MANAGED, &created);
  if (FAILED(lastError)) return FALSE;
  lastError = CopyLevels(texture, created);
  if (FAILED(lastError)) {
    created->Release();
    return FALSE;
  }
  *out = created;
  return TRUE;
}

HRESULT DXTexture::CopyLevels(IDirect3DTexture8* source, IDirect3DTexture8* destination) {
  if (!source || !destination) return D3DERR_INVALIDCALL;
  // Level by level; a destination level the source lacks is filtered from its largest.
  DWORD sourceLevels = source->GetLevelCount();
  for (DWORD level = 0; level < destination->GetLevelCount(); ++level) {
    IDirect3DSurface8* from = nullptr;
    IDirect3DSurface8* to = nullptr;
    HRESULT hr = source->GetSurfaceLevel(level < sourceLevels ? level : 0, &from);
    if (SUCCEEDED(hr)) hr = destination->GetSurfaceLevel(level, &to);
    if (SUCCEEDED(hr))
      hr =
          D3DXLoadSurfaceFromSurface(to, nullptr, nullptr, from, nullptr, nullptr, D3DX_DEFAULT, 0);
    SafeRelease(from);
    SafeRelease(to);
    if (FAILED(hr)) return hr;
  }
  return D3D_OK;
}

BOOL DXTexture::Compress(D3DFORMAT format) {
  SafeRelease(outputTexture);
  // Only the two forms the simulator's file header can describe.
  bool known = format == D3DFMT_DXT3 || format == D3DFMT_A8R8G8B8;
  if (!known || !ChangeFormat(workTexture, format, &outputTexture)) {
    REPORT(nullptr, "Compress::ChangeFormat");
    return FALSE;
  }
  return TRUE;
}

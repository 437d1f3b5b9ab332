// Image information, texture creation and textures from image files.
#include <algorithm>

#include "ImageFile.h"
#include "SurfaceAccess.h"
#include "d3dx8.h"

using namespace d3dx8;

namespace {

bool IsDefault(UINT value) { return value == 0 || value == D3DX_DEFAULT; }

// The format itself when the device takes it for textures, else the nearest format every
// device has (P8 always needs this: there is no palette here). DXT formats are never
// replaced: callers ask for them to get compressed data.
D3DFORMAT TextureFormatFor(IDirect3DDevice8* device, D3DFORMAT format, DWORD usage) {
  if (texpix::IsDxt(format)) return format;
  // The fallback keeps an alpha channel when the requested format has one, so transparency is not
  // lost by the replacement.
  D3DFORMAT fallback = texpix::HasAlpha(format) ? D3DFMT_A8R8G8B8 : D3DFMT_X8R8G8B8;
  if (!texpix::IsSupported(format)) return fallback;
  IDirect3D8* d3d = nullptr;
  // When the device cannot be asked, the format is kept and device->CreateTexture decides whether
  // it works.
  if (FAILED(device->GetDirect3D(&d3d)) || !d3d) return format;
  D3DDEVICE_CREATION_PARAMETERS params;
  D3DDISPLAYMODE mode;
  // The order matters: the adapter number in params is needed for the display mode, and both are
  // needed for the format check. The && stops at the first failure, so neither structure is read
  // before it is filled.
  bool supported = SUCCEEDED(device->GetCreationParameters(&params)) &&
                   SUCCEEDED(d3d->GetAdapterDisplayMode(params.AdapterOrdinal, &mode)) &&
                   SUCCEEDED(d3d->CheckDeviceFormat(params.AdapterOrdinal, params.DeviceType,
                                                    mode.Format, usage, D3DRTYPE_TEXTURE, format));
  // GetDirect3D added a reference, which is given back whatever the checks said.
  d3d->Release();
  return supported ? format : fallback;
}

HRESULT CreateTexture(LPDIRECT3DDEVICE8 device, UINT width, UINT height, UINT levels, DWORD usage,
                      D3DFORMAT format, D3DPOOL pool, LPDIRECT3DTEXTURE8* texture) {
  if (!device || !texture) return D3DERR_INVALIDCALL;
  *texture = nullptr;
  if (IsDefault(width)) width = 256;
  if (IsDefault(height)) height = 256;
  // This comes after the size defaults because the number of levels depends on them: 256 x 256 has
  // 9 levels, from 256 down to 1.
  if (IsDefault(levels)) levels = texpix::FullMipCount(width, height);
  if (format == D3DFMT_UNKNOWN || UINT(format) == D3DX_DEFAULT) format = D3DFMT_A8R8G8B8;
  // The texture may end up in another format than the caller named, so later steps must ask the
  // texture for its format, as WriteSurface does through GetDesc.
  format = TextureFormatFor(device, format, usage);
  return device->CreateTexture(width, height, levels, usage, format, pool, texture);
}

// The file bytes stay in data after the header check, so that CreateFromFile can decode them
// without opening the file again.
HRESULT ReadImageFile(LPCSTR path, std::vector<uint8_t>& data, texpix::ImageInfo& info) {
  HRESULT hr = ReadWholeFile(path, data);
  if (FAILED(hr)) return hr;
  if (!texpix::ReadImageInfo(data.data(), data.size(), info)) return D3DXERR_INVALIDDATA;
  return D3D_OK;
}

// The values describe the image in the file, not the texture made from it, which may differ in
// size, format and number of levels. A null info means the caller does not want them.
void FillInfo(const texpix::ImageInfo& image, D3DXIMAGE_INFO* info) {
  if (!info) return;
  info->Width = image.width;
  info->Height = image.height;
  info->Depth = 1;
  info->MipLevels = 1;
  info->Format = D3DFORMAT(image.format);
  info->ResourceType = D3DRTYPE_TEXTURE;
  info->ImageFileFormat = D3DXIMAGE_FILEFORMAT(image.kind);
}

// Level 0 from the image with filter, every lower level from level 0 with mipFilter.
HRESULT FillLevels(IDirect3DTexture8* texture, const texpix::ArgbImage& image, DWORD filter,
                   DWORD mipFilter) {
  // Holds the level 0 pixels as they were before encoding. Scaling lower levels from these keeps
  // losses of the texture format, such as DXT compression, from being carried down the chain.
  texpix::ArgbImage top;
  for (DWORD level = 0; level < texture->GetLevelCount(); ++level) {
    D3DSURFACE_DESC desc;
    HRESULT hr = texture->GetLevelDesc(level, &desc);
    if (FAILED(hr)) return hr;
    texpix::Filter f = FilterFromFlags(level == 0 ? filter : mipFilter);
    // Lower levels differ in size from level 0, so they need some scaling even when the caller
    // asked for no filter.
    if (level > 0 && f == texpix::Filter::None) f = texpix::Filter::Point;
    texpix::ArgbImage pixels =
        texpix::Resample(level == 0 ? image : top, desc.Width, desc.Height, f);
    IDirect3DSurface8* surface = nullptr;
    hr = texture->GetSurfaceLevel(level, &surface);
    // The surface is released before hr is tested, so a failed write leaves no reference behind.
    if (SUCCEEDED(hr)) {
      hr = WriteSurface(surface, pixels);
      surface->Release();
    }
    if (FAILED(hr)) return hr;
    // The move has to wait until WriteSurface has read pixels.
    if (level == 0) top = std::move(pixels);
  }
  return D3D_OK;
}

// The caller's texture pointer is cleared at the start and set only when all levels are filled. A
// failure on the way therefore returns null, and srcInfo is left unwritten.
HRESULT CreateFromFile(LPDIRECT3DDEVICE8 device, LPCSTR path, UINT width, UINT height, UINT levels,
                       DWORD usage, D3DFORMAT format, D3DPOOL pool, DWORD filter, DWORD mipFilter,
                       D3DCOLOR colorKey, D3DXIMAGE_INFO* srcInfo, LPDIRECT3DTEXTURE8* texture) {
  if (!device || !path || !texture) return D3DERR_INVALIDCALL;
  *texture = nullptr;
  std::vector<uint8_t> data;
  texpix::ImageInfo info;
  HRESULT hr = ReadImageFile(path, data, info);
  if (FAILED(hr)) return hr;
  texpix::ArgbImage image;
  if (!texpix::DecodeImage(data.data(), data.size(), image)) return D3DXERR_INVALIDDATA;
  // The swap with an empty vector really frees the memory, which clear() need not do, before the
  // image is scaled.
  std::vector<uint8_t>().swap(data);  // the file bytes are not needed any more
  ApplyColorKey(image, colorKey);

  // Sizes left open come from the file here, so the 256 default in CreateTexture is meant for
  // direct calls. Open levels are passed on, since CreateTexture works them out from the final
  // size.
  if (IsDefault(width)) width = info.width;
  if (IsDefault(height)) height = info.height;
  if (format == D3DFMT_UNKNOWN || UINT(format) == D3DX_DEFAULT) format = D3DFORMAT(info.format);
  IDirect3DTexture8* created = nullptr;
  hr = CreateTexture(device, width, height, levels, usage, format, pool, &created);
  if (FAILED(hr)) return hr;
  hr = FillLevels(created, image, filter, mipFilter);
  if (FAILED(hr)) {
    // The new texture still belongs to this function at this point, so it has to be released
    // before the error is returned.
    created->Release();
    return hr;
  }
  FillInfo(info, srcInfo);
  *texture = created;
  return D3D_OK;
}

}  // namespace

extern "C" HRESULT WINAPI D3DXGetImageInfoFromFileA(LPCSTR pSrcFile, D3DXIMAGE_INFO* pSrcInfo) {
  return Guarded([&] {
    std::vector<uint8_t> data;
    texpix::ImageInfo info;
    HRESULT hr = ReadImageFile(pSrcFile, data, info);
    // A null pSrcInfo is accepted, and the call then only tells whether the file can be read as an
    // image. A null path is refused in ReadWholeFile.
    if (SUCCEEDED(hr)) FillInfo(info, pSrcInfo);
    return hr;
  });
}

extern "C" HRESULT WINAPI D3DXCreateTexture(LPDIRECT3DDEVICE8 pDevice, UINT Width, UINT Height,
                                            UINT MipLevels, DWORD Usage, D3DFORMAT Format,
                                            D3DPOOL Pool, LPDIRECT3DTEXTURE8* ppTexture) {
  return Guarded([&] {
    return CreateTexture(pDevice, Width, Height, MipLevels, Usage, Format, Pool, ppTexture);
  });
}

extern "C" HRESULT WINAPI D3DXCreateTextureFromFileExA(
    LPDIRECT3DDEVICE8 pDevice, LPCSTR pSrcFile, UINT Width, UINT Height, UINT MipLevels,
    DWORD Usage, D3DFORMAT Format, D3DPOOL Pool, DWORD Filter, DWORD MipFilter, D3DCOLOR ColorKey,
    D3DXIMAGE_INFO* pSrcInfo, PALETTEENTRY*, LPDIRECT3DTEXTURE8* ppTexture) {
  return Guarded([&] {
    return CreateFromFile(pDevice, pSrcFile, Width, Height, MipLevels, Usage, Format, Pool, Filter,
                          MipFilter, ColorKey, pSrcInfo, ppTexture);
  });
}

extern "C" HRESULT WINAPI D3DXCreateTextureFromFileA(LPDIRECT3DDEVICE8 pDevice, LPCSTR pSrcFile,
                                                     LPDIRECT3DTEXTURE8* ppTexture) {
  // Nothing needs guarding here because the call below has its own Guarded. The arguments mean the
  // file's own size and format, a full mip chain, box filtering and no colour key.
  return D3DXCreateTextureFromFileExA(pDevice, pSrcFile, D3DX_DEFAULT, D3DX_DEFAULT, D3DX_DEFAULT,
                                      0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED, D3DX_DEFAULT,
                                      D3DX_DEFAULT, 0, nullptr, nullptr, ppTexture);
}

// D3DXLoadSurfaceFromSurface and D3DXSaveSurfaceToFile.
#include <cstring>

#include "ImageFile.h"
#include "SurfaceAccess.h"
#include "d3dx8.h"

using namespace d3dx8;

namespace {

// Same format and size, whole surfaces, no colour key: the bytes are copied as they are (DXT
// blocks are not compressed a second time). S_FALSE when the surfaces do not qualify.
HRESULT CopyUnchanged(LPDIRECT3DSURFACE8 dest, LPDIRECT3DSURFACE8 source) {
  D3DSURFACE_DESC from, to;
  // One surface given as both source and dest goes to the decoding path instead, which unlocks
  // after reading and before it locks for writing. Here the second lock would be asked for while
  // the first is still held.
  if (FAILED(source->GetDesc(&from)) || FAILED(dest->GetDesc(&to)) || from.Format != to.Format ||
      from.Width != to.Width || from.Height != to.Height || !texpix::IsSupported(from.Format) ||
      source == dest)
    return S_FALSE;
  D3DLOCKED_RECT in, out;
  HRESULT hr = source->LockRect(&in, nullptr, D3DLOCK_READONLY);
  if (FAILED(hr)) return hr;
  hr = dest->LockRect(&out, nullptr, 0);
  if (SUCCEEDED(hr)) {
    // Rows are copied one at a time because the two surfaces may have different pitches. Only the
    // bytes that hold pixels or blocks are moved, so row padding in dest keeps its contents.
    auto rowBytes = size_t(texpix::SurfaceRowBytes(from.Format, from.Width));
    for (uint32_t row = 0; row < texpix::SurfaceRows(from.Format, from.Height); ++row)
      std::memcpy(static_cast<uint8_t*>(out.pBits) + ptrdiff_t(row) * out.Pitch,
                  static_cast<const uint8_t*>(in.pBits) + ptrdiff_t(row) * in.Pitch, rowBytes);
    dest->UnlockRect();
  }
  source->UnlockRect();
  return hr;
}

// The general path decodes the whole source, crops it, applies the colour key, scales the piece to
// the destination rectangle and encodes the result into dest.
HRESULT LoadSurface(LPDIRECT3DSURFACE8 dest, const RECT* destRect, LPDIRECT3DSURFACE8 source,
                    const RECT* sourceRect, DWORD filter, D3DCOLOR colorKey) {
  if (!dest || !source) return D3DERR_INVALIDCALL;
  if (!destRect && !sourceRect && colorKey == 0) {
    HRESULT copied = CopyUnchanged(dest, source);
    // A failed lock also ends the call here; only S_FALSE leads on to the slower path.
    if (copied != S_FALSE) return copied;
  }
  texpix::ArgbImage image;
  HRESULT hr = ReadSurface(source, image);
  if (FAILED(hr)) return hr;
  RECT from, to;
  if (!ResolveRect(sourceRect, image.width, image.height, from)) return D3DERR_INVALIDCALL;
  D3DSURFACE_DESC desc;
  hr = dest->GetDesc(&desc);
  if (FAILED(hr)) return hr;
  if (!ResolveRect(destRect, desc.Width, desc.Height, to)) return D3DERR_INVALIDCALL;

  texpix::ArgbImage piece = CropImage(image, from);
  // The key goes first because resampling may blend key-coloured pixels with their neighbours, and
  // a blended pixel no longer equals the key.
  ApplyColorKey(piece, colorKey);
  piece = texpix::Resample(piece, uint32_t(to.right - to.left), uint32_t(to.bottom - to.top),
                           FilterFromFlags(filter));
  // ResolveRect has kept the rectangle inside dest, so a piece of the full size must start at 0,0
  // and nothing of the old contents needs to be read.
  if (piece.width == desc.Width && piece.height == desc.Height) return WriteSurface(dest, piece);
  // A part of the destination: keep the rest (DXT blocks are rewritten whole).
  texpix::ArgbImage whole;
  hr = ReadSurface(dest, whole);
  if (FAILED(hr)) return hr;
  // PasteImage checks no bounds. It relies on piece having exactly the size of the resolved
  // rectangle: left 16 and right 48 gave a piece 32 pixels wide, pasted from column 16.
  PasteImage(whole, piece, to.left, to.top);
  return WriteSurface(dest, whole);
}

HRESULT SaveSurface(LPCSTR path, D3DXIMAGE_FILEFORMAT format, LPDIRECT3DSURFACE8 surface,
                    const RECT* rect) {
  if (!path || !surface) return D3DERR_INVALIDCALL;
  // BMP and DIB get the same encoder and so the same bytes; other formats are refused before the
  // surface is locked.
  if (format != D3DXIFF_BMP && format != D3DXIFF_DIB) return D3DERR_INVALIDCALL;
  texpix::ArgbImage image;
  HRESULT hr = ReadSurface(surface, image);
  if (FAILED(hr)) return hr;
  RECT part;
  if (!ResolveRect(rect, image.width, image.height, part)) return D3DERR_INVALIDCALL;
  return WriteWholeFile(path, texpix::EncodeBmp24(CropImage(image, part)));
}

}  // namespace

extern "C" HRESULT WINAPI D3DXLoadSurfaceFromSurface(LPDIRECT3DSURFACE8 pDestSurface,
                                                     CONST PALETTEENTRY*, CONST RECT* pDestRect,
                                                     LPDIRECT3DSURFACE8 pSrcSurface,
                                                     CONST PALETTEENTRY*, CONST RECT* pSrcRect,
                                                     DWORD Filter, D3DCOLOR ColorKey) {
  return Guarded([&] {
    return LoadSurface(pDestSurface, pDestRect, pSrcSurface, pSrcRect, Filter, ColorKey);
  });
}

extern "C" HRESULT WINAPI D3DXSaveSurfaceToFileA(LPCSTR pDestFile, D3DXIMAGE_FILEFORMAT DestFormat,
                                                 LPDIRECT3DSURFACE8 pSrcSurface,
                                                 CONST PALETTEENTRY*, CONST RECT* pSrcRect) {
  return Guarded([&] { return SaveSurface(pDestFile, DestFormat, pSrcSurface, pSrcRect); });
}

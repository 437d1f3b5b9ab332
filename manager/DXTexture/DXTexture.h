// Texture conversion for the manager: image files (the simulator's DXT1/DXT3 BMP files and
// standard BMP, JPG, TGA, PNG images) become texture files in the simulator's own BMP form
// (DXT3 or 32-bit ARGB, a 74-byte header ending in the "FS70" block, then the source's levels), and
// such files become plain 24-bit BMP files again for the preview.
//
// Works on the preview's Direct3D device; without a device every conversion fails with its
// report. Convert, OpenTexture, Compress and ConvertFSBMP24Bit report each failure once
// through ReportError (below) under the step's name; the other steps return FALSE or a failed
// HRESULT for their caller to report. Single-threaded (the manager's GUI thread).
#pragma once

#include <windows.h>
#include <d3d8.h>

#include "d3dx8.h"

// The manager's error reporter (implemented by the application): shows "Error at <context>:
// <description>", or "Error at <context>: No description" when description is null.
void ReportError(const char* sourceName, int line, const char* description, const char* context);

class DXTexture {
 public:
  // Keeps both pointers (not owned, not AddRef'd); the textures start empty.
  DXTexture(IDirect3D8* d3d, IDirect3DDevice8* device);
  ~DXTexture();  // releases the textures still held
  DXTexture(const DXTexture&) = delete;
  DXTexture& operator=(const DXTexture&) = delete;

  // The whole conversion: source image (with "<stem>_a.bmp" beside it as alpha map) to the
  // simulator texture file destination. format: D3DFMT_DXT3 or D3DFMT_A8R8G8B8. An empty or
  // null destination converts without writing.
  BOOL Convert(LPCSTR destination, LPCSTR source, D3DFORMAT format);

  // Simulator texture file (DXT1, DXT3 or 32-bit) to a plain 24-bit BMP file, for the preview.
  BOOL ConvertFSBMP24Bit(LPCSTR source, LPCSTR destination);

  // The steps of Convert, public for the tests and for callers that need one of them.
  BOOL OpenTexture(LPCSTR source);  // loads the working texture, applies the alpha map
  // Largest level of a simulator texture file: DXT1 or DXT3, or 32-bit data in the simulator's
  // own form (the manager's 32-bit output).
  BOOL ReadDXTBMP(LPCSTR source, D3DXIMAGE_INFO* info);
  HRESULT EnsureAlpha();  // gives the working texture a format with an alpha channel
  HRESULT LoadAlphaIntoSurface(LPCSTR alphaPath, IDirect3DSurface8* surface);
  BOOL FlipImage(IDirect3DSurface8* surface);  // mirrors the rows top to bottom
  // New texture (converter's size and level count) in format, the levels copied from texture.
  BOOL ChangeFormat(IDirect3DTexture8* texture, D3DFORMAT format, IDirect3DTexture8** out);
  HRESULT CopyLevels(IDirect3DTexture8* source, IDirect3DTexture8* destination);
  BOOL Compress(D3DFORMAT format);           // working texture -> output texture in format
  BOOL ConvertDDSFSBMP(LPCSTR destination);  // writes the output texture as a simulator file

  IDirect3DTexture8* WorkingTexture() const { return workTexture; }
  IDirect3DTexture8* OutputTexture() const { return outputTexture; }
  UINT Width() const { return width; }
  UINT Height() const { return height; }
  // Level count of the textures this converter makes: the loaded image's own (one for a BMP).
  UINT Levels() const { return levels; }

 private:
  void ReleaseTextures();
  BOOL ChangeFormat(IDirect3DTexture8* texture, D3DFORMAT format, UINT levelCount,
                    IDirect3DTexture8** out);

  IDirect3D8* d3d;
  IDirect3DDevice8* device;
  IDirect3DTexture8* workTexture = nullptr;
  IDirect3DTexture8* outputTexture = nullptr;
  UINT width = 0;
  UINT height = 0;
  UINT levels = 0;
  HRESULT lastError = D3D_OK;         // why the last BOOL step failed, for the report
  const char* readProblem = nullptr;  // why ReadDXTBMP refused its file, for the report
};

// Helpers shared by the DXTexture sources.
#pragma once

#include "DXTexture.h"

#define REPORT(description, context) ReportError(__FILE__, __LINE__, description, context)

namespace dxtexture {

template <class T>
void SafeRelease(T*& object) {
  if (object) {
    object->Release();
    object = nullptr;
  }
}

// Whether the file is in the simulator's own texture form ("FS70" tag, data at offset 74).
bool IsSimulatorFile(LPCSTR path);

inline bool IsDxtFormat(D3DFORMAT format) {
  return format == D3DFMT_DXT1 || format == D3DFMT_DXT2 || format == D3DFMT_DXT3 ||
         format == D3DFMT_DXT4 || format == D3DFMT_DXT5;
}

}  // namespace dxtexture

// Files and texture levels as raw bytes, for the simulator texture files.
#pragma once

#include <windows.h>
#include <d3d8.h>

#include <vector>

#include "core/Fs70File.h"

namespace dxtexture {

// A file opened for reading, closed by the destructor.
class InputFile {
 public:
  explicit InputFile(LPCSTR path);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  bool IsOpen() const { return handle != INVALID_HANDLE_VALUE; }
  HRESULT OpenResult() const { return openResult; }
  uint64_t Length() const { return length; }
  // Reads up to count bytes at the current position; returns the bytes read.
  size_t Read(void* buffer, size_t count);

 private:
  HANDLE handle = INVALID_HANDLE_VALUE;
  HRESULT openResult = S_OK;
  uint64_t length = 0;
};

// Creates (or truncates) path and writes the bytes; a file that cannot be written whole is
// deleted again.
bool WriteNewFile(LPCSTR path, const uint8_t* header, size_t headerBytes,
                  const std::vector<uint8_t>& data);

// Copies the level's rows between a locked texture level and tightly packed bytes.
HRESULT WriteLevelBytes(IDirect3DTexture8* texture, UINT level, fs70::DataKind kind,
                        const uint8_t* bytes);
HRESULT AppendLevelBytes(IDirect3DTexture8* texture, UINT level, fs70::DataKind kind,
                         std::vector<uint8_t>& out);

// Resizes without throwing; false when the memory is not there.
bool TryResize(std::vector<uint8_t>& buffer, size_t size);

}  // namespace dxtexture

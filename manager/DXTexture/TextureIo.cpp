/*
 * Moves raw bytes between files, memory and Direct3D texture levels. InputFile reads a file in
 * order from its start, WriteNewFile puts a header and a data block into a fresh file, and the two
 * level functions copy rows between a buffer and a level that LockLevel has locked and measured.
 * Buffers hold rows without gaps, while a locked level spaces them by its pitch. Failures come
 * back as return values, and a short Read shows in the count it returns.
 */
#include "TextureIo.h"

#include <cstring>
#include <new>
#include <stdexcept>

namespace dxtexture {

InputFile::InputFile(LPCSTR path) {
  if (!path) {
    openResult = E_INVALIDARG;
    return;
  }
  handle = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
  LARGE_INTEGER size;
  if (handle == INVALID_HANDLE_VALUE || !GetFileSizeEx(handle, &size)) {
    // Taken before CloseHandle, which could change the last error. A zero code would turn into
    // S_OK, so E_FAIL is used for it.
    DWORD error = GetLastError();
    openResult = error ? HRESULT_FROM_WIN32(error) : E_FAIL;
    if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    handle = INVALID_HANDLE_VALUE;
    return;
  }
  length = uint64_t(size.QuadPart);
}

InputFile::~InputFile() {
  if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
}

size_t InputFile::Read(void* buffer, size_t count) {
  size_t total = 0;
  while (IsOpen() && total < count) {
    // Reads in pieces of at most 16 MiB, since ReadFile counts in a DWORD; 20 MiB takes a 16 MiB
    // and a 4 MiB read. Getting zero bytes means the end of the file and stops the loop.
    DWORD chunk = DWORD(count - total > 0x1000000 ? 0x1000000 : count - total), got = 0;
    if (!ReadFile(handle, static_cast<uint8_t*>(buffer) + total, chunk, &got, nullptr) || !got)
      break;
    total += got;
  }
  return total;
}

bool WriteNewFile(LPCSTR path, const uint8_t* header, size_t headerBytes,
                  const std::vector<uint8_t>& data) {
  if (!path || !*path) return false;
  HANDLE file =
      CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  bool ok =
      WriteFile(file, header, DWORD(headerBytes), &written, nullptr) && written == headerBytes;
  if (ok && !data.empty())
    ok = WriteFile(file, data.data(), DWORD(data.size()), &written, nullptr) &&
         written == data.size();
  // Closes whether or not the writes worked, and before DeleteFileA, because the handle shares no
  // access and the deletion would fail while it is open.
  ok = CloseHandle(file) && ok;
  if (!ok) DeleteFileA(path);
  return ok;
}

namespace {

// Locks the level and checks that its rows hold what the level's size says.
HRESULT LockLevel(IDirect3DTexture8* texture, UINT level, fs70::DataKind kind, DWORD flags,
                  D3DLOCKED_RECT& locked, uint64_t& rowBytes, uint32_t& rows) {
  if (!texture) return D3DERR_INVALIDCALL;
  D3DSURFACE_DESC desc;
  HRESULT hr = texture->GetLevelDesc(level, &desc);
  if (FAILED(hr)) return hr;
  rowBytes = fs70::RowBytes(kind, desc.Width);
  rows = fs70::RowCount(kind, desc.Height);
  hr = texture->LockRect(level, &locked, nullptr, flags);
  if (FAILED(hr)) return hr;
  // With a pitch below the packed row size the row copies would run into the next row, so the
  // level is unlocked and refused. On success the lock stays, and the caller must unlock.
  if (locked.Pitch < 0 || uint64_t(locked.Pitch) < rowBytes) {
    texture->UnlockRect(level);
    return D3DERR_INVALIDCALL;
  }
  return D3D_OK;
}

}  // namespace

HRESULT WriteLevelBytes(IDirect3DTexture8* texture, UINT level, fs70::DataKind kind,
                        const uint8_t* bytes) {
  D3DLOCKED_RECT locked;
  uint64_t rowBytes;
  uint32_t rows;
  HRESULT hr = LockLevel(texture, level, kind, 0, locked, rowBytes, rows);
  if (FAILED(hr)) return hr;
  for (uint32_t r = 0; r < rows; ++r)
    std::memcpy(static_cast<uint8_t*>(locked.pBits) + size_t(r) * locked.Pitch,
                bytes + r * rowBytes, size_t(rowBytes));
  return texture->UnlockRect(level);
}

HRESULT AppendLevelBytes(IDirect3DTexture8* texture, UINT level, fs70::DataKind kind,
                         std::vector<uint8_t>& out) {
  D3DLOCKED_RECT locked;
  uint64_t rowBytes;
  uint32_t rows;
  HRESULT hr = LockLevel(texture, level, kind, D3DLOCK_READONLY, locked, rowBytes, rows);
  if (FAILED(hr)) return hr;
  // The level goes behind the bytes already in out, which is how ConvertDDSFSBMP gathers its
  // levels in order.
  size_t start = out.size();
  if (!TryResize(out, start + size_t(rowBytes) * rows)) {
    texture->UnlockRect(level);
    return E_OUTOFMEMORY;
  }
  for (uint32_t r = 0; r < rows; ++r)
    std::memcpy(out.data() + start + r * rowBytes,
                static_cast<const uint8_t*>(locked.pBits) + size_t(r) * locked.Pitch,
                size_t(rowBytes));
  return texture->UnlockRect(level);
}

bool TryResize(std::vector<uint8_t>& buffer, size_t size) {
  try {
    buffer.resize(size);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  } catch (const std::length_error&) {
    return false;
  }
}

}  // namespace dxtexture

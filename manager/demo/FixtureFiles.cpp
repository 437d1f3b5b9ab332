/*
 * Creates and removes the files of a small test installation. The text and picture writers build
 * the whole file in memory and pass it to WriteFileBytes, while type files go through the system's
 * profile functions, one struct per key. The writers do not make missing folders themselves, so
 * MakeFolders has to come first.
 */
#include "FixtureFiles.h"

#include <cstring>

#include "BitmapCut.h"

bool MakeFolders(const CString& path) {
  // Starting at index 3 skips the root of a drive path: C:\a\b first makes C:\a, then the full
  // path below. Failures for folders that already exist are ignored; the attribute check at the
  // end decides the result.
  for (int at = path.Find('\\', 3); at > 0; at = path.Find('\\', at + 1))
    CreateDirectoryA(path.Left(at), nullptr);
  CreateDirectoryA(path, nullptr);
  DWORD a = GetFileAttributesA(path);
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

bool WriteTextFile(const CString& path, const char* text) {
  return WriteFileBytes(path, std::vector<uint8_t>(text, text + std::strlen(text)));
}

TextureRegionStruct MakeRegion(const char* file, int mode, int left, int top, int right, int bottom,
                               int fromAircraft) {
  TextureRegionStruct r = {};
  // The struct is zeroed and the last byte is never written, so a name that is too long is cut but
  // still terminated.
  std::strncpy(r.file, file, sizeof r.file - 1);
  r.mode = mode;
  r.left = left;
  r.top = top;
  r.right = right;
  r.bottom = bottom;
  r.fromAircraft = fromAircraft;
  return r;
}

bool WriteTypeFile(const CString& path, const char* typeName, const char* folderName,
                   const TextureRegionStruct* slots, int slotCount, const InitPosStruct* initPos) {
  AircraftTemplateStruct t = {};
  std::strncpy(t.typeName, typeName, sizeof t.typeName - 1);
  std::strncpy(t.folderName, folderName, sizeof t.folderName - 1);
  DeleteFileA(path);  // no key of an earlier file may stay
  bool ok = WritePrivateProfileStructA("Aircraft", "Template", &t, sizeof t, path) != FALSE;
  for (int i = 0; i < slotCount; ++i) {
    CString key;
    key.Format("Texture%02d", i);
    // The system call takes a non-const pointer, hence the local copy.
    TextureRegionStruct slot = slots[i];
    ok = ok && WritePrivateProfileStructA("Aircraft", key, &slot, sizeof slot, path);
  }
  if (initPos) {
    InitPosStruct pos = *initPos;
    ok = ok && WritePrivateProfileStructA("Aircraft", "InitPos", &pos, sizeof pos, path);
  }
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, path);  // flush the system's cache
  return ok;
}

bool WriteBmp24(const CString& path, int width, int height,
                const std::function<void(int x, int row, uint8_t bgr[3])>& colour) {
  return WriteFileBytes(path, MakeBmp24File(width, height, colour));
}

bool WriteGreyBmp8(const CString& path, int width, int height,
                   const std::function<uint8_t(int x, int row)>& grey) {
  // BMP rows are padded to a multiple of 4 bytes: width 5 gives (5 + 3) & ~3 = 8.
  const uint32_t rowBytes = static_cast<uint32_t>((width + 3) & ~3);
  // The pixels start after 54 header bytes and 256 palette entries of 4 bytes, at 1078.
  const uint32_t offset = 54 + 256 * 4, imageSize = rowBytes * static_cast<uint32_t>(height);
  std::vector<uint8_t> out(offset + imageSize, 0);
  // Writes the value low byte first, as BMP headers need.
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  out[0] = 'B';
  out[1] = 'M';
  put32(2, offset + imageSize);
  put32(10, offset);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(width));
  put32(22, static_cast<uint32_t>(height));
  out[26] = 1;
  out[28] = 8;
  put32(34, imageSize);
  put32(46, 256);
  for (int i = 0; i < 256; ++i)
    out[54 + 4 * i] = out[55 + 4 * i] = out[56 + 4 * i] = static_cast<uint8_t>(i);
  // A positive height means rows are stored bottom up, so r = 0 is the bottom row.
  for (int r = 0; r < height; ++r)
    for (int x = 0; x < width; ++x) out[offset + r * rowBytes + x] = grey(x, r);
  return WriteFileBytes(path, out);
}

// Works depth first, because RemoveDirectoryA removes only empty folders.
void RemoveTree(const CString& folder) {
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(folder + "\\*", &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      CString name = found.cFileName;
      if (name == "." || name == "..") continue;
      CString path = folder + "\\" + name;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(path);
      } else {
        // DeleteFileA fails on a read-only file, so the attribute is cleared first.
        SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(path);
      }
    } while (FindNextFileA(search, &found));
    FindClose(search);
  }
  RemoveDirectoryA(folder);
}

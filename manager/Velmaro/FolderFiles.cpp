#include "FolderFiles.h"

bool FolderExists(const CString& path) {
  DWORD attributes = GetFileAttributesA(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool DeleteFilesIn(const CString& folder) {
  CString base = folder;
  if (!base.IsEmpty() && base.Right(1) != "\\") base += "\\";
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(base + "*.*", &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) DeleteFileA(base + found.cFileName);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return true;
}

bool RemoveFolderWithFiles(const CString& folder) {
  DeleteFilesIn(folder);
  RemoveDirectoryA(folder);
  return !FolderExists(folder);
}

bool WriteFileBytes(const CString& path, const std::vector<uint8_t>& bytes) {
  HANDLE h =
      CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  BOOL ok = WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(h);
  return ok && written == bytes.size();
}

std::vector<uint8_t> ReadFileBytes(const CString& path) {
  std::vector<uint8_t> bytes;
  HANDLE h = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return bytes;
  DWORD size = GetFileSize(h, nullptr), got = 0;
  bytes.resize(size);
  if (size && (!ReadFile(h, bytes.data(), size, &got, nullptr) || got != size)) bytes.clear();
  CloseHandle(h);
  return bytes;
}

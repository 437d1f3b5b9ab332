// QVXSN3308.BIN on Windows: found under the simulator folder, mapped read-only through a named
// mapping that every instance of the library shares, and handed to the portable reader as a view.
#include <windows.h>

#include "host_env.h"
#include "nav_database.h"

static const char kNavDbRelative[] = "\\Quorvex\\Common\\Database\\";
static const char kNavDbFileName[] = "QVXSN3308.BIN";
static const char kNavDbMappingName[] = "QVXDBSN3308";

static char dbPath[kFsPathSize];
static int32_t dbFound;
static HANDLE dbFile = INVALID_HANDLE_VALUE;
static HANDLE dbMapping;
static const uint8_t* dbView;

int32_t NavDbFind() {
  dbFound = 0;
  if (!GetFsFolder() ||
      !JoinPath(dbPath, sizeof dbPath, FsFolder(), kNavDbRelative, kNavDbFileName)) {
    NavDbSetError("No DataBase path");
    return 0;
  }
  HANDLE f = CreateFileA(dbPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                         FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (f == INVALID_HANDLE_VALUE) {
    NavDbSetError("Could not open %s", dbPath);
    return 0;
  }
  NavDbHeader header;
  DWORD got = 0;
  const BOOL ok = ReadFile(f, &header, sizeof header, &got, nullptr);
  CloseHandle(f);
  if (!ok || got != sizeof header) {
    NavDbSetError("Could not read %s", dbPath);
    return 0;
  }
  dbFound = 1;
  return 1;
}

int32_t NavDbOpen() {
  if (!dbFound) {
    NavDbSetError("No DataBase found");
    return 0;
  }
  if (dbView) NavDbClose();
  dbFile = CreateFileA(dbPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_READONLY, nullptr);
  if (dbFile == INVALID_HANDLE_VALUE) {
    NavDbSetError("Could not open %s", dbPath);
    return 0;
  }
  dbMapping = OpenFileMappingA(FILE_MAP_READ, FALSE, kNavDbMappingName);
  if (!dbMapping)
    dbMapping = CreateFileMappingA(dbFile, nullptr, PAGE_READONLY, 0, 0, kNavDbMappingName);
  if (!dbMapping) {
    NavDbSetError("File mapping failed error %d %s", int(GetLastError()), dbPath);
    CloseHandle(dbFile);
    dbFile = INVALID_HANDLE_VALUE;
    return 0;
  }
  dbView = static_cast<const uint8_t*>(MapViewOfFile(dbMapping, FILE_MAP_READ, 0, 0, 0));
  if (!dbView) {
    NavDbSetError("Could not map file %s", dbPath);
    CloseHandle(dbMapping);
    CloseHandle(dbFile);
    dbMapping = nullptr;
    dbFile = INVALID_HANDLE_VALUE;
    return 0;
  }
  return 1;
}

int32_t NavDbClose() {
  NavDbDetachView();
  if (dbView && !UnmapViewOfFile(dbView)) NavDbSetError("UnmapViewOfFile failed");
  if (dbMapping && !CloseHandle(dbMapping)) NavDbSetError("Could not close filemapping handle");
  if (dbFile != INVALID_HANDLE_VALUE && !CloseHandle(dbFile))
    NavDbSetError("Could not close file handle");
  dbView = nullptr;
  dbMapping = nullptr;
  dbFile = INVALID_HANDLE_VALUE;
  return 1;
}

// The bytes that may be read: the file's size, but never more than the view holds (a mapping
// of the same name made by another instance may come from an older, shorter file).
static size_t ReadableSize() {
  LARGE_INTEGER fileSize;
  if (!GetFileSizeEx(dbFile, &fileSize) || fileSize.QuadPart < 0) return 0;
  MEMORY_BASIC_INFORMATION info;
  if (!VirtualQuery(dbView, &info, sizeof info)) return 0;
  const unsigned long long size = static_cast<unsigned long long>(fileSize.QuadPart);
  return size < info.RegionSize ? size_t(size) : size_t(info.RegionSize);
}

int32_t NavDbStart() {
  if (!NavDbFind() || !NavDbOpen()) return 0;
  if (!NavDbAttachView(dbView, ReadableSize())) {
    NavDbClose();
    return 0;
  }
  return 1;
}

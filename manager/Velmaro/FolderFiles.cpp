/*
 * Helpers for folders and whole files, built on the ANSI Windows calls. Writing goes through
 * ReplaceFileBytes, which fills a temporary file with WriteAll and then moves it over the target,
 * so a failure before the move leaves the old content in place. Its callers can read the reason
 * from GetLastError and turn it into words with SystemErrorText.
 */
#include "FolderFiles.h"

// A plain file of that name gives false, as does a path whose attributes cannot be read.
bool FolderExists(const CString& path) {
  DWORD attributes = GetFileAttributesA(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Subfolders are left alone. True means the folder could be searched, not that every file was
// deleted.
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

// Judges by the outcome: true also when the folder was never there, false when a subfolder or an
// undeletable file keeps it from being removed.
bool RemoveFolderWithFiles(const CString& folder) {
  DeleteFilesIn(folder);
  RemoveDirectoryA(folder);
  return !FolderExists(folder);
}

namespace {

// Null stands for WriteFile.
FileBlockWriter g_blockWriter = nullptr;

// The folder part of a path ("." when it names none), for a new file beside the original.
CString FolderOf(const CString& path) {
  int slash = path.ReverseFind('\\');
  int other = path.ReverseFind('/');
  if (other > slash) slash = other;
  return slash < 0 ? CString(".") : slash == 0 ? path.Left(1) : path.Left(slash);
}

bool WriteAll(HANDLE file, const uint8_t* bytes, size_t size) {
  // In blocks, so one call never asks for more than a DWORD can say.
  const size_t kBlock = 1 << 20;
  FileBlockWriter write = g_blockWriter ? g_blockWriter : WriteFile;
  while (size > 0) {
    // 2,621,440 bytes go out as two blocks of 1,048,576 and one of 524,288. A size of 0 writes
    // nothing and succeeds.
    const DWORD want = static_cast<DWORD>(size < kBlock ? size : kBlock);
    DWORD written = 0;
    if (!write(file, bytes, want, &written, nullptr)) return false;
    if (written != want) {
      SetLastError(ERROR_DISK_FULL);  // a short write without an error is a full disk
      return false;
    }
    bytes += want;
    size -= want;
  }
  return true;
}

}  // namespace

// Returns the previous writer so that the caller can put it back; null restores WriteFile.
FileBlockWriter SetFileBlockWriter(FileBlockWriter writer) {
  FileBlockWriter old = g_blockWriter;
  g_blockWriter = writer;
  return old;
}

bool ReplaceFileBytes(const CString& path, const void* bytes, size_t size) {
  char temp[MAX_PATH];
  // The temporary file lies beside the target so that the move stays on one volume. Passing 0
  // makes this call create the file, so later failures have to delete it.
  if (!GetTempFileNameA(FolderOf(path), "vlm", 0, temp)) return false;
  HANDLE file =
      CreateFileA(temp, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  bool ok = file != INVALID_HANDLE_VALUE;
  // The data is flushed before the move, so the target's name does not pass to content still
  // waiting in the cache.
  ok = ok && WriteAll(file, static_cast<const uint8_t*>(bytes), size) && FlushFileBuffers(file);
  // Saved now because closing and deleting the file can change the last error.
  DWORD error = ok ? ERROR_SUCCESS : GetLastError();
  // The handle must be closed before the move. A failed close counts only when the writing
  // succeeded, so the first error is the one reported.
  if (file != INVALID_HANDLE_VALUE && !CloseHandle(file) && ok) {
    ok = false;
    error = GetLastError();
  }
  if (ok && !MoveFileExA(temp, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    ok = false;
    error = GetLastError();
  }
  if (!ok) {
    DeleteFileA(temp);
    SetLastError(error);
  }
  return ok;
}

bool WriteFileBytes(const CString& path, const std::vector<uint8_t>& bytes) {
  return ReplaceFileBytes(path, bytes.data(), bytes.size());
}

CString SystemErrorText(DWORD errorCode) {
  char text[512];
  DWORD n =
      FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, errorCode,
                     MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), text, sizeof text, nullptr);
  // Without its line break and full stop, so that it reads as part of a sentence.
  while (n > 0 &&
         (text[n - 1] == '\r' || text[n - 1] == '\n' || text[n - 1] == ' ' || text[n - 1] == '.'))
    --n;
  // No system text was found for the code, so the number is given instead, as in "error 12345".
  if (n == 0) {
    CString code;
    code.Format("error %lu", static_cast<unsigned long>(errorCode));
    return code;
  }
  return CString(text, static_cast<int>(n));
}

// An empty result can mean an empty file or a failure; the caller cannot tell which from the
// vector.
std::vector<uint8_t> ReadFileBytes(const CString& path) {
  std::vector<uint8_t> bytes;
  HANDLE h = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return bytes;
  DWORD size = GetFileSize(h, nullptr), got = 0;
  bytes.resize(size);
  // A short read discards everything, so partial content is not returned.
  if (size && (!ReadFile(h, bytes.data(), size, &got, nullptr) || got != size)) bytes.clear();
  CloseHandle(h);
  return bytes;
}

// Small file-system steps of the manager on Windows paths.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "afxwin.h"

bool FolderExists(const CString& path);
// Deletes every file (not sub-folders) listed by folder\*.*; false when the folder cannot be
// listed.
bool DeleteFilesIn(const CString& folder);
// Deletes the folder's files, then the folder itself; false when the folder remains.
bool RemoveFolderWithFiles(const CString& folder);

// Puts bytes in place of the file's content in one step: they go to a new file in the same
// folder, which is flushed and then moved over the original (or becomes it). On any failure
// the original stays as it was, the new file is removed, false is returned and GetLastError
// says why. A disk that fills up part-way therefore never leaves a file cut short.
bool ReplaceFileBytes(const CString& path, const void* bytes, size_t size);
bool WriteFileBytes(const CString& path, const std::vector<uint8_t>& bytes);  // the same
std::vector<uint8_t> ReadFileBytes(const CString& path);  // empty when unreadable

// The system's text for a Win32 error code, without the line break and full stop it ends with.
CString SystemErrorText(DWORD errorCode);

// Test seam: the call that writes each block of a replacement file (WriteFile unless set).
// Returns the previous one; null restores WriteFile.
using FileBlockWriter = BOOL(WINAPI*)(HANDLE, LPCVOID, DWORD, LPDWORD, LPOVERLAPPED);
FileBlockWriter SetFileBlockWriter(FileBlockWriter writer);

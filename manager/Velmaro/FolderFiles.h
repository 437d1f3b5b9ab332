// Small file-system steps of the manager on Windows paths.
#pragma once

#include <cstdint>
#include <vector>

#include "afxwin.h"

bool FolderExists(const CString& path);
// Deletes every file (not sub-folders) listed by folder\*.*; false when the folder cannot be
// listed.
bool DeleteFilesIn(const CString& folder);
// Deletes the folder's files, then the folder itself; false when the folder remains.
bool RemoveFolderWithFiles(const CString& folder);

// Creates (or truncates) the file and writes all bytes; false when anything fails.
bool WriteFileBytes(const CString& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> ReadFileBytes(const CString& path);  // empty when unreadable

// Copy, move, rename or delete lists of files and folders through the shell's own file
// operation (SHFileOperation), with its progress and conflict handling.
#pragma once

#include <vector>

#include <windows.h>
#include <shellapi.h>

#include "afxwin.h"

class ShellFileOp {
 public:
  ShellFileOp();

  BOOL AddSource(const char* path);  // always TRUE
  BOOL AddTarget(const char* path);  // always TRUE
  // operation: FO_MOVE, FO_COPY, FO_DELETE or FO_RENAME; owner may be null.
  void SetOptions(UINT operation, CWnd* owner, bool silent, bool allowUndo, bool filesOnly,
                  bool noConfirmation, bool noConfirmMkdir, bool renameOnCollision,
                  bool simpleProgress);
  // TRUE only when the shell was called and returned 0. A refused call (no options, an
  // unknown operation, no source, or targets that match neither one nor every source) calls
  // nothing and touches nothing. The outputs are optional.
  BOOL Execute(bool* apiCalled = nullptr, int* result = nullptr, bool* anyAborted = nullptr);

  const SHFILEOPSTRUCTA& OperationRecord() const { return operation_; }
  // The shell's path-list form: every path with its zero byte, then one more zero byte.
  static std::vector<char> PathList(const CStringArray& paths);

 private:
  bool optionsSet_ = false;
  CStringArray sources_;
  CStringArray targets_;
  SHFILEOPSTRUCTA operation_;
  CString progressTitle_;
};

// The manager's one use: copy one file, owned by the main window, without confirmations.
BOOL ShellCopyFile(const char* source, const char* target);

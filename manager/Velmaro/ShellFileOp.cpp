/*
 * Collects source and target paths, checks that they fit the chosen operation, and passes them to
 * the shell in a single SHFileOperationA call. Paths and options may be given in either order, but
 * both must be in place before Execute. The path lists only grow, so a second Execute on the same
 * object covers the earlier paths again.
 */
#include "ShellFileOp.h"

#include <cstring>

ShellFileOp::ShellFileOp() {
  sources_.SetSize(0, 10);
  targets_.SetSize(0, 10);
  // Fields that no method sets must reach the shell as zero; a zero wFunc is also outside the
  // range Execute accepts.
  std::memset(&operation_, 0, sizeof operation_);
}

BOOL ShellFileOp::AddSource(const char* path) {
  sources_.Add(path);
  return TRUE;
}

BOOL ShellFileOp::AddTarget(const char* path) {
  targets_.Add(path);
  return TRUE;
}

void ShellFileOp::SetOptions(UINT operation, CWnd* owner, bool silent, bool allowUndo,
                             bool filesOnly, bool noConfirmation, bool noConfirmMkdir,
                             bool renameOnCollision, bool simpleProgress) {
  operation_.wFunc = operation;
  operation_.hwnd = owner ? owner->m_hWnd : nullptr;
  // Built from nothing on each call, so options from an earlier call do not linger.
  FILEOP_FLAGS flags = 0;
  if (silent) flags |= FOF_SILENT;
  if (allowUndo) flags |= FOF_ALLOWUNDO;
  if (filesOnly) flags |= FOF_FILESONLY;
  if (noConfirmation) flags |= FOF_NOCONFIRMATION;
  if (noConfirmMkdir) flags |= FOF_NOCONFIRMMKDIR;
  if (renameOnCollision) flags |= FOF_RENAMEONCOLLISION;
  if (simpleProgress) flags |= FOF_SIMPLEPROGRESS;
  operation_.fFlags = flags;
  optionsSet_ = true;
}

// "a" and "bc" become the six bytes a 0 b c 0 0. A path must not be empty, because its lone zero
// byte would end the list early for the shell.
std::vector<char> ShellFileOp::PathList(const CStringArray& paths) {
  std::vector<char> list;
  for (int i = 0; i < paths.GetSize(); ++i) {
    const CString& p = paths[i];
    list.insert(list.end(), p.GetString(), p.GetString() + p.GetLength());
    list.push_back('\0');
  }
  list.push_back('\0');
  return list;
}

BOOL ShellFileOp::Execute(bool* apiCalled, int* result, bool* anyAborted) {
  // Cleared before the checks, so a refused call reports false; result and anyAborted are left
  // untouched in that case.
  if (apiCalled) *apiCalled = false;
  if (!optionsSet_ || operation_.wFunc < FO_MOVE || operation_.wFunc > FO_RENAME ||
      sources_.IsEmpty())
    return FALSE;
  const bool deleting = operation_.wFunc == FO_DELETE;
  // Three sources go with one target or with three; two targets are refused. A delete needs no
  // target.
  if (!deleting &&
      (targets_.IsEmpty() || (targets_.GetSize() > 1 && targets_.GetSize() != sources_.GetSize())))
    return FALSE;

  std::vector<char> from = PathList(sources_);
  std::vector<char> to;
  if (!deleting) to = PathList(targets_);
  // Without this flag the shell would not pair each source with its own target.
  if (targets_.GetSize() > 1) operation_.fFlags |= FOF_MULTIDESTFILES;
  operation_.pFrom = from.data();
  operation_.pTo = deleting ? nullptr : to.data();
  operation_.lpszProgressTitle = progressTitle_.GetString();
  operation_.fAnyOperationsAborted = FALSE;
  if (apiCalled) *apiCalled = true;
  int rc = SHFileOperationA(&operation_);
  if (result) *result = rc;
  if (anyAborted) *anyAborted = operation_.fAnyOperationsAborted != FALSE;
  operation_.pFrom = nullptr;  // the buffers go away with this call
  operation_.pTo = nullptr;
  // Only the return code decides; a caller that cares about skipped or cancelled items must also
  // ask for anyAborted.
  return rc == 0;
}

BOOL ShellCopyFile(const char* source, const char* target) {
  ShellFileOp op;
  op.AddSource(source);
  op.AddTarget(target);
  // With both confirmations off, an existing target is overwritten without a question. Progress
  // can still appear, and the copy is not kept for undo.
  op.SetOptions(FO_COPY, AfxGetMainWnd(), false, false, false, true, true, false, false);
  return op.Execute();
}

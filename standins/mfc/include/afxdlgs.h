// The common file dialog: CFileDialog over GetOpenFileNameA / GetSaveFileNameA. As in MFC, the
// filter's '|' separators become the NULs the system expects, m_ofn may be changed between
// construction and DoModal, and the chosen path is read back with GetPathName.
#pragma once

#include <windows.h>
// after windows.h, which it needs
#include <commdlg.h>

#include <cstring>
#include <string>

#include "afxwin.h"

class CFileDialog : public CDialog {
 public:
  CFileDialog(BOOL openFileDialog, LPCSTR defaultExt = nullptr, LPCSTR fileName = nullptr,
              DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR filter = nullptr,
              CWnd* parent = nullptr)
      : open_(openFileDialog) {
    std::memset(&m_ofn, 0, sizeof m_ofn);
    std::memset(file_, 0, sizeof file_);
    if (fileName) lstrcpynA(file_, fileName, sizeof file_);
    if (defaultExt) defaultExt_ = defaultExt;
    if (filter) {
      filter_ = filter;
      for (char& c : filter_)
        if (c == '|') c = '\0';
      filter_.push_back('\0');
    }
    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.hwndOwner = parent ? parent->m_hWnd : nullptr;
    m_ofn.lpstrFilter = filter ? filter_.c_str() : nullptr;
    m_ofn.lpstrFile = file_;
    m_ofn.nMaxFile = sizeof file_;
    m_ofn.lpstrDefExt = defaultExt ? defaultExt_.c_str() : nullptr;
    m_ofn.Flags = flags;
  }

  INT_PTR DoModal() override {
    const BOOL ok = open_ ? ::GetOpenFileNameA(&m_ofn) : ::GetSaveFileNameA(&m_ofn);
    return ok ? IDOK : IDCANCEL;
  }
  CString GetPathName() const { return CString(file_); }

  OPENFILENAMEA m_ofn;

 private:
  BOOL open_;
  char file_[1000];
  std::string filter_, defaultExt_;
};

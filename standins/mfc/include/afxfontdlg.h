// The common font dialog: CFontDialog over ChooseFontA. As in the framework, m_cf may be changed
// between construction and DoModal, the initial font comes from the LOGFONT given, and the
// choice is read back with GetCurrentFont and GetColor.
#pragma once

#include <windows.h>
// after windows.h, which it needs
#include <commdlg.h>

#include <cstring>

#include "afxwin.h"

class CFontDialog : public CDialog {
 public:
  explicit CFontDialog(const LOGFONTA* initial = nullptr, DWORD flags = CF_EFFECTS | CF_SCREENFONTS,
                       HDC printer = nullptr, CWnd* parent = nullptr) {
    std::memset(&m_cf, 0, sizeof m_cf);
    std::memset(&m_lf, 0, sizeof m_lf);
    m_cf.lStructSize = sizeof m_cf;
    m_cf.hwndOwner = parent ? parent->m_hWnd : nullptr;
    m_cf.hDC = printer;
    m_cf.lpLogFont = &m_lf;
    m_cf.Flags = flags;
    if (initial) {
      m_lf = *initial;
      m_cf.Flags |= CF_INITTOLOGFONTSTRUCT;
    }
  }

  INT_PTR DoModal() override { return ::ChooseFontA(&m_cf) ? IDOK : IDCANCEL; }
  void GetCurrentFont(LOGFONTA* out) const { *out = m_lf; }
  COLORREF GetColor() const { return m_cf.rgbColors; }

  CHOOSEFONTA m_cf;
  LOGFONTA m_lf;
};

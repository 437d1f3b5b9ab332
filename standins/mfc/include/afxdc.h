// The device-context wrapper of our MFC-compatible layer: a handle holder the drawing code
// passes around. Only what the controls need; it never owns the handle.
#pragma once

#include <windows.h>

class CDC {
 public:
  CDC() = default;
  explicit CDC(HDC hdc) : m_hDC(hdc) {}
  virtual ~CDC() = default;
  HDC GetSafeHdc() const { return m_hDC; }
  operator HDC() const { return m_hDC; }
  HDC m_hDC = nullptr;
};

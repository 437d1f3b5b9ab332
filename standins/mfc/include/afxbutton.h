// The system's push button as the framework wraps it: an owner-drawn button draws itself in
// DrawItem, which the parent's WM_DRAWITEM reaches through reflection (as in the framework).
// Header-only, beside the layer's CWnd.
#pragma once

#include "afxwin.h"

class CButton : public CWnd {
 public:
  BOOL Create(LPCSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateEx(0, "BUTTON", caption, style, rect, parent, id);
  }
  UINT GetState() const { return static_cast<UINT>(SendMessage(BM_GETSTATE)); }
  UINT GetButtonStyle() const { return GetStyle() & 0xFFFF; }

  // Owner-drawn buttons override it; the framework's base asserts, ours draws nothing.
  virtual void DrawItem(LPDRAWITEMSTRUCT drawItem) { (void)drawItem; }

  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    if (message != WM_DRAWITEM) return CWnd::OnChildNotify(message, wParam, lParam, result);
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (result) *result = TRUE;
    return TRUE;
  }
};

// The system's progress bar and image list as the framework wraps them (comctl32). Only what
// the manager uses. Header-only, included by afxcmn.h.
#pragma once

#include "afxwin.h"
// After windows.h: it relies on its types.
#include <commctrl.h>

class CProgressCtrl : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateEx(0, PROGRESS_CLASSA, "", style, rect, parent, id);
  }
  void SetRange(short lower, short upper) {
    SendMessage(PBM_SETRANGE, 0, MAKELPARAM(lower, upper));
  }
  int SetPos(int pos) { return static_cast<int>(SendMessage(PBM_SETPOS, pos)); }
  int GetPos() const { return static_cast<int>(SendMessage(PBM_GETPOS)); }
};

class CImageList {
 public:
  CImageList() = default;
  ~CImageList() { DeleteImageList(); }
  CImageList(const CImageList&) = delete;
  CImageList& operator=(const CImageList&) = delete;

  HIMAGELIST m_hImageList = nullptr;
  HIMAGELIST GetSafeHandle() const { return m_hImageList; }

  BOOL Create(int cx, int cy, UINT flags, int initial, int grow) {
    DeleteImageList();
    m_hImageList = ::ImageList_Create(cx, cy, flags, initial, grow);
    return m_hImageList != nullptr;
  }
  BOOL DeleteImageList() {
    if (!m_hImageList) return FALSE;
    ::ImageList_Destroy(m_hImageList);
    m_hImageList = nullptr;
    return TRUE;
  }
  // The index of the first image added, -1 on failure (the list copies the bitmap).
  int Add(CBitmap* bitmap, CBitmap* mask) {
    return ::ImageList_Add(m_hImageList, bitmap ? HBITMAP(*bitmap) : nullptr,
                           mask ? HBITMAP(*mask) : nullptr);
  }
  int GetImageCount() const { return m_hImageList ? ::ImageList_GetImageCount(m_hImageList) : 0; }
  BOOL Draw(CDC* dc, int image, POINT at, UINT style) {
    return ::ImageList_Draw(m_hImageList, image, dc->m_hDC, at.x, at.y, style);
  }
};

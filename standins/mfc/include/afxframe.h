// The framework's frame window, as little of it as the manager's preview frame needs: creation
// through PreCreateWindow, which (as the framework documents for frame windows) supplies a
// window class when none is given and adds the client edge. No menus, views or docking.
// Header-only, beside the layer's CWnd.
#pragma once

#include "afxwin.h"

class CFrameWnd : public CWnd {
 public:
  static const CRuntimeClass classCFrameWnd;
  const CRuntimeClass* GetRuntimeClass() const override { return &classCFrameWnd; }

  virtual BOOL PreCreateWindow(CREATESTRUCTA& cs) {
    if (!cs.lpszClass)
      cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorA(nullptr, IDC_ARROW),
                                         reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    return TRUE;
  }

  // A frame of className (null: the frame class) over rect, a child when style says so.
  BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect,
              CWnd* parent = nullptr, LPCSTR menuName = nullptr, DWORD exStyle = 0) {
    (void)menuName;  // no menus here
    CREATESTRUCTA cs = {};
    cs.lpszClass = className;
    cs.lpszName = windowName;
    cs.style = style;
    cs.dwExStyle = exStyle;
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = rect.right - rect.left;
    cs.cy = rect.bottom - rect.top;
    cs.hwndParent = parent ? parent->m_hWnd : nullptr;
    cs.hInstance = AfxGetInstanceHandle();
    if (!PreCreateWindow(cs)) return FALSE;
    return CreateEx(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y, cs.cx, cs.cy,
                    cs.hwndParent, cs.hMenu, cs.lpCreateParams);
  }
};

inline const CRuntimeClass CFrameWnd::classCFrameWnd = {"CFrameWnd", &CObject::classCObject};

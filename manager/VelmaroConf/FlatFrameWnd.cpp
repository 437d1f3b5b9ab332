/*
 * Passes mouse moves in the preview frame to the camera code and ends the button messages here.
 * CreatePreview makes the window, and PreCreateWindow zeroes the last position on the way, before
 * a move can be compared with it.
 */
#include "FlatFrameWnd.h"

#include "CModel.h"
#include "ManagerApp.h"
#include "PreviewCamera.h"
#include "afxmsgmap.h"

namespace {

constexpr int kDragCursor = 136;  // the program's drag cursor (32 x 32, hot spot 7, 7)

}  // namespace

IMPLEMENT_DYNAMIC(CFlatFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CFlatFrameWnd, CFrameWnd)
ON_WM_MOUSEMOVE()
AFX_MOUSE_ENTRY(WM_LBUTTONDOWN, OnButton)
AFX_MOUSE_ENTRY(WM_LBUTTONUP, OnButton)
AFX_MOUSE_ENTRY(WM_RBUTTONDOWN, OnButton)
ON_MESSAGE(WM_RBUTTONUP, OnButtonMessage)
END_MESSAGE_MAP()

BOOL CFlatFrameWnd::CreatePreview(CWnd* parent, const RECT& rect) {
  LPCSTR windowClass = AfxRegisterWndClass(
      CS_HREDRAW | CS_VREDRAW, ::LoadCursorA(nullptr, IDC_ARROW),
      static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)), ::LoadIconA(nullptr, IDI_APPLICATION));
  // WS_CHILD alone creates the window hidden, hence the ShowWindow call that follows.
  if (!Create(windowClass, "", WS_CHILD, rect, parent)) return FALSE;
  ShowWindow(SW_SHOW);
  return TRUE;
}

BOOL CFlatFrameWnd::PreCreateWindow(CREATESTRUCTA& cs) {
  if (!CFrameWnd::PreCreateWindow(cs)) return FALSE;
  // Cleared after the base call, because that call is what adds the edge.
  cs.dwExStyle &= ~DWORD(WS_EX_CLIENTEDGE);
  lastX = lastY = 0;
  return TRUE;
}

// The cursor is replaced in the window class, so the arrow does not come back when a drag ends.
void CFlatFrameWnd::OnMouseMove(UINT flags, CPoint point) {
  ApplyPreviewDrag(App().model, flags, point.x, point.y, lastX, lastY);
  // From the first mouse move on, the preview area shows the drag cursor.
  if (HCURSOR cursor = ::LoadCursorA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(kDragCursor)))
    ::SetClassLongPtrA(m_hWnd, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(cursor));
}

void CFlatFrameWnd::OnButton(UINT, CPoint) {}

LRESULT CFlatFrameWnd::OnButtonMessage(WPARAM, LPARAM) { return 0; }

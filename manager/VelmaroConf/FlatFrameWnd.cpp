#include "FlatFrameWnd.h"

#include "CModel.h"
#include "ManagerApp.h"

namespace {

const char kClassName[] = "VelmaroPreviewFrame";
constexpr int kDragCursor = 136;  // the program's drag cursor (32 x 32, hot spot 7, 7)

}  // namespace

void ApplyPreviewDrag(CModel& model, UINT flags, int x, int y, int& lastX, int& lastY) {
  if (flags == MK_LBUTTON) {  // the left button alone, no other button or key
    if (x != lastX) model.yaw += x > lastX ? -3.0f : 3.0f;
    if (y != lastY) model.pitch += y > lastY ? -3.0f : 3.0f;
  } else if (flags == MK_RBUTTON) {
    if (y != lastY) model.distance += y > lastY ? 0.5f : -0.5f;
  }
  lastX = x;
  lastY = y;
}

CFlatFrameWnd::~CFlatFrameWnd() {
  if (m_hWnd && IsWindow(m_hWnd)) {
    SetWindowLongPtrA(m_hWnd, GWLP_USERDATA, 0);
    DestroyWindow(m_hWnd);
  }
}

BOOL CFlatFrameWnd::PreCreateWindow(CREATESTRUCTA& cs) {
  cs.dwExStyle &= ~DWORD(WS_EX_CLIENTEDGE);
  lastX = lastY = 0;
  return TRUE;
}

BOOL CFlatFrameWnd::Create(HWND parent, const RECT& rect) {
  HINSTANCE instance = AfxGetInstanceHandle();
  if (!instance) instance = GetModuleHandleA(nullptr);
  WNDCLASSA wc = {};
  if (!GetClassInfoA(instance, kClassName, &wc)) {
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
    wc.lpszClassName = kClassName;
    if (!RegisterClassA(&wc)) return FALSE;
  }
  CREATESTRUCTA cs = {};
  cs.hInstance = instance;
  cs.hwndParent = parent;
  cs.x = rect.left;
  cs.y = rect.top;
  cs.cx = rect.right - rect.left;
  cs.cy = rect.bottom - rect.top;
  cs.style = WS_CHILD | WS_VISIBLE;
  cs.dwExStyle = WS_EX_CLIENTEDGE;  // a frame window's default, which the preview clears
  cs.lpszName = "";
  cs.lpszClass = kClassName;
  if (!PreCreateWindow(cs)) return FALSE;
  m_hWnd = CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y, cs.cx,
                           cs.cy, cs.hwndParent, nullptr, cs.hInstance, this);
  if (!m_hWnd) return FALSE;
  ShowWindow(m_hWnd, SW_SHOW);
  return TRUE;
}

void CFlatFrameWnd::OnMouseMove(UINT flags, int x, int y) {
  ApplyPreviewDrag(App().model, flags, x, y, lastX, lastY);
  // From the first mouse move on, the preview area shows the drag cursor.
  if (HCURSOR cursor = LoadCursorA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(kDragCursor)))
    SetClassLongPtrA(m_hWnd, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(cursor));
}

LRESULT CALLBACK CFlatFrameWnd::WindowProc(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* frame = reinterpret_cast<CFlatFrameWnd*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  switch (message) {
    case WM_MOUSEMOVE:
      if (frame) {
        frame->OnMouseMove(UINT(wParam), short(LOWORD(lParam)), short(HIWORD(lParam)));
        return 0;
      }
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      return 0;  // the frame handles no clicks, and nothing below it sees them
    case WM_NCDESTROY:
      if (frame) frame->m_hWnd = nullptr;
      break;
    default:
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

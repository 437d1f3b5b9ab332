/*
 * Creates the test window pair once and lends it to each later PreviewWindow object through static
 * handles. The objects do not own the windows and destroy nothing. Create has to succeed before
 * the other methods are used, as they work on the stored handles.
 */
#include "PreviewWindow.h"

bool PreviewWindow::Create() {
  static HWND parent = nullptr, child = nullptr;
  static LONG childStyle = 0;
  if (child) {
    parent_ = parent;
    child_ = child;
    childStyle_ = childStyle;
    // An earlier test may have moved or hidden the child, so it goes back to its starting place.
    SetWindowPos(child_, nullptr, kLeft, kTop, kWidth, kHeight, SWP_NOZORDER | SWP_SHOWWINDOW);
    return true;
  }
  static const char kClass[] = "VelmaroTestPreview";
  WNDCLASSA wc = {};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = kClass;
  RegisterClassA(&wc);  // fails harmlessly when already registered
  parent_ = CreateWindowExA(0, kClass, "Velmaro test", WS_POPUP | WS_VISIBLE | WS_CAPTION, 0, 0,
                            520, 400, nullptr, nullptr, wc.hInstance, nullptr);
  // Nothing has been stored yet, so a later call tries again from the start.
  if (!parent_) return false;
  child_ = CreateWindowExA(0, kClass, "", WS_CHILD | WS_VISIBLE, kLeft, kTop, kWidth, kHeight,
                           parent_, nullptr, wc.hInstance, nullptr);
  // Read back from the window, so later checks compare with the style it really got.
  childStyle_ = child_ ? GetWindowLongA(child_, GWL_STYLE) : 0;
  parent = parent_;
  child = child_;
  childStyle = childStyle_;
  return child_ != nullptr;
}

UINT PreviewWindow::ClientWidth() const {
  RECT r;
  GetClientRect(child_, &r);
  return UINT(r.right - r.left);
}

bool PreviewWindow::ChildIsInPlace() const {
  RECT r;
  GetWindowRect(child_, &r);
  // Turns screen coordinates into the parent's client coordinates, treating the rectangle as its
  // two corner points.
  MapWindowPoints(HWND_DESKTOP, parent_, reinterpret_cast<POINT*>(&r), 2);
  const LONG style = GetWindowLongA(child_, GWL_STYLE);
  return style == childStyle_ && (style & WS_CHILD) && IsWindowVisible(child_) && r.left == kLeft &&
         r.top == kTop && r.right - r.left == kWidth && r.bottom - r.top == kHeight;
}

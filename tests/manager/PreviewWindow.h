// A dialog-like top-level window with a visible child over a fixed rectangle, as the main
// dialog holds the preview frame over its control 1007. One is made per test program and kept
// (Wine takes about two seconds to take a shown window down without a window manager).
#pragma once

#include <windows.h>

class PreviewWindow {
 public:
  bool Create();  // false without a display; the window made first, on later calls
  HWND Parent() const { return parent_; }
  HWND Child() const { return child_; }
  UINT ClientWidth() const;
  // The child still has its style and the rectangle it was made with.
  bool ChildIsInPlace() const;

  static constexpr int kLeft = 40, kTop = 30, kWidth = 400, kHeight = 300;

 private:
  HWND parent_ = nullptr;
  HWND child_ = nullptr;
  LONG childStyle_ = 0;
};

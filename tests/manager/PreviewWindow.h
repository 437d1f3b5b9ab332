// A dialog-like top-level window with a visible child over a fixed rectangle, as the main
// dialog holds the preview frame over its control 1007.
#pragma once

#include <windows.h>

class PreviewWindow {
 public:
  ~PreviewWindow();
  bool Create();  // false without a display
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

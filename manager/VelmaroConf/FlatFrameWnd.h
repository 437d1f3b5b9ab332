// The preview frame: the child window of the main dialog in which the preview is drawn.
// Dragging with the left button turns the model (3 degrees of yaw and pitch per mouse message,
// whatever the distance moved); dragging with the right button moves it nearer or farther
// (0.5 per message). The button messages themselves go nowhere. The change shows at the next
// timer frame.
//
// Built on the layer's CWnd with a window procedure of its own; the messages it handles are
// those of the frame's message map (WM_MOUSEMOVE and the four button messages).
#pragma once

#include "afxwin.h"

class CModel;

// The camera change of one mouse-move message (key flags as WM_MOUSEMOVE gives them); lastX
// and lastY are the previous message's position and become this one's.
void ApplyPreviewDrag(CModel& model, UINT flags, int x, int y, int& lastX, int& lastY);

class CFlatFrameWnd : public CWnd {
 public:
  CFlatFrameWnd() = default;
  ~CFlatFrameWnd() override;

  // A visible child of parent over rect (parent's client coordinates) with an empty title,
  // in the preview's window class: redraws on resizing, arrow cursor, white background, the
  // system's application icon.
  BOOL Create(HWND parent, const RECT& rect);
  // The creation's styles: no client edge.
  virtual BOOL PreCreateWindow(CREATESTRUCTA& cs);
  void OnMouseMove(UINT flags, int x, int y);

  int lastX = 0;
  int lastY = 0;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};

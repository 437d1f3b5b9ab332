// The preview frame: the child frame window of the main dialog in which the preview is drawn.
// Dragging with the left button turns the model (3 degrees of yaw and pitch per mouse message,
// whatever the distance moved); dragging with the right button moves it nearer or farther
// (0.5 per message; ApplyPreviewDrag, PreviewCamera.h). The button messages themselves go to a
// handler that does nothing, so the frame window below never sees them. The change shows at the
// next timer frame.
#pragma once

#include "afxframe.h"
#include "afxwin.h"

class CFlatFrameWnd : public CFrameWnd {
  DECLARE_DYNAMIC(CFlatFrameWnd)

 public:
  // The main dialog's preview: a visible child of parent over rect (parent's client
  // coordinates) with an empty title, in the preview's window class (redraws when resized,
  // arrow cursor, white background, the system's application icon).
  BOOL CreatePreview(CWnd* parent, const RECT& rect);

  // The frame's styles without the client edge.
  BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  afx_msg void OnButton(UINT flags, CPoint point);
  afx_msg LRESULT OnButtonMessage(WPARAM wParam, LPARAM lParam);

  int lastX = 0;
  int lastY = 0;

  DECLARE_MESSAGE_MAP()
};

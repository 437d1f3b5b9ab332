// A dialog that paints a bitmap resource as its background: tiled (mode 0), centred (1) or
// stretched over the client area (2).
#pragma once

#include "afxwin.h"

class BitmapDialog : public CDialog {
 public:
  enum Mode { kTile = 0, kCentre = 1, kStretch = 2 };

  explicit BitmapDialog(UINT templateId = 0, CWnd* parent = nullptr);

  // TRUE when the bitmap could NOT be loaded (the dialog then has no background), FALSE when
  // it was: callers test it that way.
  BOOL LoadBackgroundBitmap(UINT bitmapId);
  // 0, 1 or 2; any other value leaves the mode as it is.
  void SetBackgroundMode(int newMode);
  int GetBackgroundMode() const { return mode; }

  afx_msg BOOL OnEraseBkgnd(CDC* dc);

 protected:
  DECLARE_MESSAGE_MAP()
  CBitmap background;
  int mode = kTile;
};

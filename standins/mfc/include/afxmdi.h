// The framework's MDI child frame: only its run-time class, so code can tell an MDI child frame
// from other windows (IsKindOf). The manager has no MDI frames. Header-only.
#pragma once

#include "afxframe.h"

class CMDIChildWnd : public CFrameWnd {
 public:
  static const CRuntimeClass classCMDIChildWnd;
  const CRuntimeClass* GetRuntimeClass() const override { return &classCMDIChildWnd; }
};

inline const CRuntimeClass CMDIChildWnd::classCMDIChildWnd = {"CMDIChildWnd",
                                                              &CFrameWnd::classCFrameWnd};

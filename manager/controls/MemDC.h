// A device context that buffers painting in a memory bitmap over the target's clip box and
// copies it to the target when it goes out of scope, so a window paints without flicker.
// Drawing uses the target's coordinates (the memory context's window origin is the clip box's
// top-left corner). A printer context is drawn on directly.
#pragma once

#include "afxdc.h"
#include "afxtypes.h"

class MemDC : public CDC {
 public:
  explicit MemDC(CDC* target);
  ~MemDC() override;
  MemDC(const MemDC&) = delete;
  MemDC& operator=(const MemDC&) = delete;

  MemDC* operator->() { return this; }
  operator MemDC*() { return this; }
  const CRect& GetRect() const { return rect_; }  // the clip box it covers
  bool IsBuffered() const { return buffered_; }

 private:
  CDC* target_;
  CRect rect_;
  CBitmap bitmap_;
  HGDIOBJ oldBitmap_ = nullptr;
  bool buffered_ = false;
};

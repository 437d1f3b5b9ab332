#include "MemDC.h"

MemDC::MemDC(CDC* target) : target_(target) {
  ::GetClipBox(target->m_hDC, &rect_);
  if (::GetDeviceCaps(target->m_hDC, TECHNOLOGY) == DT_RASPRINTER) {
    m_hDC = target->m_hDC;  // borrowed: printers get no buffer
    return;
  }
  // Without a memory context or bitmap (an empty clip box makes none) painting goes straight
  // to the target, so nothing drawn is lost.
  if (!CreateCompatibleDC(target) ||
      !bitmap_.CreateCompatibleBitmap(target, rect_.Width(), rect_.Height())) {
    DeleteDC();
    m_hDC = target->m_hDC;
    return;
  }
  oldBitmap_ = ::SelectObject(m_hDC, bitmap_.m_hObject);
  ::SetWindowOrgEx(m_hDC, rect_.left, rect_.top, nullptr);
  buffered_ = true;
}

MemDC::~MemDC() {
  if (buffered_) {
    ::BitBlt(target_->m_hDC, rect_.left, rect_.top, rect_.Width(), rect_.Height(), m_hDC,
             rect_.left, rect_.top, SRCCOPY);
    ::SelectObject(m_hDC, oldBitmap_);
  } else {
    m_hDC = nullptr;  // the target's: not ours to delete
  }
  // The memory bitmap goes with bitmap_, the memory context with the base.
}

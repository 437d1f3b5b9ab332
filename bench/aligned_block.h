// A frame-buffer source for the timing programs: blocks aligned by hand, since the Windows
// runtime has no aligned_alloc.
#pragma once

#include <cstdint>
#include <cstdlib>

inline void* AllocAlignedBlock(uint32_t size, uint32_t alignment) {
  void* raw = std::malloc(size + alignment + sizeof(void*));
  if (!raw) return nullptr;
  uintptr_t at = (reinterpret_cast<uintptr_t>(raw) + sizeof(void*) + alignment - 1) &
                 ~static_cast<uintptr_t>(alignment - 1);
  reinterpret_cast<void**>(at)[-1] = raw;
  return reinterpret_cast<void*>(at);
}

inline void FreeAlignedBlock(void* p) {
  if (p) std::free(static_cast<void**>(p)[-1]);
}

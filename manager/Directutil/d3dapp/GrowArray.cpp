/*
 * Keeps its elements packed in one block and copies them as raw bytes, so value lists suit only
 * types that can be copied that way.
 */
#include "GrowArray.h"

#include <cstdlib>
#include <cstring>

GrowArray::GrowArray(Kind kind, UINT elementSize)
    : kind_(kind), elementSize_(kind == kPointers ? UINT(sizeof(void*)) : elementSize) {}

GrowArray::~GrowArray() { std::free(storage_); }

HRESULT GrowArray::Add(const void* element) {
  if (elementSize_ == 0) return E_FAIL;
  if (!storage_ || count_ == capacity_) {
    UINT capacity = capacity_ == 0 ? 16 : capacity_ * 2;
    // Both tests guard against wrap-around: the doubled count must not shrink, and the byte size
    // must fit in 32 bits.
    if (capacity < capacity_ || capacity > 0xFFFFFFFFu / elementSize_) return E_OUTOFMEMORY;
    BYTE* grown = static_cast<BYTE*>(std::malloc(size_t(capacity) * elementSize_));
    if (!grown) return E_OUTOFMEMORY;
    if (storage_) std::memcpy(grown, storage_, size_t(count_) * elementSize_);
    std::free(storage_);
    storage_ = grown;
    capacity_ = capacity;
  }
  BYTE* slot = storage_ + size_t(count_) * elementSize_;
  // The pointer itself is the element, so its own bytes are copied, not what it points to.
  if (kind_ == kPointers)
    std::memcpy(slot, &element, sizeof element);
  else
    std::memcpy(slot, element, elementSize_);
  ++count_;
  return S_OK;
}

void* GrowArray::Get(UINT index) const {
  if (index >= count_) return nullptr;
  BYTE* slot = storage_ + size_t(index) * elementSize_;
  // This address lies inside the block and becomes invalid when a later Add grows the list.
  if (kind_ == kValues) return slot;
  void* pointer;
  std::memcpy(&pointer, slot, sizeof pointer);
  return pointer;
}

bool GrowArray::Contains(const void* element) const {
  for (UINT i = 0; i < count_; ++i) {
    if (kind_ == kPointers ? Get(i) == element : std::memcmp(Get(i), element, elementSize_) == 0)
      return true;
  }
  return false;
}

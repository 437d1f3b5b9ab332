// The Direct3D framework's list: of pointers (to objects the list does not own) or of values
// (copies of a fixed number of bytes). Grows to 16 elements first, then doubles.
#pragma once

#include <windows.h>

class GrowArray {
 public:
  enum Kind { kPointers, kValues };

  // Pointer lists have an element size of 4 (a pointer on this 32-bit program).
  explicit GrowArray(Kind kind, UINT elementSize = sizeof(void*));
  ~GrowArray();  // frees the storage only, never the objects pointed to
  GrowArray(const GrowArray&) = delete;
  GrowArray& operator=(const GrowArray&) = delete;

  // Pointer kind: stores the pointer; value kind: copies elementSize bytes from element.
  // E_FAIL for an element size of 0; E_OUTOFMEMORY (list unchanged) when it cannot grow.
  HRESULT Add(const void* element);
  // The pointer (pointer kind) or the address of the value.
  void* Get(UINT index) const;
  // Pointer identity, or byte-wise equality of the values.
  bool Contains(const void* element) const;

  UINT Count() const { return count_; }
  UINT Capacity() const { return capacity_; }
  UINT ElementSize() const { return elementSize_; }
  Kind GetKind() const { return kind_; }

 private:
  Kind kind_;
  BYTE* storage_ = nullptr;
  UINT elementSize_;
  UINT count_ = 0;
  UINT capacity_ = 0;
};

// The pointer array of our MFC-compatible layer. Win32-free and header-only, so portable
// models can hold their objects in it. It owns nothing: the pointers are the caller's.
#pragma once

#include <vector>

#include "afxobj.h"

class CPtrArray {
 public:
  int GetSize() const { return static_cast<int>(items_.size()); }
  int GetCount() const { return GetSize(); }
  int GetUpperBound() const { return GetSize() - 1; }
  bool IsEmpty() const { return items_.empty(); }
  // An index outside 0 .. size - 1 raises the invalid-argument exception.
  void* GetAt(int i) const { return items_[Checked(i)]; }
  void SetAt(int i, void* p) { items_[Checked(i)] = p; }
  void*& ElementAt(int i) { return items_[Checked(i)]; }
  void* operator[](int i) const { return GetAt(i); }
  void*& operator[](int i) { return ElementAt(i); }
  int Add(void* p) {
    items_.push_back(p);
    return GetSize() - 1;
  }
  void InsertAt(int i, void* p) {
    if (i < 0 || i > GetSize()) AfxThrowInvalidArgException();
    items_.insert(items_.begin() + i, p);
  }
  void RemoveAt(int i, int count = 1) {
    if (i < 0 || count < 0 || i + count > GetSize()) AfxThrowInvalidArgException();
    items_.erase(items_.begin() + i, items_.begin() + i + count);
  }
  void RemoveAll() { items_.clear(); }
  void SetSize(int n) { items_.resize(n > 0 ? static_cast<size_t>(n) : 0, nullptr); }
  void** GetData() { return items_.data(); }

 private:
  size_t Checked(int i) const {
    if (i < 0 || i >= GetSize()) AfxThrowInvalidArgException();
    return static_cast<size_t>(i);
  }
  std::vector<void*> items_;
};

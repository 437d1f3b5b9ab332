// The root object class and run-time class records of our MFC-compatible layer: enough for
// IsKindOf and class names. Win32-free and header-only, so portable models can derive from it.
#pragma once

#include <cstring>

class CArchive;  // no serialisation in this program; the slot exists for class-layout parity

struct CRuntimeClass {
  const char* m_lpszClassName;
  const CRuntimeClass* m_pBaseClass;

  bool IsDerivedFrom(const CRuntimeClass* base) const {
    for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
      if (c == base) return true;
    return false;
  }
};

class CObject {
 public:
  static const CRuntimeClass classCObject;
  virtual const CRuntimeClass* GetRuntimeClass() const { return &classCObject; }
  virtual ~CObject() = default;
  virtual void Serialize(CArchive&) {}

  bool IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }

 protected:
  CObject() = default;
};

inline const CRuntimeClass CObject::classCObject = {"CObject", nullptr};

#define RUNTIME_CLASS(name) (&name::class##name)

// In the class body.
#define DECLARE_DYNAMIC(name)             \
 public:                                  \
  static const CRuntimeClass class##name; \
  const CRuntimeClass* GetRuntimeClass() const override;

// The framework's exceptions are thrown as heap objects (throw new ...); the catcher owns the
// object and releases it with Delete().
class CException : public CObject {
 public:
  virtual void Delete() { delete this; }
  virtual const char* Describe() const { return "framework exception"; }
};
class CInvalidArgException : public CException {
 public:
  const char* Describe() const override { return "invalid argument"; }
};
class CResourceException : public CException {
 public:
  const char* Describe() const override { return "resource failure"; }
};
class CMemoryException : public CException {
 public:
  const char* Describe() const override { return "out of memory"; }
};
[[noreturn]] inline void AfxThrowInvalidArgException() { throw new CInvalidArgException; }
[[noreturn]] inline void AfxThrowResourceException() { throw new CResourceException; }

// In one source file.
#define IMPLEMENT_DYNAMIC(name, base)                                   \
  const CRuntimeClass name::class##name = {#name, RUNTIME_CLASS(base)}; \
  const CRuntimeClass* name::GetRuntimeClass() const { return RUNTIME_CLASS(name); }

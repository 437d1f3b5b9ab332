/*
 * Wraps GDI handles and device contexts in objects. Handles that come back from the system get
 * temporary wrappers, kept in two process-wide maps and reused until AfxDeleteTempGdiObjects frees
 * them all, so a pointer from FromHandle or SelectObject must not be kept beyond that call.
 * Temporaries never own their handles. The paint, client and window contexts take their context in
 * the constructor and give it back in the destructor.
 */
#include <map>
#include <typeinfo>
#include <utility>

#include "afxdc.h"
#include "afxwin.h"

namespace {

// Temporary wrappers by (wrapper type, handle). One GUI thread runs the manager, so one map.
std::map<std::pair<const std::type_info*, HGDIOBJ>, CGdiObject*>& TempGdi() {
  static std::map<std::pair<const std::type_info*, HGDIOBJ>, CGdiObject*> temps;
  return temps;
}
std::map<HDC, CDC*>& TempDCs() {
  static std::map<HDC, CDC*> temps;
  return temps;
}

template <class T>
T* TempWrapper(HGDIOBJ h) {
  if (!h) return nullptr;
  // The type is part of the key: one handle seen as CFont and as CGdiObject gets two wrappers,
  // which keeps the static_cast below correct.
  CGdiObject*& slot = TempGdi()[{&typeid(T), h}];
  if (!slot) {
    T* wrapper = new T;
    wrapper->m_hObject = h;  // not Attach: a temporary never owns its handle
    slot = wrapper;
  }
  return static_cast<T*>(slot);
}

}  // namespace

void AfxDeleteTempGdiObjects() {
  for (auto& entry : TempGdi()) {
    // Cleared before the delete, so the destructor finds no handle to free; the GDI object belongs
    // to someone else.
    entry.second->m_hObject = nullptr;
    delete entry.second;
  }
  TempGdi().clear();
  for (auto& entry : TempDCs()) {
    entry.second->m_hDC = nullptr;
    delete entry.second;
  }
  TempDCs().clear();
}

// ---- GDI objects -----------------------------------------------------------------------------

BOOL CGdiObject::Attach(HGDIOBJ h) {
  // An object holds one handle at a time; a second Attach is refused and leaves the first in
  // place.
  if (!h || m_hObject) return FALSE;
  m_hObject = h;
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ h = m_hObject;
  m_hObject = nullptr;
  return h;
}

BOOL CGdiObject::DeleteObject() {
  if (!m_hObject) return FALSE;
  // Detach empties the object before the system call, so the handle is given up even if the
  // deletion fails.
  return ::DeleteObject(Detach());
}

BOOL CGdiObject::CreateStockObject(int index) { return Attach(::GetStockObject(index)); }

CGdiObject* CGdiObject::FromHandle(HGDIOBJ h) { return TempWrapper<CGdiObject>(h); }
CFont* CFont::FromHandle(HFONT h) { return TempWrapper<CFont>(h); }
CBitmap* CBitmap::FromHandle(HBITMAP h) { return TempWrapper<CBitmap>(h); }
CBrush* CBrush::FromHandle(HBRUSH h) { return TempWrapper<CBrush>(h); }
CPen* CPen::FromHandle(HPEN h) { return TempWrapper<CPen>(h); }
CRgn* CRgn::FromHandle(HRGN h) { return TempWrapper<CRgn>(h); }

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
  return Attach(::CreateCompatibleBitmap(dc ? dc->m_hDC : nullptr, width, height));
}

// ---- device contexts -------------------------------------------------------------------------

CDC::~CDC() {
  // Only a context made by CreateCompatibleDC sets ownsDC_.
  if (ownsDC_) DeleteDC();
}

BOOL CDC::Attach(HDC hdc) {
  if (!hdc || m_hDC) return FALSE;
  m_hDC = hdc;
  return TRUE;
}

HDC CDC::Detach() {
  HDC h = m_hDC;
  m_hDC = nullptr;
  // Ownership goes with the handle: the caller must now delete a memory context.
  ownsDC_ = false;
  return h;
}

BOOL CDC::CreateCompatibleDC(CDC* dc) {
  if (m_hDC) return FALSE;
  m_hDC = ::CreateCompatibleDC(dc ? dc->m_hDC : nullptr);
  ownsDC_ = m_hDC != nullptr;
  return ownsDC_;
}

BOOL CDC::DeleteDC() {
  if (!m_hDC) return FALSE;
  BOOL ok = ::DeleteDC(m_hDC);
  m_hDC = nullptr;
  ownsDC_ = false;
  return ok;
}

CDC* CDC::FromHandle(HDC hdc) {
  if (!hdc) return nullptr;
  CDC*& slot = TempDCs()[hdc];
  if (!slot) slot = new CDC(hdc);
  return slot;
}

CGdiObject* CDC::SelectObject(CGdiObject* object) {
  // The previously selected object comes back as a temporary wrapper; callers use it to restore
  // the selection before they delete their own object.
  return CGdiObject::FromHandle(::SelectObject(m_hDC, object ? object->m_hObject : nullptr));
}
CFont* CDC::SelectObject(CFont* font) {
  return CFont::FromHandle(
      static_cast<HFONT>(::SelectObject(m_hDC, font ? HFONT(*font) : nullptr)));
}
CBitmap* CDC::SelectObject(CBitmap* bitmap) {
  return CBitmap::FromHandle(
      static_cast<HBITMAP>(::SelectObject(m_hDC, bitmap ? HBITMAP(*bitmap) : nullptr)));
}
CBrush* CDC::SelectObject(CBrush* brush) {
  return CBrush::FromHandle(
      static_cast<HBRUSH>(::SelectObject(m_hDC, brush ? HBRUSH(*brush) : nullptr)));
}
CPen* CDC::SelectObject(CPen* pen) {
  return CPen::FromHandle(static_cast<HPEN>(::SelectObject(m_hDC, pen ? HPEN(*pen) : nullptr)));
}
int CDC::SelectObject(CRgn* region) {
  // For a region the system returns a region kind, not the old handle, so there is nothing to
  // wrap.
  return static_cast<int>(
      reinterpret_cast<INT_PTR>(::SelectObject(m_hDC, region ? HRGN(*region) : nullptr)));
}
CGdiObject* CDC::SelectStockObject(int index) {
  return CGdiObject::FromHandle(::SelectObject(m_hDC, ::GetStockObject(index)));
}

CPoint CDC::SetViewportOrg(int x, int y) {
  POINT old = {0, 0};
  ::SetViewportOrgEx(m_hDC, x, y, &old);
  return CPoint(old);
}

CPoint CDC::MoveTo(int x, int y) {
  POINT old = {0, 0};
  ::MoveToEx(m_hDC, x, y, &old);
  return CPoint(old);
}

// Draws an empty string with an opaque background, which fills the rectangle without a brush. The
// background colour of the context stays changed afterwards.
void CDC::FillSolidRect(LPCRECT rect, COLORREF color) {
  ::SetBkColor(m_hDC, color);
  ::ExtTextOutA(m_hDC, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
  // Right and bottom are exclusive: x 10 with cx 30 gives right 40 and fills columns 10 to 39.
  RECT r = {x, y, x + cx, y + cy};
  FillSolidRect(&r, color);
}

CSize CDC::GetTextExtent(LPCSTR text, int count) const {
  SIZE s = {0, 0};
  // Null text or a count of zero or less gives the size 0 by 0.
  if (text && count > 0) ::GetTextExtentPoint32A(m_hDC, text, count, &s);
  return CSize(s);
}

CPaintDC::CPaintDC(CWnd* wnd) : m_hWnd(wnd->m_hWnd) { m_hDC = ::BeginPaint(m_hWnd, &m_ps); }
CPaintDC::~CPaintDC() {
  ::EndPaint(m_hWnd, &m_ps);
  // This body runs before ~CDC, which must not find a context that has already been given back.
  m_hDC = nullptr;
}

// A null window gives the context of the whole screen. The handle is copied because ReleaseDC
// needs the same one, even if the object has been detached since.
CClientDC::CClientDC(CWnd* wnd) : m_hWnd(wnd ? wnd->m_hWnd : nullptr) { m_hDC = ::GetDC(m_hWnd); }
CClientDC::~CClientDC() {
  ::ReleaseDC(m_hWnd, m_hDC);
  m_hDC = nullptr;
}

CWindowDC::CWindowDC(CWnd* wnd) : m_hWnd(wnd ? wnd->m_hWnd : nullptr) {
  m_hDC = ::GetWindowDC(m_hWnd);
}
CWindowDC::~CWindowDC() {
  ::ReleaseDC(m_hWnd, m_hDC);
  m_hDC = nullptr;
}

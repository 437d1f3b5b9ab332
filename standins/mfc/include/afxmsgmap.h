// Message maps of our MFC-compatible layer: a class lists the messages it handles between
// BEGIN_MESSAGE_MAP and END_MESSAGE_MAP, and each entry calls the class's handler with the
// message's arguments unpacked as the framework does. A map's unmatched messages go to the base
// class's map, then to the window's default procedure. Entries for registered messages hold the
// address of the variable with the number, which is read when a message arrives.
#pragma once

#include <windows.h>

// Turns a class's list of macros into a static table whose rows pair a message, with a code and id
// range where needed, with a small function that unpacks the arguments and calls the member
// handler. The class body declares two map functions; BEGIN_MESSAGE_MAP opens their definitions
// and the table, the entry macros add rows, and END_MESSAGE_MAP closes the table and links it to
// the base class. The virtual GetMessageMap gives the most derived map, from which the base links
// lead upwards. Only entries may stand between the opening and closing macros.
class CCmdTarget;

// A plain function pointer, so a thunk can capture nothing. The target must really be an object of
// the class whose map holds the entry, because the thunk downcasts it unchecked.
typedef LRESULT (*AFX_THUNK)(CCmdTarget* target, WPARAM wParam, LPARAM lParam);

// The closing row is all zeros with a null thunk. Message 0 alone does not mark the end, since
// registered-message rows have it too.
struct AFX_MSGMAP_ENTRY {
  UINT message;     // 0 with a registered-message entry
  UINT code;        // WM_COMMAND / WM_NOTIFY: the notification code
  UINT id, lastId;  // WM_COMMAND / WM_NOTIFY: the control or command ids (a range)
  const UINT* registered;
  AFX_THUNK thunk;
};

// The base is held as a function, not a map address, so a map can be built without the base map
// existing yet.
struct AFX_MSGMAP {
  const AFX_MSGMAP* (*base)();
  const AFX_MSGMAP_ENTRY* entries;
};

// Reflected messages: a parent passes these back to the child that sent them.
#define WM_REFLECT_BASE 0xBC00
#ifndef WM_CTLCOLOR
#define WM_CTLCOLOR 0x0019  // the 16-bit colour message: one reflected entry for all kinds
#endif

// Leaves the access level at protected, so members declared after it need their own access
// specifier.
#define DECLARE_MESSAGE_MAP()                   \
 protected:                                     \
  static const AFX_MSGMAP* GetThisMessageMap(); \
  const AFX_MSGMAP* GetMessageMap() const override;

// ThisClass is the name the thunks cast to. The table is a function-local static: built once,
// shared by all objects of the class.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                      \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                 \
    typedef theClass ThisClass;                                                     \
    typedef baseClass TheBaseClass;                                                 \
    static const AFX_MSGMAP_ENTRY entries[] = {
// Supplies the terminating row, so a map without entries is still valid. The cast to ThisClass
// does nothing at run time; it keeps the typedef used when there are no entries.
#define END_MESSAGE_MAP()                                                    \
  { 0, 0, 0, 0, nullptr, nullptr }                                           \
  }                                                                          \
  ;                                                                          \
  static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, entries}; \
  (void)static_cast<ThisClass*>(nullptr);                                    \
  return &map;                                                               \
  }

// A handler thunk: `self` is the receiving object, wParam and lParam the message's.
#define AFX_THUNK_BODY(body)                                           \
  [](CCmdTarget* afxTarget, WPARAM wParam, LPARAM lParam) -> LRESULT { \
    (void)wParam;                                                      \
    (void)lParam;                                                      \
    ThisClass* self = static_cast<ThisClass*>(afxTarget);              \
    body                                                               \
  }
// The trailing comma lets entries follow one another without separators. A comma in the body must
// sit inside parentheses, or the preprocessor takes it for another argument.
#define AFX_ENTRY(msg, body) {msg, 0, 0, 0, nullptr, AFX_THUNK_BODY(body)},

// The casts to short keep negative coordinates, as when the mouse is captured and left of the
// window: 0xFFF6 becomes -10, not 65526.
#define AFX_POINT_LPARAM \
  CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)))

#define ON_MESSAGE(msg, fn) AFX_ENTRY(msg, return self->fn(wParam, lParam);)
// The row keeps the address of var, so var must live as long as the map, and may get its number
// after the map is built.
#define ON_REGISTERED_MESSAGE(var, fn)                                   \
  { 0, 0, 0, 0, &var, AFX_THUNK_BODY(return self->fn(wParam, lParam);) } \
  ,
#define ON_COMMAND(id, fn)                                                  \
  { WM_COMMAND, 0, id, id, nullptr, AFX_THUNK_BODY(self->fn(); return 0;) } \
  ,
// The id range stays 0 because the control receives its own notification. The message is 0xBC00 +
// 0x0111 = 0xBD11.
#define ON_CONTROL_REFLECT(code, fn)                                                           \
  { WM_REFLECT_BASE + WM_COMMAND, code, 0, 0, nullptr, AFX_THUNK_BODY(self->fn(); return 1;) } \
  ,
// fn (NMHDR*, LRESULT*); the notification counts as handled.
#define ON_NOTIFY(code, id, fn)                                                                  \
  {                                                                                              \
    WM_NOTIFY, static_cast<UINT>(code), id, id, nullptr,                                         \
        AFX_THUNK_BODY(LRESULT r = 0; self->fn(reinterpret_cast<NMHDR*>(lParam), &r); return r;) \
  }                                                                                              \
  ,
// The result starts at 0, which is the answer when fn leaves it unset.
#define ON_NOTIFY_REFLECT(code, fn)                                                              \
  {                                                                                              \
    WM_REFLECT_BASE + WM_NOTIFY, static_cast<UINT>(code), 0, 0, nullptr,                         \
        AFX_THUNK_BODY(LRESULT r = 0; self->fn(reinterpret_cast<NMHDR*>(lParam), &r); return r;) \
  }                                                                                              \
  ,
// fn (CDC*, UINT ctlType) -> HBRUSH; a null brush leaves the message to the parent.
#define ON_WM_CTLCOLOR_REFLECT()                             \
  AFX_ENTRY(WM_REFLECT_BASE + WM_CTLCOLOR,                   \
            return reinterpret_cast<LRESULT>(self->CtlColor( \
                CDC::FromHandle(reinterpret_cast<HDC>(wParam)), static_cast<UINT>(lParam)));)
// The handler's result is passed on: -1 makes window creation fail, 0 lets it continue.
#define ON_WM_CREATE() \
  AFX_ENTRY(WM_CREATE, return self->OnCreate(reinterpret_cast<LPCREATESTRUCTA>(lParam));)
#define ON_WM_DESTROY() AFX_ENTRY(WM_DESTROY, self->OnDestroy(); return 0;)
#define ON_WM_SIZE()                                                                             \
  AFX_ENTRY(WM_SIZE, self->OnSize(static_cast<UINT>(wParam), static_cast<short>(LOWORD(lParam)), \
                                  static_cast<short>(HIWORD(lParam)));                           \
            return 0;)
// OnPaint must validate the update region, for example with a CPaintDC, or Windows keeps sending
// WM_PAINT.
#define ON_WM_PAINT() AFX_ENTRY(WM_PAINT, self->OnPaint(); return 0;)
#define ON_WM_NCPAINT() AFX_ENTRY(WM_NCPAINT, self->OnNcPaint(); return 0;)
// When wParam is FALSE, lParam points to a single RECT, so the handler may touch only rgrc[0].
#define ON_WM_NCCALCSIZE()                                                                   \
  AFX_ENTRY(WM_NCCALCSIZE, self->OnNcCalcSize(static_cast<BOOL>(wParam),                     \
                                              reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)); \
            return 0;)
#define ON_WM_ERASEBKGND() \
  AFX_ENTRY(WM_ERASEBKGND, \
            return self->OnEraseBkgnd(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));)
// The window losing the focus; the handle can be null.
#define ON_WM_SETFOCUS()                                                                     \
  AFX_ENTRY(WM_SETFOCUS, self->OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam))); \
            return 0;)
#define ON_WM_KILLFOCUS()                                                                      \
  AFX_ENTRY(WM_KILLFOCUS, self->OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam))); \
            return 0;)
#define ON_WM_SETCURSOR()                                                              \
  AFX_ENTRY(WM_SETCURSOR,                                                              \
            return self->OnSetCursor(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)), \
                                     LOWORD(lParam), HIWORD(lParam));)
#define AFX_MOUSE_ENTRY(msg, fn) \
  AFX_ENTRY(msg, self->fn(static_cast<UINT>(wParam), AFX_POINT_LPARAM); return 0;)
#define ON_WM_LBUTTONDOWN() AFX_MOUSE_ENTRY(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_MOUSE_ENTRY(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_MOUSE_ENTRY(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_MOUSE_ENTRY(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONDBLCLK() AFX_MOUSE_ENTRY(WM_RBUTTONDBLCLK, OnRButtonDblClk)
#define ON_WM_MOUSEMOVE() AFX_MOUSE_ENTRY(WM_MOUSEMOVE, OnMouseMove)
// Unlike the button messages, the point is in screen coordinates. The delta is signed: 0xFF88 is
// -120, one notch towards the user.
#define ON_WM_MOUSEWHEEL()                                                                \
  AFX_ENTRY(WM_MOUSEWHEEL,                                                                \
            return self->OnMouseWheel(LOWORD(wParam), static_cast<short>(HIWORD(wParam)), \
                                      AFX_POINT_LPARAM);)
// lParam is null for the window's own scroll bar. The position has only 16 bits and matters only
// for the thumb codes.
#define ON_WM_VSCROLL()                                                                         \
  AFX_ENTRY(WM_VSCROLL, self->OnVScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)),     \
                                        reinterpret_cast<CScrollBar*>(                          \
                                            CWnd::FromHandle(reinterpret_cast<HWND>(lParam)))); \
            return 0;)
#define ON_WM_HSCROLL()                                                                         \
  AFX_ENTRY(WM_HSCROLL, self->OnHScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)),     \
                                        reinterpret_cast<CScrollBar*>(                          \
                                            CWnd::FromHandle(reinterpret_cast<HWND>(lParam)))); \
            return 0;)
// The high word holds the key flags: bit 30 of lParam, set when the key was already down, arrives
// as 0x4000.
#define AFX_KEY_ENTRY(msg, fn) \
  AFX_ENTRY(msg, self->fn(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)); return 0;)
#define ON_WM_KEYDOWN() AFX_KEY_ENTRY(WM_KEYDOWN, OnKeyDown)
#define ON_WM_KEYUP() AFX_KEY_ENTRY(WM_KEYUP, OnKeyUp)
#define ON_WM_CHAR() AFX_KEY_ENTRY(WM_CHAR, OnChar)
// Returns 0 whatever the handler does, so keys such as Alt+F4 work only if it passes them to the
// default processing.
#define ON_WM_SYSKEYDOWN() AFX_KEY_ENTRY(WM_SYSKEYDOWN, OnSysKeyDown)
#define ON_WM_GETDLGCODE() AFX_ENTRY(WM_GETDLGCODE, return self->OnGetDlgCode();)
#define ON_WM_SHOWWINDOW()                                                            \
  AFX_ENTRY(WM_SHOWWINDOW,                                                            \
            self->OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam)); \
            return 0;)
#define ON_WM_TIMER() AFX_ENTRY(WM_TIMER, self->OnTimer(static_cast<UINT_PTR>(wParam)); return 0;)
#define ON_WM_CAPTURECHANGED()                                                        \
  AFX_ENTRY(WM_CAPTURECHANGED,                                                        \
            self->OnCaptureChanged(CWnd::FromHandle(reinterpret_cast<HWND>(lParam))); \
            return 0;)
// WM_SIZE and WM_MOVE come from the default processing of this message, so a handler that does not
// pass it on stops them.
#define ON_WM_WINDOWPOSCHANGED()                                                                 \
  AFX_ENTRY(WM_WINDOWPOSCHANGED, self->OnWindowPosChanged(reinterpret_cast<WINDOWPOS*>(lParam)); \
            return 0;)
// Arrives only after a TrackMouseEvent request, which each leave message uses up.
#define ON_WM_MOUSELEAVE() AFX_ENTRY(WM_MOUSELEAVE, self->OnMouseLeave(); return 0;)

// Our small MFC-compatible window layer: command targets with message maps, windows kept in a
// permanent handle map, dialogs with a modal loop of our own, the application object, message
// boxes through a replaceable seam, and the wait cursor. Only what the manager uses.
//
// Where the framework's behaviour is not written down in the manager's design, the documented
// Win32 behaviour is taken: a window is subclassed (its procedure replaced by the layer's) as
// soon as it exists, so every message from WM_NCCREATE on reaches its message map.
#pragma once

#include <windows.h>

#include "afxcoll.h"
#include "afxdc.h"
#include "afxmsgmap.h"
#include "afxobj.h"
#include "afxstr.h"
#include "afxtypes.h"

class CWnd;
class CScrollBar;

// The window procedure of every window the layer made or subclassed.
LRESULT CALLBACK AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK AfxCbtFilterHook(int code, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK AfxDlgProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

#define afx_msg  // marks message handlers, as in the framework

class CCmdTarget : public CObject {
 public:
  // Command routing: the handler of (id, code) in this object's maps; TRUE when one ran.
  virtual BOOL OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo);

 protected:
  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;
  // The first entry of this object's maps (this class first, then its bases) for the message.
  const AFX_MSGMAP_ENTRY* FindEntry(UINT message, UINT code, UINT id) const;
};

class CWnd : public CCmdTarget {
 public:
  CWnd() = default;
  // A plain handle holder: not entered in the handle map, never subclassed or destroyed.
  explicit CWnd(HWND hwnd) : m_hWnd(hwnd) {}
  ~CWnd() override;  // destroys a window it still has
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  HWND m_hWnd = nullptr;
  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return m_hWnd; }

  // The object of a window: its permanent one, or a temporary that stays the same object for
  // the same handle until the message loop next goes idle. Null for a null handle.
  static CWnd* FromHandle(HWND hwnd);
  static CWnd* FromHandlePermanent(HWND hwnd);  // null when the window has no object

  // Creation through the layer's creation hook: the object is attached and PreSubclassWindow
  // runs before the window's first message, so OnCreate sees WM_CREATE even for system classes.
  virtual BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect,
                      CWnd* parent, UINT id, void* createParam = nullptr);
  BOOL CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect,
                CWnd* parent, UINT id, void* createParam = nullptr);
  BOOL CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                int w, int h, HWND parent, HMENU menuOrId, void* createParam = nullptr);
  virtual BOOL DestroyWindow();

  BOOL Attach(HWND hwnd);  // enters the window in the handle map (no subclassing)
  HWND Detach();
  // Takes over an existing window: PreSubclassWindow, then this layer's window procedure in
  // front of the window's own, which Default() and DefWindowProc call.
  BOOL SubclassWindow(HWND hwnd);
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  HWND UnsubclassWindow();

  // The message being handled, passed on to the window's original procedure.
  LRESULT Default();
  static const MSG* GetCurrentMessage();

  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL PreTranslateMessage(MSG* msg);
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
  // A message a parent reflected back: this object's reflect entries get it first.
  virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual void PreSubclassWindow() {}
  virtual void PostNcDestroy() {}
  // Offers msg to PreTranslateMessage of its window and then of each parent, up to and including
  // stop (null: up to the top). TRUE when one of them took it.
  static BOOL WalkPreTranslateTree(HWND stop, MSG* msg);

  // Handle-level helpers (the framework's names).
  CWnd* GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
  CWnd* GetOwner() const { return FromHandle(::GetWindow(m_hWnd, GW_OWNER)); }
  CWnd* GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }
  int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
  static CWnd* GetFocus() { return FromHandle(::GetFocus()); }
  CWnd* SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
  static CWnd* GetCapture() { return FromHandle(::GetCapture()); }
  CWnd* SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
  static CWnd* GetDesktopWindow() { return FromHandle(::GetDesktopWindow()); }
  BOOL IsChild(const CWnd* wnd) const { return wnd && ::IsChild(m_hWnd, wnd->m_hWnd); }
  BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
  BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
  BOOL EnableWindow(BOOL enable = TRUE) { return ::EnableWindow(m_hWnd, enable); }
  BOOL ShowWindow(int cmd) { return ::ShowWindow(m_hWnd, cmd); }
  void GetClientRect(LPRECT r) const { ::GetClientRect(m_hWnd, r); }
  void GetWindowRect(LPRECT r) const { ::GetWindowRect(m_hWnd, r); }
  void ClientToScreen(LPPOINT p) const { ::ClientToScreen(m_hWnd, p); }
  void ClientToScreen(LPRECT r) const;
  void ScreenToClient(LPPOINT p) const { ::ScreenToClient(m_hWnd, p); }
  void ScreenToClient(LPRECT r) const;
  void MoveWindow(int x, int y, int w, int h, BOOL repaint = TRUE) {
    ::MoveWindow(m_hWnd, x, y, w, h, repaint);
  }
  void MoveWindow(LPCRECT r, BOOL repaint = TRUE) {
    ::MoveWindow(m_hWnd, r->left, r->top, r->right - r->left, r->bottom - r->top, repaint);
  }
  BOOL SetWindowPos(const CWnd* after, int x, int y, int cx, int cy, UINT flags) {
    return ::SetWindowPos(m_hWnd, after ? after->m_hWnd : nullptr, x, y, cx, cy, flags);
  }
  void Invalidate(BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, nullptr, erase); }
  void InvalidateRect(LPCRECT r, BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, r, erase); }
  void UpdateWindow() { ::UpdateWindow(m_hWnd); }
  BOOL RedrawWindow(LPCRECT r = nullptr, HRGN rgn = nullptr,
                    UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE) {
    return ::RedrawWindow(m_hWnd, r, rgn, flags);
  }
  LRESULT SendMessage(UINT m, WPARAM w = 0, LPARAM l = 0) const {
    return ::SendMessageA(m_hWnd, m, w, l);
  }
  BOOL PostMessage(UINT m, WPARAM w = 0, LPARAM l = 0) const {
    return ::PostMessageA(m_hWnd, m, w, l);
  }
  DWORD GetStyle() const { return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_STYLE)); }
  DWORD GetExStyle() const { return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_EXSTYLE)); }
  BOOL ModifyStyle(DWORD remove, DWORD add, UINT swpFlags = 0);
  BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT swpFlags = 0);
  void SetFont(CFont* font, BOOL redraw = TRUE);
  CFont* GetFont() const;
  void SetWindowText(LPCSTR text) { ::SetWindowTextA(m_hWnd, text); }
  void GetWindowText(CString& out) const;
  CDC* GetDC() { return CDC::FromHandle(::GetDC(m_hWnd)); }
  int ReleaseDC(CDC* dc) { return dc ? ::ReleaseDC(m_hWnd, dc->m_hDC) : 0; }
  UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc = nullptr) {
    return ::SetTimer(m_hWnd, id, elapse, proc);
  }
  BOOL KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }
  int SetScrollPos(int bar, int pos, BOOL redraw = TRUE) {
    return ::SetScrollPos(m_hWnd, bar, pos, redraw);
  }
  int GetScrollPos(int bar) const { return ::GetScrollPos(m_hWnd, bar); }
  BOOL SetScrollInfo(int bar, LPSCROLLINFO info, BOOL redraw = TRUE) {
    return ::SetScrollInfo(m_hWnd, bar, info, redraw);
  }
  BOOL GetScrollInfo(int bar, LPSCROLLINFO info, UINT mask = SIF_ALL) const;
  void ShowScrollBar(UINT bar, BOOL show = TRUE) { ::ShowScrollBar(m_hWnd, bar, show); }
  BOOL EnableScrollBar(int bar, UINT arrows = ESB_ENABLE_BOTH) {
    return ::EnableScrollBar(m_hWnd, bar, arrows);
  }
  BOOL IsDialog() const;  // the window is of the system's dialog class

  // Default handlers: each passes the message on (Default()).
  afx_msg int OnCreate(LPCREATESTRUCTA cs);
  afx_msg void OnDestroy() { Default(); }
  afx_msg void OnSize(UINT type, int cx, int cy) { Default(); }
  afx_msg void OnPaint() { Default(); }
  afx_msg void OnNcPaint() { Default(); }
  afx_msg void OnNcCalcSize(BOOL calcValid, NCCALCSIZE_PARAMS* params) { Default(); }
  afx_msg BOOL OnEraseBkgnd(CDC* dc) { return static_cast<BOOL>(Default()); }
  afx_msg void OnSetFocus(CWnd* oldWnd) { Default(); }
  afx_msg void OnKillFocus(CWnd* newWnd) { Default(); }
  afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
    return static_cast<BOOL>(Default());
  }
  afx_msg void OnLButtonDown(UINT flags, CPoint p) { Default(); }
  afx_msg void OnLButtonUp(UINT flags, CPoint p) { Default(); }
  afx_msg void OnLButtonDblClk(UINT flags, CPoint p) { Default(); }
  afx_msg void OnRButtonDown(UINT flags, CPoint p) { Default(); }
  afx_msg void OnRButtonDblClk(UINT flags, CPoint p) { Default(); }
  afx_msg void OnMouseMove(UINT flags, CPoint p) { Default(); }
  afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint p) {
    return static_cast<BOOL>(Default());
  }
  afx_msg void OnMouseLeave() { Default(); }
  afx_msg void OnVScroll(UINT code, UINT pos, CScrollBar* bar) { Default(); }
  afx_msg void OnHScroll(UINT code, UINT pos, CScrollBar* bar) { Default(); }
  afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags) { Default(); }
  afx_msg void OnKeyUp(UINT key, UINT repeat, UINT flags) { Default(); }
  afx_msg void OnChar(UINT ch, UINT repeat, UINT flags) { Default(); }
  afx_msg void OnSysKeyDown(UINT key, UINT repeat, UINT flags) { Default(); }
  afx_msg UINT OnGetDlgCode() { return static_cast<UINT>(Default()); }
  afx_msg void OnShowWindow(BOOL show, UINT status) { Default(); }
  afx_msg void OnTimer(UINT_PTR id) { Default(); }
  afx_msg void OnCaptureChanged(CWnd* wnd) { Default(); }
  afx_msg void OnWindowPosChanged(WINDOWPOS* pos) { Default(); }

 protected:
  static const AFX_MSGMAP* GetThisMessageMap();
  const AFX_MSGMAP* GetMessageMap() const override;
  // The message-map dispatch: TRUE (with the result) when an entry or a reflection took it.
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  BOOL ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  // Reflects a message the parent got from the child `child` back to that child's object.
  static BOOL ReflectToChild(HWND child, UINT message, WPARAM wParam, LPARAM lParam,
                             LRESULT* result);

  WNDPROC m_pfnSuper = nullptr;  // the window's own procedure, behind this layer's

 private:
  friend LRESULT CALLBACK AfxWndProc(HWND, UINT, WPARAM, LPARAM);
  friend LRESULT CALLBACK AfxCbtFilterHook(int, WPARAM, LPARAM);
  friend void AfxDeleteTempWindows();
  bool temporary_ = false;
  bool mapped_ = false;  // in the permanent handle map (Attach, Create, SubclassWindow)
};

class CScrollBar : public CWnd {};

// The system's edit box: only what the in-place editors call.
class CEdit : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateEx(0, "EDIT", "", style, rect, parent, id);
  }
  // As the framework's: the caret is scrolled into view unless noScroll.
  void SetSel(int start, int end, BOOL noScroll = FALSE) {
    SendMessage(EM_SETSEL, start, end);
    if (!noScroll) SendMessage(EM_SCROLLCARET);
  }
  DWORD GetMargins() const { return static_cast<DWORD>(SendMessage(EM_GETMARGINS)); }
  void SetMargins(UINT left, UINT right) {
    SendMessage(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(left, right));
  }
};

// The framework's standard Edit command ids.
#define ID_EDIT_COPY 0xE122
#define ID_EDIT_CUT 0xE123
#define ID_EDIT_PASTE 0xE125

// Dialogs from an in-memory template (or a dialog resource), run modally by a loop of this
// layer that offers every message to PreTranslateMessage from its window up through its parents.
class CDataExchange;

class CDialog : public CWnd {
 public:
  CDialog() = default;
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);
  static const CRuntimeClass classCDialog;
  const CRuntimeClass* GetRuntimeClass() const override { return &classCDialog; }
  BOOL InitModalIndirect(LPCDLGTEMPLATEA dialogTemplate, CWnd* parent = nullptr);
  virtual INT_PTR DoModal();
  // A modeless dialog from a template.
  BOOL CreateIndirect(LPCDLGTEMPLATEA dialogTemplate, CWnd* parent = nullptr);
  // A modeless dialog from the dialog resource templateId (dialogdata.cpp).
  BOOL Create(UINT templateId, CWnd* parent = nullptr);
  void EndDialog(int result);

  // Dialog data exchange (dialogdata.cpp): OnInitDialog runs UpdateData(FALSE), which binds
  // the controls DoDataExchange names to their members.
  virtual BOOL OnInitDialog();
  virtual void DoDataExchange(CDataExchange* dx) {}
  BOOL UpdateData(BOOL saveAndValidate = TRUE);
  virtual void OnOK() { EndDialog(IDOK); }
  virtual void OnCancel() { EndDialog(IDCANCEL); }
  BOOL PreTranslateMessage(MSG* msg) override;

  int m_nModalResult = -1;

 protected:
  DECLARE_MESSAGE_MAP()
  CWnd* m_pParentWnd = nullptr;

 private:
  friend INT_PTR CALLBACK AfxDlgProc(HWND, UINT, WPARAM, LPARAM);
  BOOL CreateFromTemplate(LPCDLGTEMPLATEA dialogTemplate, HWND parent);
  void RunModalLoop();
  UINT templateId_ = 0;
  LPCDLGTEMPLATEA template_ = nullptr;
  bool continueModal_ = false;
};

// Registers (once per set of arguments) a window class whose procedure is DefWindowProcA and
// answers its name; the layer's creation hook subclasses its windows.
LPCSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                           HICON icon = nullptr);

// While one exists, the next window the thread makes is attached to wnd (and subclassed, after
// its PreSubclassWindow) before it gets its first message. Scopes nest.
class AfxCreationScope {
 public:
  explicit AfxCreationScope(CWnd* wnd);
  ~AfxCreationScope();
  AfxCreationScope(const AfxCreationScope&) = delete;
  AfxCreationScope& operator=(const AfxCreationScope&) = delete;

 private:
  CWnd* outer_;
  bool installed_;
};

// Frees the temporary window objects FromHandle made; the message loops call it when idle.
// Nothing while a window procedure of the layer runs (its handler may hold temporaries).
void AfxDeleteTempWindows();
bool AfxInsideWindowProcedure();
// Both temporary maps, windows and GDI objects, under the same rule.
void AfxDeleteTempMaps();

// The application object. Exactly one exists; its constructor registers it for AfxGetApp.
// AfxWinMain calls InitInstance, then Run when it returned TRUE, and ExitInstance in both cases.
class CWinApp : public CCmdTarget {
 public:
  explicit CWinApp(const char* appName = nullptr);
  ~CWinApp() override;
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  virtual BOOL InitInstance() { return TRUE; }
  virtual int ExitInstance() { return exitCode_; }
  virtual int Run();  // the message loop; returns ExitInstance's result

  void BeginWaitCursor();
  void EndWaitCursor();
  void RestoreWaitCursor();

  const char* m_pszAppName;
  HINSTANCE m_hInstance = nullptr;
  CWnd* m_pMainWnd = nullptr;

 private:
  int exitCode_ = 0;
  int waitCount_ = 0;
  HCURSOR cursorBeforeWait_ = nullptr;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
void AfxEnableControlContainer();  // no ActiveX controls here: nothing to prepare
int AfxWinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show);
// One message of a loop: offered to PreTranslateMessage up the tree, else translated and
// dispatched. FALSE when it was WM_QUIT (which is left for the caller).
BOOL AfxPumpMessage();

// Every message box of the program goes through one handler, so tests (and any run under a
// display nobody answers) can replace it. The default handler is MessageBoxA.
typedef int (*AfxMessageBoxHandler)(HWND owner, const char* text, const char* caption, UINT type);
AfxMessageBoxHandler AfxSetMessageBoxHandler(AfxMessageBoxHandler handler);  // returns the old one
int AfxShowMessageBox(HWND owner, const char* text, const char* caption, UINT type);
// Owner: the main window; caption: the application's name.
int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpId = 0);

// Shows the wait cursor for its lifetime.
class CWaitCursor {
 public:
  CWaitCursor();
  ~CWaitCursor();
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;
  void Restore();
};

// The framework declares its button with the window classes.
#include "afxbutton.h"

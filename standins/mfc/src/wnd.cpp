// Window objects: the handle map, the creation hook, subclassing, the window procedure of the
// layer and the message-map dispatch.
#include <cstdio>
#include <map>
#include <string>
#include <unordered_map>

#include "afxwin.h"

namespace {

// The manager runs one GUI thread, so the maps and the creation state are per process.
std::unordered_map<HWND, CWnd*>& PermanentMap() {
  static std::unordered_map<HWND, CWnd*> map;
  return map;
}
// Holds the wrappers FromHandle makes for windows that have no object of their own;
// AfxDeleteTempWindows frees them.
std::unordered_map<HWND, CWnd*>& TemporaryMap() {
  static std::unordered_map<HWND, CWnd*> map;
  return map;
}

int g_dispatchDepth = 0;    // window procedures of the layer now running
CWnd* g_wndInit = nullptr;  // the object the next window made by CreateEx belongs to
HHOOK g_cbtHook = nullptr;
// The message now being handled, kept so that Default can pass it on unchanged.
MSG g_currentMessage = {};

// Relies on the WM_CTLCOLOR messages having consecutive numbers, from the message box to the
// static control.
bool IsCtlColor(UINT m) { return m >= WM_CTLCOLORMSGBOX && m <= WM_CTLCOLORSTATIC; }

void ReportEscaped(const char* what, UINT message) {
  char line[160];
  std::snprintf(line, sizeof line, "window procedure: %s while handling message 0x%04X\n", what,
                message);
  OutputDebugStringA(line);
}

}  // namespace

// ---- command targets -------------------------------------------------------------------------

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  // An entry with a null thunk ends a table; FindEntry stops there.
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr, nullptr}};
  static const AFX_MSGMAP map = {nullptr, entries};
  return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

// Searches the map of the object's own class first and then each base map, and the first match
// wins, so a derived class overrides the handlers of its bases.
const AFX_MSGMAP_ENTRY* CCmdTarget::FindEntry(UINT message, UINT code, UINT id) const {
  const bool coded = message == WM_COMMAND || message == WM_NOTIFY ||
                     message == WM_REFLECT_BASE + WM_COMMAND ||
                     message == WM_REFLECT_BASE + WM_NOTIFY;
  // Reflected messages are left out: they are already at the control that sent them, and their
  // callers pass 0 as the id.
  const bool ranged = message == WM_COMMAND || message == WM_NOTIFY;
  for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->base ? map->base() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = map->entries; e->thunk; ++e) {
      const UINT m = e->registered ? *e->registered : e->message;
      // A registered message has its number in a variable filled at run time. While that is still
      // 0 the entry is skipped, or it would match message 0, WM_NULL.
      if (m != message || (e->registered && m == 0)) continue;
      if (coded && e->code != code) continue;
      // Both ends are inclusive: an entry from 100 to 110 takes ids 100, 105 and 110.
      if (ranged && (id < e->id || id > e->lastId)) continue;
      return e;
    }
  }
  return nullptr;
}

// Finding an entry is enough to count as handled; the result of the thunk is ignored.
BOOL CCmdTarget::OnCmdMsg(UINT id, int code, void*, void*) {
  const AFX_MSGMAP_ENTRY* e = FindEntry(WM_COMMAND, static_cast<UINT>(code), id);
  if (!e) return FALSE;
  e->thunk(this, 0, 0);
  return TRUE;
}

// ---- the handle map --------------------------------------------------------------------------

CWnd::~CWnd() {
  if (mapped_ && m_hWnd) {
    // The window outlives no object of the layer: its messages would reach a dead object.
    HWND h = m_hWnd;
    // Sends WM_DESTROY and WM_NCDESTROY through AfxWndProc while the derived parts of the object
    // are already gone, so only the handlers of CWnd itself can run. A class that wants to handle
    // these messages must destroy its window earlier. WM_NCDESTROY normally detaches the object;
    // the next line covers the case where it did not.
    if (::IsWindow(h)) ::DestroyWindow(h);
    if (m_hWnd) Detach();
  }
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd) {
  if (!hwnd) return nullptr;
  auto it = PermanentMap().find(hwnd);
  return it == PermanentMap().end() ? nullptr : it->second;
}

CWnd* CWnd::FromHandle(HWND hwnd) {
  if (!hwnd) return nullptr;
  // An attached object takes precedence, so callers get the real derived object whenever there is
  // one.
  if (CWnd* permanent = FromHandlePermanent(hwnd)) return permanent;
  // The same handle gives the same wrapper until the next cleanup.
  CWnd*& temp = TemporaryMap()[hwnd];
  if (!temp) {
    temp = new CWnd;
    temp->m_hWnd = hwnd;
    temp->temporary_ = true;
  }
  return temp;
}

void AfxDeleteTempWindows() {
  // Handlers further up the stack (a modal loop run from a handler) may still hold temporaries.
  if (g_dispatchDepth > 0) return;
  auto& temps = TemporaryMap();
  for (auto& entry : temps) {
    // Without a handle, ~CWnd leaves the window alone; the wrapper never owned it.
    entry.second->m_hWnd = nullptr;
    delete entry.second;
  }
  temps.clear();
}

BOOL CWnd::Attach(HWND hwnd) {
  // Keeps handle and object one to one: null, an object that already has a window, and a window
  // that already has an object are all refused.
  if (!hwnd || m_hWnd || FromHandlePermanent(hwnd)) return FALSE;
  m_hWnd = hwnd;
  mapped_ = true;
  PermanentMap()[hwnd] = this;  // FromHandle answers this object from now on, not a temporary
  return TRUE;
}

// Leaves the window procedure as it is. If that is still AfxWndProc, later messages find no object
// and go to DefWindowProcA; UnsubclassWindow puts the old procedure back as well.
HWND CWnd::Detach() {
  HWND h = m_hWnd;
  if (h && mapped_) PermanentMap().erase(h);
  m_hWnd = nullptr;
  mapped_ = false;
  return h;
}

// ---- creation --------------------------------------------------------------------------------

LRESULT CALLBACK AfxCbtFilterHook(int code, WPARAM wParam, LPARAM lParam) {
  // The system calls this hook before the window gets its first message, so the object is in place
  // for WM_NCCREATE and WM_CREATE too.
  if (code == HCBT_CREATEWND && g_wndInit) {
    CWnd* wnd = g_wndInit;
    g_wndInit = nullptr;  // only the first window of this CreateEx: its children are not ours
    HWND h = reinterpret_cast<HWND>(wParam);
    if (wnd->Attach(h)) {
      // The system calls the hook, so an exception must end here. The window is still subclassed
      // after a failure in PreSubclassWindow.
      try {
        wnd->PreSubclassWindow();
      } catch (CException* e) {
        ReportEscaped(e->Describe(), 0);
        e->Delete();
      } catch (...) {
        ReportEscaped("exception", 0);
      }
      WNDPROC old = reinterpret_cast<WNDPROC>(
          ::SetWindowLongPtrA(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AfxWndProc)));
      // Storing AfxWndProc as its own predecessor would make DefWindowProc call itself without
      // end.
      if (old != AfxWndProc) wnd->m_pfnSuper = old;
    }
  }
  return ::CallNextHookEx(g_cbtHook, code, wParam, lParam);
}

// Windows made while this one is being made (a control creating its children in
// PreSubclassWindow or OnCreate) go through the same hook; the previous pending object is
// restored afterwards.
AfxCreationScope::AfxCreationScope(CWnd* wnd) : outer_(g_wndInit), installed_(!g_cbtHook) {
  // Only the outermost scope installs the hook; scopes nested inside it share that hook and leave
  // its removal to the outer one.
  if (installed_)
    g_cbtHook = ::SetWindowsHookExA(WH_CBT, AfxCbtFilterHook, nullptr, ::GetCurrentThreadId());
  g_wndInit = wnd;
}

AfxCreationScope::~AfxCreationScope() {
  // Also drops this scope's object if no window was made, so a later window cannot be attached to
  // it by mistake.
  g_wndInit = outer_;
  if (installed_ && g_cbtHook) {
    ::UnhookWindowsHookEx(g_cbtHook);
    g_cbtHook = nullptr;
  }
}

BOOL CWnd::Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                  UINT id, void* createParam) {
  return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id, createParam);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style,
                    const RECT& rect, CWnd* parent, UINT id, void* createParam) {
  // Turns the rectangle into position and size: left 10 and right 110 give a width of 100. For a
  // child window the menu parameter carries the control id.
  return CreateEx(exStyle, className, windowName, style, rect.left, rect.top,
                  rect.right - rect.left, rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr,
                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), createParam);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                    int w, int h, HWND parent, HMENU menuOrId, void* createParam) {
  // An object that still has a window is refused, since the hook could not attach a second one.
  if (m_hWnd) return FALSE;
  HWND made;
  {
    AfxCreationScope scope(this);
    made = ::CreateWindowExA(exStyle, className, windowName, style, x, y, w, h, parent, menuOrId,
                             AfxGetInstanceHandle(), createParam);
  }
  if (!made) {
    if (m_hWnd) Detach();  // creation refused after the hook attached us (WM_CREATE -1)
    return FALSE;
  }
  // Success needs both the window and the attachment made by the hook.
  return m_hWnd == made;
}

BOOL CWnd::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  // WM_NCDESTROY arrives during this call and PostNcDestroy may delete the object, so no member
  // may be touched afterwards.
  return ::DestroyWindow(m_hWnd);
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
  // Attached before the procedure is replaced, so AfxWndProc finds the object from the first
  // message on.
  if (!Attach(hwnd)) return FALSE;
  PreSubclassWindow();
  WNDPROC old = reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AfxWndProc)));
  if (old != AfxWndProc) m_pfnSuper = old;
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  if (!parent) return FALSE;
  HWND item = ::GetDlgItem(parent->m_hWnd, static_cast<int>(id));
  return item && SubclassWindow(item);
}

HWND CWnd::UnsubclassWindow() {
  if (!m_hWnd) return nullptr;
  // The old procedure goes back before Detach, so the control keeps its own behaviour and does not
  // fall to DefWindowProcA. The window itself stays alive and its handle is returned.
  if (m_pfnSuper) ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
  m_pfnSuper = nullptr;
  return Detach();
}

LPCSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon) {
  // Names already handed out. Map nodes do not move, so the returned pointers stay valid as more
  // classes are added.
  static std::map<std::string, std::string> registered;
  char name[96];
  // The name is built from all the attributes, so equal arguments share one window class and
  // different ones get their own.
  std::snprintf(name, sizeof name, "Afx:%p:%x:%p:%p:%p", static_cast<void*>(AfxGetInstanceHandle()),
                classStyle, static_cast<void*>(cursor), static_cast<void*>(background),
                static_cast<void*>(icon));
  auto it = registered.find(name);
  if (it != registered.end()) return it->second.c_str();
  WNDCLASSA wc = {};
  wc.style = classStyle;
  // The class starts with the default procedure; the creation hook puts AfxWndProc in its place
  // for each window that belongs to an object.
  wc.lpfnWndProc = ::DefWindowProcA;
  wc.hInstance = AfxGetInstanceHandle();
  wc.hCursor = cursor;
  wc.hbrBackground = background;
  wc.hIcon = icon;
  wc.lpszClassName = name;
  WNDCLASSA existing;
  // A class that already exists under this name is used as it is; the exception comes only if it
  // is absent and cannot be registered.
  if (!::GetClassInfoA(wc.hInstance, name, &existing) && !::RegisterClassA(&wc))
    AfxThrowResourceException();
  return registered.emplace(name, name).first->second.c_str();
}

// ---- the window procedure --------------------------------------------------------------------

LRESULT CALLBACK AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
  if (!wnd) return ::DefWindowProcA(hwnd, message, wParam, lParam);
  // A handler may send messages that come back in here; the outer message is restored on the way
  // out, so Default still works after such a call.
  const MSG saved = g_currentMessage;
  g_currentMessage.hwnd = hwnd;
  g_currentMessage.message = message;
  g_currentMessage.wParam = wParam;
  g_currentMessage.lParam = lParam;
  LRESULT result = 0;
  // Counted by an object, so every way out lowers the depth again. AfxDeleteTempWindows relies on
  // a depth of 0 to know that no handler still holds a temporary.
  struct Depth {
    Depth() { ++g_dispatchDepth; }
    ~Depth() { --g_dispatchDepth; }
  } depth;
  // No exception may leave into the system. As the framework does: a failed WM_CREATE refuses
  // the window, a failed WM_PAINT validates it (no endless repaint), anything else answers 0.
  try {
    result = wnd->WindowProc(message, wParam, lParam);
  } catch (CException* e) {
    ReportEscaped(e->Describe(), message);
    e->Delete();
    result = message == WM_CREATE ? -1 : 0;
    if (message == WM_PAINT) ::ValidateRect(hwnd, nullptr);
  } catch (...) {
    ReportEscaped("exception", message);
    result = message == WM_CREATE ? -1 : 0;
    if (message == WM_PAINT) ::ValidateRect(hwnd, nullptr);
  }
  // WM_NCDESTROY is the last message of a window. The map is asked again because a handler may
  // have detached or deleted the object; wnd is only compared until the map confirms it.
  if (message == WM_NCDESTROY && CWnd::FromHandlePermanent(hwnd) == wnd) {
    // The old procedure belonged to this window; cleared, the object can be used for another one.
    wnd->m_pfnSuper = nullptr;
    wnd->Detach();
    g_currentMessage = saved;
    wnd->PostNcDestroy();  // may delete the object
    return result;
  }
  g_currentMessage = saved;
  return result;
}

// Points at shared state that changes with each nested message, so copy what is needed later. The
// time and pt fields are never filled in.
const MSG* CWnd::GetCurrentMessage() { return &g_currentMessage; }

// Uses the message as it arrived; changes a handler made to its own arguments have no effect here.
LRESULT CWnd::Default() {
  return DefWindowProc(g_currentMessage.message, g_currentMessage.wParam, g_currentMessage.lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // CallWindowProc is required because the stored value may be a system handle for a procedure and
  // not a plain address.
  if (m_pfnSuper) return ::CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
  return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_COMMAND) {
    // An unhandled command returns FALSE, so WindowProc still passes it to the default procedure.
    if (!OnCommand(wParam, lParam)) return FALSE;
    *result = 0;
    return TRUE;
  }
  if (message == WM_NOTIFY) {
    LRESULT r = 0;
    if (!OnNotify(wParam, lParam, &r)) return FALSE;
    *result = r;
    return TRUE;
  }
  // Here the window's own handler comes before reflection, also for colour and owner-draw
  // messages. WM_COMMAND and WM_NOTIFY go the other way round: the child is asked first.
  if (const AFX_MSGMAP_ENTRY* e = FindEntry(message, 0, 0)) {
    *result = e->thunk(this, wParam, lParam);
    return TRUE;
  }
  // Messages a child sends its parent go back to the child's object first.
  if (IsCtlColor(message))
    return ReflectToChild(reinterpret_cast<HWND>(lParam), message, wParam, lParam, result);
  if (message == WM_DRAWITEM && lParam) {
    const DRAWITEMSTRUCT* di = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    // For a menu item hwndItem is a menu handle, not a window.
    if (di->CtlType != ODT_MENU)
      return ReflectToChild(di->hwndItem, message, wParam, lParam, result);
  }
  return FALSE;
}

BOOL CWnd::ReflectToChild(HWND child, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // Only attached objects can answer; for any other child the message stays with the parent.
  CWnd* wnd = FromHandlePermanent(child);
  return wnd && wnd->OnChildNotify(message, wParam, lParam, result);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  return ReflectChildNotify(message, wParam, lParam, result);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (IsCtlColor(message)) {
    // One reflected colour message for all kinds: wParam the DC, lParam the CTLCOLOR_ kind.
    const AFX_MSGMAP_ENTRY* e = FindEntry(WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0);
    if (!e) return FALSE;
    // The kinds follow the order of the messages: WM_CTLCOLORSTATIC minus WM_CTLCOLORMSGBOX is 6,
    // CTLCOLOR_STATIC.
    LRESULT brush = e->thunk(this, wParam, static_cast<LPARAM>(message - WM_CTLCOLORMSGBOX));
    if (!brush) return FALSE;  // a null brush leaves the colours to the parent
    *result = brush;
    return TRUE;
  }
  if (message == WM_NOTIFY) {
    const NMHDR* h = reinterpret_cast<const NMHDR*>(lParam);
    const AFX_MSGMAP_ENTRY* e = FindEntry(WM_REFLECT_BASE + WM_NOTIFY, h->code, 0);
    if (!e) return FALSE;
    *result = e->thunk(this, wParam, lParam);
    return TRUE;
  }
  if (message == WM_COMMAND) {
    const AFX_MSGMAP_ENTRY* e = FindEntry(WM_REFLECT_BASE + WM_COMMAND, HIWORD(wParam), 0);
    if (!e) return FALSE;
    *result = 0;
    // A handler that returns 0 lets the command go on to the parent; any other value stops it
    // here.
    return e->thunk(this, wParam, lParam) != 0;
  }
  if (const AFX_MSGMAP_ENTRY* e = FindEntry(WM_REFLECT_BASE + message, 0, 0)) {
    *result = e->thunk(this, wParam, lParam);
    return TRUE;
  }
  return FALSE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  int code = HIWORD(wParam);
  HWND control = reinterpret_cast<HWND>(lParam);
  if (control) {
    LRESULT ignored = 0;
    if (ReflectToChild(control, WM_COMMAND, wParam, lParam, &ignored)) return TRUE;
  } else {
    // An accelerator arrives with code 1, which would not match an entry written for code 0.
    code = 0;  // menus and accelerators: plain commands
  }
  return OnCmdMsg(id, code, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const NMHDR* h = reinterpret_cast<const NMHDR*>(lParam);
  if (!h) return FALSE;
  if (ReflectToChild(h->hwndFrom, WM_NOTIFY, wParam, lParam, result)) return TRUE;
  // Reached when the child has no object or no handler for this code; now the parent's entries are
  // matched by code and id.
  const AFX_MSGMAP_ENTRY* e = FindEntry(WM_NOTIFY, h->code, static_cast<UINT>(h->idFrom));
  if (!e) return FALSE;
  *result = e->thunk(this, wParam, lParam);
  return TRUE;
}

const AFX_MSGMAP* CWnd::GetThisMessageMap() {
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr, nullptr}};
  // The base is stored as a function, which FindEntry calls to step to the next map.
  static const AFX_MSGMAP map = {&CCmdTarget::GetThisMessageMap, entries};
  return &map;
}

const AFX_MSGMAP* CWnd::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

// Offers the message to each attached object from the target window upwards until one takes it.
// The stop window is itself asked before the walk ends. GetParent gives the owner of a popup, so a
// walk that does not meet stop can continue into the owner.
BOOL CWnd::WalkPreTranslateTree(HWND stop, MSG* msg) {
  for (HWND h = msg->hwnd; h; h = ::GetParent(h)) {
    if (CWnd* wnd = FromHandlePermanent(h))
      if (wnd->PreTranslateMessage(msg)) return TRUE;
    if (h == stop) break;
  }
  return FALSE;
}

// A result of -1 makes the system refuse the window, and CreateEx then returns FALSE.
int CWnd::OnCreate(LPCREATESTRUCTA) { return static_cast<int>(Default()); }

// ---- helpers ---------------------------------------------------------------------------------

void CWnd::ClientToScreen(LPRECT r) const {
  ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&r->left));
  ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&r->right));
}

// Converts the two corners one by one, using left/top and right/bottom as two points.
void CWnd::ScreenToClient(LPRECT r) const {
  ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&r->left));
  ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&r->right));
}

namespace {
BOOL ModifyLong(HWND h, int which, DWORD remove, DWORD add, UINT swpFlags) {
  DWORD style = static_cast<DWORD>(::GetWindowLongA(h, which));
  // Bits in both masks end up set: style 6 with remove 3 and add 1 becomes 5.
  DWORD changed = (style & ~remove) | add;
  // FALSE means that nothing had to change; the window is then not touched or redrawn.
  if (changed == style) return FALSE;
  ::SetWindowLongA(h, which, static_cast<LONG>(changed));
  // With zero flags only the stored style changes; a caller that needs the frame recalculated
  // passes SWP_FRAMECHANGED.
  if (swpFlags)
    ::SetWindowPos(h, nullptr, 0, 0, 0, 0,
                   SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | swpFlags);
  return TRUE;
}
}  // namespace

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT swpFlags) {
  return ModifyLong(m_hWnd, GWL_STYLE, remove, add, swpFlags);
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT swpFlags) {
  return ModifyLong(m_hWnd, GWL_EXSTYLE, remove, add, swpFlags);
}

void CWnd::SetFont(CFont* font, BOOL redraw) {
  // The window does not take over the font, so the caller must keep it alive while the window uses
  // it. A null font selects the system font.
  SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? HFONT(*font) : nullptr), redraw);
}

CFont* CWnd::GetFont() const {
  // Null if the window uses the system font; otherwise a temporary wrapper that must not be kept.
  return CFont::FromHandle(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
}

void CWnd::GetWindowText(CString& out) const {
  int n = ::GetWindowTextLengthA(m_hWnd);
  // One more than the text length, for the terminating zero.
  char* buffer = out.GetBuffer(n + 1);
  ::GetWindowTextA(m_hWnd, buffer, n + 1);
  out.ReleaseBuffer();
}

BOOL CWnd::GetScrollInfo(int bar, LPSCROLLINFO info, UINT mask) const {
  info->cbSize = sizeof(SCROLLINFO);
  info->fMask = mask;
  return ::GetScrollInfo(m_hWnd, bar, info);
}

BOOL CWnd::IsDialog() const {
  // A longer class name is cut to 15 characters, which still cannot equal the six of the dialog
  // class.
  char name[16] = {};
  ::GetClassNameA(m_hWnd, name, sizeof name);
  return std::string(name) == "#32770";
}

// Also true inside a modal loop that was started from a handler.
bool AfxInsideWindowProcedure() { return g_dispatchDepth > 0; }

// The caption skin's objects: construction, the process-wide map from frame to skin, and
// attaching, adding buttons and detaching.
#include "CustomBitmapButton.h"

#include <map>
#include <new>

namespace {

const char kClassName[] = "CCustomBitmapButton";

// Frame window -> its skin, shared by every skin of the process and touched only under the
// lock: looked up by every message of a skinned frame, changed by Attach and Detach.
class SkinMap {
 public:
  SkinMap() { ::InitializeCriticalSection(&lock_); }
  ~SkinMap() { ::DeleteCriticalSection(&lock_); }
  SkinMap(const SkinMap&) = delete;
  SkinMap& operator=(const SkinMap&) = delete;

  void Lock() { ::EnterCriticalSection(&lock_); }
  void Unlock() { ::LeaveCriticalSection(&lock_); }
  std::map<HWND, CCustomBitmapButton*> skins;

 private:
  CRITICAL_SECTION lock_;
};

SkinMap g_skins;

class Locked {
 public:
  Locked() { g_skins.Lock(); }
  ~Locked() { g_skins.Unlock(); }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;
};

}  // namespace

BEGIN_MESSAGE_MAP(CCustomBitmapButton, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_WM_RBUTTONDBLCLK()
ON_WM_LBUTTONUP()
ON_MESSAGE(WM_RBUTTONUP, OnRButtonUpMessage)
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
ON_MESSAGE(WM_THEMECHANGED, OnThemeChanged)
END_MESSAGE_MAP()

CCustomBitmapButton::CCustomBitmapButton() : CCustomBitmapButton(ThemeEnvironment()) {}

CCustomBitmapButton::CCustomBitmapButton(const ThemeEnvironment& env) : theme(env), env_(env) {
  RegisterWindowClass();
}

CCustomBitmapButton::~CCustomBitmapButton() {
  // A frame that outlives its skin must not keep a map entry (and a window procedure) that
  // points to a freed object. Should the procedure not go back, the entry goes all the same:
  // the frame's messages then find no skin and are answered 0, which is not a crash.
  if (Detach() != 0) {
    Locked lock;
    g_skins.skins.erase(frameWindow_);
  }
  DeleteButtons();
  ForgetStrip();
}

void CCustomBitmapButton::RegisterWindowClass() {
  HINSTANCE instance = AfxGetInstanceHandle();
  WNDCLASSA known;
  if (::GetClassInfoA(instance, kClassName, &known)) return;
  WNDCLASSA wc = {};
  wc.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
  wc.lpfnWndProc = ::DefWindowProcA;
  wc.hInstance = instance;
  wc.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = kClassName;
  if (!::RegisterClassA(&wc)) AfxThrowResourceException();
}

CCustomBitmapButton* CCustomBitmapButton::SkinOf(HWND frameWindow) {
  Locked lock;
  auto it = g_skins.skins.find(frameWindow);
  return it == g_skins.skins.end() ? nullptr : it->second;
}

int CCustomBitmapButton::Attach(CWnd* frameWnd, UINT icon) {
  if (m_hWnd) return -5;  // a button, not a skin
  if (!frameWnd || !frameWnd->m_hWnd || !::IsWindow(frameWnd->m_hWnd)) return -2;
  const HWND h = frameWnd->m_hWnd;
  {
    Locked lock;
    // The map is asked first, so attaching this skin to its own frame a second time answers
    // -2 (the frame is skinned), not -10; -10 is for a second frame.
    if (g_skins.skins.count(h)) return -2;
    if (frame) return -10;
    if ((::GetWindowLongA(h, GWL_STYLE) & WS_CAPTION) != WS_CAPTION) return -4;
    const LONG_PTR old =
        ::SetWindowLongPtrA(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CaptionSkinProc));
    if (!old) return -9;
    previousProc = reinterpret_cast<WNDPROC>(old);
    g_skins.skins[h] = this;
    frame = frameWnd;
    frameWindow_ = h;
  }
  iconId = icon;
  const RECT none = {0, 0, 0, 0};
  for (int k : {kClose, kMaximize, kMaximize, kMaximize}) {
    const int r = AddButton(none, 0, k, false);
    if (r != 0) {
      Detach();
      return r;
    }
  }
  theme.Close();
  theme.Open(h, L"WINDOW");
  return 0;
}

int CCustomBitmapButton::AddButton(const RECT& where, UINT id, int buttonKind, bool ownWidth) {
  if (!frame) return -11;
  CCustomBitmapButton* b = nullptr;
  try {
    b = new (std::nothrow) CCustomBitmapButton(env_);
  } catch (CException* e) {  // the class could not be registered
    e->Delete();
    return -1;
  }
  if (!b) return -1;
  if (buttonKind < kMaximize || buttonKind > kSpinDownHorizontal) {
    delete b;
    return -2;
  }
  b->kind = buttonKind;
  b->imageCount = buttonKind <= kClose ? 8 : 4;
  b->rect = where;
  // Bit 0 marks a caption button (drawn by the skin), bit 1 keeps its own width.
  const DWORD style = WS_CHILD | 1 | (ownWidth ? 2 : 0);
  if (!b->CreateEx(0, kClassName, "", style, where, frame, id)) {
    delete b;
    return -6;
  }
  buttons.push_back(b);
  if (buttons.size() > 4) {
    // The frame is moved onto its own rectangle so that the caption is laid out anew.
    CRect wr;
    ::GetWindowRect(frameWindow_, &wr);
    if (HWND parent = ::GetParent(frameWindow_);
        parent && (::GetWindowLongA(frameWindow_, GWL_STYLE) & WS_CHILD))
      ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&wr), 2);
    ::SetWindowPos(frameWindow_, nullptr, wr.left, wr.top, wr.Width(), wr.Height(),
                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  }
  return 0;
}

int CCustomBitmapButton::Detach() {
  if (!frame) return 0;
  {
    Locked lock;
    // A frame already destroyed has no procedure to put back; its entry must still go.
    if (::IsWindow(frameWindow_) &&
        !::SetWindowLongPtrA(frameWindow_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previousProc)))
      return -9;
    g_skins.skins.erase(frameWindow_);
    frame = nullptr;
    previousProc = nullptr;
  }
  DeleteButtons();
  theme.Close();
  pressedButton = hotButton = -1;
  tracking = kNone;
  // The system draws the caption again.
  if (::IsWindow(frameWindow_))
    ::RedrawWindow(frameWindow_, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
  frameWindow_ = nullptr;
  return 0;
}

void CCustomBitmapButton::DeleteButtons() {
  for (CCustomBitmapButton* b : buttons) {
    if (b->m_hWnd) b->DestroyWindow();
    delete b;
  }
  buttons.clear();
}

void CCustomBitmapButton::ForgetStrip() {
  if (strip) ::DeleteObject(strip);
  strip = nullptr;
}

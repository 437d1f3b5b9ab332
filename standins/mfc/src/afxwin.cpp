/*
 * Holds the application object's life cycle, the idle-aware main loop, the message box seam and
 * the wait cursor. AfxWinMain drives the registered application, whose Run alternates between
 * clearing temporaries when the queue is empty and pumping messages. The quit code passes from the
 * pump to Run through a file-level variable.
 */
#include "afxwin.h"

namespace {

// Constant initialization sets this before any constructor runs, so a global application object
// can register itself.
CWinApp* g_app = nullptr;

int DefaultMessageBox(HWND owner, const char* text, const char* caption, UINT type) {
  return MessageBoxA(owner, text, caption, type);
}

AfxMessageBoxHandler g_messageBox = DefaultMessageBox;

}  // namespace

CWinApp::CWinApp(const char* appName) : m_pszAppName(appName ? appName : "") { g_app = this; }

CWinApp::~CWinApp() {
  if (g_app == this) g_app = nullptr;
}

namespace {
int g_quitCode = 0;
}

BOOL AfxPumpMessage() {
  MSG msg;
  BOOL got = ::GetMessageA(&msg, nullptr, 0, 0);
  // A GetMessageA failure (-1) ends the loop as WM_QUIT does, but with exit code -1.
  if (got == 0 || got == -1) {
    g_quitCode = got == 0 ? static_cast<int>(msg.wParam) : -1;
    return FALSE;
  }
  if (msg.message != WM_NULL && !CWnd::WalkPreTranslateTree(nullptr, &msg)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
  return TRUE;
}

void AfxDeleteTempMaps() {
  if (AfxInsideWindowProcedure()) return;
  AfxDeleteTempWindows();
  AfxDeleteTempGdiObjects();
}

int CWinApp::Run() {
  MSG peek;
  for (;;) {
    // Peeking without removing leaves the message, WM_QUIT included, for AfxPumpMessage to fetch.
    if (!::PeekMessageA(&peek, nullptr, 0, 0, PM_NOREMOVE)) {
      AfxDeleteTempMaps();
      ::WaitMessage();
      continue;
    }
    if (!AfxPumpMessage()) break;
  }
  exitCode_ = g_quitCode;
  return ExitInstance();
}

void CWinApp::BeginWaitCursor() {
  HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
  // Only the outermost call saves the cursor; a nested one would save the wait cursor itself. With
  // two Begins, the first End lowers the count to 1 and changes nothing, the second restores.
  if (waitCount_++ == 0) cursorBeforeWait_ = previous;
}

void CWinApp::EndWaitCursor() {
  if (waitCount_ == 0) return;
  if (--waitCount_ == 0)
    SetCursor(cursorBeforeWait_ ? cursorBeforeWait_ : LoadCursor(nullptr, IDC_ARROW));
}

void CWinApp::RestoreWaitCursor() {
  if (waitCount_ > 0) SetCursor(LoadCursor(nullptr, IDC_WAIT));
}

CWinApp* AfxGetApp() { return g_app; }

CWnd* AfxGetMainWnd() { return g_app ? g_app->m_pMainWnd : nullptr; }

HINSTANCE AfxGetInstanceHandle() {
  return g_app && g_app->m_hInstance ? g_app->m_hInstance : GetModuleHandleA(nullptr);
}

HINSTANCE AfxGetResourceHandle() { return AfxGetInstanceHandle(); }

void AfxEnableControlContainer() {}

AfxMessageBoxHandler AfxSetMessageBoxHandler(AfxMessageBoxHandler handler) {
  AfxMessageBoxHandler old = g_messageBox;
  // Null brings back the default handler, so g_messageBox can always be called.
  g_messageBox = handler ? handler : DefaultMessageBox;
  return old;
}

int AfxShowMessageBox(HWND owner, const char* text, const char* caption, UINT type) {
  return g_messageBox(owner, text, caption, type);
}

int AfxMessageBox(const char* text, UINT type, UINT) {
  CWnd* main = AfxGetMainWnd();
  return AfxShowMessageBox(main ? main->m_hWnd : nullptr, text, g_app ? g_app->m_pszAppName : "",
                           type);
}

CWaitCursor::CWaitCursor() {
  if (CWinApp* app = AfxGetApp()) app->BeginWaitCursor();
}

CWaitCursor::~CWaitCursor() {
  if (CWinApp* app = AfxGetApp()) app->EndWaitCursor();
}

void CWaitCursor::Restore() {
  if (CWinApp* app = AfxGetApp()) app->RestoreWaitCursor();
}

int AfxWinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  CWinApp* app = AfxGetApp();
  if (!app) return -1;
  // Set before InitInstance so that AfxGetInstanceHandle already answers this instance there.
  app->m_hInstance = instance;
  if (!app->InitInstance()) return app->ExitInstance();
  return app->Run();
}

// Our small MFC-compatible application layer: the application object, a minimal window
// wrapper, message boxes through a replaceable seam, and the wait cursor. Only what the
// manager uses; dialogs and controls are built on top of it elsewhere.
#pragma once

#include <windows.h>

#include "afxstr.h"

// A window handle wrapper; the manager's dialogs derive from it.
class CWnd {
 public:
  CWnd() = default;
  explicit CWnd(HWND hwnd) : m_hWnd(hwnd) {}
  virtual ~CWnd() = default;
  HWND GetSafeHwnd() const { return m_hWnd; }
  HWND m_hWnd = nullptr;
};

// The application object. Exactly one exists; its constructor registers it for AfxGetApp.
// AfxWinMain calls InitInstance, then Run when it returned TRUE, and ExitInstance in both cases.
class CWinApp {
 public:
  explicit CWinApp(const char* appName = nullptr);
  virtual ~CWinApp();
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
void AfxEnableControlContainer();  // no ActiveX controls here: nothing to prepare
int AfxWinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show);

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

/*
 * Exercises the application object from start to exit code, and the message box hook, without
 * opening a window. A recording handler stands in for the real box and keeps its last call in
 * globals, while an application class counts its start and end calls and returns fixed results.
 * Each test builds its own application object, which becomes the current one.
 */
#include <gtest/gtest.h>

#include <string>

#include "afxwin.h"

namespace {

struct Box {
  HWND owner;
  std::string text, caption;
  UINT type;
};
Box g_last;
int g_boxes = 0;

int RecordBox(HWND owner, const char* text, const char* caption, UINT type) {
  g_last = {owner, text, caption, type};
  ++g_boxes;
  // IDYES comes back even for an MB_OK box, which shows that the answer was made here.
  return IDYES;
}

class CountingApp : public CWinApp {
 public:
  CountingApp() : CWinApp("Tester") {}
  BOOL InitInstance() override {
    ++inits;
    return initResult;
  }
  int ExitInstance() override {
    ++exits;
    // 7 differs from the quit code 3 used below, so the result of AfxWinMain shows which of the
    // two wins.
    return 7;
  }
  BOOL initResult = FALSE;
  int inits = 0, exits = 0;
};

}  // namespace

TEST(MfcApp, MessageBoxesGoThroughTheReplaceableHandler) {
  CountingApp app;
  CWnd main(reinterpret_cast<HWND>(0x1234));
  app.m_pMainWnd = &main;
  AfxMessageBoxHandler old = AfxSetMessageBoxHandler(RecordBox);
  g_boxes = 0;
  EXPECT_EQ(AfxMessageBox("Question?", MB_YESNO | MB_ICONQUESTION), IDYES);
  EXPECT_EQ(g_boxes, 1);
  EXPECT_EQ(g_last.owner, main.m_hWnd);
  EXPECT_EQ(g_last.text, "Question?");
  EXPECT_EQ(g_last.caption, "Tester");
  EXPECT_EQ(g_last.type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
  EXPECT_EQ(AfxShowMessageBox(nullptr, "t", "c", MB_OK), IDYES);
  EXPECT_EQ(g_last.owner, nullptr);
  EXPECT_EQ(AfxSetMessageBoxHandler(old), RecordBox);
}

TEST(MfcApp, FailedInitInstanceEndsWithExitInstanceAndNoLoop) {
  CountingApp app;
  EXPECT_EQ(AfxGetApp(), &app);
  EXPECT_EQ(AfxWinMain(GetModuleHandleA(nullptr), nullptr, nullptr, SW_SHOW), 7);
  EXPECT_EQ(app.inits, 1);
  EXPECT_EQ(app.exits, 1);
}

TEST(MfcApp, RunEndsOnQuitMessage) {
  CountingApp app;
  app.initResult = TRUE;
  // Posted before the loop starts, so Run finds the quit message waiting and returns at once.
  PostQuitMessage(3);
  EXPECT_EQ(AfxWinMain(GetModuleHandleA(nullptr), nullptr, nullptr, SW_SHOW), 7);
  EXPECT_EQ(app.exits, 1);
}

TEST(MfcApp, WaitCursorsNest) {
  CountingApp app;
  HCURSOR before = GetCursor();
  {
    CWaitCursor outer;
    {
      CWaitCursor inner;
      inner.Restore();
    }
  }
  EXPECT_EQ(GetCursor(), before ? before : LoadCursor(nullptr, IDC_ARROW));
}

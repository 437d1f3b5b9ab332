// A captioned dialog on the test display for the caption skin's tests, recording the system
// commands, notifications and help commands it gets instead of acting on them. The captioned
// frames are children of a plain host window: Wine leaves a top-level window's caption to the
// window manager, which the test display does not have, while it draws a child's frame itself
// (so the skin's caption can be seen), and a child goes without the two seconds Wine waits
// when it takes a managed window down.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "ControlFixture.h"
#include "CustomBitmapButton.h"
#include "DialogTemplate.h"

#ifndef ID_HELP
#define ID_HELP 0xE146
#endif

class RecordingFrame : public CDialog {
 public:
  std::vector<UINT> sysCommands;
  std::vector<int> notifyCodes;
  std::vector<UINT_PTR> notifyIds;
  int helpCommands = 0;

  void Clear() {
    sysCommands.clear();
    notifyCodes.clear();
    notifyIds.clear();
    helpCommands = 0;
  }
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
    const NMHDR* h = reinterpret_cast<const NMHDR*>(lParam);
    notifyCodes.push_back(static_cast<int>(h->code));
    notifyIds.push_back(h->idFrom);
    *result = 0;
    return TRUE;
  }
  BOOL OnCommand(WPARAM wParam, LPARAM) override {
    if (LOWORD(wParam) == ID_HELP) ++helpCommands;
    return TRUE;
  }
  LRESULT OnSysCommandMessage(WPARAM wParam, LPARAM) {
    sysCommands.push_back(static_cast<UINT>(wParam & 0xFFF0));
    return 0;
  }

 protected:
  DECLARE_MESSAGE_MAP()
};

// Each test program includes this header in one file only.
BEGIN_MESSAGE_MAP(RecordingFrame, CDialog)
ON_MESSAGE(WM_SYSCOMMAND, OnSysCommandMessage)
END_MESSAGE_MAP()

const DWORD kFrameStyle = WS_CHILD | WS_CAPTION | WS_SYSMENU | DS_SETFONT;

// Frame number `which` (0 or 1), shown with the title "Velmaro" at its own place.
inline RecordingFrame* Frame(int which = 0) {
  static CDialog* host = nullptr;
  if (!host) {
    static DialogTemplate h("", 260, 300);
    host = new CDialog;
    EXPECT_TRUE(host->CreateIndirect(h.Get()));
    host->SetWindowPos(nullptr, 0, 0, 400, 380, SWP_NOZORDER);
    host->ShowWindow(SW_SHOWNORMAL);
  }
  static RecordingFrame* frames[2] = {};
  if (!frames[which]) {
    static DialogTemplate t("Velmaro", 180, 60, kFrameStyle);
    frames[which] = new RecordingFrame;
    EXPECT_TRUE(frames[which]->CreateIndirect(t.Get(), host));
    frames[which]->SetWindowPos(nullptr, 20, 20 + 180 * which, 320, 120, SWP_NOZORDER);
    frames[which]->ShowWindow(SW_SHOWNORMAL);
    PumpMessages();
  }
  return frames[which];
}

// New styles (and extended styles) for the frame, with the frame laid out and painted again.
inline void Restyle(CWnd* frame, DWORD style, DWORD exStyle = 0) {
  ::SetWindowLongA(frame->m_hWnd, GWL_STYLE, static_cast<LONG>(style | WS_VISIBLE));
  ::SetWindowLongA(frame->m_hWnd, GWL_EXSTYLE, static_cast<LONG>(exStyle));
  ::SetWindowPos(frame->m_hWnd, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  ::RedrawWindow(frame->m_hWnd, nullptr, nullptr,
                 RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  PumpMessages();
}

// The centre of a rectangle in the frame's window coordinates, on the screen.
inline POINT ScreenCentre(CWnd* frame, const RECT& r) {
  RECT wr;
  frame->GetWindowRect(&wr);
  return {wr.left + (r.left + r.right) / 2, wr.top + (r.top + r.bottom) / 2};
}

inline LPARAM AsLParam(POINT p) { return MAKELPARAM(p.x, p.y); }

inline LPARAM ClientLParam(CWnd* frame, POINT screen) {
  ::ScreenToClient(frame->m_hWnd, &screen);
  return MAKELPARAM(screen.x, screen.y);
}

// A captured pixel (0xRRGGBB) as a COLORREF.
inline COLORREF CapturedColour(const simhost::Raster& shot, int x, int y) {
  const uint32_t px = shot.at(x, y);
  return RGB((px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF);
}

// The frame of each test, in its plain style with nothing recorded; a skin the test leaves
// attached (skinUnderTest) is detached after it.
class CaptionFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::GetSystemMetrics(SM_CXSCREEN) == 0) GTEST_SKIP() << "no display";
    frame = Frame();
    Restyle(frame, kFrameStyle);
    frame->Clear();
  }
  void TearDown() override {
    if (skinUnderTest && skinUnderTest->frame) {
      EXPECT_EQ(skinUnderTest->Detach(), 0);
    }
    PumpMessages();
    AfxDeleteTempMaps();
  }

  RecordingFrame* frame = nullptr;
  CCustomBitmapButton* skinUnderTest = nullptr;
};

// Clicks (down and up) on a caption button of the frame with the left or right mouse button.
inline void ClickCaption(CWnd* frame, const RECT& button, bool right = false, bool twice = false,
                         POINT* releaseAt = nullptr) {
  const POINT p = ScreenCentre(frame, button);
  const UINT down = right ? (twice ? WM_NCRBUTTONDBLCLK : WM_NCRBUTTONDOWN)
                          : (twice ? WM_NCLBUTTONDBLCLK : WM_NCLBUTTONDOWN);
  frame->SendMessage(down, HTCAPTION, AsLParam(p));
  const POINT up = releaseAt ? *releaseAt : p;
  frame->SendMessage(right ? WM_RBUTTONUP : WM_LBUTTONUP, 0, ClientLParam(frame, up));
  PumpMessages();
}

/*
 * Gives each test a fresh control inside a shared host dialog, and copies painted pixels out of
 * device contexts. SetUp builds the dialog once, on the first run that finds a display, and the
 * static host keeps it for later tests; TearDown destroys the control alone. The capture functions
 * differ in the device context and area they hand to CaptureDC, which returns the pixels as a
 * raster.
 */
#include "ControlFixture.h"

#include <direct.h>

CDialog* ControlTest::host = nullptr;

void SaveScreenshot(const simhost::Raster& shot, const char* name) {
  _mkdir("screenshots");
  std::string error;
  EXPECT_TRUE(simhost::WritePng(std::string("screenshots/") + name, shot, &error)) << error;
}

void ControlTest::SetUp() {
  if (::GetSystemMetrics(SM_CXSCREEN) == 0) GTEST_SKIP() << "no display";
  ctrl = new RecordingCtrl;  // registers the window class
  if (!host) {
    static DialogTemplate t("Property list tests", 300, 240);
    host = new CDialog;
    ASSERT_TRUE(host->CreateIndirect(t.Get()));
    host->SetWindowPos(nullptr, 0, 0, kWidth + 40, kHeight + 40, SWP_NOZORDER);
    host->ShowWindow(SW_SHOWNORMAL);
    ::SetForegroundWindow(host->m_hWnd);
  }
  HWND placed = ::CreateWindowExA(0, "PropertiesCtrl", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10,
                                  10, kWidth, kHeight, host->m_hWnd, reinterpret_cast<HMENU>(100),
                                  AfxGetInstanceHandle(), nullptr);
  ASSERT_TRUE(placed);
  // Finds the child just created by its id, 100, and routes its messages through ctrl, so the
  // window must exist first.
  ASSERT_TRUE(ctrl->SubclassDlgItem(100, host));
  PumpMessages();
}

void ControlTest::TearDown() {
  // TearDown also runs after a skipped SetUp, when ctrl is still null.
  if (ctrl) {
    ctrl->DestroyWindow();
    delete ctrl;
    ctrl = nullptr;
  }
  PumpMessages();
  AfxDeleteTempMaps();
}

namespace {

// The pixels of dc from (x, y), w by h.
simhost::Raster CaptureDC(HDC dc, int x, int y, int w, int h) {
  simhost::Raster out(w, h);
  HDC mem = ::CreateCompatibleDC(dc);
  BITMAPINFO bi = {};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = out.w;
  // A negative height stores the top row first, so index i means the same pixel in the bitmap and
  // the raster.
  bi.bmiHeader.biHeight = -out.h;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP dib = ::CreateDIBSection(mem, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = ::SelectObject(mem, dib);
  ::BitBlt(mem, 0, 0, out.w, out.h, dc, x, y, SRCCOPY);
  ::GdiFlush();
  const uint32_t* px = static_cast<const uint32_t*>(bits);
  // Clears the unused top byte: 0xFF102030 becomes 0x102030. The copy must finish before
  // DeleteObject frees the bits.
  for (size_t i = 0; i < out.px.size(); ++i) out.px[i] = px[i] & 0xFFFFFF;
  ::SelectObject(mem, old);
  ::DeleteObject(dib);
  ::DeleteDC(mem);
  return out;
}

}  // namespace

simhost::Raster CaptureClient(CWnd* wnd) {
  CRect client;
  wnd->GetClientRect(&client);
  HDC dc = ::GetDC(wnd->m_hWnd);
  simhost::Raster out = CaptureDC(dc, 0, 0, client.Width(), client.Height());
  ::ReleaseDC(wnd->m_hWnd, dc);
  return out;
}

simhost::Raster ControlTest::CaptureScreen(const RECT& r) {
  HDC dc = ::GetDC(nullptr);
  simhost::Raster out = CaptureDC(dc, r.left, r.top, r.right - r.left, r.bottom - r.top);
  ::ReleaseDC(nullptr, dc);
  return out;
}

simhost::Raster CaptureWindow(CWnd* wnd) {
  CRect wr;
  wnd->GetWindowRect(&wr);
  HDC dc = ::GetWindowDC(wnd->m_hWnd);
  simhost::Raster out = CaptureDC(dc, 0, 0, wr.Width(), wr.Height());
  ::ReleaseDC(wnd->m_hWnd, dc);
  return out;
}

/*
 * Draws the bitmap over the dialog's default erase, so areas it leaves uncovered keep the normal
 * background. Loading a bitmap or setting the mode repaints nothing; the change shows at the next
 * erase.
 */
#include "BitmapDialog.h"

BEGIN_MESSAGE_MAP(BitmapDialog, CDialog)
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BitmapDialog::BitmapDialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

BOOL BitmapDialog::LoadBackgroundBitmap(UINT bitmapId) {
  // Frees the earlier bitmap before attaching another; after a failed load none is left.
  background.DeleteObject();
  return background.Attach(::LoadBitmapA(AfxGetResourceHandle(), MAKEINTRESOURCEA(bitmapId)))
             ? FALSE
             : TRUE;
}

void BitmapDialog::SetBackgroundMode(int newMode) {
  if (newMode >= kTile && newMode <= kStretch) mode = newMode;
}

BOOL BitmapDialog::OnEraseBkgnd(CDC* dc) {
  Default();
  if (!background.m_hObject || !dc) return TRUE;
  BITMAP info = {};
  background.GetObject(sizeof info, &info);
  const int w = info.bmWidth, h = info.bmHeight;
  CRect client;
  GetClientRect(&client);
  const int W = client.Width(), H = client.Height();
  // Tiling steps by w and h, so a zero size would loop forever.
  if (w <= 0 || h <= 0) return TRUE;
  CDC memory;
  if (!memory.CreateCompatibleDC(dc)) return TRUE;
  HGDIOBJ old = ::SelectObject(memory.m_hDC, background.m_hObject);
  switch (mode) {
    case kTile:
      for (int y = 0; y < H; y += h)
        for (int x = 0; x < W; x += w) dc->BitBlt(x, y, w, h, &memory, 0, 0, SRCCOPY);
      break;
    case kCentre:
      // In a client 300 wide, a bitmap of 200 starts at 50; one of 400 starts at 0 and loses its
      // right side.
      dc->BitBlt(w < W ? (W - w) / 2 : 0, h < H ? (H - h) / 2 : 0, w, h, &memory, 0, 0, SRCCOPY);
      break;
    case kStretch:
      ::StretchBlt(dc->m_hDC, 0, 0, W, H, memory.m_hDC, 0, 0, w, h, SRCCOPY);
      break;
  }
  ::SelectObject(memory.m_hDC, old);
  return TRUE;
}

/*
 * Draws an owner-drawn push button from an image list and a caption string. LoadBitmaps fills the
 * list and fixes the button's size, the setters store colours, font and caption, and DrawItem
 * reads all of that when Windows asks for a repaint. The setters do not repaint, so a change made
 * while the button is visible shows at its next paint.
 */
#include "ImageButton.h"

BEGIN_MESSAGE_MAP(ImageButton, CButton)
ON_WM_SETFOCUS()
ON_MESSAGE(WM_ENABLE, OnEnableMessage)
END_MESSAGE_MAP()

namespace {

BOOL LoadBitmapResource(CBitmap* out, UINT id) {
  return out->Attach(::LoadBitmapA(AfxGetResourceHandle(), MAKEINTRESOURCEA(id)));
}

}  // namespace

// The order of adding matters because DrawItem picks images by index. The normal bitmap is image
// 0, and its width and height become the size of the list and of the button.
BOOL ImageButton::LoadBitmaps(UINT normalId, UINT pressedId, UINT disabledId) {
  images.DeleteImageList();
  CBitmap normal;
  if (!LoadBitmapResource(&normal, normalId)) return FALSE;
  BITMAP info = {};
  normal.GetObject(sizeof info, &info);
  rect.SetRect(0, 0, info.bmWidth, info.bmHeight);
  if (!images.Create(info.bmWidth, info.bmHeight, ILC_COLORDDB, 1, 2)) return FALSE;
  images.Add(&normal, nullptr);
  for (UINT id : {pressedId, disabledId}) {
    CBitmap more;
    if (id && LoadBitmapResource(&more, id)) images.Add(&more, nullptr);
  }
  imagesLoaded = true;
  return TRUE;
}

void ImageButton::SetTextColors(COLORREF normal, COLORREF disabled) {
  normalColour = normal;
  disabledColour = disabled;
}

void ImageButton::SetCaptionFont(LPCSTR faceName, int height) {
  // A CFont holds one handle, so the old font has to go before CreateFontIndirect can attach a new
  // one.
  captionFont.DeleteObject();
  LOGFONTA lf = {};
  lf.lfHeight = height;
  lf.lfWeight = FW_BOLD;
  lf.lfCharSet = DEFAULT_CHARSET;
  lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
  lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  lf.lfQuality = DEFAULT_QUALITY;
  lf.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
  lstrcpynA(lf.lfFaceName, faceName ? faceName : "", LF_FACESIZE);
  captionFont.CreateFontIndirect(&lf);
}

void ImageButton::DrawItem(LPDRAWITEMSTRUCT drawItem) {
  if (!drawItem || drawItem->CtlType != ODT_BUTTON) return;
  CDC* dc = CDC::FromHandle(drawItem->hDC);
  const bool disabled = (drawItem->itemState & ODS_DISABLED) != 0;
  const bool pressed = (drawItem->itemState & ODS_SELECTED) != 0;
  // Without images there is no image size to take: the button keeps its own.
  CRect face = imagesLoaded ? rect : CRect(drawItem->rcItem);
  if (imagesLoaded)
    SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  dc->DrawFrameControl(&face, DFC_BUTTON, DFCS_BUTTONPUSH);
  if (imagesLoaded) {
    const int count = images.GetImageCount();
    // Disabled wins over pressed. With three images loaded, disabled draws 2 and pressed draws 1;
    // with the normal image alone, each state draws 0.
    int image = 0;
    if (disabled)
      image = count == 3 ? 2 : 0;
    else if (pressed)
      image = count > 1 ? 1 : 0;
    images.Draw(dc, image, face.TopLeft(), ILD_NORMAL);
  }
  if (caption.IsEmpty()) return;
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  const COLORREF oldColour = dc->SetTextColor(disabled ? disabledColour : normalColour);
  // Without a caption font the device context keeps its own font, and there is nothing to put back
  // afterwards.
  HGDIOBJ oldFont =
      captionFont.m_hObject ? ::SelectObject(dc->m_hDC, captionFont.m_hObject) : nullptr;
  dc->DrawText(caption, &face, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  if (oldFont) ::SelectObject(dc->m_hDC, oldFont);
  dc->SetTextColor(oldColour);
  dc->SetBkMode(oldMode);
}

void ImageButton::OnSetFocus(CWnd* oldWnd) {
  Default();
  Invalidate();
}

LRESULT ImageButton::OnEnableMessage(WPARAM, LPARAM) {
  const LRESULT r = Default();
  Invalidate();
  return r;
}

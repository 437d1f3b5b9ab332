// An owner-drawn push button made of bitmaps (normal, pressed, disabled) with a caption drawn
// over them. The button takes the size of its first bitmap.
#pragma once

#include "afxcmn.h"
#include "afxwin.h"

class ImageButton : public CButton {
 public:
  ImageButton() = default;

  // Bitmap resource ids; 0 for none. Nothing changes when the normal bitmap cannot be loaded.
  BOOL LoadBitmaps(UINT normalId, UINT pressedId, UINT disabledId);
  void SetTextColors(COLORREF normal, COLORREF disabled);
  void SetCaptionFont(LPCSTR faceName, int height);
  void SetCaption(LPCSTR text) { caption = text; }

  void DrawItem(LPDRAWITEMSTRUCT drawItem) override;

  CImageList images;
  CRect rect;
  bool imagesLoaded = false;
  CString caption;
  COLORREF normalColour = 0xFFFFFF;
  COLORREF disabledColour = 0xFFFFFF;
  CFont captionFont;

  afx_msg void OnSetFocus(CWnd* oldWnd);
  afx_msg LRESULT OnEnableMessage(WPARAM wParam, LPARAM lParam);

 protected:
  DECLARE_MESSAGE_MAP()
};

// A progress bar that paints its bar as a colour ramp from startColour to endColour (laid over
// the whole width) on backColour, and, with showText, its percentage. The owner sets the
// colours and showText directly.
#pragma once

#include "afxcmn.h"

class TextProgressCtrl : public CProgressCtrl {
 public:
  TextProgressCtrl();

  // As the framework's, keeping the range and position for painting.
  void SetRange(short lowerBound, short upperBound);
  int SetPos(int pos);

  int lower = 0;
  int upper = 100;
  int position = 0;
  COLORREF startColour = 0x0000FF;
  COLORREF endColour = 0xFF0000;
  COLORREF backColour;
  COLORREF textColour = 0xFFFFFF;
  BOOL showText = FALSE;

  afx_msg void OnPaint();

 protected:
  DECLARE_MESSAGE_MAP()
};

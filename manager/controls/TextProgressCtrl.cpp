/*
 * Paints a progress bar as coloured bands with an optional percentage in the middle. SetRange and
 * SetPos copy their arguments into members and pass them on to the framework control. OnPaint
 * works from those copies alone, so a range or position that reaches the control by another way
 * does not show in the painting.
 */
#include "TextProgressCtrl.h"

#include <cstdio>

#include "MemDC.h"
#include "ProgressRamp.h"

BEGIN_MESSAGE_MAP(TextProgressCtrl, CProgressCtrl)
ON_WM_PAINT()
END_MESSAGE_MAP()

TextProgressCtrl::TextProgressCtrl() : backColour(::GetSysColor(COLOR_BTNFACE)) {}

void TextProgressCtrl::SetRange(short lowerBound, short upperBound) {
  lower = lowerBound;
  upper = upperBound;
  // A new range starts empty, so SetPos has to follow SetRange, not precede it.
  position = lower;
  CProgressCtrl::SetRange(lowerBound, upperBound);
}

int TextProgressCtrl::SetPos(int pos) {
  position = pos;
  return CProgressCtrl::SetPos(pos);
}

void TextProgressCtrl::OnPaint() {
  CPaintDC paint(this);
  CRect client;
  GetClientRect(&client);
  MemDC dc(&paint);
  const progress_ramp::Plan plan = progress_ramp::PlanBar(lower, upper, position, client.Width(),
                                                          startColour, endColour, backColour);
  // Without a usable plan the client area becomes plain button face, and no percentage is drawn
  // even with showText set.
  if (!plan.inRange) {
    dc.FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
    return;
  }
  // Bands reach one pixel below the client area, as they always have.
  for (const progress_ramp::Fill& f : plan.fills) {
    CRect band(f.left, 0, f.right, client.Height() + 1);
    dc.FillSolidRect(&band, f.colour);
  }
  if (!showText) return;
  char text[32];
  // Rounds to whole percent: 49.6 shows as "50%".
  std::snprintf(text, sizeof text, "%.0f%%", plan.percent);
  CFont* font = GetParent() ? GetParent()->GetFont() : nullptr;  // the dialog's font, if any
  HGDIOBJ oldFont = font ? ::SelectObject(dc.m_hDC, font->m_hObject) : nullptr;
  const int oldMode = dc.SetBkMode(TRANSPARENT);
  const COLORREF oldColour = dc.SetTextColor(textColour);
  dc.DrawText(text, -1, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  dc.SetTextColor(oldColour);
  dc.SetBkMode(oldMode);
  if (oldFont) ::SelectObject(dc.m_hDC, oldFont);
}

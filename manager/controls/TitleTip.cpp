// Title tips: a cut value text shown in full over its cell while the mouse rests on it.
#include <algorithm>

#include "ControlGlobals.h"
#include "ItemKinds.h"
#include "PropertiesCtrl.h"
#include "PropertyListWnd.h"
#include "PropertyValue.h"

BEGIN_MESSAGE_MAP(TitleTip, CToolTipCtrl)
ON_WM_MOUSEMOVE()
ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
ON_WM_LBUTTONDOWN()
ON_WM_RBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

void TitleTip::Deactivate() { SendMessage(TTM_TRACKACTIVATE, FALSE, 0); }

// TrackMouseEvent asks for a single WM_MOUSELEAVE, so tracking_ keeps the request from being
// repeated on each move. If the call fails, the flag stays false and the next move tries again.
void TitleTip::OnMouseMove(UINT flags, CPoint p) {
  if (!tracking_) {
    TRACKMOUSEEVENT tme = {sizeof tme, TME_LEAVE, m_hWnd, 0};
    tracking_ = ::TrackMouseEvent(&tme) != FALSE;
  }
  Default();
}

// The request ends with this message, so the flag is cleared and the next move over the tip asks
// again.
LRESULT TitleTip::OnMouseLeave(WPARAM, LPARAM) {
  tracking_ = false;
  Deactivate();
  return 0;
}

void TitleTip::OnLButtonDown(UINT flags, CPoint p) {
  Deactivate();
  // The click was meant for the cell under the tip.
  CPoint at = p;
  // The point is relative to the tip's client area; it goes through screen coordinates to the
  // list's, which the list expects in its own WM_LBUTTONDOWN.
  ClientToScreen(&at);
  list_->ScreenToClient(&at);
  list_->SendMessage(WM_LBUTTONDOWN, flags, MAKELPARAM(at.x, at.y));
}

void TitleTip::OnRButtonDown(UINT, CPoint) { Deactivate(); }
void TitleTip::OnLButtonDblClk(UINT, CPoint) { Deactivate(); }

// Makes the tip on first use. A failed creation resets the pointer to null, so a later call tries
// again and callers must test titleTip_ afterwards.
void PropertyListWnd::EnsureTitleTip() {
  if (titleTip_) return;
  titleTip_ = new TitleTip(this);
  CWnd* main = AfxGetMainWnd();
  if (!titleTip_->Create(main ? main : owner_ ? owner_->GetParent() : nullptr)) {
    delete titleTip_;
    titleTip_ = nullptr;
    return;
  }
  titleTip_->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(GetListFont()), FALSE);
  titleTip_->SetMaxTipWidth(0x7FFF);
  titleTip_->SetDelayTime(TTDT_AUTOPOP, 0x7FFF);
  titleTip_->SetDelayTime(TTDT_INITIAL, 0);
  TTTOOLINFOA tool = {};
  tool.cbSize = TTTOOLINFOA_V2_SIZE;
  // TTF_TRACK leaves showing and placing to the TTM_TRACK messages, and TTF_ABSOLUTE puts the tip
  // exactly at the given position. The pair hwnd and uId identifies this tool, so TitleTipRule
  // must fill in the same two values.
  tool.uFlags = TTF_IDISHWND | TTF_TRACK | TTF_ABSOLUTE;
  tool.hwnd = m_hWnd;
  tool.uId = reinterpret_cast<UINT_PTR>(m_hWnd);
  tool.lpszText = const_cast<char*>("");
  titleTip_->SendMessage(TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

// Hides the tip first, so each early return below leaves it hidden.
void PropertyListWnd::TitleTipRule(POINT p) {
  EnsureTitleTip();
  if (!titleTip_) return;
  titleTip_->SendMessage(TTM_TRACKACTIVATE, FALSE, 0);
  RECT row;
  ItemIterator it = ItemFromPoint(p, &row);
  KVLPropertyItem* item = it.GetItem();
  if (!item || item->IsKindOf(RUNTIME_CLASS(KVLCategoryItem)) || item->IsSelected()) return;
  PropertyValue* value = item->GetValue();
  if (!value) return;
  CRect cell = GetValueRect(row);
  if (!cell.PtInRect(p)) return;
  CClientDC dc(this);
  HGDIOBJ oldFont = dc.SelectObject(GetListFont());
  RECT textRect;
  value->GetTextRect(&textRect, &dc, GetListFont(), &cell);
  textRect.bottom -= 1;
  CString text;
  // A value that cannot give its text is treated as empty and gets no tip; the caught MFC
  // exception has to be released with Delete.
  try {
    value->GetEditText(&text);
  } catch (CException* e) {
    e->Delete();
    text.Empty();
  }
  // The text is measured while the list font is still selected; the old font goes back before the
  // returns that follow.
  const CSize extent = dc.GetTextExtent(text);
  TEXTMETRICA tm = {};
  dc.GetTextMetrics(&tm);
  dc.SelectObject(oldFont);
  if (!::PtInRect(&textRect, p) || text.IsEmpty()) return;
  RECT work = {};
  ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  CRect screenText = textRect;
  ClientToScreen(&screenText);
  const bool pastWorkArea = screenText.left + extent.cx > work.right;
  // Text that fits its cell needs a tip only when it would run past the right edge of the work
  // area.
  if (extent.cx <= cell.Width() && !pastWorkArea) return;
  TTTOOLINFOA tool = {};
  tool.cbSize = TTTOOLINFOA_V2_SIZE;
  tool.hwnd = m_hWnd;
  tool.uId = reinterpret_cast<UINT_PTR>(m_hWnd);
  tool.lpszText = const_cast<char*>(text.GetString());
  titleTip_->SendMessage(TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
  // Spare height is shared between the top and bottom margins, an odd pixel going to the top: a 20
  // pixel text rectangle and a 12 pixel font leave 5, so 3 above and 2 below.
  const int spare = std::max(
      0, static_cast<int>(textRect.bottom - textRect.top) - static_cast<int>(tm.tmHeight) - 3);
  RECT margins = {TextMargin - 2, spare - spare / 2, TextMargin - 2, spare / 2};
  titleTip_->SetMargin(&margins);
  int x = screenText.left - 1 - TextMargin;
  if (pastWorkArea) x = work.right - extent.cx - 2 * TextMargin;
  titleTip_->SendMessage(TTM_TRACKPOSITION, 0, MAKELPARAM(x, screenText.top - 1));
  titleTip_->SendMessage(TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
}

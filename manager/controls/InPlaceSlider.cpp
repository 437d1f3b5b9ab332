/*
 * Edits an integer, kept as text in a property value, through a track bar and an optional number
 * box. The value is the common source: OnHScroll writes the bar's position into it and refreshes
 * the box, and OnPartChanged sets both parts from it again. dragging_ and dragStart_ carry a drag
 * from its first scroll message to TB_ENDTRACK. For focus, the bar hands Enter, Escape and Tab to
 * the editor, which returns to the list or moves between the parts.
 */
#include "InPlaceSlider.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "ControlGlobals.h"
#include "PropertyValue.h"
#include "RegisteredMessages.h"

namespace {
const int kMinBarWidth = 14;  // a track bar narrower than this is hidden, pixels
}

BEGIN_MESSAGE_MAP(InPlaceSliderBar, CSliderCtrl)
ON_WM_CTLCOLOR_REFLECT()
ON_WM_LBUTTONDOWN()
ON_WM_KEYDOWN()
ON_WM_GETDLGCODE()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

BOOL InPlaceSliderBar::PreTranslateMessage(MSG* msg) {
  // Enter is caught before dispatch. The parent is the slider editor, whose OnSetFocus passes the
  // focus on to the list.
  if (msg->message == WM_KEYDOWN && msg->hwnd == m_hWnd && msg->wParam == VK_RETURN) {
    if (CWnd* parent = GetParent()) parent->SetFocus();
    return TRUE;
  }
  return CSliderCtrl::PreTranslateMessage(msg);
}

void InPlaceSliderBar::OnLButtonDown(UINT, CPoint) {
  // Focus comes first, so OnSetFocus has run before the bar handles the press and sends scroll
  // messages.
  SetFocus();
  Default();
}

void InPlaceSliderBar::OnKeyDown(UINT key, UINT, UINT) {
  CWnd* parent = GetParent();
  if (key == VK_ESCAPE) {
    if (parent) parent->SetFocus();
  } else if (key == VK_TAB) {
    if (parent) parent->PostMessage(WM_NEXTDLGCTL, TabDirection(), 0);
  } else {
    Default();
  }
}

void InPlaceSliderBar::OnSetFocus(CWnd* oldWnd) {
  Default();
  PostGainFocus(GetParent(), this, oldWnd);
}

void InPlaceSliderBar::OnKillFocus(CWnd* newWnd) {
  Default();
  SendLooseFocus(GetParent(), newWnd);
}

BEGIN_MESSAGE_MAP(InPlaceSlider, CompoundEditor)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_HSCROLL()
ON_WM_KEYDOWN()
ON_WM_SETFOCUS()
ON_MESSAGE(WM_NEXTDLGCTL, OnNextDlgCtl)
ON_REGISTERED_MESSAGE(WM_KVL_WANTFOCUS, OnWantFocus)
END_MESSAGE_MAP()

LRESULT InPlaceSlider::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The track bar's own messages sent to the editor (its range, from the owner) go to it.
  if (message >= WM_USER && message <= WM_USER + 0x1F) {
    // TBM_SETRANGE (WM_USER + 6), for example, goes this way. Nothing in this range reaches the
    // message map or CompoundEditor.
    if (bar_.m_hWnd) bar_.SendMessage(message, wParam, lParam);
    return 0;
  }
  return CompoundEditor::WindowProc(message, wParam, lParam);
}

int InPlaceSlider::OnCreate(LPCREATESTRUCTA cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  bar_.CreateEx(0, TRACKBAR_CLASSA, "", WS_CHILD | WS_VISIBLE | TBS_BOTH | TBS_NOTICKS,
                CRect(0, 0, 0, 0), this, 1);
  if (withEdit_) CreateEditBox(2);
  return 0;
}

// Reads leading digits only: "12 px" gives 12, while text without a leading number, or a row
// without a value, gives 0.
int InPlaceSlider::ValueNumber() const {
  PropertyValue* value = RowValue(row_);
  if (!value) return 0;
  CString text;
  value->GetText(&text);
  return std::atoi(text);
}

void InPlaceSlider::SetItem(const ItemIterator& row) {
  CompoundEditor::SetItem(row);
  bar_.SetItem(row);
  // A drag begun on the previous row must not be compared with this row's value.
  dragging_ = false;
  if (bar_.m_hWnd) bar_.SetPos(ValueNumber());
}

// Both ends are measured because the minimum can be the longer text: in -100 to 50 it is "-100"
// that sets the width.
int InPlaceSlider::NumberWidth() {
  char low[16], high[16];
  std::snprintf(low, sizeof low, "%d", bar_.m_hWnd ? bar_.GetRangeMin() : 0);
  std::snprintf(high, sizeof high, "%d", bar_.m_hWnd ? bar_.GetRangeMax() : 0);
  CDC* dc = GetDC();
  HGDIOBJ old = font_ ? dc->SelectObject(font_) : nullptr;
  int width = std::max(dc->GetTextExtent(low).cx, dc->GetTextExtent(high).cx);
  if (old) dc->SelectObject(old);
  ReleaseDC(dc);
  return width + 2 * TextMargin;
}

void InPlaceSlider::OnSize(UINT, int, int) { Layout(); }

void InPlaceSlider::Layout() {
  CRect client;
  GetClientRect(&client);
  int cx = client.Width(), cy = client.Height();
  if (!withEdit_) {
    bar_.MoveWindow(0, 0, cx, cy);
    return;
  }
  int number = NumberWidth();
  PlaceEditBox(0, std::min(number, cx), cy);
  // With a 30 pixel number box, a 44 pixel client leaves 14 and hides the bar; 45 leaves 15 and
  // shows it.
  if (cx - number > kMinBarWidth) {
    bar_.MoveWindow(number, 0, cx - number, cy);
    bar_.ShowWindow(SW_SHOW);
  } else {
    bar_.ShowWindow(SW_HIDE);
  }
}

void InPlaceSlider::OnHScroll(UINT code, UINT, CScrollBar*) {
  CWnd* list = ListWnd();
  PropertyValue* value = RowValue(row_);
  if (!value) return;
  int pos = bar_.GetPos();
  if (code == TB_ENDTRACK) {
    // One change for the whole drag, and none when it ends where it began.
    bool moved = dragging_ && pos != dragStart_;
    dragging_ = false;
    if (moved && list) list->SendMessage(WM_PROPERTY_CHANGED, reinterpret_cast<WPARAM>(&row_), 0);
    return;
  }
  if (!dragging_) {
    dragging_ = true;
    // Taken before ParseText below overwrites the value. Dragging from 20 to 35 and back to 20
    // updates the value live, yet TB_ENDTRACK then finds pos equal to 20 and sends nothing.
    dragStart_ = ValueNumber();
  }
  if (pos != ValueNumber()) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", pos);
    value->ParseText(text);
    if (list) list->Invalidate();
    RefreshEditBox(false);
  }
}

void InPlaceSlider::OnPartChanged() {
  CompoundEditor::OnPartChanged();
  RefreshEditBox(true);
  // SetPos sends no scroll message, so this does not come back through OnHScroll.
  bar_.SetPos(ValueNumber());
}

void InPlaceSlider::OnKeyDown(UINT key, UINT, UINT) {
  // A key that reached the editor itself belongs to its first part.
  if (withEdit_) {
    FocusEditBox();
    // Posting sends the key through the message loop again, so it also yields its character and
    // the first one typed is not lost.
    if (key != VK_RETURN) edit_.PostMessage(WM_KEYDOWN, key, GetCurrentMessage()->lParam);
  } else {
    bar_.SetFocus();
    // Enter only moves the focus in; posted on, it would make the bar's PreTranslateMessage give
    // the focus straight back.
    if (key != VK_RETURN) bar_.PostMessage(WM_KEYDOWN, key, GetCurrentMessage()->lParam);
  }
}

void InPlaceSlider::OnSetFocus(CWnd* oldWnd) {
  Default();
  CWnd* list = ListWnd();
  // Focus coming from the list, or from no known window (null), counts as entering the editor and
  // skips this branch.
  if (oldWnd && list && oldWnd->m_hWnd != list->m_hWnd) {
    // Enter or Escape in a part handed the focus here: back to the list, the bar showing the
    // value as stored.
    list->SetFocus();
    bar_.SetPos(ValueNumber());
    return;
  }
  PostGainFocus(list, this, oldWnd);
}

LRESULT InPlaceSlider::OnNextDlgCtl(WPARAM previous, LPARAM lParam) {
  // Tab order inside: number box, track bar, then out; Shift+Tab the reverse.
  HWND focus = ::GetFocus();
  CWnd* list = ListWnd();
  // Leaving passes the same request, direction included, to the list.
  auto out = [&] {
    if (list) list->PostMessage(WM_NEXTDLGCTL, previous, lParam);
  };
  bool inEdit = edit_.m_hWnd && focus == edit_.m_hWnd;
  bool inBar = focus == bar_.m_hWnd;
  // Nonzero means backwards. With the focus in neither part, going backwards enters at the bar,
  // the last part; going forwards enters at the number box if there is one.
  if (previous) {
    if (inBar && edit_.m_hWnd)
      FocusEditBox();
    else if (inBar || inEdit)
      out();
    else
      bar_.SetFocus();
  } else {
    if (inEdit)
      bar_.SetFocus();
    else if (inBar)
      out();
    else if (edit_.m_hWnd)
      FocusEditBox();
    else
      bar_.SetFocus();
  }
  return 0;
}

LRESULT InPlaceSlider::OnWantFocus(WPARAM key, LPARAM) {
  if (withEdit_) return WantFocusUnlessModifier(key);
  return key == VK_RETURN || key == VK_TAB ? 0 : -1;
}

// The list window's input: scrolling, mouse, keyboard and focus.
#include <algorithm>

#include "ControlGlobals.h"
#include "ItemKinds.h"
#include "PropertiesCtrl.h"
#include "PropertyListWnd.h"
#include "RegisteredMessages.h"

namespace {
// Turns scroll, mouse, key and focus messages into changes of the view's first line, the
// selection, the name column width and the editor on show. LineUp and LineDown move the view by
// one text line; OnVScroll builds pages and thumb moves from them, and the wheel reaches OnVScroll
// by message. The mouse handlers ask HitTest and ItemFromPoint what lies under the cursor, then
// select, expand or drag. The keyboard and focus handlers decide which keys the editor gets and
// when it appears or goes.
bool KeyDown(int vk) { return (::GetKeyState(vk) & 0x8000) != 0; }

// A left-button press for the window under the cursor. While the user still holds the button
// its own release ends the click (so a drag can go on in the editor); when the release has
// already happened, the press is followed by a release of its own, so the button is never left
// down for the next control.
void InjectEditorClick() {
  // Read before the press is injected, because that press would itself make the button look held.
  const bool stillHeld = (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0;
  ::mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
  if (!stillHeld) ::mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
}
}  // namespace

// ---- scrolling -------------------------------------------------------------------------------

void PropertyListWnd::LineUp() {
  // The position counts the text lines above the view. topLine_ starts at 1, so 5 lines in the
  // rows before top_ and topLine_ 3 give position 7.
  const int pos = top_.IsEnd() ? 0 : LinesBefore(top_) + topLine_ - 1;
  if (pos <= 0) return;
  if (topLine_ > 1) {
    --topLine_;
  } else {
    ItemIterator prev = top_;
    prev.PrevVisible();
    if (prev.IsEnd()) return;
    top_ = prev;
    // Going up enters the previous row at its last line: a row of three lines comes in with
    // topLine_ 3.
    topLine_ = top_.GetItem()->GetLineCount();
  }
  if (m_hWnd && (GetStyle() & WS_VSCROLL)) SetScrollPos(SB_VERT, pos - 1);
  Repaint();
}

bool PropertyListWnd::LineDown() {
  const int page = PageLines();
  const int pos = top_.IsEnd() ? 0 : LinesBefore(top_) + topLine_ - 1;
  // ScrollMax is the index of the last line, not the last position. With 100 lines and a page of
  // 10 it is 99, so the view stops at 90. The false result ends the loops in OnVScroll.
  if (page == 0 || top_.IsEnd() || pos >= ScrollMax() - page + 1) return false;
  if (topLine_ < top_.GetItem()->GetLineCount()) {
    ++topLine_;
  } else {
    ItemIterator next = top_;
    next.NextVisible();
    if (next.IsEnd()) return false;
    top_ = next;
    topLine_ = 1;
  }
  SetScrollPos(SB_VERT, pos + 1);
  Repaint();
  return true;
}

void PropertyListWnd::UpdateScrollArrows() {
  if (!(GetStyle() & WS_VSCROLL)) return;
  const int pos = GetScrollPos(SB_VERT);
  EnableScrollBar(SB_VERT, ESB_ENABLE_BOTH);
  if (pos == ScrollMax() - PageLines() + 1)
    EnableScrollBar(SB_VERT, ESB_DISABLE_DOWN);
  else if (pos == 0)
    EnableScrollBar(SB_VERT, ESB_DISABLE_UP);
}

void PropertyListWnd::OnVScroll(UINT code, UINT pos, CScrollBar*) {
  if (code == SB_ENDSCROLL) {
    Default();
    return;
  }
  const int page = PageLines();
  auto position = [this] { return top_.IsEnd() ? 0 : LinesBefore(top_) + topLine_ - 1; };
  switch (code) {
    case SB_LINEUP:
      LineUp();
      break;
    case SB_LINEDOWN:
      LineDown();
      break;
    case SB_PAGEUP: {
      // A page up moves page - 1 lines, which keeps one old line in view: with a page of 10,
      // position 25 goes to 16.
      const int target = std::max(position() - page + 1, 0);
      while (position() > target) LineUp();
      break;
    }
    case SB_PAGEDOWN: {
      // The first row whose bottom lies below the client bottom; the line of it that the
      // bottom edge cuts moves to the top, at most page - 1 lines.
      CRect client;
      GetClientRect(&client);
      // The top row starts above the client area when its first lines are scrolled off: topLine_ 3
      // with 16-pixel lines gives -32.
      int y = client.top - (topLine_ - 1) * lineHeight_;
      ItemIterator cut = top_;
      for (; !cut.IsEnd(); cut.NextVisible()) {
        const int bottom = y + cut.GetItem()->GetLineCount() * lineHeight_;
        if (bottom > client.bottom) break;
        y = bottom;
      }
      // No row reaches past the client bottom, so the end of the list is already in view.
      if (cut.IsEnd()) break;
      int moved = 0;
      while (moved < page - 1 && LineDown()) ++moved;
      break;
    }
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: {
      const int target = static_cast<int>(pos);
      // Each step changes top_ or topLine_, so the position is worked out again every time. A
      // target past the last position ends when LineDown refuses.
      for (int guard = 0; guard < 1000000 && position() != target; ++guard) {
        if (position() > target) {
          LineUp();
        } else if (!LineDown()) {
          break;
        }
      }
      break;
    }
    default:
      break;
  }
  UpdateScrollArrows();
  if (::GetFocus() != m_hWnd) SetFocus();
  UpdateLayout();
}

BOOL PropertyListWnd::OnMouseWheel(UINT flags, short delta, CPoint p) {
  // One wheel notch is 120, so 240 gives two steps up. For a negative n the first loop does not
  // run and the second does.
  const int n = delta / 120;
  for (int i = 0; i < n; ++i) SendMessage(WM_VSCROLL, SB_LINEUP, 0);
  for (int i = 0; i < -n; ++i) SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
  CPoint client = p;
  ScreenToClient(&client);
  // The rows have moved under a resting cursor, so a mouse move is posted to run the title tip
  // rule on the row now there. The wheel point comes in screen coordinates and needs converting
  // first.
  PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y));
  return static_cast<BOOL>(Default());
}

// ---- mouse -----------------------------------------------------------------------------------

void PropertyListWnd::OnLButtonDown(UINT flags, CPoint p) {
  if (::GetFocus() != m_hWnd) {
    SetFocus();
    Repaint();
  }
  const int hit = HitTest(p);
  if (hit == HitDivider) {
    SetCapture();
    dividerDrag_ = true;
  } else {
    RECT row;
    ItemIterator it = ItemFromPoint(p, &row);
    if (KVLPropertyItem* item = it.GetItem()) {
      if (hit == HitExpandGlyph) {
        Expand(it, !item->IsExpanded());
      } else {
        // Selecting comes before the look at editor_, because SelectItem may replace or hide the
        // editor.
        SelectItem(it);
        if (editor_ && editor_->m_hWnd) {
          CRect er;
          editor_->GetWindowRect(&er);
          CPoint screen = p;
          ClientToScreen(&screen);
          // The editor just placed under the cursor gets the click that selected its row.
          if (er.PtInRect(screen)) InjectEditorClick();
        }
        if (item->IsEnabled()) item->OnClick(&it, &p, &row);
      }
    }
  }
  Default();
}

void PropertyListWnd::OnLButtonUp(UINT flags, CPoint p) {
  if (dividerDrag_) {
    dividerDrag_ = false;
    ::ReleaseCapture();
  }
  Default();
}

void PropertyListWnd::OnMouseMove(UINT flags, CPoint p) {
  if (dividerDrag_) {
    // SetNameColumnWidth limits the width, so only a real change is painted, and at once, to keep
    // the divider with the cursor.
    const int before = nameWidth_;
    SetNameColumnWidth(p.x - margin_);
    if (nameWidth_ != before) UpdateWindow();
  } else if (titleTipsEnabled_) {
    TitleTipRule(p);
  }
  Default();
}

void PropertyListWnd::OnLButtonDblClk(UINT flags, CPoint p) {
  const int hit = HitTest(p);
  if (hit == HitDivider) {
    const int w = AutoNameWidth();
    if (w != 0) SetNameColumnWidth(w);
  } else {
    RECT row;
    ItemIterator it = ItemFromPoint(p, &row);
    if (KVLPropertyItem* item = it.GetItem()) {
      // A row with children toggles wherever it is hit outside the divider. On its glyph the first
      // press has toggled it already, so a fast pair of clicks puts it back.
      if (HasChildren(it)) {
        Expand(it, !item->IsExpanded());
      } else if (hit != HitExpandGlyph && item->IsEnabled() &&
                 !item->IsKindOf(RUNTIME_CLASS(KVLCategoryItem))) {
        // The editor under the cursor takes the double click as Enter: a whole key stroke, so
        // Enter is not left down for the next control (and the next real Enter is not taken
        // for a repeat).
        ::keybd_event(VK_RETURN, 0, 0, 0);
        ::keybd_event(VK_RETURN, 0, KEYEVENTF_KEYUP, 0);
      }
    }
  }
  Default();
}

BOOL PropertyListWnd::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
  CPoint p;
  ::GetCursorPos(&p);
  ScreenToClient(&p);
  if (HitTest(p) == HitDivider) {
    ::SetCursor(LoadControlCursor(IDC_DIVIDER_SIZE));
    return TRUE;
  }
  RECT row;
  ItemIterator it = ItemFromPoint(p, &row);
  if (KVLPropertyItem* item = it.GetItem()) {
    if (item->OnSetCursor(&p, &row, it)) return TRUE;
    if (editor_ && editor_->m_hWnd && editor_->IsWindowVisible()) {
      CRect er;
      editor_->GetWindowRect(&er);
      CPoint screen;
      ::GetCursorPos(&screen);
      if (er.PtInRect(screen)) return static_cast<BOOL>(Default());
    }
  }
  ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
  return TRUE;
}

// ---- keyboard and focus ----------------------------------------------------------------------

void PropertyListWnd::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  if (selected_.GetItem() && titleTip_ && titleTip_->m_hWnd)
    titleTip_->SendMessage(TTM_TRACKACTIVATE, FALSE, 0);
  Default();
}

UINT PropertyListWnd::OnGetDlgCode() {
  // Zero leaves Escape and Shift+Tab to the dialog. A plain Tab stays here only if a visible
  // editor answers the query with something other than -1.
  if (KeyDown(VK_ESCAPE) || (KeyDown(VK_TAB) && KeyDown(VK_SHIFT))) return 0;
  if (!KeyDown(VK_TAB)) return DLGC_WANTALLKEYS;
  if (editor_ && editor_->m_hWnd && editor_->IsWindowVisible() &&
      static_cast<int>(editor_->SendMessage(WM_KVL_WANTFOCUS, VK_TAB, 0)) != -1)
    return DLGC_WANTALLKEYS;
  return 0;
}

BOOL PropertyListWnd::PreTranslateMessage(MSG* msg) {
  if (titleTip_ && titleTip_->m_hWnd &&
      (msg->message == WM_MOUSEMOVE || msg->message == WM_LBUTTONDOWN))
    titleTip_->RelayEvent(msg);
  // MFC also passes messages of child windows up through here, so these characters are held back
  // from the editor as well.
  if (msg->message == WM_CHAR &&
      (msg->wParam == VK_TAB || msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE))
    return TRUE;
  if (editor_ && editor_->m_hWnd) {
    // Bit 29 of lParam says that Alt is down. Changing the message's window makes Alt+Down arrive
    // at the editor instead of the list.
    if (msg->message == WM_SYSKEYDOWN && msg->wParam == VK_DOWN && (msg->lParam & (1 << 29))) {
      msg->hwnd = editor_->m_hWnd;
      editor_->SetFocus();
    } else if (msg->message == WM_MOUSEWHEEL && selected_.GetItem() &&
               selected_.GetItem()->IsEditorBusy()) {
      msg->hwnd = editor_->m_hWnd;
    }
  }
  return CWnd::PreTranslateMessage(msg);
}

void PropertyListWnd::OnKillFocus(CWnd* newWnd) {
  Default();
  KVLPropertyItem* item = selected_.GetItem();
  // The editor stays while it is busy or when the focus only moves to a child of the list, such as
  // the editor itself.
  if (item && !item->IsEditorBusy() && !(newWnd && OwnsFocus(newWnd->m_hWnd))) HideEditor();
  Repaint();
}

void PropertyListWnd::OnSetFocus(CWnd* oldWnd) {
  Default();
  // Focus coming back from the editor must not go on to ShowEditor, which hides the editor before
  // showing it again.
  if (editor_ && oldWnd && oldWnd->m_hWnd == editor_->m_hWnd) return;
  Repaint();
  KVLPropertyItem* item = selected_.GetItem();
  if (item && !item->IsEditorBusy()) ShowEditor(selected_);
  // This has to follow ShowEditor, since editor_ may be null until then.
  if (KeyDown(VK_TAB) && KeyDown(VK_SHIFT) && owner_ && oldWnd &&
      oldWnd->m_hWnd == owner_->m_hWnd && editor_ && editor_->m_hWnd &&
      editor_->IsWindowVisible()) {
    // Backward tabbing into the control lands in the editor.
    editor_->SetFocus();
    editor_->PostMessage(WM_NEXTDLGCTL, 1, 0);
  }
}

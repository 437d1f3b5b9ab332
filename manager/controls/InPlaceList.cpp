/*
 * Lets the user pick a row's value from a floating list box. SetItem fills the box with the
 * value's options, DropDown places and shows it, and CloseUp hides it and, if asked to commit,
 * stores the selected text. While the box is open the focus stays on the editor or its edit box:
 * PreTranslateMessage redirects keys to the box, and a thread mouse hook catches clicks elsewhere.
 * The globals for the open list and its hook are set in DropDown and must be cleared together, or
 * the hook would call an editor that is closed or gone.
 */
#include "InPlaceList.h"

#include <algorithm>
#include <set>

#include "PropertiesCtrl.h"
#include "PropertyItem.h"
#include "PropertyLook.h"
#include "PropertyValue.h"
#include "RegisteredMessages.h"

namespace {

const UINT kListBoxId = 123456;
const int kEditArrowRoom = 17;  // the edit box stops this far from the right edge, pixels

// At most one list is open in the process: its editor and the thread's mouse hook.
HHOOK g_mouseHook = nullptr;
InPlaceList* g_openList = nullptr;

// Holds the addresses of the existing list boxes. As a function-local static it is built on first
// use, whatever the order in which other globals are set up.
std::set<const void*>& LiveListBoxes() {
  static std::set<const void*> live;
  return live;
}

// Bit 29 of a key message's lParam is set while Alt is down.
bool AltHeld(LPARAM lParam) { return (lParam & (1 << 29)) != 0; }

}  // namespace

// ---- the floating list box -------------------------------------------------------------------

BEGIN_MESSAGE_MAP(InPlaceListBox, CListBox)
ON_WM_CTLCOLOR_REFLECT()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

InPlaceListBox::InPlaceListBox() { LiveListBoxes().insert(this); }
InPlaceListBox::~InPlaceListBox() { LiveListBoxes().erase(this); }

// The pointer is compared as an address and not followed, so a pointer to a deleted box may be
// passed in.
bool InPlaceListBox::IsLive(const void* candidate) {
  return candidate && LiveListBoxes().count(candidate) != 0;
}

HBRUSH InPlaceListBox::CtlColor(CDC* dc, UINT) {
  ++colourRequests_;
  return brush_.Colour(dc, row_);
}

int InPlaceListBox::EntryAt(CPoint p) const {
  BOOL outside = TRUE;
  UINT index = ItemFromPoint(p, outside);
  return outside ? -1 : static_cast<int>(index);
}

void InPlaceListBox::OnLButtonDown(UINT, CPoint p) {
  Default();
  int entry = EntryAt(p);
  if (entry >= 0) SetCurSel(entry);
  // The focus goes back to the editor that uses the box, because the keys are handled there.
  CWnd* to = owner_ ? owner_ : GetParent();
  if (to) to->SetFocus();
}

void InPlaceListBox::OnMouseMove(UINT, CPoint p) {
  int entry = EntryAt(p);
  if (entry >= 0 && entry != GetCurSel()) SetCurSel(entry);  // hot tracking
  Default();
}

BOOL InPlaceListBox::OnMouseWheel(UINT, short delta, CPoint) {
  // One wheel notch is 120, and turning it up moves towards the first entry. From entry 3 a delta
  // of 240 gives 1. The result is held between 0 and the last entry, no selection counts as entry
  // 0, and less than a full notch leaves the selection alone.
  int steps = delta / 120, last = GetCount() - 1;
  if (steps != 0 && last >= 0) {
    int current = std::max(GetCurSel(), 0);
    SetCurSel(std::min(std::max(current - steps, 0), last));
  }
  return static_cast<BOOL>(Default());
}

// ---- the mouse hook --------------------------------------------------------------------------

LRESULT CALLBACK DropDownMouseHook(int code, WPARAM wParam, LPARAM lParam) {
  // Read before the call below, since closing the list clears g_mouseHook.
  HHOOK hook = g_mouseHook;
  // HC_ACTION only: a message looked at without being removed is not a click yet.
  if (code == HC_ACTION && g_openList) {
    try {
      g_openList->OnHookedMouse(static_cast<UINT>(wParam),
                                reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam));
    } catch (...) {
      // Nothing may leave a hook; the list stays as it was.
    }
  }
  return ::CallNextHookEx(hook, code, wParam, lParam);
}

void InPlaceList::OnHookedMouse(UINT message, const MOUSEHOOKSTRUCT* info) {
  if (!info || !Box()) return;
  HWND target = info->hwnd;
  CWnd* list = ListWnd();
  switch (message) {
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      // A press outside both the box and the editor drops the choice. The box needs its own test
      // because it is not a child of the editor.
      if (target != Box()->m_hWnd && !IsMine(target)) {
        if (list) list->SetFocus();
        CloseUp(false);
      }
      break;
    case WM_LBUTTONUP: {
      if (target != Box()->m_hWnd) break;
      SCROLLINFO si = {};
      si.cbSize = sizeof si;
      si.fMask = SIF_PAGE;
      ::GetScrollInfo(Box()->m_hWnd, SB_VERT, &si);
      // With 20 entries and a page of 8 the box can scroll, so the release point is checked. It is
      // in screen coordinates, and so the client area, which leaves out the scroll bar, is
      // converted to match.
      if (Box()->GetCount() != static_cast<int>(si.nPage)) {
        // With a scroll bar, a release on it (outside the entries) is not a choice.
        CRect client;
        Box()->GetClientRect(&client);
        Box()->ClientToScreen(&client);
        if (!client.PtInRect(info->pt)) break;
      }
      if (list) list->SetFocus();
      CloseUp(true);
      break;
    }
    default:
      break;
  }
}

// ---- the editor ------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(InPlaceList, ActionEditor)
ON_WM_CREATE()
ON_MESSAGE(WM_SETFONT, OnSetFontMessage)
ON_WM_SIZE()
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
AFX_MOUSE_ENTRY(WM_LBUTTONDBLCLK, OnLButtonDown)  // a quick second click is a click
ON_WM_LBUTTONUP()
ON_WM_SYSKEYDOWN()
ON_WM_MOUSEWHEEL()
ON_WM_SHOWWINDOW()
ON_WM_KILLFOCUS()
ON_REGISTERED_MESSAGE(WM_KVLFEEL_LIST_SETHEIGHT, OnSetHeight)
ON_REGISTERED_MESSAGE(WM_KVL_NOTIFYPARENT_ARROWKEY, OnArrowKey)
END_MESSAGE_MAP()

InPlaceList::InPlaceList(bool editable, bool custom) : ActionEditor(-1, editable), custom_(custom) {
  RouteAllCommands();
}

InPlaceList::~InPlaceList() {
  // An editor destroyed with its list open must take the hook off, or the next mouse message would
  // reach a deleted object.
  if (g_openList == this) {
    if (g_mouseHook) ::UnhookWindowsHookEx(g_mouseHook);
    g_mouseHook = nullptr;
    g_openList = nullptr;
  }
  if (!custom_) delete listBox_;  // a custom list box is its owner's
}

InPlaceList* InPlaceList::OpenList() { return g_openList; }

bool InPlaceList::IsOpen() const { return Box() && Box()->m_hWnd && Box()->IsWindowVisible(); }

InPlaceListBox* InPlaceList::Box() const {
  // An owner's list box may go before this editor does.
  return listBox_ && InPlaceListBox::IsLive(listBox_) ? listBox_ : nullptr;
}

// Covers the editor and its edit box. The floating box was moved to the desktop, so callers that
// mean it too have to test for it.
bool InPlaceList::IsMine(HWND h) const { return h && (h == m_hWnd || ::IsChild(m_hWnd, h)); }

CRect InPlaceList::ArrowArea() const {
  CRect client;
  GetClientRect(&client);
  return CRect(std::max(0, static_cast<int>(client.right) - DropDownButtonWidth), client.top,
               client.right, client.bottom);
}

int InPlaceList::OnCreate(LPCREATESTRUCTA cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  // A custom editor makes no box here; SetItem asks the row's owner for one.
  if (!custom_) {
    listBox_ = new InPlaceListBox;
    PrepareListBox(listBox_);
  }
  if (withEdit_) CreateEditBox(1);
  return 0;
}

LRESULT InPlaceList::OnSetFontMessage(WPARAM font, LPARAM redraw) {
  // The box has its own font setting and has to follow the editor's, as DropDown takes the row
  // height from it.
  if (InPlaceListBox* box = Box())
    if (box->m_hWnd) box->SendMessage(WM_SETFONT, font, redraw);
  return CompoundEditor::OnSetFontMessage(font, redraw);
}

void InPlaceList::PrepareListBox(InPlaceListBox* box) {
  // Done for an existing box too: an owner may hand the same box to several editors, and its
  // clicks must return the focus to the current one.
  box->SetOwner(this);
  if (!box->m_hWnd) {
    // Made as the editor's child, so the list box keeps sending its colour requests to the
    // editor, then taken off it to float above every window.
    box->CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, "LISTBOX", "",
                  WS_CHILD | WS_BORDER | WS_VSCROLL | WS_HSCROLL, CRect(0, 0, 0, 0), this,
                  kListBoxId);
    ::SetParent(box->m_hWnd, nullptr);
    // A child window does not keep the topmost style it was made with; the floating list
    // takes it now that it is a window of the desktop (documented Win32 behaviour).
    ::SetWindowPos(box->m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    box->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  }
  box->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
}

void InPlaceList::SetItem(const ItemIterator& row) {
  row_ = row;
  if (custom_) {
    // Forgets the previous row's box first, so that a row whose owner offers none ends up without
    // a list.
    listBox_ = nullptr;
    KVLPropertyItem* item = row.GetItem();
    PropertiesCtrl* owner = item ? item->GetOwner() : nullptr;
    if (owner && owner->m_hWnd) {
      // The owner answers with its list box as a number (this is a 32-bit program); 0 means
      // none, and an answer that is not a list box that exists now is not used either.
      ItemIterator copy = row;
      int answer = static_cast<int>(
          owner->SendMessage(WM_KVLREQUESTLISTBOX, reinterpret_cast<WPARAM>(&copy), 0));
      void* candidate = reinterpret_cast<void*>(static_cast<INT_PTR>(answer));
      if (answer != 0 && InPlaceListBox::IsLive(candidate)) {
        listBox_ = static_cast<InPlaceListBox*>(candidate);
        PrepareListBox(listBox_);
      }
    }
  }
  if (Box() && Box()->m_hWnd) {
    // Texts are added in option order after emptying the box, so nothing of the previous row
    // remains.
    Box()->ResetContent();
    if (PropertyValue* value = RowValue(row)) {
      for (int i = 0; i < value->GetOptionCount(); ++i) {
        CString text;
        value->GetOption(i)->GetText(&text);
        Box()->AddString(text);
      }
    }
  }
  if (edit_.m_hWnd) {
    edit_.SetItem(row);
    RefreshEditBox(false);
  }
  // The box uses the row to choose its colours.
  if (Box()) Box()->SetItem(row);
}

// Does nothing when the list is already open, or when there is no box, item or value. The item is
// marked busy here, and CloseUp clears the mark.
void InPlaceList::DropDown() {
  if (!Box() || !Box()->m_hWnd || IsOpen()) return;
  KVLPropertyItem* item = row_.GetItem();
  PropertyValue* value = RowValue(row_);
  if (!item || !value) return;
  item->SetEditorBusy(true);
  CRect arrow = ArrowArea();
  InvalidateRect(&arrow);

  CString current;
  value->GetText(&current);
  Box()->SetCurSel(Box()->FindStringExact(-1, current));  // none when absent

  CRect editor;
  GetClientRect(&editor);
  ClientToScreen(&editor);

  const int options = value->GetOptionCount();
  // A limit of -1 shows every option. With a limit of 8, 5 options give 5 rows and 20 options give
  // 8.
  const int rows = visibleRows_ == -1 || options < visibleRows_ ? options : visibleRows_;
  // Eight rows of 16 pixels give a height of 130.
  const int height = Box()->GetItemHeight(0) * rows + 2;

  int textWidth = 0;
  {
    CDC* dc = Box()->GetDC();
    PropertiesCtrl* owner = item->GetOwner();
    HFONT font = owner ? owner->GetListFont() : nullptr;
    HGDIOBJ old = font ? dc->SelectObject(font) : nullptr;
    // Every option is measured, not just the visible ones, so scrolling does not bring up a text
    // too wide for the box.
    for (int i = 0; i < options; ++i) {
      CString text;
      value->GetOption(i)->GetText(&text);
      textWidth = std::max(textWidth, static_cast<int>(dc->GetTextExtent(text).cx));
    }
    if (old) dc->SelectObject(old);
    Box()->ReleaseDC(dc);
  }
  // Room for a scroll bar whenever the rows may not show every option (-1 included).
  const int scrollWidth = visibleRows_ < options ? ::GetSystemMetrics(SM_CXVSCROLL) : 0;
  int left = editor.left;
  // A list wider than the editor grows to the left and keeps its right edge. With the editor from
  // 100 to 200, a scroll bar of 17 and a text of 120, the 137 needed exceed 100, so left becomes
  // 200 - 17 - 120 - 7 = 56 and the box is 144 wide.
  if (editor.Width() < scrollWidth + textWidth)
    left = std::min(static_cast<int>(editor.left),
                    static_cast<int>(editor.right) - scrollWidth - textWidth - 7);

  RECT work = {};
  ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  int top = editor.bottom;
  // A list that would run past the bottom of the work area opens above the editor instead.
  if (top + height > work.bottom) top = editor.top - height;

  Box()->SetWindowPos(nullptr, left, top, editor.right - left, height,
                      SWP_NOACTIVATE | SWP_NOZORDER);
  // Shown without activation, so the window the user works in stays active and the keys keep
  // coming to the editor.
  Box()->ShowWindow(SW_SHOWNA);
  SetFocus();
  if (g_mouseHook) ::UnhookWindowsHookEx(g_mouseHook);  // one open list in the process
  if (g_openList && g_openList != this) g_openList->CloseUp(false);
  // The thread id limits the hook to mouse messages of this thread.
  g_mouseHook = ::SetWindowsHookExA(WH_MOUSE, DropDownMouseHook, nullptr, ::GetCurrentThreadId());
  g_openList = this;
}

void InPlaceList::CloseUp(bool commit) {
  // Several paths can close the same list, for example a focus loss and then the mouse hook; the
  // later calls end here.
  if (!IsOpen()) return;
  // Hidden before the value is touched: from here on IsOpen is false, so a nested CloseUp returns
  // at once.
  Box()->ShowWindow(SW_HIDE);
  if (g_openList == this) {
    if (g_mouseHook) ::UnhookWindowsHookEx(g_mouseHook);
    g_mouseHook = nullptr;
    g_openList = nullptr;
  }
  CRect arrow = ArrowArea();
  InvalidateRect(&arrow);
  KVLPropertyItem* item = row_.GetItem();
  int chosen = Box()->GetCurSel();
  PropertyValue* value = RowValue(row_);
  if (commit && chosen >= 0 && value) {
    CString text, current;
    Box()->GetText(chosen, text);
    value->GetText(&current);
    // Choosing the text the value already has sends no change message.
    if (text != current) {
      ItemIterator row = row_;  // SetText may reload this editor
      value->SetText(text);
      RefreshEditBox(false);
      Invalidate();
      if (CWnd* list = ListWnd()) {
        list->Invalidate();
        // Carries the chosen index as lParam; the arrow-key path in OnArrowKey sends 0.
        list->SendMessage(WM_PROPERTY_CHANGED, reinterpret_cast<WPARAM>(&row), chosen);
      }
    }
  }
  if (item) item->SetEditorBusy(false);
}

BOOL InPlaceList::PreTranslateMessage(MSG* msg) {
  // Applies to messages for the editor or its edit box while the list is open; the others take the
  // normal path.
  if (IsOpen() && IsMine(msg->hwnd)) {
    CWnd* list = ListWnd();
    switch (msg->message) {
      case WM_KEYDOWN:
        if (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE) {
          // Enter commits and Escape drops the choice. Both keys are used up here, so the edit box
          // does not act on them as well.
          CloseUp(msg->wParam == VK_RETURN);
          if (list) list->SetFocus();
          return TRUE;
        }
        // Changing the target window lets the list box handle arrows, Page Up and the like
        // although it does not have the focus. Tab stays with the focused window so that it can
        // leave the editor.
        if (msg->wParam != VK_TAB) msg->hwnd = Box()->m_hWnd;  // the list moves its choice
        break;
      case WM_SYSKEYDOWN:
        // Returning TRUE keeps the same Alt+Down from reaching OnSysKeyDown, which would open the
        // list again.
        if ((msg->wParam == VK_UP || msg->wParam == VK_DOWN) && AltHeld(msg->lParam)) {
          CloseUp(true);
          if (list) list->SetFocus();
          return TRUE;
        }
        break;
      case WM_CHAR:
        // Typed characters go to the list box too, which searches its entries by them.
        if (msg->wParam != VK_TAB) msg->hwnd = Box()->m_hWnd;
        break;
      case WM_MOUSEWHEEL:
        // Dispatched straight to the box, since the wheel message is addressed to the window with
        // the focus.
        msg->hwnd = Box()->m_hWnd;
        ::DispatchMessageA(msg);
        return TRUE;
      default:
        break;
    }
  }
  return CompoundEditor::PreTranslateMessage(msg);
}

void InPlaceList::OnSize(UINT, int cx, int cy) {
  // In an editor 200 pixels wide the edit box ends at 183, clear of the arrow. An empty size is
  // skipped.
  if (withEdit_ && cx != 0 && cy != 0) PlaceEditBox(0, cx - kEditArrowRoom, cy);
}

void InPlaceList::OnPaint() {
  PAINTSTRUCT ps;
  CDC* dc = CDC::FromHandle(::BeginPaint(m_hWnd, &ps));
  CRect client;
  GetClientRect(&client);
  FillRowBackground(dc, row_, client);
  CRect arrow = ArrowArea();
  HGDIOBJ oldFont = font_ ? dc->SelectObject(font_) : nullptr;
  CRect valueRect(client.left, client.top, client.right - 1 - DropDownButtonWidth,
                  client.bottom + 1);
  // With an edit box the last argument is false, because the box shows the text itself.
  DrawRowValue(dc, row_, valueRect, !edit_.m_hWnd);
  if (oldFont) dc->SelectObject(oldFont);
  if (PropertyLook* look = RowLook(row_)) look->DrawDropDownButton(dc, &arrow, pressed_);
  if (::GetFocus() == m_hWnd) {
    CRect focus(arrow.left + 2, arrow.top + 2, arrow.right - 3, arrow.bottom - 3);
    // DrawFocusRect works with the DC's colours, so a white background is set for it and then put
    // back.
    COLORREF old = dc->SetBkColor(RGB(255, 255, 255));
    dc->DrawFocusRect(&focus);
    dc->SetBkColor(old);
  }
  ::EndPaint(m_hWnd, &ps);
}

void InPlaceList::OnLButtonDown(UINT, CPoint p) {
  if (!ArrowArea().PtInRect(p)) {
    SetFocus();
    return;
  }
  // Pressing the arrow of an open list closes it and takes the selection. pressed_ stays false, so
  // the release that follows does not open it again.
  if (IsOpen()) {
    CloseUp(true);
    if (CWnd* list = ListWnd()) list->SetFocus();
    return;
  }
  // The list opens on release, in OnLButtonUp; capture makes sure that the release arrives here.
  pressed_ = true;
  SetCapture();
  SetFocus();
  CRect arrow = ArrowArea();
  InvalidateRect(&arrow);
}

void InPlaceList::OnLButtonUp(UINT, CPoint p) {
  if (!pressed_) return;
  pressed_ = false;
  ::ReleaseCapture();
  CRect arrow = ArrowArea();
  InvalidateRect(&arrow);
  if (!arrow.PtInRect(p)) return;
  if (IsOpen()) {
    CloseUp(true);
    if (CWnd* list = ListWnd()) list->SetFocus();
  } else {
    DropDown();
  }
}

void InPlaceList::OnSysKeyDown(UINT key, UINT, UINT flags) {
  // flags is the high word of lParam, so KF_ALTDOWN (0x2000, bit 13) is the same bit 29 that
  // AltHeld tests.
  if (key == VK_DOWN && (flags & KF_ALTDOWN))
    DropDown();
  else
    Default();
}

BOOL InPlaceList::OnMouseWheel(UINT, short, CPoint) {
  // The list window hands the wheel to the editor while its list is open: the list scrolls.
  if (IsOpen()) {
    // The original parameters are passed on, so the box gets the same delta, key state and
    // position.
    const MSG* msg = GetCurrentMessage();
    Box()->SendMessage(WM_MOUSEWHEEL, msg->wParam, msg->lParam);
    return TRUE;
  }
  return static_cast<BOOL>(Default());
}

void InPlaceList::OnShowWindow(BOOL show, UINT) {
  Default();
  // Hiding the editor must take the list along, as the box is a separate top-level window; the
  // choice is dropped.
  if (!show) CloseUp(false);
}

void InPlaceList::OnKillFocus(CWnd* newWnd) {
  Default();
  Invalidate();
  HWND to = newWnd ? newWnd->m_hWnd : nullptr;
  // HoldsFocusOut may close the list as a side effect, so it has to be called on each focus loss.
  if (!HoldsFocusOut(to)) SendLooseFocus(ListWnd(), newWnd);
}

bool InPlaceList::HoldsFocusOut(HWND newFocus) {
  // Focus moving among the editor, its edit box and its list, or to the list window, keeps
  // the list open and the editor shown.
  if (IsMine(newFocus) || (Box() && newFocus == Box()->m_hWnd)) return true;
  // For the list window or one of its children the answer is false, but the popup is left open for
  // the caller that moved the focus to close, with or without a commit. Any other window, or none,
  // closes it here without one.
  CWnd* list = ListWnd();
  if (list && newFocus && (newFocus == list->m_hWnd || ::IsChild(list->m_hWnd, newFocus)))
    return false;
  CloseUp(false);
  return false;
}

LRESULT InPlaceList::OnSetHeight(WPARAM rows, LPARAM) {
  // The smallest limit is 2, so 0, 1 and negative numbers all become 2.
  visibleRows_ = std::max(static_cast<int>(rows), 2);
  return 0;
}

// Steps the value to the neighbouring option without opening the list. It answers 1 in all cases,
// so the edit box does not use the arrow key for its caret.
LRESULT InPlaceList::OnArrowKey(WPARAM key, LPARAM) {
  PropertyValue* value = RowValue(row_);
  if (!value || !Box() || !Box()->m_hWnd) return 1;
  CString current;
  value->GetText(&current);
  int index = Box()->FindStringExact(-1, current);  // -1 when absent
  int next = -1;
  if (key == VK_UP && index > 0) next = index - 1;
  // Text that matches no option has index -1: Down then goes to entry 0 and Up does nothing. With
  // 3 entries, Down at index 2 finds 2 < 2 false and stays.
  if (key == VK_DOWN && index < Box()->GetCount() - 1) next = index + 1;
  if (next < 0) return 1;  // at either end nothing changes
  CString text;
  Box()->GetText(next, text);
  // A copy, because SetText may load another row into this editor and the message must name the
  // row that changed.
  ItemIterator row = row_;
  value->SetText(text);
  if (edit_.m_hWnd) {
    edit_.SetWindowText(text);
    edit_.SetSel(0, -1);
  }
  if (CWnd* list = ListWnd())
    list->SendMessage(WM_PROPERTY_CHANGED, reinterpret_cast<WPARAM>(&row), 0);
  return 1;
}

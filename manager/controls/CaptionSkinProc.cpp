// The window procedure of a skinned frame: the caption buttons' hit test, hot and pressed
// states and clicks, the caption's painting, and what the system must not draw itself.
#include "CustomBitmapButton.h"
#include "afxmdi.h"

#ifndef ID_HELP
#define ID_HELP 0xE146  // the framework's Help command, which its help handler answers
#endif

namespace {

// A mouse message's point (signed: the screen may lie left of or above the primary monitor).
int PointX(LPARAM l) { return static_cast<short>(LOWORD(l)); }
int PointY(LPARAM l) { return static_cast<short>(HIWORD(l)); }

// The system's own caption-drawing message (themed systems); the skin draws the caption.
const UINT kSystemCaptionDraw = 0xAE;

}  // namespace

LRESULT CALLBACK CaptionSkinProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  CCustomBitmapButton* skin = CCustomBitmapButton::SkinOf(hwnd);
  if (!skin) return 0;
  // Nothing may leave a window procedure as an exception.
  try {
    return skin->SkinMessage(message, wParam, lParam);
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  return 0;
}

LRESULT CCustomBitmapButton::CallPrevious(UINT message, WPARAM wParam, LPARAM lParam) {
  return previousProc ? ::CallWindowProcA(previousProc, frameWindow_, message, wParam, lParam) : 0;
}

POINT CCustomBitmapButton::ScreenToWindowPoint(LPARAM lParam) {
  RECT wr;
  ::GetWindowRect(frameWindow_, &wr);
  return {PointX(lParam) - wr.left, PointY(lParam) - wr.top};
}

POINT CCustomBitmapButton::ClientToWindowPoint(LPARAM lParam) {
  POINT p = {PointX(lParam), PointY(lParam)};
  ::ClientToScreen(frameWindow_, &p);
  return ScreenToWindowPoint(MAKELPARAM(p.x, p.y));
}

void CCustomBitmapButton::RepaintButton(int index) {
  if (index < 0 || index >= static_cast<int>(buttons.size())) return;
  // The button's rectangle in the frame's client coordinates (it lies in the frame's border).
  RECT r = buttons[index]->rect;
  RECT wr;
  ::GetWindowRect(frameWindow_, &wr);
  POINT origin = {0, 0};
  ::ClientToScreen(frameWindow_, &origin);
  ::OffsetRect(&r, wr.left - origin.x, wr.top - origin.y);
  ::RedrawWindow(frameWindow_, &r, nullptr, RDW_FRAME | RDW_INVALIDATE);
}

void CCustomBitmapButton::NotifyClick(CCustomBitmapButton* from, HWND to, int code) {
  NMHDR nm = {};
  nm.hwndFrom = from->m_hWnd;
  nm.idFrom = static_cast<UINT_PTR>(::GetDlgCtrlID(from->m_hWnd));
  nm.code = static_cast<UINT>(code);
  ::SendMessageA(to, WM_NOTIFY, nm.idFrom, reinterpret_cast<LPARAM>(&nm));
}

LRESULT CCustomBitmapButton::OnNcButtonDown(int button, BYTE how, bool activate) {
  if (activate && !active) ::SetActiveWindow(frameWindow_);
  CCustomBitmapButton* b = buttons[button];
  if (b->state == kDisabled) return 0;
  ::SetCapture(frameWindow_);
  b->state = kPressed;
  pressedButton = button;
  tracking = how;
  RepaintButton(button);
  return 0;
}

LRESULT CCustomBitmapButton::OnButtonUp(bool right, LPARAM lParam) {
  const int index = pressedButton;
  CCustomBitmapButton* b = buttons[index];
  const POINT p = ClientToWindowPoint(lParam);
  const bool inside = ::PtInRect(&b->rect, p) != 0;
  const bool enabled = b->state != kDisabled;
  if (inside && enabled) {
    if (right) {
      NotifyClick(b, frameWindow_, tracking == kRight ? NM_RCLICK : NM_RDBLCLK);
    } else if (index >= 4) {
      NotifyClick(b, frameWindow_, tracking == kLeft ? NM_CLICK : NM_DBLCLK);
    } else if (tracking == kLeft) {  // a double click on a caption button does nothing
      switch (index) {
        case caption_layout::kCloseButton:
          ::PostMessageA(frameWindow_, WM_SYSCOMMAND, SC_CLOSE, lParam);
          break;
        case caption_layout::kMinimizeButton:
          ::PostMessageA(frameWindow_, WM_SYSCOMMAND, SC_MINIMIZE, lParam);
          break;
        case caption_layout::kContextHelpButton:
          ::PostMessageA(frameWindow_, WM_SYSCOMMAND, SC_CONTEXTHELP, lParam);
          break;
        default:  // the help button: the application's main window's help handler
          if (CWnd* main = AfxGetMainWnd()) main->SendMessage(WM_COMMAND, ID_HELP, 0);
          break;
      }
    }
  }
  // The press ends wherever the button was released; the mouse move posted below makes the
  // button under the cursor hot again.
  if (b->state == kPressed) b->state = kNormal;
  pressedButton = -1;
  tracking = kNone;
  ::ReleaseCapture();
  RepaintButton(index);
  POINT screen = {PointX(lParam), PointY(lParam)};
  ::ClientToScreen(frameWindow_, &screen);
  ::PostMessageA(frameWindow_, WM_NCMOUSEMOVE, HTCAPTION, MAKELPARAM(screen.x, screen.y));
  return 0;
}

LRESULT CCustomBitmapButton::SkinMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  std::vector<caption_layout::Rect> rects;
  auto hitAt = [&](POINT p) {
    rects.clear();
    for (CCustomBitmapButton* b : buttons)
      rects.push_back({b->rect.left, b->rect.top, b->rect.right, b->rect.bottom});
    return caption_layout::HitButton(rects, p.x, p.y);
  };
  switch (message) {
    case WM_SETTEXT:
      ::RedrawWindow(frameWindow_, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
      return CallPrevious(message, wParam, lParam);
    case WM_GETMINMAXINFO: {
      caption_layout::Output lay;
      // Without a caption font there is no width to keep; the limit stays the system's.
      if (lParam && LayoutCaption(&lay, nullptr)) {
        MINMAXINFO* info = reinterpret_cast<MINMAXINFO*>(lParam);
        if (lay.minimumWidth > info->ptMinTrackSize.x) info->ptMinTrackSize.x = lay.minimumWidth;
      }
      return CallPrevious(message, wParam, lParam);
    }
    case WM_NCHITTEST: {
      const int i = hitAt(ScreenToWindowPoint(lParam));
      return i >= 0 ? caption_layout::HitCode(i) : CallPrevious(message, wParam, lParam);
    }
    case WM_NCPAINT:
      PaintCaption();  // styled or classic, the whole caption whatever region is given
      return 0;
    case WM_NCACTIVATE:
      // Only an MDI child follows activation; every other frame keeps its active look.
      if (frame->IsKindOf(RUNTIME_CLASS(CMDIChildWnd))) {
        active = wParam ? 1 : 0;
        for (CCustomBitmapButton* b : buttons) b->active = active;
        ::RedrawWindow(frameWindow_, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
      }
      return TRUE;
    case WM_NCMOUSEMOVE: {
      TRACKMOUSEEVENT tme = {sizeof tme, TME_LEAVE | TME_NONCLIENT, frameWindow_, 0};
      ::TrackMouseEvent(&tme);
      const int i = hitAt(ScreenToWindowPoint(lParam));
      if (i >= 0 && buttons[i]->state != kDisabled && buttons[i]->state != kHot) {
        buttons[i]->state = kHot;
        RepaintButton(i);  // a hot button that is never drawn hot would say nothing
      }
      if (hotButton >= 0 && hotButton != i && hotButton < static_cast<int>(buttons.size()) &&
          buttons[hotButton]->state != kDisabled) {
        buttons[hotButton]->state = kNormal;
        RepaintButton(hotButton);
      }
      hotButton = i;
      return 0;
    }
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDBLCLK: {
      const int i = hitAt(ScreenToWindowPoint(lParam));
      if (i < 0) return CallPrevious(message, wParam, lParam);
      const bool left = message == WM_NCLBUTTONDOWN || message == WM_NCLBUTTONDBLCLK;
      const bool twice = message == WM_NCLBUTTONDBLCLK || message == WM_NCRBUTTONDBLCLK;
      const BYTE how = left ? (twice ? kLeftDouble : kLeft) : (twice ? kRightDouble : kRight);
      return OnNcButtonDown(i, how, !twice);
    }
    case WM_MOUSEMOVE:
      if (pressedButton >= 0 && pressedButton < static_cast<int>(buttons.size())) {
        CCustomBitmapButton* b = buttons[pressedButton];
        if (b->state != kDisabled) {
          const POINT p = ClientToWindowPoint(lParam);
          b->state = ::PtInRect(&b->rect, p) ? kPressed : kNormal;
        }
        RepaintButton(pressedButton);
      }
      return CallPrevious(message, wParam, lParam);
    case WM_LBUTTONUP:
      if (pressedButton >= 0 && (tracking == kLeft || tracking == kLeftDouble))
        return OnButtonUp(false, lParam);
      return CallPrevious(message, wParam, lParam);
    case WM_RBUTTONUP:
      if (pressedButton >= 0 && (tracking == kRight || tracking == kRightDouble))
        return OnButtonUp(true, lParam);
      return CallPrevious(message, wParam, lParam);
    case WM_NCMOUSELEAVE:
      if (hotButton >= 0 && pressedButton < 0 && hotButton < static_cast<int>(buttons.size())) {
        if (buttons[hotButton]->state != kDisabled) buttons[hotButton]->state = kNormal;
        RepaintButton(hotButton);
        hotButton = -1;
      }
      return CallPrevious(message, wParam, lParam);
    case WM_THEMECHANGED:
      theme.Close();
      theme.Open(frameWindow_, L"WINDOW");
      return CallPrevious(message, wParam, lParam);
    case kSystemCaptionDraw:
      return 0;
    case WM_NCDESTROY: {
      // The frame goes first: its entry and the buttons go with it.
      const LRESULT r = CallPrevious(message, wParam, lParam);
      Detach();
      return r;
    }
    default:
      return CallPrevious(message, wParam, lParam);
  }
}

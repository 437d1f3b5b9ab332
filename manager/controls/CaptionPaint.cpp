// The caption skin's drawing: the caption layout of a frame, the classic and the styled
// caption, and a button's face (nine-grid from its visual-style strip, or a push button).
#include <vector>

#include "CustomBitmapButton.h"
#include "NineGrid.h"

namespace {

using caption_layout::Rect;

// "WINDOW" parts and states of the visual style.
enum {
  kCaptionPart = 1,
  kSmallCaptionPart = 2,
  kFrameLeft = 7,
  kFrameRight = 8,
  kFrameBottom = 9,
  kSmallFrameLeft = 10,
  kSmallFrameRight = 11,
  kSmallFrameBottom = 12,
  kMinButtonPart = 15,
  kCloseButtonPart = 18,
  kRestoreButtonPart = 21,
  kHelpButtonPart = 23,
};
enum { kTextShadowOffset = 3402, kTextShadowColour = 3818 };
// A COLORREF holds blue in its high byte, so this is a dark blue.
const COLORREF kStyledCaptionFill = 0x800000;

RECT ToRect(const Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

// Moves a rectangle into a drawing whose origin lies at (dx, dy): with an origin of (4, 4), a left
// edge of 100 becomes 96.
RECT Offset(const Rect& r, int dx, int dy) {
  return {r.left - dx, r.top - dy, r.right - dx, r.bottom - dy};
}

// The nonclient metrics, asked for with the size of the systems before Vista when the larger
// record is refused.
NONCLIENTMETRICSA CaptionMetrics() {
  NONCLIENTMETRICSA ncm = {};
  ncm.cbSize = sizeof ncm;
  if (!::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, ncm.cbSize, &ncm, 0)) {
    ncm = NONCLIENTMETRICSA();
    ncm.cbSize = sizeof ncm - sizeof(int);  // without iPaddedBorderWidth
    ::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, ncm.cbSize, &ncm, 0);
  }
  // If both requests are refused, everything but cbSize is zero and the caller still gets a
  // record.
  return ncm;
}

// A bitmap kept between paints, made again when the size it must have changes.
bool EnsureBitmap(CBitmap* bitmap, CSize* size, HDC like, int w, int h) {
  // The callers select the bitmap out of their DC after each paint. That matters here, because a
  // bitmap still selected into a DC cannot be deleted when the size changes.
  if (bitmap->m_hObject && size->cx == w && size->cy == h) return true;
  // The size is reset along with the bitmap, so a failed creation is tried again at the next
  // paint.
  bitmap->DeleteObject();
  *size = CSize(0, 0);
  // The bitmap takes its colour format from like. A new memory DC would give a monochrome one, so
  // both caption painters select their colour bitmap before they pass their memory DC to
  // DrawButton.
  if (w <= 0 || h <= 0 || !bitmap->Attach(::CreateCompatibleBitmap(like, w, h))) return false;
  *size = CSize(w, h);
  return true;
}

void DrawCaptionIcon(HDC dc, UINT iconId, int x, int captionHeight) {
  const int w = ::GetSystemMetrics(SM_CXSMICON), h = ::GetSystemMetrics(SM_CYSMICON);
  // Loaded without LR_SHARED, so this copy of the icon belongs to the function and must be
  // destroyed here.
  HICON icon = static_cast<HICON>(
      ::LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(iconId), IMAGE_ICON, w, h, 0));
  // Without an icon the caption is drawn all the same, and the title keeps the room that the
  // layout reserved for it.
  if (!icon) return;
  ::DrawIconEx(dc, x, (captionHeight - h) / 2, icon, w, h, 0, nullptr, DI_NORMAL);
  ::DestroyIcon(icon);
}

struct FrameState {
  DWORD style, exStyle;
  RECT rect;  // screen coordinates
};

FrameState ReadFrame(HWND h) {
  FrameState f = {static_cast<DWORD>(::GetWindowLongA(h, GWL_STYLE)),
                  static_cast<DWORD>(::GetWindowLongA(h, GWL_EXSTYLE)),
                  {0, 0, 0, 0}};
  ::GetWindowRect(h, &f.rect);
  return f;
}

// The title in the caption font: transparent, one line, centred vertically, ellipsis at the
// end, at the right for right-to-left frames.
void DrawTitle(HDC dc, HFONT font, const CString& title, RECT r, DWORD exStyle, COLORREF colour) {
  // The old font has to be selected back before returning, because PaintCaption deletes this one
  // once the painter is done.
  HGDIOBJ oldFont = ::SelectObject(dc, font);
  const int oldMode = ::SetBkMode(dc, TRANSPARENT);
  const COLORREF oldColour = ::SetTextColor(dc, colour);
  UINT format = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
  if (exStyle & WS_EX_RIGHT) format |= DT_RIGHT;
  ::DrawTextA(dc, title, title.GetLength(), &r, format);
  ::SetTextColor(dc, oldColour);
  ::SetBkMode(dc, oldMode);
  ::SelectObject(dc, oldFont);
}

void FillRectColour(HDC dc, const RECT& r, COLORREF c) {
  // An opaque text call with no text fills the rectangle with the background colour, which saves
  // creating and deleting a brush.
  const COLORREF old = ::SetBkColor(dc, c);
  ::ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
  ::SetBkColor(dc, old);
}

}  // namespace

// Both the layout and the choice of painter depend on this answer. They must agree, since the two
// looks place the caption rectangle differently.
bool CCustomBitmapButton::StyleActive() { return theme.IsOpen() && theme.IsActive(); }

// Gathers the frame's styles and the system metrics, has Layout do the arithmetic, then writes
// rectangles and states back into the buttons. This write-back also happens when only the minimum
// width is wanted. With a non-null fontOut the caller receives the font and must delete it; on
// false nothing was created or changed.
bool CCustomBitmapButton::LayoutCaption(caption_layout::Output* out, HFONT* fontOut) {
  const HWND h = frameWindow_;
  const DWORD style = static_cast<DWORD>(::GetWindowLongA(h, GWL_STYLE));
  const DWORD exStyle = static_cast<DWORD>(::GetWindowLongA(h, GWL_EXSTYLE));
  const bool tool = (exStyle & WS_EX_TOOLWINDOW) != 0;
  // A sizing frame and a dialog frame have different border widths. PaintStyledCaption makes the
  // same choice again for its border pieces, so the two must stay in step.
  const bool thick = (style & WS_THICKFRAME) != 0;
  caption_layout::Input in;
  in.styled = StyleActive();
  RECT wr;
  ::GetWindowRect(h, &wr);
  in.windowWidth = wr.right - wr.left;
  in.borderX = ::GetSystemMetrics(thick ? SM_CXFRAME : SM_CXDLGFRAME);
  in.borderY = ::GetSystemMetrics(thick ? SM_CYFRAME : SM_CYDLGFRAME);
  const NONCLIENTMETRICSA ncm = CaptionMetrics();
  in.captionHeight = ::GetSystemMetrics(tool ? SM_CYSMCAPTION : SM_CYCAPTION);
  in.sizeX = ::GetSystemMetrics(tool ? SM_CXSMSIZE : SM_CXSIZE);
  in.sizeY = ::GetSystemMetrics(tool ? SM_CYSMSIZE : SM_CYSIZE);
  HFONT font = ::CreateFontIndirectA(tool ? &ncm.lfSmCaptionFont : &ncm.lfCaptionFont);
  if (!font) return false;
  in.style.sysMenu = (style & WS_SYSMENU) != 0;
  in.style.minimizeBox = (style & WS_MINIMIZEBOX) != 0;
  in.style.maximizeBox = (style & WS_MAXIMIZEBOX) != 0;
  in.style.contextHelp = (exStyle & WS_EX_CONTEXTHELP) != 0;
  in.style.minimized = ::IsIconic(h) != 0;
  in.iconWidth = ::GetSystemMetrics(SM_CXSMICON);
  HDC screen = ::GetDC(nullptr);
  HGDIOBJ oldFont = ::SelectObject(screen, font);
  SIZE ellipsis = {};
  ::GetTextExtentPoint32A(screen, "W...", 4, &ellipsis);
  ::SelectObject(screen, oldFont);
  ::ReleaseDC(nullptr, screen);
  in.ellipsisWidth = ellipsis.cx;
  // One width is pushed for each button, even when it is 0, because Layout matches entry i to
  // button 4 + i.
  for (size_t i = 4; i < buttons.size(); ++i) {
    CCustomBitmapButton* b = buttons[i];
    RECT own = {0, 0, 0, 0};  // the window keeps the rectangle it was made with
    // Only a button with this style bit and a window reports a width; the others leave 0 and get
    // the caption button width.
    if (b->m_hWnd && (b->GetStyle() & 2)) b->GetWindowRect(&own);
    in.extraOwnWidths.push_back(own.right - own.left);
  }
  *out = caption_layout::Layout(in);
  // The layout has at least four entries even if there are fewer buttons, hence both bounds.
  for (size_t i = 0; i < buttons.size() && i < out->buttons.size(); ++i) {
    CCustomBitmapButton* b = buttons[i];
    // A button the layout leaves out receives an empty rectangle, which the hit test misses and
    // the painters skip.
    b->rect = ToRect(out->buttons[i]);
    // The layout runs at every paint, possibly in the middle of a press. Enabling therefore lifts
    // only the disabled state and leaves hot and pressed as they are; kKeep changes nothing.
    if (out->enable[i] == caption_layout::Enable::kDisable)
      b->state = kDisabled;
    else if (out->enable[i] == caption_layout::Enable::kEnable && b->state == kDisabled)
      b->state = kNormal;
  }
  if (fontOut)
    *fontOut = font;
  else
    ::DeleteObject(font);
  return true;
}

// Laying out anew at each paint keeps the button rectangles in step with the window's size, and
// the mouse handling tests against these same rectangles. The font lives for this one call.
void CCustomBitmapButton::PaintCaption() {
  caption_layout::Output lay;
  HFONT font = nullptr;
  if (!LayoutCaption(&lay, &font)) return;  // no caption font: nothing is painted
  if (StyleActive())
    PaintStyledCaption(lay, font);
  else
    PaintClassicCaption(lay, font);
  ::DeleteObject(font);
}

// The system draws the frame first, with the caption cut out of its region. The caption is then
// composed in the kept bitmap and copied to the window in one step, so its layers are not seen
// being built up.
void CCustomBitmapButton::PaintClassicCaption(const caption_layout::Output& lay, HFONT font) {
  const HWND h = frameWindow_;
  const FrameState f = ReadFrame(h);
  const DWORD style = f.style, exStyle = f.exStyle;
  const RECT wr = f.rect;
  // The system paints everything but the caption.
  HRGN rest = ::CreateRectRgnIndirect(&wr);
  // WM_NCPAINT takes its region in screen coordinates while the layout uses window coordinates, so
  // the window's corner is added: a window at 100 with a caption at 4 gives 104.
  HRGN caption = ::CreateRectRgn(wr.left + lay.caption.left, wr.top + lay.caption.top,
                                 wr.left + lay.caption.right, wr.top + lay.caption.bottom);
  ::CombineRgn(rest, rest, caption, RGN_DIFF);
  ::DefWindowProcA(h, WM_NCPAINT, reinterpret_cast<WPARAM>(rest), 0);
  ::DeleteObject(caption);
  ::DeleteObject(rest);

  const int cw = lay.caption.Width(), ch = lay.caption.Height();
  HDC window = ::GetWindowDC(h);
  CDC memory;
  // The tests run in order and stop at the first failure, which leaves the caption area as it was.
  // The memory DC is deleted by the CDC's destructor, after the old bitmap has been selected back.
  if (window && EnsureBitmap(&captionBitmap, &captionBitmapSize, window, cw, ch) &&
      memory.Attach(::CreateCompatibleDC(window))) {
    HDC dc = memory.m_hDC;
    HGDIOBJ oldBitmap = ::SelectObject(dc, captionBitmap.m_hObject);
    const COLORREF from = ::GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    const COLORREF to =
        ::GetSysColor(active ? COLOR_GRADIENTACTIVECAPTION : COLOR_GRADIENTINACTIVECAPTION);
    // Starts as FALSE, so a refused query gives the flat caption.
    BOOL gradient = FALSE;
    ::SystemParametersInfoA(SPI_GETGRADIENTCAPTIONS, 0, &gradient, 0);
    // The ramp ends where the buttons begin. With a 300 pixel caption and close, minimize and help
    // buttons 16 wide, the buttons take 18 + 18 + 16 = 52, and the ramp ends at 248.
    const int rampEnd = cw - lay.runningWidth;
    bool filled = false;
    if (gradient) {
      // The vertices hold 16 bits per colour channel, so each 8-bit value moves to the high byte:
      // 0x80 becomes 0x8000.
      TRIVERTEX v[2] = {
          {0, 0, static_cast<COLOR16>(GetRValue(from) << 8),
           static_cast<COLOR16>(GetGValue(from) << 8), static_cast<COLOR16>(GetBValue(from) << 8),
           0},
          {rampEnd, ch, static_cast<COLOR16>(GetRValue(to) << 8),
           static_cast<COLOR16>(GetGValue(to) << 8), static_cast<COLOR16>(GetBValue(to) << 8), 0}};
      GRADIENT_RECT gr = {0, 1};
      if (theme.GradientFill(dc, v, 2, &gr, 1, GRADIENT_FILL_RECT_H)) {
        // The strip under the buttons gets the ramp's end colour, so no edge shows where the
        // gradient stops.
        FillRectColour(dc, {rampEnd, 0, cw, ch}, to);
        filled = true;
      }
    }
    if (!filled) FillRectColour(dc, {0, 0, cw, ch}, from);  // also without msimg32
    if (style & WS_SYSMENU) DrawCaptionIcon(dc, iconId, 2, ch);
    // In the order of the button indexes 0 to 2; the two must change together.
    const UINT frames[3] = {DFCS_CAPTIONCLOSE, DFCS_CAPTIONMIN, DFCS_CAPTIONHELP};
    for (size_t i = 0; i < buttons.size(); ++i) {
      CCustomBitmapButton* b = buttons[i];
      if (::IsRectEmpty(&b->rect)) continue;
      if (i < 3) {
        RECT r = b->rect;
        ::OffsetRect(&r, -lay.caption.left, -lay.caption.top);
        // Only disabled and pressed alter the classic drawing; a hot button looks like a normal
        // one.
        UINT flags = frames[i];
        if (b->state == kDisabled) flags |= DFCS_INACTIVE;
        if (b->state == kPressed) flags |= DFCS_PUSHED;
        ::DrawFrameControl(dc, &r, DFC_CAPTION, flags);
      } else {
        // The bitmap begins at the caption's corner, so the button must subtract that origin from
        // its window coordinates.
        b->DrawButton(&memory, lay.caption.left, lay.caption.top);
      }
    }
    CString title;
    frame->GetWindowText(title);
    DrawTitle(dc, font, title, Offset(lay.title, lay.caption.left, lay.caption.top), exStyle,
              ::GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    ::BitBlt(window, lay.caption.left, lay.caption.top, cw, ch, dc, 0, 0, SRCCOPY);
    ::SelectObject(dc, oldBitmap);
  }
  if (window) ::ReleaseDC(h, window);
}

// Draws the borders straight to the window, lets the system paint the area within them, then
// composes the caption in the kept bitmap. The styled caption starts at the window's corner, so
// window and bitmap coordinates are the same and nothing drawn into the bitmap needs an offset.
void CCustomBitmapButton::PaintStyledCaption(const caption_layout::Output& lay, HFONT font) {
  const HWND h = frameWindow_;
  const FrameState f = ReadFrame(h);
  const DWORD style = f.style, exStyle = f.exStyle;
  const RECT wr = f.rect;
  const bool tool = (exStyle & WS_EX_TOOLWINDOW) != 0;
  const int frameState = active ? 1 : 2;
  const int W = wr.right - wr.left, H = wr.bottom - wr.top;
  const int bx = ::GetSystemMetrics((style & WS_THICKFRAME) ? SM_CXFRAME : SM_CXDLGFRAME);
  const int by = ::GetSystemMetrics((style & WS_THICKFRAME) ? SM_CYFRAME : SM_CYDLGFRAME);
  const int below = lay.caption.bottom;
  HDC window = ::GetWindowDC(h);
  if (window) {
    CDC* wdc = CDC::FromHandle(window);
    // The side pieces stop where the bottom one starts, so the bottom piece covers both corners.
    // For a 400 by 300 window with 4 pixel borders and a caption ending at 30, the left piece is
    // {0, 30, 4, 296} and the bottom one {0, 296, 400, 300}.
    const RECT left = {0, below, bx, H - by}, right = {W - bx, below, W, H - by},
               bottom = {0, H - by, W, H};
    theme.DrawBackground(wdc->m_hDC, tool ? kSmallFrameLeft : kFrameLeft, frameState, &left);
    theme.DrawBackground(wdc->m_hDC, tool ? kSmallFrameRight : kFrameRight, frameState, &right);
    theme.DrawBackground(wdc->m_hDC, tool ? kSmallFrameBottom : kFrameBottom, frameState, &bottom);
  }
  // The system paints what lies inside the borders below the caption.
  HRGN inside = ::CreateRectRgn(wr.left + bx, wr.top + below, wr.right - bx, wr.bottom - by);
  ::DefWindowProcA(h, WM_NCPAINT, reinterpret_cast<WPARAM>(inside), 0);
  ::DeleteObject(inside);

  const int cw = lay.caption.Width(), ch = lay.caption.Height();
  CDC memory;
  if (window && EnsureBitmap(&captionBitmap, &captionBitmapSize, window, cw, ch) &&
      memory.Attach(::CreateCompatibleDC(window))) {
    HDC dc = memory.m_hDC;
    HGDIOBJ oldBitmap = ::SelectObject(dc, captionBitmap.m_hObject);
    const int captionPart = tool ? kSmallCaptionPart : kCaptionPart;
    const RECT all = {0, 0, cw, ch};
    theme.DrawBackground(dc, captionPart, frameState, &all);
    // Leaves a rim of two pixels of the style's own background at the left, top and right, but
    // runs down to the lower edge.
    FillRectColour(
        dc, {lay.caption.left + 2, lay.caption.top + 2, lay.caption.right - 2, lay.caption.bottom},
        kStyledCaptionFill);
    if (style & WS_SYSMENU) DrawCaptionIcon(dc, iconId, lay.caption.left + 2, ch);
    const bool maximized = ::IsZoomed(h) != 0, minimized = ::IsIconic(h) != 0;
    for (size_t i = 0; i < buttons.size(); ++i) {
      CCustomBitmapButton* b = buttons[i];
      if (::IsRectEmpty(&b->rect) || i == caption_layout::kContextHelpButton) continue;
      if (i >= 4) {
        b->DrawButton(&memory, 0, 0);
        continue;
      }
      int part = kCloseButtonPart;
      if (i == 1) part = maximized ? kRestoreButtonPart : kMinButtonPart;
      if (i == 2) part = minimized ? kRestoreButtonPart : kHelpButtonPart;
      // The inactive looks follow the four active ones, so state 2 on an inactive button asks for
      // 6.
      theme.DrawBackground(dc, part, b->state + (b->active ? 0 : 4), &b->rect);
    }
    // Both values start at zero, so a style that names no offset gets no shadow.
    POINT shadow = {0, 0};
    COLORREF shadowColour = 0;
    theme.GetPosition(captionPart, frameState, kTextShadowOffset, &shadow);
    theme.GetColor(captionPart, frameState, kTextShadowColour, &shadowColour);
    CString title;
    frame->GetWindowText(title);
    const RECT tr = ToRect(lay.title);
    // The shadow goes first so that the title is drawn over it.
    if (shadow.x || shadow.y) {
      RECT sr = tr;
      ::OffsetRect(&sr, shadow.x, shadow.y);
      DrawTitle(dc, font, title, sr, exStyle, shadowColour);
    }
    DrawTitle(dc, font, title, tr, exStyle, 0xFFFFFF);
    ::BitBlt(window, 0, 0, cw, ch, dc, 0, 0, SRCCOPY);
    ::SelectObject(dc, oldBitmap);
  }
  if (window) ::ReleaseDC(h, window);
}

// Composes the face in a bitmap of its own, then copies it to dc. The offsets are the window
// coordinates of dc's origin and matter only to caption buttons, which are placed by rect; other
// buttons fill their client area.
void CCustomBitmapButton::DrawButton(CDC* dc, int dx, int dy) {
  const bool captionButton = m_hWnd && (GetStyle() & 1);
  RECT target = {0, 0, 0, 0};
  if (captionButton)
    target = {0, 0, rect.right - rect.left, rect.bottom - rect.top};
  else if (m_hWnd)
    GetClientRect(&target);
  // The window's enabled flag decides here: it overrides hot and pressed, and a button enabled
  // again returns to normal.
  if (m_hWnd && !IsWindowEnabled())
    state = kDisabled;
  else if (state == kDisabled)
    state = kNormal;
  const int w = target.right, h = target.bottom;
  if (w <= 0 || h <= 0 || !dc) return;
  CDC face;
  if (!EnsureBitmap(&faceBitmap, &faceBitmapSize, dc->m_hDC, w, h) ||
      !face.Attach(::CreateCompatibleDC(dc->m_hDC)))
    return;
  // Selected out again at the end, so that the next EnsureBitmap can delete it.
  HGDIOBJ oldFace = ::SelectObject(face.m_hDC, faceBitmap.m_hObject);
  // What the nine grid leaves out shows through (transparent) or as the button face.
  FillRectColour(face.m_hDC, target,
                 transparent ? transparentColour : ::GetSysColor(COLOR_BTNFACE));
  if (strip) {
    BITMAP info = {};
    ::GetObjectA(strip, sizeof info, &info);
    // States count from 1 and images from 0. State 3 gives image 2, or 3 - 1 + 4 = 6 on an
    // inactive caption kind; other kinds have no inactive images and stay within 0 to 3.
    const int image = state - 1 + (kind <= kClose && !active ? 4 : 0);
    const nine_grid::Rect slice =
        nine_grid::Slice(info.bmWidth, info.bmHeight, imageCount, horizontal, image);
    nine_grid::Margins m;
    m.left = margins[0];
    m.right = margins[1];
    m.top = margins[2];
    m.bottom = margins[3];
    HDC source = ::CreateCompatibleDC(dc->m_hDC);
    HGDIOBJ oldStrip = ::SelectObject(source, strip);
    for (const nine_grid::Piece& p : nine_grid::Pieces(slice, {0, 0, w, h}, m)) {
      // Pieces not marked as stretched are copied pixel for pixel, which keeps their detail sharp
      // at any button size.
      if (p.stretched)
        ::StretchBlt(face.m_hDC, p.dest.left, p.dest.top, p.dest.Width(), p.dest.Height(), source,
                     p.source.left, p.source.top, p.source.Width(), p.source.Height(), SRCCOPY);
      else
        ::BitBlt(face.m_hDC, p.dest.left, p.dest.top, p.dest.Width(), p.dest.Height(), source,
                 p.source.left, p.source.top, SRCCOPY);
    }
    ::SelectObject(source, oldStrip);
    ::DeleteDC(source);
  } else {
    // Without a usable strip the system's push button stands in, and hot looks like normal.
    UINT flags = DFCS_BUTTONPUSH;
    if (state == kPressed) flags |= DFCS_PUSHED;
    if (state == kDisabled) flags |= DFCS_INACTIVE;
    ::DrawFrameControl(face.m_hDC, &target, DFC_BUTTON, flags);
  }
  // A rect.left of 250 with an origin of 4 lands at 246; a button painting its own window starts
  // at 0.
  const int x = captionButton ? rect.left - dx : 0, y = captionButton ? rect.top - dy : 0;
  // The plain copy serves an opaque face, and also a transparent one when TransparentBlt reports
  // failure.
  if (!transparent ||
      !theme.TransparentBlt(dc->m_hDC, x, y, w, h, face.m_hDC, 0, 0, w, h, transparentColour))
    ::BitBlt(dc->m_hDC, x, y, w, h, face.m_hDC, 0, 0, SRCCOPY);
  ::SelectObject(face.m_hDC, oldFace);
}

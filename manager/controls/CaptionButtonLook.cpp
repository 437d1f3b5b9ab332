// A caption-skin button's look from the visual style (its image strip, transparency and
// sizing margins), and a visible button window's own painting and input.
#include "CustomBitmapButton.h"
#include "NineGrid.h"

namespace {

// The table is indexed by kind with no check of its own, so its order must follow the kind values;
// LoadButtonLook refuses a kind outside its range first.
struct KindPart {
  const wchar_t* themeClass;
  int part;
};
// By button kind.
const KindPart kKindParts[8] = {
    {L"WINDOW", 17}, {L"WINDOW", 18}, {L"WINDOW", 16}, {L"COMBOBOX", 1},
    {L"SPIN", 1},    {L"SPIN", 2},    {L"SPIN", 3},    {L"SPIN", 4},
};

// Visual-style properties.
enum {
  kBackgroundType = 4001,  // 0: an image file
  kImageCount = 2401,
  kImageFile = 3001,
  kImageFile1 = 3002,
  kGlyphImageFile = 3008,
  kTransparentColour = 3809,
  kGlyphTransparentColour = 3820,
  kImageLayout = 4011,  // 1: side by side
  kSizingMargins = 3601,
  kGlyphType = 4012,  // 1: an image glyph
};

// Every slice of the bitmap shows at least one pixel other than `clear`.
bool EverySliceShows(HBITMAP bitmap, int count, bool horizontal, COLORREF clear) {
  BITMAP info = {};
  // A handle that is no bitmap, or a count of zero, counts as failure, and the strip is then not
  // used.
  if (!::GetObjectA(bitmap, sizeof info, &info) || count <= 0) return false;
  HDC dc = ::CreateCompatibleDC(nullptr);
  HGDIOBJ old = ::SelectObject(dc, bitmap);
  bool all = true;
  for (int k = 0; k < count && all; ++k) {
    const nine_grid::Rect s = nine_grid::Slice(info.bmWidth, info.bmHeight, count, horizontal, k);
    // A slice without pixels never enters the loops, so it stays false and fails the whole bitmap.
    bool shows = false;
    for (int y = s.top; y < s.bottom && !shows; ++y)
      for (int x = s.left; x < s.right && !shows; ++x) shows = ::GetPixel(dc, x, y) != clear;
    all = shows;
  }
  ::SelectObject(dc, old);
  ::DeleteDC(dc);
  return all;
}

// Styles other than Luna draw the caption buttons' images with square corners: the corner
// pixels are made transparent.
void ClearCorners(HBITMAP bitmap, int count, bool horizontal, COLORREF clear) {
  BITMAP info = {};
  if (!::GetObjectA(bitmap, sizeof info, &info)) return;
  HDC dc = ::CreateCompatibleDC(nullptr);
  HGDIOBJ old = ::SelectObject(dc, bitmap);
  for (int k = 0; k < count; ++k) {
    const nine_grid::Rect s = nine_grid::Slice(info.bmWidth, info.bmHeight, count, horizontal, k);
    // In an empty slice right - 1 and bottom - 1 would fall outside it, so nothing is written.
    if (s.Empty()) continue;
    ::SetPixel(dc, s.left, s.top, clear);
    ::SetPixel(dc, s.right - 1, s.top, clear);
    ::SetPixel(dc, s.left, s.bottom - 1, clear);
    ::SetPixel(dc, s.right - 1, s.bottom - 1, clear);
  }
  ::SelectObject(dc, old);
  ::DeleteDC(dc);
}

}  // namespace

void CCustomBitmapButton::PreSubclassWindow() { LoadButtonLook(); }

// Runs when the window is attached and again on each theme change. The strip is taken only if
// every step below succeeds; otherwise DrawButton falls back to a plain push button.
void CCustomBitmapButton::LoadButtonLook() {
  ForgetStrip();
  if (!m_hWnd || kind < kMaximize || kind > kSpinDownHorizontal) return;
  const KindPart& kp = kKindParts[kind];
  // Kinds up to kClose need four images for the active look and four for the inactive one; the
  // others have only the first four. DrawButton computes its image index on this basis.
  const int count = kind <= kClose ? 8 : 4;
  const int part = kp.part;
  theme.Close();
  if (theme.Open(m_hWnd, kp.themeClass)) {
    // Each answer starts as a value the step refuses, so a property the style lacks (the
    // call fails and leaves it) fails the step.
    HBITMAP loaded = nullptr;
    bool ok = false;
    // The loop runs once and gives every refusal one way out: break leaves ok false, and the code
    // after it deletes the bitmap.
    do {
      int type = -1;
      theme.GetEnumValue(part, 0, kBackgroundType, &type);
      if (type != 0) break;
      int images = 0;
      theme.GetInt(part, 0, kImageCount, &images);
      if (images != count) break;
      wchar_t file[MAX_PATH] = {};
      theme.GetFilename(part, 0, kImageFile, file, MAX_PATH);
      loaded = theme.LoadStyleBitmap(file);
      if (!loaded) break;
      transparent = theme.IsPartiallyTransparent(part, 0) == 1;
      // This colour stays in force if the style names none of its own.
      transparentColour = 0xFF00FF;
      if (transparent) theme.GetColor(part, 0, kTransparentColour, &transparentColour);
      int layout = 0;
      theme.GetEnumValue(part, 0, kImageLayout, &layout);
      // Any other answer, including a missing property, means the images are stacked from top to
      // bottom.
      horizontal = layout == 1;
      MARGINS m = {};
      theme.GetMargins(part, 0, kSizingMargins, &m);
      margins[0] = m.cxLeftWidth;
      margins[1] = m.cxRightWidth;
      margins[2] = m.cyTopHeight;
      margins[3] = m.cyBottomHeight;
      // This has to follow the reading of the layout and the transparent colour, since it uses
      // both. It changes the loaded bitmap itself.
      if (theme.IsNotLuna() && kind <= kClose)
        ClearCorners(loaded, count, horizontal, transparentColour);
      int glyphType = 0;
      theme.GetEnumValue(part, 0, kGlyphType, &glyphType);
      if (glyphType != 1) break;
      wchar_t glyphFile[MAX_PATH] = {};
      theme.GetFilename(part, 0, kind <= kClose ? kImageFile1 : kGlyphImageFile, glyphFile,
                        MAX_PATH);
      // The glyph bitmap is only examined, then deleted; a blank slice in it rejects the
      // background strip as well.
      HBITMAP glyph = theme.LoadStyleBitmap(glyphFile);
      if (!glyph) break;
      COLORREF glyphClear = 0xFF00FF;
      theme.GetColor(part, 0, kGlyphTransparentColour, &glyphClear);
      ok = EverySliceShows(glyph, count, horizontal, glyphClear);
      ::DeleteObject(glyph);
    } while (false);
    if (ok) {
      // Ownership of the bitmap passes to strip here.
      strip = loaded;
      imageCount = count;
    } else if (loaded) {
      ::DeleteObject(loaded);
    }
  }
  if (!(GetStyle() & 1)) theme.Close();  // only caption buttons keep their theme data open
}

void CCustomBitmapButton::OnPaint() {
  CPaintDC dc(this);
  DrawButton(&dc, 0, 0);
}

LRESULT CCustomBitmapButton::OnThemeChanged(WPARAM, LPARAM) {
  LoadButtonLook();
  Invalidate(FALSE);
  return Default();
}

// The capture brings the button-up message here even when the cursor has left the window. The
// value in how tells Release which mouse button must come up.
void CCustomBitmapButton::Press(BYTE how) {
  SetCapture();
  state = kPressed;
  tracking = how;
  Invalidate(FALSE);
}

void CCustomBitmapButton::Release(bool right, CPoint p) {
  const bool matches = right ? (tracking == kRight || tracking == kRightDouble)
                             : (tracking == kLeft || tracking == kLeftDouble);
  // The other mouse button coming up does not end the press.
  if (!matches) return;
  RECT client;
  GetClientRect(&client);
  const bool inside = ::PtInRect(&client, p) != 0;
  if (inside) {
    int code = NM_CLICK;
    if (tracking == kLeftDouble) code = NM_DBLCLK;
    if (tracking == kRight) code = NM_RCLICK;
    if (tracking == kRightDouble) code = NM_RDBLCLK;
    NotifyClick(this, ::GetParent(m_hWnd), code);
  }
  state = inside ? kHot : kNormal;
  // Cleared before the capture is released, so that messages caused by the release find no press
  // under way.
  tracking = kNone;
  ::ReleaseCapture();
  Invalidate(FALSE);
}

LRESULT CCustomBitmapButton::OnRButtonUpMessage(WPARAM, LPARAM lParam) {
  // Under capture the point can be negative: a low word of 0xFFFB must be read as -5, not 65531.
  Release(true, CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
  // Default processing is skipped, so no WM_CONTEXTMENU follows from it.
  return 0;
}

void CCustomBitmapButton::OnMouseMove(UINT, CPoint p) {
  // A leave request is used up by one WM_MOUSELEAVE, so it is made once per visit; if it fails,
  // the next move tries again.
  if (!trackingLeave_) {
    TRACKMOUSEEVENT tme = {sizeof tme, TME_LEAVE, m_hWnd, 0};
    trackingLeave_ = ::TrackMouseEvent(&tme) != 0;
  }
  // Dragging out of a pressed button only changes its look. Tracking stays set, so dragging back
  // in shows it pressed again.
  if (tracking != kNone && ::GetCapture() == m_hWnd) {
    RECT client;
    GetClientRect(&client);
    state = ::PtInRect(&client, p) ? kPressed : kNormal;
  } else {
    state = kHot;
  }
  Invalidate(FALSE);
}

void CCustomBitmapButton::OnMouseLeave() {
  trackingLeave_ = false;
  state = kNormal;
  Invalidate(FALSE);
}

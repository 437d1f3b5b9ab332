// Where the caption-bar skin puts its caption and buttons, worked out without a window: the
// caption rectangle, the buttons from the right with their enabled state, the title's room and
// the narrowest window that still shows it all; and which button a point is on.
#pragma once

#include <vector>

namespace caption_layout {

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool Empty() const { return right <= left || bottom <= top; }
  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

inline bool operator==(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The frame's styles the layout reads.
struct FrameStyle {
  bool sysMenu = true;
  bool minimizeBox = false;
  bool maximizeBox = false;
  bool contextHelp = false;  // extended style
  bool minimized = false;
};

// The caption buttons' roles by index; further buttons follow from index 4.
enum { kCloseButton = 0, kMinimizeButton = 1, kHelpButton = 2, kContextHelpButton = 3 };

struct Input {
  bool styled = false;  // the visual style is active
  int windowWidth = 0;
  int borderX = 0, borderY = 0;  // dialog or sizing frame
  int captionHeight = 0;         // SM_CYCAPTION (or the small caption's)
  int sizeX = 0, sizeY = 0;      // SM_CXSIZE / SM_CYSIZE (or the small ones)
  FrameStyle style;
  int iconWidth = 0;      // small-icon width
  int ellipsisWidth = 0;  // "W..." in the caption font
  // Buttons from index 4 on: their own rectangle's width when created with ownWidth.
  std::vector<int> extraOwnWidths;  // 0: no own width (the caption button width is used)
};

enum class Enable { kKeep, kEnable, kDisable };

struct Output {
  Rect caption;  // in window coordinates; the caption bitmap covers it
  int buttonWidth = 0, buttonHeight = 0;
  int runningWidth = 0;       // taken by the buttons (and, styled, the right border) from the right
  std::vector<Rect> buttons;  // window coordinates, empty = hidden; 4 + extras
  std::vector<Enable> enable;  // per button: what the frame's styles say of its state
  Rect title;                  // the title's rectangle, in window coordinates
  int minimumWidth = 0;
};

Output Layout(const Input& in);

// The first button (in index order) whose rectangle holds the point (window coordinates);
// -1 for none.
int HitButton(const std::vector<Rect>& buttons, int x, int y);
// The hit-test code a frame answers for a button: close, minimize, help, else caption.
int HitCode(int button);

}  // namespace caption_layout

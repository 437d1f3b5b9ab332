#include "CaptionLayout.h"

#include <cstddef>

namespace caption_layout {
namespace {

// The system's hit-test codes (HTCAPTION, HTMINBUTTON, HTCLOSE, HTHELP).
enum { kHtCaption = 2, kHtMinButton = 8, kHtClose = 20, kHtHelp = 21 };

}  // namespace

Output Layout(const Input& in) {
  Output out;
  out.buttonWidth = in.sizeX - (in.styled ? 4 : 2);
  out.buttonHeight = in.sizeY - 4;
  // The classic caption sits inside the frame's border and stops above the caption's bottom
  // line; the styled one spans the whole top of the window.
  if (in.styled)
    out.caption = {0, 0, in.windowWidth, in.captionHeight + in.borderY};
  else
    out.caption = {in.borderX, in.borderY, in.windowWidth - in.borderX,
                   in.captionHeight + in.borderY - 1};
  const int captionWidth = out.caption.Width();
  const int top = in.borderY + 2;  // window coordinates in both drawings
  int& running = out.runningWidth;
  running = in.styled ? in.borderX : 0;

  const size_t count = 4 + in.extraOwnWidths.size();
  out.buttons.assign(count, Rect());
  out.enable.assign(count, Enable::kKeep);
  auto place = [&](size_t i, int w, int gap) {
    running += w + gap;
    const int x = out.caption.left + captionWidth - running;
    out.buttons[i] = {x, top, x + w, top + out.buttonHeight};
  };
  const FrameStyle& s = in.style;
  if (s.sysMenu) {
    place(kCloseButton, out.buttonWidth, 2);
    if (s.minimizeBox || s.maximizeBox) {
      place(kMinimizeButton, out.buttonWidth, 2);
      out.enable[kMinimizeButton] = s.maximizeBox ? Enable::kEnable : Enable::kDisable;
      // Directly left of it: the classic pair touches, the styled one keeps its gap.
      place(kHelpButton, out.buttonWidth, in.styled ? 2 : 0);
      out.enable[kHelpButton] = s.minimizeBox ? Enable::kEnable : Enable::kDisable;
    } else if (s.contextHelp) {
      place(kContextHelpButton, out.buttonWidth, 2);
    }
  }
  if (!s.minimized)
    for (size_t i = 0; i < in.extraOwnWidths.size(); ++i) {
      const int own = in.extraOwnWidths[i];
      place(4 + i, own > 0 ? own : out.buttonWidth, 2);
    }

  // The styled title keeps two more pixels from the icon than the classic one.
  const int titleLeft =
      in.styled ? (s.sysMenu ? in.iconWidth + 6 : 4) : (s.sysMenu ? in.iconWidth : 0) + 4;
  out.title = {out.caption.left + titleLeft, out.caption.top,
               out.caption.left + captionWidth - running - 2, out.caption.bottom};
  out.minimumWidth = (s.sysMenu ? in.iconWidth + 6 : 4) + in.ellipsisWidth + running + in.borderX;
  return out;
}

int HitButton(const std::vector<Rect>& buttons, int x, int y) {
  for (size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i].Contains(x, y)) return static_cast<int>(i);
  return -1;
}

int HitCode(int button) {
  switch (button) {
    case kCloseButton:
      return kHtClose;
    case kMinimizeButton:
      return kHtMinButton;
    case kHelpButton:
      return kHtHelp;
    default:
      return kHtCaption;
  }
}

}  // namespace caption_layout

// The click rows of the lever-like gauges (controls, flaps, ignition keys): a first row whose
// handler sends one event on a left click and another on a right click, and a second row of
// size 0 that always sends the right-click event.
#pragma once

#include "frame/gauge_frame.h"

template <ID32 Left, ID32 Right>
void ControlMouse(PPIXPOINT, FLAGS32 flags) {
  if (flags == MOUSE_LEFTSINGLE) PanelSendKeyEvent(Left, 0);
  if (flags == MOUSE_RIGHTSINGLE) PanelSendKeyEvent(Right, 0);
}

template <ID32 Right>
void ControlSecondMouse(PPIXPOINT, FLAGS32) {
  PanelSendKeyEvent(Right, 0);
}

#define CONTROL_ROWS(W, H, FLAGS, SECOND_FLAGS, LEFT, RIGHT)                          \
  MOUSE_FUNCTION_ROW(0, 0, W, H, CURSOR_UPARROW, FLAGS, (ControlMouse<LEFT, RIGHT>)), \
      MOUSE_FUNCTION_ROW(0, 0, 0, 0, CURSOR_DOWNARROW, SECOND_FLAGS, ControlSecondMouse<RIGHT>)

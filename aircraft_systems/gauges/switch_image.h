// Showing one of a two-image switch gauge's images (elements 1 and 2 of its chain) and hiding
// the other, and the sounds the panel's gauges play once.
#pragma once

#include "frame/gauge_frame.h"
#include "portable/switch_panel_model.h"
#include "sounds/wave_player.h"

struct WaveSound;

inline void ShowSwitchImage(PELEMENT_HEADER first, SwitchImage shown) {
  const SwitchImage other = shown == kSwitchImageFirst ? kSwitchImageSecond : kSwitchImageFirst;
  ShowListElement(first, shown, IMAGE_HIDDEN);
  HideListElement(first, other, IMAGE_HIDDEN);
}

// Shows element n when `shown`, else hides it.
inline void ShowElementIf(PELEMENT_HEADER first, unsigned n, bool shown) {
  if (shown)
    ShowListElement(first, n, IMAGE_HIDDEN);
  else
    HideListElement(first, n, IMAGE_HIDDEN);
}

/*
 * Draws the texts that the page states share and works out where the top and bottom lines lie. The
 * line positions and StrikeThrough are measured with the text style in force, so that style must
 * be set first. The helpers that draw whole texts set a style of their own, and a caller has to
 * set its style again afterwards.
 */
#include <cstdio>

#include "page_kit.h"

void PageTitle(const char* text) {
  TextStyleSet(16, true, kAlignCentre, true);
  TextAt(kColourWhite, 215, TopLineY(), text);
}

float TopLineY() { return TextLineHeight() / 2 + 2; }
float BottomLineY() { return 426 - TextLineHeight() / 2; }

void EscText(int32_t align, float x, float y) {
  // In the dark half of the blink this returns before setting the style, so the style left behind
  // depends on the moment.
  if (!BlinkOn()) return;
  TextStyleSet(16, true, align, true);
  TextAt(kColourYellow, x, y, "ESC");
}

void StrikeText() {
  const Sn3308Display& d = g_sn3308;
  if (d.stormMode == kStormOff) return;
  char text[8];
  std::snprintf(text, sizeof text, "%c%03d", d.stormMode == kStormCell ? 'C' : 'S',
                int(g_strikeCountShown % 1000));
  TextStyleSet(14, false, kAlignLeft, false);
  if (ActiveModeSet().modeArc == 1)
    TextAt(kColourGreen, 278, 42, text);
  else
    TextAt(kColourGreen, 350, 65, text);
}

void StrikeThrough(float x, float y, int n) {
  UseColour(kColourRed);
  KitLine({x, y}, {x + TextAdvance() * float(n), y});
}

void RangeField() {
  TextStyleSet(14, false, kAlignLeft, false);
  const float y = TopLineY() + TextLineSpacing();
  if (g_sn3308.gpsOff) {
    TextAt(kColourMagenta, 278, y, "MAP");
    StrikeThrough(278, y, 3);
  } else if (MapIsOff()) {
    TextAt(kColourMagenta, 278, y, "MAP OFF");
  } else {
    TextAt(kColourMagenta, 278, y, "RNG");
    TextAt(kColourMagenta, 314, y, RangeLabel(ActiveModeSet().sndlMapRangeIdx));
  }
}

bool MessageShowing() { return g_sn3308.messages.count > 0; }

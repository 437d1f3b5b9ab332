// Nav options page: auto slew, course pointer and deviation bar.
#include "page_kit.h"

namespace {

// Columns are built from the bottom line upwards: lower label, upper label one line spacing above,
// green state two above. Both state texts of a column have the same length, so a centred text
// keeps its width when the preference flips.
void Paint() {
  PageTitle("NAV");
  TextStyleSet(16, true, kAlignLeft, true);
  EscText(kAlignLeft, 4, 80);
  TextStyleSet(16, true, kAlignCentre, true);
  const float y = BottomLineY(), s = TextLineSpacing();
  struct Column {
    float x;
    const char* lower;
    const char* upper;
    const char* state;
  };
  const Column columns[3] = {
      {100, "SLEW", "AUTO", sndlPrefs.nav_autoslew ? " ON " : "OFF "},
      {215, "PTR ", "CRS ", sndlPrefs.nav_crsptr ? "ON  " : "AUTO"},
      {330, "BAR", "DEV", sndlPrefs.nav_devbar ? "ON " : "OFF"},
  };
  for (const Column& c : columns) {
    TextAt(kColourYellow, c.x, y, c.lower);
    TextAt(kColourYellow, c.x, y - s, c.upper);
    TextAt(kColourGreen, c.x, y - 2 * s, c.state);
  }
}

}  // namespace

int32_t sndlNavOptionsState(DisplayEventWord word, DisplayArg, DisplayArg) {
  switch (word & 0xFFFF0000u) {
    case SM_ENTRY:
      SetPageCode(kPageNavOptions);
      RestartStateTimer(kSubPageTimeoutMs);
      break;
    case SM_TIMEOUT:
      // The state timer repeats until it is stopped, so it must be stopped before the page is
      // left.
      StopStateTimer();
      SndlGoto(kSndlNormal);
      break;
    case SM_PAINT:
      if (FrameDrawing()) Paint();
      break;
    case SM_BUTTON:
      switch (ButtonOf(word)) {
        case 1:
          StopStateTimer();
          SndlGoto(kSndlNormal);
          break;
        case 4:
          // The preference changes at once. Leaving with button 1 restores nothing, so there is no
          // way to cancel a toggle except to press it again.
          sndlPrefs.nav_autoslew = !sndlPrefs.nav_autoslew;
          RestartStateTimer(kSubPageTimeoutMs);
          break;
        case 5:
          sndlPrefs.nav_crsptr = !sndlPrefs.nav_crsptr;
          RestartStateTimer(kSubPageTimeoutMs);
          break;
        case 6:
          sndlPrefs.nav_devbar = !sndlPrefs.nav_devbar;
          RestartStateTimer(kSubPageTimeoutMs);
          break;
        default:
          // Other buttons, such as the knobs, are handled by the top state and do not restart this
          // page's timeout here.
          PassToTop(word);
          break;
      }
      break;
    default:
      break;
  }
  return 0;
}

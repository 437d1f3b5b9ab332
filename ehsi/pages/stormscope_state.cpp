// Stormscope page: the mode (OFF, CELL, STRK) and CLEAR.
#include "page_kit.h"

namespace {

// The bottom labels belong to buttons 4, 5 and 6, "CLEAR" to button 8 and "ESC" to button 7.
// EscText and StrikeText come last because they set their own styles.
void Paint() {
  PageTitle("BFG STORMSCOPE");
  TextStyleSet(16, true, kAlignCentre, true);
  const float y = BottomLineY();
  TextAt(kColourGreen, 100, y, "OFF ");
  TextAt(kColourGreen, 215, y, "CELL");
  TextAt(kColourGreen, 330, y, "STRK");
  TextStyleSet(16, true, kAlignRight, true);
  TextAt(kColourGreen, 426, 280, "CLEAR");
  EscText(kAlignRight, 426, 185);
  StrikeText();
}

}  // namespace

int32_t sndlStormscopeState(DisplayEventWord word, DisplayArg, DisplayArg) {
  switch (word & 0xFFFF0000u) {
    case SM_ENTRY:
      SetPageCode(kPageStormscope);
      RestartStateTimer(kSubPageTimeoutMs);
      break;
    case SM_TIMEOUT:
      // The repeating timer is stopped first, so it cannot go on firing in the normal page.
      StopStateTimer();
      SndlGoto(kSndlNormal);
      break;
    case SM_PAINT:
      if (FrameDrawing()) Paint();
      break;
    case SM_BUTTON:
      switch (ButtonOf(word)) {
        case 4:
          // Choosing a mode keeps the page open and gives it another full timeout, so the strike
          // count can be watched after the change.
          StormModeSet(kStormOff);
          RestartStateTimer(kSubPageTimeoutMs);
          break;
        case 5:
          StormModeSet(kStormCell);
          RestartStateTimer(kSubPageTimeoutMs);
          break;
        case 6:
          StormModeSet(kStormStrk);
          RestartStateTimer(kSubPageTimeoutMs);
          break;
        case 8:
          // Empties the strikes but leaves the storm mode as it is.
          StrikesClear();
          RestartStateTimer(kSubPageTimeoutMs);
          break;
        case 7:
          StopStateTimer();
          SndlGoto(kSndlNormal);
          break;
        default:
          // Codes without a function here go to the top state and leave this page's timeout alone.
          PassToTop(word);
          break;
      }
      break;
    default:
      break;
  }
  return 0;
}

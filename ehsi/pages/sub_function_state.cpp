// Sub-function page (SHIFT): the set-up pages, DTK, A=B and the stormscope.
#include "page_kit.h"

namespace {

void Paint() {
  PageTitle("SELECT SUB FUNCTIONS");
  TextStyleSet(16, true, kAlignLeft, true);
  const float s = TextLineSpacing();
  TextAt(kColourYellow, 4, 80, "NAV");
  TextAt(kColourYellow, 4, 185, "MAP");
  TextAt(kColourYellow, 4, 280, "BRG");
  TextAt(kColourYellow, 4, 280 + s, "PTRS");
  TextStyleSet(16, true, kAlignCentre, true);
  const float y = BottomLineY();
  EscText(kAlignCentre, 100, y);
  // EscText sets a style only when it draws, so the style is set again here and the labels below
  // do not depend on the blink.
  TextStyleSet(16, true, kAlignCentre, true);
  TextAt(kColourYellow, 215, y, "DTK");
  TextAt(kColourYellow, 330, y, "A=B");
  TextAt(kColourYellow, 330, y - s, "MEM");
  TextStyleSet(16, true, kAlignRight, true);
  TextAt(kColourYellow, 426, 185, "WX");
}

void Button(DisplayEventWord word) {
  Sn3308Display& d = g_sn3308;
  switch (ButtonOf(word)) {
    case 1:
      // Stopped before the change of page, because the set-up page starts its own timer on entry
      // and must not lose it.
      StopStateTimer();
      SndlGoto(kSndlNavOptions);
      break;
    case 2:
      StopStateTimer();
      SndlGoto(kSndlMapSetup);
      break;
    case 3:
      StopStateTimer();
      SndlGoto(kSndlBearingSetup);
      break;
    case 4:
      StopStateTimer();
      SndlGoto(kSndlNormal);
      break;
    case 5: {
      const float rad = DtkCourse() * 0.017453292519943295f;
      // Only the target moves, so the course turns to the desired track instead of jumping. lastMs
      // is set to now so that idle time is not counted as turning time, and an equal target leaves
      // a running slew alone.
      if (d.courseSlew.target != rad) {
        d.courseSlew.target = rad;
        d.courseSlew.lastMs = NowMs();
      }
      StopStateTimer();
      SndlGoto(kSndlNormal);
      break;
    }
    case 6:
      // Copies the set in use over the other one: with set 0 active, set 1 is overwritten and its
      // old contents are lost. The mask keeps the index at 0 or 1.
      sndlPrefs.sndlModesAB[1 - (sndlPrefs.sndlAB & 1)] = ActiveModeSet();
      StopStateTimer();
      SndlGoto(kSndlNormal);
      break;
    case 7:
      if (d.wxInstalled) {
        StopStateTimer();
        SndlGoto(kSndlStormscope);
      } else {
        // Without the weather option the page stays open, and its timeout starts again.
        MessagePush(kMsgWxNotInstalled);
        RestartStateTimer(kSubPageTimeoutMs);
      }
      break;
    default:
      PassToTop(word);
      break;
  }
}

}  // namespace

int32_t sndlSubFunctionState(DisplayEventWord word, DisplayArg, DisplayArg) {
  switch (word & 0xFFFF0000u) {
    case SM_ENTRY:
      SetPageCode(kPageSubFunction);
      RestartStateTimer(kSubPageTimeoutMs);
      break;
    case SM_TIMEOUT:
      StopStateTimer();
      SndlGoto(kSndlNormal);
      break;
    case SM_PAINT:
      if (FrameDrawing()) Paint();
      break;
    case SM_BUTTON:
      Button(word);
      break;
    default:
      break;
  }
  return 0;
}

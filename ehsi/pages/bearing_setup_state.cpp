// Bearing set-up page: the source of each bearing pointer.
#include <cstdio>

#include "page_kit.h"

namespace {

// One line per choice, top to bottom: off, AUTO (pointer 1 only), the table's sources.
struct Choice {
  int32_t index;  // brgIdx value
  const char* text;
  int32_t colour;
};

// Fills out and returns the number of lines. The GPS texts point into gpsNames, so that array must
// live as long as the choices. Free table entries are skipped, so a line's position can differ
// from its index.
int32_t Choices(Choice* out, char gpsNames[][8]) {
  int32_t n = 0;
  out[n++] = {-2, " OFF  ", kColourWhite};
  out[n++] = {-1, " AUTO ", kColourAmber};
  out[n++] = {0, " NAV1 ", kColourGreen};
  out[n++] = {1, " NAV2 ", kColourYellow};
  for (int32_t i = 2; i < kNavSourceAdf; ++i) {
    if (!SourceEntry(i)) continue;
    if (g_sn3308.frame.displayGpsNames)
      std::snprintf(gpsNames[i], 8, " %.4s ", g_sn3308.frame.navSourceName);
    else
      std::snprintf(gpsNames[i], 8, " GPS%d ", int((i - 1) % 10));
    out[n++] = {i, gpsNames[i], kColourCyan};
  }
  out[n++] = {kNavSourceAdf, " ADF1 ", kColourMagenta};
  return n;
}

void Paint() {
  PageTitle("ASSIGN BEARING POINTERS");
  EscText(kAlignLeft, 4, 280);
  // The two extra places are for OFF and AUTO, which are not table entries.
  Choice choices[kNavSourceEntries + 2];
  char gpsNames[kNavSourceEntries][8];
  const int32_t n = Choices(choices, gpsNames);
  TextStyleSet(16, false, kAlignCentre, true);
  const float s = TextLineSpacing() + 4, top = 60;
  const SndlModeSet& set = ActiveModeSet();
  for (int32_t column = 0; column < 2; ++column) {
    const float x = column == 0 ? 100.0f : 330.0f;
    const int32_t current = column == 0 ? set.brgIdx1 : set.brgIdx2;
    for (int32_t i = 0; i < n; ++i) {
      // Pointer 2 has no AUTO. Its line is left blank rather than closed up, because y follows i,
      // so both columns stay level.
      if (column == 1 && choices[i].index == -1) continue;
      const float y = top + s * float(i);
      // Set again for each line, since marking the current choice switches to the larger style.
      TextStyleSet(16, false, kAlignCentre, true);
      TextAt(choices[i].colour, x, y, choices[i].text);
      if (choices[i].index == current) {
        TextStyleSet(26, false, kAlignCentre, false);
        TextAt(kColourYellow, x, y + 4, "*  *");
      }
    }
  }
  TextStyleSet(16, true, kAlignCentre, true);
  TextAt(kColourYellow, 100, BottomLineY(), " BRG1 ");
  TextAt(kColourYellow, 330, BottomLineY(), " BRG2 ");
}

}  // namespace

// The high 16 bits of the word select the event; ButtonOf gives the button.
int32_t sndlBearingSetupState(DisplayEventWord word, DisplayArg, DisplayArg) {
  switch (word & 0xFFFF0000u) {
    case SM_ENTRY:
      SetPageCode(kPageBearingSetup);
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
      switch (ButtonOf(word)) {
        case 3:
          StopStateTimer();
          SndlGoto(kSndlNormal);
          break;
        case 4:
          // Each assignment restarts the timeout, so the page stays open while pointers are being
          // changed.
          BearingAssignNext(1);
          RestartStateTimer(kSubPageTimeoutMs);
          break;
        case 6:
          BearingAssignNext(2);
          RestartStateTimer(kSubPageTimeoutMs);
          break;
        default:
          // Other buttons go to the top state and leave this page's timer as it was.
          PassToTop(word);
          break;
      }
      break;
    default:
      break;
  }
  return 0;
}

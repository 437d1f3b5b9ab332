// Splash: five seconds of title lines fading in, then the self-test.
#include <algorithm>

#include "page_kit.h"

namespace {

constexpr uint32_t kFadeDelayMs = 1000, kFadeMs = 1500, kSplashMs = 5000;

void Paint() {
  Sn3308Display& d = g_sn3308;
  // Zero means that the fade has not begun, and the screen stays empty until then.
  if (!d.fadeStartMs) return;
  // Holding the time at kFadeMs keeps the level at 255 once the fade is over: 750 ms gives 127,
  // and 1500 ms or more gives 255.
  const uint32_t since = std::min<uint32_t>(NowMs() - d.fadeStartMs, kFadeMs);
  // The fade stops at the user's brightness: with a setting of 100 it levels off after about 590
  // ms.
  DisplayColoursSet(std::min<int32_t>(int32_t(since * 255 / kFadeMs), sndlPrefs.Brightness));
  TextStyleSet(20, true, kAlignCentre, false);
  const float s = TextLineSpacing();
  TextAt(kColourWhite, 215, 65, "SN3308");
  TextAt(kColourWhite, 215, 65 + 2 * s, "ELECTRONIC");
  TextAt(kColourWhite, 215, 65 + 3 * s, "HORIZONTAL SITUATION");
  TextAt(kColourWhite, 215, 65 + 4 * s, "INDICATOR");
  TextAt(kColourWhite, 215, 65 + 6 * s, "QUORVEX AVIONICS");
}

}  // namespace

int32_t sndlSplashState(DisplayEventWord word, DisplayArg, DisplayArg) {
  Sn3308Display& d = g_sn3308;
  switch (word & 0xFFFF0000u) {
    case SM_ENTRY:
      SetPageCode(kPageSplash);
      d.fadeStartMs = 0;
      RebuildMapListsNow(1);
      SetPageStartNow();
      RestartStateTimer(1000);
      break;
    case SM_TIMEOUT: {
      const uint32_t elapsed = NowMs() - PageStartMs();
      // The fade's start is kept non-zero: 0 means "not fading yet".
      if (elapsed > kFadeDelayMs && !d.fadeStartMs) d.fadeStartMs = NowMs() ? NowMs() : 1;
      if (elapsed > kSplashMs) {
        // The colours are otherwise set only while painting, so this brings them to the user's
        // brightness even if no frame was drawn late in the fade.
        DisplayColoursSet(sndlPrefs.Brightness);
        StopStateTimer();
        SndlGoto(kSndlSelfTest);
      }
      break;
    }
    case SM_PAINT:
      if (FrameDrawing()) Paint();
      break;
    case SM_BUTTON:
      PassToTop(word);
      break;
    default:
      break;
  }
  return 0;
}

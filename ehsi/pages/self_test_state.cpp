// Self-test: eight seconds of the compass swinging on an amber card, the scales with their
// failure crosses and the test messages, then the normal page.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "page_kit.h"

namespace {

constexpr float kDegToRad = 0.017453292519943295f;
// In radians per millisecond.
constexpr float kSelfTestSlewRate = 0.0007853982f;  // 45 degrees a second
constexpr uint32_t kSelfTestMs = 8000;

void SlewTarget(float deg) {
  AngleSlew& s = g_sn3308.selfTestSlew;
  const float rad = deg * kDegToRad;
  // Ticks that repeat a target must not touch lastMs, or the time base of the slew in progress
  // would be reset.
  if (s.target == rad) return;
  s.target = rad;
  s.lastMs = NowMs();
}

// Between 1 and 4 seconds the card wanders between -10 and -7 degrees. rand() is scaled in
// floating point: RAND_MAX differs between C libraries and rand() * 3 overflows where it is 2^31-1.
float WanderDeg() { return float(double(std::rand()) / double(RAND_MAX) * 3.0 - 10.0); }

void Readout(int32_t colour, float x, float degX, float value) {
  char text[8];
  FormatAngle(value, text, sizeof text);
  TextStyleSet(18, true, kAlignCentre, false, 1.2f);
  TextAt(colour, x, 45, text);
  DegreeSign(colour, degX, 39);
}

void Paint() {
  Sn3308Display& d = g_sn3308;
  const float card = Wrap180(double(AngleSlewStep(&d.selfTestSlew)) / kDegToRad);
  // The state writes 0 when the test ends, so a card that passes exactly through zero is drawn
  // with a small offset of 0.1 instead.
  d.cardOffset = card == 0.0f ? 0.1f : card;
  CoursePointerRose();
  RoseTicks();
  RoseMarks();
  HeadingBugRose();
  AircraftSymbol(215);
  LubberMark();
  Readout(ChangeHoldActive(&d.bugHold) ? kColourWhite : kColourAmber, 344, 367, d.headingBug);
  Readout(ChangeHoldActive(&d.courseHold) ? kColourWhite : CourseColour(), 86, 109, d.course);
  TextStyleSet(14, true, kAlignRight, true);
  TextAt(kColourWhite, 426, 80, "360");
  TextStyleSet(16, true, kAlignLeft, true);
  TextAt(KindColour(SourceKind(CurrentSource())), 4, 80, d.sourceLabel);
  LateralScale(0, 7);
  VerticalScale(0, 7);
  // The unsigned difference stays right when the millisecond counter wraps.
  const uint32_t elapsed = NowMs() - PageStartMs();
  if (elapsed <= 4000) {
    MessageBar(kAdvisoryMessages[kMsgGyroInvalid]);
    TextStyleSet(14, false, kAlignLeft, false);
    TextAt(kColourGreen, 350, 65, "  WX");
    StrikeThrough(350, 65, 4);
  } else if (elapsed <= 6000) {
    MessageBar(kAdvisoryMessages[kMsgVersion]);
  } else {
    char lamp[32];
    // Whole hours only: 7199 seconds show as 1.
    std::snprintf(lamp, sizeof lamp, "LAMP %d HOURS USED", int(sndlPrefs.LampSeconds / 3600));
    MessageBar(lamp);
  }
}

}  // namespace

int32_t sndlSelfTestState(DisplayEventWord word, DisplayArg, DisplayArg) {
  Sn3308Display& d = g_sn3308;
  switch (word & 0xFFFF0000u) {
    case SM_ENTRY:
      SetPageCode(kPageSelfTest);
      d.cardOffset = 30;
      // Current and target both start at 30 degrees, so the card stands still until the first tick
      // asks for -10. Those 40 degrees take about 0.9 seconds at the slew rate.
      d.selfTestSlew = AngleSlew{30 * kDegToRad, 30 * kDegToRad, kSelfTestSlewRate, 0};
      SetPageStartNow();
      // The timer repeats, so a new target can be chosen four times a second until it is stopped.
      RestartStateTimer(250);
      break;
    case SM_TIMEOUT: {
      const uint32_t elapsed = NowMs() - PageStartMs();
      if (elapsed <= kSelfTestMs) {
        // -10 degrees up to one second, then a new random angle on every tick up to four seconds,
        // then back to 0 for the rest of the test.
        SlewTarget(elapsed <= 1000 ? -10.0f : elapsed > 4000 ? 0.0f : WanderDeg());
      } else {
        // The offset is cleared before leaving so that the normal page does not inherit a turned
        // card.
        d.cardOffset = 0;
        StopStateTimer();
        SndlGoto(kSndlNormal);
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

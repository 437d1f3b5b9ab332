/*
 * Turns clicks on the course and heading knobs into key events and keeps the counters that rotate
 * the knob images. Ki525Init has to run before the first action, since it gives both knobs their
 * fast factor and window. Each turn moves a counter by a fixed step, while the event's value moves
 * by the acceleration factor.
 */
#include "ki525_model.h"

#include <cmath>

#include "clock.h"

Ki525State g_ki525;

namespace {

void InitKnob(KnobAccel* k) {
  k->fastFactor = kKi525KnobFastFactor;
  k->windowMs = kKi525KnobFastWindowMs;
  // The first turn after connect is a slow one, however soon it comes.
  k->lastMs = NowMs() - kKi525KnobFastWindowMs - 1;
}

}  // namespace

void Ki525Init(Ki525State* s) {
  *s = Ki525State{};
  s->cover = -1.0;
  InitKnob(&s->courseKnob);
  InitKnob(&s->headingKnob);
}

int32_t Ki525EventDegrees(double degrees) {
  if (!std::isfinite(degrees)) return 0;
  // Adding 20 full turns lifts ordinary negative angles above zero: -1 becomes 7199 and then 359.
  // The next line catches anything below -7200.
  double w = std::fmod(degrees + 7200.0, 360.0);
  if (w < 0.0) w += 360.0;
  return static_cast<int32_t>(std::floor(w + 0.5));
}

double Ki525KnobAngle(double counter) {
  if (!std::isfinite(counter)) return 0.0;
  // One click is 2 units, so 18 degrees; a counter of -2 gives -18 and comes back as 342.
  double a = std::fmod(counter * kKi525KnobDegreesPerUnit, 360.0);
  return a < 0.0 ? a + 360.0 : a;
}

Ki525KeyEvent Ki525KnobAction(Ki525State* s, Ki525KnobActionId action, double course, double bug,
                              double cardHeading) {
  switch (action) {
    case kCourseDown:
    case kCourseUp: {
      const double f = KnobAccelFactor(&s->courseKnob);
      const double sign = action == kCourseUp ? 1.0 : -1.0;
      s->courseCounter += sign * kKi525KnobStep;
      return Ki525KeyEvent{kKi525CourseEvent, Ki525EventDegrees(course + sign * f)};
    }
    case kBugDown:
    case kBugUp: {
      const double f = KnobAccelFactor(&s->headingKnob);
      const double sign = action == kBugUp ? 1.0 : -1.0;
      s->headingCounter += sign * kKi525KnobStep;
      return Ki525KeyEvent{kKi525HeadingBugEvent, Ki525EventDegrees(bug + sign * f)};
    }
    case kBugToCard:
      return Ki525KeyEvent{kKi525HeadingBugEvent, Ki525EventDegrees(cardHeading)};
    case kCourseToCard:
      return Ki525KeyEvent{kKi525CourseEvent, Ki525EventDegrees(cardHeading)};
  }
  return Ki525KeyEvent{0, 0};
}

// The KI525 HSI's own state beside the shared gyro model: the face cover, the two knob counters
// that turn the knob images, and the knobs' acceleration. The knob actions turn into key events
// for the host's course and heading bug.
//
// Portable: host values come in as arguments; time is NowMs() (clock.h).
#pragma once

#include <cstdint>

#include "timed_values.h"

enum : uint32_t {
  kKi525CourseEvent = 65716,  // the host's course (OBS) set
  kKi525HeadingBugEvent = 66042,
  kKi525KnobFastWindowMs = 150,
};

const float kKi525KnobFastFactor = 5.0f;
const double kKi525KnobStep = 2.0;            // counter units per click
const double kKi525KnobDegreesPerUnit = 9.0;  // 360 x 0.025

enum Ki525KnobActionId {
  kCourseDown = 1,
  kCourseUp = 2,
  kBugDown = 3,
  kBugUp = 4,
  kBugToCard = 5,
  kCourseToCard = 6,
};

struct Ki525State {
  double cover;  // -1.0 card shown, 0.0 covered
  double courseCounter, headingCounter;
  KnobAccel courseKnob, headingKnob;
};

struct Ki525KeyEvent {
  uint32_t id;
  int32_t value;  // whole degrees, 0..360
};

extern Ki525State g_ki525;

void Ki525Init(Ki525State* s);
// course: token 854, bug: token 107, cardHeading: the gyro model's card, all degrees.
Ki525KeyEvent Ki525KnobAction(Ki525State* s, Ki525KnobActionId action, double course, double bug,
                              double cardHeading);
// The value a knob event carries: the angle wrapped to [0, 360) and rounded half up, so a card
// at 359.6 gives 360.
int32_t Ki525EventDegrees(double degrees);
// A knob image's angle in degrees, [0, 360).
double Ki525KnobAngle(double counter);
// Element values: -1.0 hides the flag.
inline double Ki525NavFlagValue(double navValid) { return navValid != 0.0 ? -1.0 : 0.0; }

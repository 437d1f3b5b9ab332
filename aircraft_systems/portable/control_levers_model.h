// The throttle quadrant's and the trims' pictures from the host's control values: lever slider
// values, trim indicator values and the trim wheels' frames. The controls keep no value of their
// own: clicks send the host's events, these only show what the host holds.
#pragma once

#include "gauge_host/host_abi.h"

// Slider values (the host moves the lever by value x 4 pixels) from a lever token on the
// 0..16383 scale.
FLOAT64 ThrottleLeverValue(FLOAT64 lever);   // 25 - v/655
FLOAT64 PropellerLeverValue(FLOAT64 lever);  // 25 - v/655, at most 29
FLOAT64 MixtureLeverValue(FLOAT64 lever);    // 19 - v/862

// Lever positions in percent for the tooltips, trims in degrees.
constexpr FLOAT64 kLeverPercent = 0.00615;
constexpr FLOAT64 kElevatorTrimDegrees = 57.4;
constexpr FLOAT64 kSideTrimDegrees = 58.82;  // aileron and rudder
constexpr FLOAT64 kCowlFlapPercent = 100.0;
// The pictures' scales: the elevator trim indicator, the aileron needle, the cowl-flap lever.
constexpr FLOAT64 kElevatorIndicatorScale = 57.44;
FLOAT64 AileronTrimNeedleValue(FLOAT64 trim);  // the trim / 2
FLOAT64 CowlFlapLeverValue(FLOAT64 cowlFlap);  // the position x 150

// The second line of the pitch wheel's tooltip, from token 103 (autopilot).
const char* PitchWheelText(FLOAT64 autopilot);

// A trim wheel's picture: frames 0..8 turning one step per update in which the trim moved.
struct TrimWheel {
  FLOAT64 frame;     // the wheel image shown, 0..8
  FLOAT64 lastTrim;  // the trim value of the last step
};
// Rising trim turns the wheel down (0, 8, 7, ...), falling trim up; an unchanged trim nothing.
void TrimWheelStep(TrimWheel* wheel, FLOAT64 trim);

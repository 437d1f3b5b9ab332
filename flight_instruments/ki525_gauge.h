// The KI525 HSI gauge of qvx_flightinst: the compass card on the gyro and slaving model, course
// and heading knobs, deviation bar, glideslope pointers, TO/FROM arrow and the NAV and HDG flags.
#pragma once

#include "gauge_host/host_abi.h"

enum : unsigned {
  kKi525BackgroundBitmap = 4352,  // shared with the KI256
  kKi525CardBitmap = 4613,
  kKi525OverlayBitmap = 4618,
  kKi525CourseKnobBitmap = 4624,
  kKi525HeadingKnobBitmap = 4629,
  kKi525NavFlagBitmap = 4634,
  kKi525HdgFlagBitmap = 4640,
  kKi525CoverBitmap = 5632,  // shared with the KI256
};

extern GAUGEHDR gauge_KI525;

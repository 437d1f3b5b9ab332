// The KA51 slaving accessory of qvx_flightinst: slave/free switch, spring-loaded calibration
// switch and slaving meter of the KI525 compass system (ka51_model.h). No drawn face: bitmaps
// only.
#pragma once

#include "gauge_host/host_abi.h"

enum : unsigned {
  kKa51BackgroundBitmap = 6400,
  kKa51CalSwitchBitmap = 6405,   // three images: counter-clockwise, centre, clockwise
  kKa51ModeSwitchBitmap = 6410,  // two images: slave, free
  kKa51MeterBitmap = 6416,
  kKa51VerticalBitmapOffset = 32,  // the vertical layout's bitmaps: 6432, 6437, 6442, 6448
};

extern GAUGEHDR gauge_KA51;

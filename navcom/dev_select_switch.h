// DEV_SELECT_SWITCH: the nav-source switch. It shows the service module's active navigation
// device and, on a click, makes the next registered device active, or toggles between the two
// devices that the aircraft's QVXDEVSWITCH.INI names.
#pragma once

#include "gauge_module.h"

extern GAUGEHDR gauge_DEV_SELECT_SWITCH;

enum : unsigned {
  kDevSwitchBaseBitmap = 0x4A00,
  kDevSwitchBaseTwoPositionBitmap = 0x4A05,
  kDevSwitchIconBitmap = 0x4A30,  // + n, n = 0-10
  kDevSwitchIconCount = 11,
  kDevSwitchIconFirstDevice = 9,  // two-position mode
  kDevSwitchIconSecondDevice = 10,
  kDevSwitchDesignSize = 60,
};

double DevSelectSwitchIcon();
void DevSelectSwitchClick();
const char* DevSelectSwitchTooltip();

// Numbers for the service module's three-letter navigation device codes, as the nav-source
// switch and the settings files use them. Win32-free.
#pragma once

enum NavDevice {
  kNavDeviceUnknown = 0,
  kNavDeviceZq9 = 1,
  kNavDeviceGns530First = 2,   // "531"
  kNavDeviceGns530Second = 3,  // "532"
  kNavDevice431 = 4,
  kNavDevice432 = 5,
  kNavDeviceZp1 = 6,
  kNavDeviceZp2 = 7,
  kNavDeviceHostGps = 8,  // "GPS", the host's own unit
  kNavDeviceCount = 9,
};

// Exact, case-sensitive match of the whole text; 0 for any other text (null included).
int NavDeviceCode(const char* text);
// The code's text for 1-8; "UNK" for any other number.
const char* NavDeviceName(int code);
